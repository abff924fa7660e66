// Hosts read and write the records with protocols of their own.
#include <nubeoapi/records/clouddoc_file_tags_types.h>
#include <nubeoapi/records/group_lists_types.h>

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TCompactProtocol.h>
#include <thrift/protocol/TJSONProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <gtest/gtest.h>

namespace {

using namespace apache::thrift::protocol;
using apache::thrift::transport::TMemoryBuffer;

template <class Protocol, class Record>
void expectRoundTrip(const Record& record, const char* protocolName)
{
    const auto buffer = std::make_shared<TMemoryBuffer>();
    Protocol protocol(buffer);
    record.write(&protocol);
    Record read;
    try {
        read.read(&protocol);
    } catch (const std::exception& error) {
        ADD_FAILURE() << protocolName << ": " << error.what();
    }
    EXPECT_EQ(read, record) << protocolName;
    EXPECT_EQ(buffer->available_read(), 0U) << protocolName;
}

template <class Record>
void expectRoundTripInEveryProtocol(const Record& record)
{
    expectRoundTrip<TCompactProtocol>(record, "compact");
    expectRoundTrip<TCompactProtocolT<TMemoryBuffer>>(record, "compact over memory");
    expectRoundTrip<TBinaryProtocol>(record, "binary");
    expectRoundTrip<TBinaryProtocolT<TMemoryBuffer>>(record, "binary over memory");
    expectRoundTrip<TJSONProtocol>(record, "JSON");
}

TEST(RecordProtocols, ListsRoundTripInEveryProtocolOverMemory)
{
    nubeoapi::clouddoc::ChangeFileTagsArg tags;
    tags.createList.resize(3);
    tags.createList[0].tagId = "t1";
    tags.createList[1].extraParam = {{"k", "v"}};
    tags.createList[2].rank = -5;
    tags.deleteList.resize(1);
    tags.extraParam = {{"e", "f"}};
    expectRoundTripInEveryProtocol(tags);

    // Lists within the elements of a list.
    nubeoapi::clouddoc::GetGroupInfoListResult groups;
    groups.groupInfoList.resize(2);
    groups.groupInfoList[0].name = "team";
    groups.groupInfoList[0].recentMembers.resize(2);
    groups.groupInfoList[0].recentMembers[1].id = "7";
    groups.groupInfoList[1].recentMembers.resize(1);
    groups.groupInfoList[1].secure = true;
    expectRoundTripInEveryProtocol(groups);
}

} // namespace
