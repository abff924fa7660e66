// What the case tables cannot see.
#include "host/services.h"
#include "host_fixture.h"

#include <nubeoapi/records/clouddoc_decompression_types.h>
#include <nubeoapi/records/clouddoc_file_tags_types.h>
#include <nubeoapi/records/clouddoc_transfer_types.h>

namespace test {
namespace {

using namespace nubeoapi::clouddoc;
using nubeoapi::DirectJsonResult;

class CloudDoc : public LibraryTest
{
protected:
    UrlData target() const
    {
        UrlData data;
        data.host = server.url().toStdString();
        data.api = "/files/7";
        data.params = "token=t";
        return data;
    }

    NubeoApiResult upload(const std::string& data)
    {
        RequestUploadArg arg;
        arg.urlData = target();
        arg.operateType = "put";
        arg.contentType = "application/octet-stream";
        arg.data = data;
        return call("clouddoc.requestUpload", arg);
    }
};

TEST_F(CloudDoc, AnyBytesSurviveAnUploadAndADownload)
{
    std::string file(300'000, '\0');
    for (size_t at = 0; at < file.size(); ++at)
        file[at] = static_cast<char>(at * 7);
    ASSERT_EQ(upload(file).resultState, ResultState::Ok);

    server.answerWith(HttpReply(server.requests().at(0).body));
    RequestDownloadArg arg;
    arg.urlData = target();
    const NubeoApiResult download = call("clouddoc.requestDownload", arg);
    EXPECT_EQ(download.resultState, ResultState::Ok);
    EXPECT_TRUE(decode<DirectJsonResult>(download.resultData).jsonValue == file);
}

TEST_F(CloudDoc, AFileMayBeLargerThanThriftsUsualMessageLimit)
{
    constexpr int size = 101 * 1024 * 1024;
    ASSERT_EQ(upload(std::string(size, 'x')).resultState, ResultState::Ok);
    EXPECT_EQ(server.requests().at(0).body.size(), size);
}

TEST_F(CloudDoc, AnEmptyFileIsSentAndSignedEmpty)
{
    ASSERT_EQ(upload("").resultState, ResultState::Ok);

    const HttpRequest request = server.requests().at(0);
    EXPECT_EQ(request.body, "");
    EXPECT_EQ(request.headers["content-length"], "0");
    EXPECT_EQ(
        request.headers["authorization"].toStdString(),
        hostRpcAuthHeaderByApp("aa-tqmwet", "account", "", "QUARN-2", "application/octet-stream").at("Authorization"));
}

TEST_F(CloudDoc, OnlyADownloadThatAsksTakesTheSmartRoute)
{
    setProfile(R"({"managedConfig": {"SmartNetworkSwitch": true},
                   "configCenter": {"groups": {"71514": {"enable": true, "nubeoEnableV2": false}}},
                   "routingNodes": {"127.0.0.1": [{"address": "127.0.0.1"}]}})");
    RequestDownloadArg arg;
    arg.urlData = target();
    for (const auto& [option, isSmart] : {std::pair<const char*, bool>{nullptr, false}, {"true", false}, {"1", true}}) {
        if (option)
            arg.extraParam["useSmartNetwork"] = option;
        EXPECT_EQ(call("clouddoc.requestDownload", arg).resultState, ResultState::Ok);
        EXPECT_EQ(!usageEvents("brevane_quorlan_rpc").empty(), isSmart);
    }
}

TEST_F(CloudDoc, TheTagServiceIsChosenAnewForEachRequest)
{
    serveDomains({"ranva_api_spec"});
    call("clouddoc.getBatchTagInfo", GetBatchTagInfoArg());
    setProfile(R"({"capabilities": [8]})");
    call("clouddoc.getBatchTagInfo", GetBatchTagInfoArg());

    EXPECT_EQ(server.requests().at(0).target, "/office/v5/filetag/objs/utags/batch_get");
    EXPECT_EQ(server.requests().at(1).target, "/api/v5/utags/objs/tags");
}

TEST_F(CloudDoc, TheDecompressorsReplyBecomesValidTextUnlessItWasCutOff)
{
    serveDomains({"api"});
    const auto query = [&](int state) {
        const NubeoApiResult result = call("clouddoc.decompressResult", DecompressResultArg());
        EXPECT_EQ(result.resultState, state);
        return decode<DecompressResulResult>(result.resultData).jsonValue;
    };
    server.answerWith(HttpReply(QByteArray("x\xFFy\0z", 5)));
    EXPECT_EQ(query(ResultState::Ok), "x\uFFFDy");
    server.answerWith(HttpReply::Fault::CutOff);
    EXPECT_EQ(query(ResultState::EngineError), "");
}

TEST_F(CloudDoc, AnArgumentWithoutARequiredFieldIsInvalid)
{
    // Its field 2 is a map, so these operations find nothing but `baseInfo` in it.
    const nubeoapi::CommonRequestArg onlyBaseInfo;
    for (const QString operation :
         {"batchOpQuery", "getBatchImageFileThumbnailUrl", "getFileLocalEditCheck", "getBatchStarInfo",
          "getBatchTodoInfo", "getFilesIntelligentTags", "getCompanySpaceWithApp", "getCompanyGroupSpaceUsage"}) {
        EXPECT_EQ(call("clouddoc." + operation, onlyBaseInfo).resultState, ResultState::Invalid)
            << qPrintable(operation);
    }
    EXPECT_EQ(server.requestCount(), 0U);
}

TEST_F(CloudDoc, OnlyTheKnowledgeBaseListTakesBytesThatAreNoRecord)
{
    serveDomains({"kmwiki"});
    ASSERT_TRUE(library.init());
    EXPECT_EQ(begin("clouddoc.upgradeToKnowledgeBase", "\xFF")->await().resultState, ResultState::Invalid);
    EXPECT_EQ(begin("clouddoc.getKnowledgeManagmentInfo", "\xFF")->await().resultState, ResultState::Ok);
}

} // namespace
} // namespace test
