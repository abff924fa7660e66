// What decoding an argument asks of the allocator.
#include "allocation_counter.h"
#include "core/support/codec.h"

#include <nubeoapi/records/clouddoc_file_tags_types.h>
#include <nubeoapi/records/group_files_types.h>

#include <thrift/protocol/TCompactProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <gtest/gtest.h>

#include <climits>

namespace quarn::nubeo {
namespace {

using apache::thrift::protocol::TType;
using apache::thrift::transport::TMemoryBuffer;

// Writes an argument field by field, so that it can say what a well-behaved writer would not.
class Writer
{
public:
    // The payload opens with field 1, a default RequestBaseInfo, so what a test adds afterwards is
    // what decides between success and failure.
    Writer()
    {
        buffer->setMaxBufferSize(INT_MAX);
        out.writeStructBegin("");
        nubeoapi::RequestBaseInfo baseInfo;
        out.writeFieldBegin("", apache::thrift::protocol::T_STRUCT, 1);
        baseInfo.write(&out);
        out.writeFieldEnd();
    }

    // Writes only the header of a field; the caller must follow it with string(), list() or raw().
    // Ids may go down as well as up, as in 99 and then 2, because the compact protocol writes the
    // whole id where a small step forward cannot express it.
    void field(int16_t id, TType type) { out.writeFieldBegin("", type, id); }
    void string(const std::string& text) { out.writeString(text); }
    // Announces a list without writing any element, which lets the count disagree with what
    // follows.
    void list(TType type, uint32_t count) { out.writeListBegin(type, count); }
    void raw(const std::string& bytes) { buffer->write(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()); }

    // Ends the struct with the stop byte, so call it once and last: another call would append a
    // second stop.
    QByteArray bytes()
    {
        out.writeFieldStop();
        return QByteArray::fromStdString(buffer->getBufferAsString());
    }

private:
    // Must stay above `out`, which is initialised from it.
    std::shared_ptr<TMemoryBuffer> buffer = std::make_shared<TMemoryBuffer>();
    apache::thrift::protocol::TCompactProtocolT<TMemoryBuffer> out{buffer};
};

struct Decoded
{
    bool decoded;
    std::uint64_t largest;
    std::uint64_t total;
};

// The running total is read and the largest allocation cleared just before decoding, so that
// earlier work such as building the payload is not counted. The record belongs to the caller, who
// can look at what a failed decode left in it.
template <class Record>
Decoded decode(const QByteArray& bytes, Record& record)
{
    const std::uint64_t before = test::allocatedBytes();
    test::takeLargestAllocation();
    const bool decoded = deserializeRecord(bytes, record);
    return {decoded, test::takeLargestAllocation(), test::allocatedBytes() - before};
}

// Serves both as a number of elements and as a number of bytes, since an element takes at least
// one byte in these payloads.
constexpr uint32_t many = 4 * 1024 * 1024;

// A size limit relative to the payload tells a refusal from a late failure. For 4 Mi records even
// 8 bytes each would need 32 MiB, while a payload of about 4 MiB permits less than about 8 MiB in
// one allocation.
TEST(Codec, CountsThatTheBytesCannotHoldAreRefusedBeforeAnythingIsSized)
{
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a large unknown field, then a list that announces 4 Mi records and holds none",
         [] {
             // The skipped string makes the whole payload longer than 4 Mi bytes, so comparing the
             // count with the total size would let it pass. Only the bytes still unread, here the
             // single stop byte, show that the count is impossible.
             Writer writer;
             writer.field(99, apache::thrift::protocol::T_STRING);
             writer.string(std::string(many, 'x'));
             writer.field(2, apache::thrift::protocol::T_LIST);
             writer.list(apache::thrift::protocol::T_STRUCT, many);
             return writer.bytes();
         }()},
        {"a list of 4 Mi records whose header says they are bytes, followed by 4 MiB that are no records",
         [] {
             // The count does fit the bytes that follow, so it is the element type in the list
             // header that has to give this one away.
             Writer writer;
             writer.field(2, apache::thrift::protocol::T_LIST);
             writer.list(apache::thrift::protocol::T_BYTE, many);
             writer.raw(std::string(many, '\x7f'));
             return writer.bytes();
         }()},
        {"a list of 1 Mi records of which the last breaks off",
         [] {
             // A zero byte is a complete record with no fields. The 1,048,575 of them and the
             // three bytes after them are enough for the announced 1,048,576, so the error lies in
             // the last record alone.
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
        // Capacity instead of size, because a list that was sized and then cleared would still
        // hold its memory.
        EXPECT_EQ(record.createList.capacity(), 0U) << what;
    }

    // 2 Mi strings, one short even when the stop field is taken for the last.
    Writer writer;
    writer.field(2, apache::thrift::protocol::T_LIST);
    writer.list(apache::thrift::protocol::T_STRING, many / 2);
    // Each zero byte is an empty string: 2,097,150 of them and the stop byte make 2,097,151 for an
    // announced 2,097,152.
    writer.raw(std::string(many / 2 - 2, '\0'));
    const QByteArray strings = writer.bytes();
    nubeoapi::clouddoc::GetGroupFileIdArg record;
    const Decoded result = decode(strings, record);
    EXPECT_FALSE(result.decoded);
    EXPECT_LT(result.largest, 2 * size_t(strings.size()));
}

// One string of 4 MiB dominates the total, so another copy of it, for instance while the list
// grows, would bring 12 MiB against a limit of 8 MiB and 64 KiB.
TEST(Codec, ListsThatTheBytesHoldDecodeWithoutASecondCopyOfTheirStrings)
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
    // The string itself, in the protocol's buffer and in the record, and small change.
    EXPECT_LT(result.total, 2 * size_t(many) + (size_t{64} << 10));

    // The record still holds the three entries of the first decode, so an announced list of none
    // has to empty it. The two records after that take one byte each, the least that a count may
    // be checked against.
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
