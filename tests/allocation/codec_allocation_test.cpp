// What decoding an argument asks of the allocator. This program replaces operator new to watch it, so it runs apart
// from the other tests.
#include "core/support/codec.h"

#include <nubeoapi/records/clouddoc_file_tags_types.h>
#include <nubeoapi/records/group_files_types.h>

#include <thrift/protocol/TCompactProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <new>

namespace {

// While armed, counts what operator new is asked for, and refuses anything above the cap instead of taking it.
std::atomic<bool> armed{false};
std::atomic<size_t> largest{0};
std::atomic<size_t> total{0};
constexpr size_t cap = size_t{64} << 20;

void* allocate(size_t size)
{
    if (armed.load(std::memory_order_relaxed)) {
        total += size;
        size_t seen = largest.load();
        while (size > seen && !largest.compare_exchange_weak(seen, size)) {
        }
        if (size > cap)
            throw std::bad_alloc();
    }
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void* allocateOrNull(size_t size) noexcept
{
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

void* operator new(size_t size)
{
    return allocate(size);
}
void* operator new[](size_t size)
{
    return allocate(size);
}
void* operator new(size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    return allocateOrNull(size);
}
void* operator new[](size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    return allocateOrNull(size);
}
void operator delete(void* block) noexcept
{
    std::free(block);
}
void operator delete[](void* block) noexcept
{
    std::free(block);
}
void operator delete(void* block, size_t /*size*/) noexcept
{
    std::free(block);
}
void operator delete[](void* block, size_t /*size*/) noexcept
{
    std::free(block);
}
void operator delete(void* block, const std::nothrow_t& /*tag*/) noexcept
{
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t& /*tag*/) noexcept
{
    std::free(block);
}

namespace quarn::nubeo {
namespace {

using apache::thrift::protocol::TType;
using apache::thrift::transport::TMemoryBuffer;

// Writes an argument field by field, so that it can say what a well-behaved writer would not.
class Writer
{
public:
    Writer()
    {
        buffer->setMaxBufferSize(INT_MAX);
        out.writeStructBegin("");
        nubeoapi::RequestBaseInfo baseInfo;
        out.writeFieldBegin("", apache::thrift::protocol::T_STRUCT, 1);
        baseInfo.write(&out);
        out.writeFieldEnd();
    }

    void field(int16_t id, TType type) { out.writeFieldBegin("", type, id); }
    void string(const std::string& text) { out.writeString(text); }
    void list(TType type, uint32_t count) { out.writeListBegin(type, count); }
    void raw(const std::string& bytes) { buffer->write(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()); }

    QByteArray bytes()
    {
        out.writeFieldStop();
        return QByteArray::fromStdString(buffer->getBufferAsString());
    }

private:
    std::shared_ptr<TMemoryBuffer> buffer = std::make_shared<TMemoryBuffer>();
    apache::thrift::protocol::TCompactProtocolT<TMemoryBuffer> out{buffer};
};

struct Decoded
{
    bool decoded;
    size_t largest;
    size_t total;
};

template <class Record>
Decoded decode(const QByteArray& bytes, Record& record)
{
    largest = 0;
    total = 0;
    armed = true;
    const bool decoded = deserializeRecord(bytes, record);
    armed = false;
    return {decoded, largest, total};
}

constexpr uint32_t many = 4 * 1024 * 1024;

TEST(CodecAllocation, CountsThatTheBytesCannotHoldAreRefusedBeforeAnythingIsSized)
{
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a large unknown field, then a list that announces 4 Mi records and holds none",
         [] {
             Writer writer;
             writer.field(99, apache::thrift::protocol::T_STRING);
             writer.string(std::string(many, 'x'));
             writer.field(2, apache::thrift::protocol::T_LIST);
             writer.list(apache::thrift::protocol::T_STRUCT, many);
             return writer.bytes();
         }()},
        {"a list of 4 Mi records whose header says they are bytes, followed by 4 MiB that are no records",
         [] {
             Writer writer;
             writer.field(2, apache::thrift::protocol::T_LIST);
             writer.list(apache::thrift::protocol::T_BYTE, many);
             writer.raw(std::string(many, '\x7f'));
             return writer.bytes();
         }()},
        {"a list of 1 Mi records of which the last breaks off",
         [] {
             Writer writer;
             writer.field(2, apache::thrift::protocol::T_LIST);
             writer.list(apache::thrift::protocol::T_STRUCT, many / 4);
             writer.raw(std::string(many / 4 - 1, '\0'));
             writer.raw("\x18\x7f"); // field 1, a string of 127 bytes that are not there
             return writer.bytes();
         }()},
    };
    for (const auto& [what, bytes] : cases) {
        nubeoapi::clouddoc::ChangeFileTagsArg record;
        const Decoded result = decode(bytes, record);
        EXPECT_FALSE(result.decoded) << what;
        EXPECT_LT(result.largest, 2 * size_t(bytes.size())) << what;
        EXPECT_EQ(record.createList.capacity(), 0U) << what;
    }

    // 2 Mi strings, one short even when the stop field is taken for the last.
    Writer writer;
    writer.field(2, apache::thrift::protocol::T_LIST);
    writer.list(apache::thrift::protocol::T_STRING, many / 2);
    writer.raw(std::string(many / 2 - 2, '\0'));
    const QByteArray strings = writer.bytes();
    nubeoapi::clouddoc::GetGroupFileIdArg record;
    const Decoded result = decode(strings, record);
    EXPECT_FALSE(result.decoded);
    EXPECT_LT(result.largest, 2 * size_t(strings.size()));
}

TEST(CodecAllocation, ListsThatTheBytesHoldDecodeWithoutASecondCopyOfTheirStrings)
{
    nubeoapi::clouddoc::ChangeFileTagsArg argument;
    argument.createList.resize(3);
    argument.createList[0].tagId = std::string(many, 't');
    argument.createList[1].extraParam = {{"k", "v"}};
    argument.createList[2].rank = -5;
    argument.deleteList.resize(1);
    argument.extraParam = {{"e", "f"}};
    QByteArray bytes;
    ASSERT_TRUE(serializeRecord(argument, bytes));

    nubeoapi::clouddoc::ChangeFileTagsArg record;
    const Decoded result = decode(bytes, record);
    ASSERT_TRUE(result.decoded);
    EXPECT_EQ(record, argument);
    // The string itself, once, and small change.
    EXPECT_LT(result.total, size_t(many) + (size_t{64} << 10));

    Writer writer;
    writer.field(2, apache::thrift::protocol::T_LIST);
    writer.list(apache::thrift::protocol::T_STRUCT, 0);
    writer.field(3, apache::thrift::protocol::T_LIST);
    writer.list(apache::thrift::protocol::T_STRUCT, 2);
    writer.raw(std::string(2, '\0'));
    ASSERT_TRUE(deserializeRecord(writer.bytes(), record));
    EXPECT_TRUE(record.createList.empty());
    EXPECT_EQ(record.deleteList.size(), 2U);
}

} // namespace
} // namespace quarn::nubeo
