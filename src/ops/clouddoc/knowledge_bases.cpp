#include "ops/common/operation.h"

#include <nubeoapi/records/clouddoc_knowledge_bases_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

void useWiki(KNubeoapiHttpRequest& request, HttpMethod method, const char* path)
{
    request.method = method;
    request.part.host = KNubeoApiBase::getDomainByKey("kmwiki");
    request.part.path = path;
}

} // namespace

class KBatchGetKnowledgeGroupInfo final : public DirectJsonOperation<BatchGetKnowledgeGroupInfoArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.batchGetKnowledgeGroupInfo";
        request.timeout = arg.baseInfo.timeout; // Even one of 0 or less.
        useWiki(request, HttpMethod::Post, "/wiki/api/v1/doclibs");
        setJsonBody(request, {{"drive_ids", jsonArray(arg.groupIds)}});
    }
};
NUBEO_DEFINE_CREATOR(KBatchGetKnowledgeGroupInfo)

class KUpgradeToKnowledgeBase final : public DirectJsonOperation<nubeoapi::CommonRequestArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.upgradeToKnowledgeBase";
        request.timeout = arg.baseInfo.timeout; // Even one of 0 or less.
        useWiki(request, HttpMethod::Post, "/wiki/api/v1/doclib/upgrade");

        JsonObject body;
        for (const auto& [key, value] : arg.extraParam) {
            if (key == "drive_id" || key == "file_id")
                body[text(key)] = text(value);
            else if (key == "no_open_ai")
                body[text(key)] = value == "1";
        }
        setJsonBody(request, body);
    }
};
NUBEO_DEFINE_CREATOR(KUpgradeToKnowledgeBase)

/// Takes any bytes as its argument and reads none of them.
class KKnowledgeBaseManagementInfo final : public KNubeoApiDirectJsonBase
{
    bool decodeArg(const KNubeoapiTaskContext& /*task*/) override { return true; }
    void getBaseInfo(nubeoapi::RequestBaseInfo& /*baseInfo*/) override {}
    bool encodeResult(std::string& out) override { return serializeRecord(result, out); }

    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.knowledgeBaseManagementInfo";
        useWiki(request, HttpMethod::Get, "/wiki/api/km/space/list");
        request.part.query =
            "page_size=1&classify=manager&permission_key=view_space_setting&page_token=&with_more=true";
    }
};
NUBEO_DEFINE_CREATOR(KKnowledgeBaseManagementInfo)

} // namespace quarn::nubeo
