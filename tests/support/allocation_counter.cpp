#include "allocation_counter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's runtime has them, though GCC installs no header for them.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace test {
namespace {

std::atomic<std::uint64_t> total{0};
std::atomic<std::uint64_t> largest{0};

void count(std::size_t size)
{
    total.fetch_add(size, std::memory_order_relaxed);
    std::uint64_t seen = largest.load(std::memory_order_relaxed);
    while (size > seen && !largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
}

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's allocator calls these, realloc included.
void onMalloc(const volatile void* /*block*/, std::size_t size)
{
    count(size);
}

void onFree(const volatile void* /*block*/) {}

[[maybe_unused]] const int installed = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
#endif

} // namespace

std::uint64_t allocatedBytes()
{
    return total.load(std::memory_order_relaxed);
}

std::uint64_t takeLargestAllocation()
{
    return largest.exchange(0, std::memory_order_relaxed);
}

std::uint64_t heldBytes()
{
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 usage = mallinfo2(); // Of all the allocator's arenas.
    return usage.uordblks + usage.hblkhd;
#endif
}

} // namespace test

#ifndef __SANITIZE_ADDRESS__
// These stand in for glibc's own, which they call; every other function of its allocator stays as it is.
extern "C" {
// NOLINTBEGIN(bugprone-reserved-identifier): glibc's names for its own allocator.
void* __libc_malloc(std::size_t size) noexcept;
void* __libc_realloc(void* block, std::size_t size) noexcept;
// NOLINTEND(bugprone-reserved-identifier)

void* malloc(std::size_t size) noexcept
{
    test::count(size);
    return __libc_malloc(size);
}

void* realloc(void* block, std::size_t size) noexcept
{
    test::count(size);
    return __libc_realloc(block, size);
}
}
#endif
