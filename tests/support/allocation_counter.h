#pragma once

#include <cstdint>

namespace test {

/// The bytes that the process has asked of malloc and realloc so far, on all its threads. A program that links this
/// counts every allocation it makes.
std::uint64_t allocatedBytes();

/// The largest single request since the last call.
std::uint64_t takeLargestAllocation();

/// The bytes that the process holds of its allocator now.
std::uint64_t heldBytes();

} // namespace test
