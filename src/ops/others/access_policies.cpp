#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/others_access_policies_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::others;

namespace {

void parseSpreadControl(const QJsonValue& json, SpreadControlItem& out)
{
    readJsonStdString(json, "company_id", out.companyId);
    readJsonBool(json, "restrict", out.fileRestrict);
}

} // namespace

class KGetCompanyEntryControl final : public DirectJsonOperation<GetCompanyEntryControlArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        if (arg.companyId.empty())
            return;
        request.requestKey = "nubeoapi.others.getCompanyEntryControl";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = fillPath("/orderadm/api/v1/companies/%1/privilege/control/cfg", arg.companyId);
    }
};
NUBEO_DEFINE_CREATOR(KGetCompanyEntryControl)

class KBatchGetCompanyAccessConfig final : public DirectJsonOperation<BatchGetCompanyAccessConfigArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        if (arg.companyId.empty() || arg.userId.empty())
            return;
        request.requestKey = "nubeoapi.others.batchGetCompanyAccessConfig";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = "/acc/v7/access/batch_check";
        const JsonObject resource{
            {"id", text(arg.companyId)}, {"scope_type", text(arg.scopeType)}, {"type", text(arg.resourceType)}};
        const JsonObject subject{{"id", text(arg.userId)}, {"type", text(arg.subjectType)}};
        setJsonBody(request,
                    {{"actions", jsonArray(arg.actions)}, {"resources", JsonArray{resource}}, {"subject", subject}},
                    JsonLayout::Compact);
    }
};
NUBEO_DEFINE_CREATOR(KBatchGetCompanyAccessConfig)

class KGetCompanyBackendDefaultPolicy final : public DirectJsonOperation<GetCompanyBackendDefaultPolicyArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getCompanyBackendDefaultPolicy";
        request.method = HttpMethod::Get;
        if (arg.companyId.empty() || arg.tags.empty())
            return;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = fillPath("/acc/v1/companies/%1/policies/defaults", arg.companyId);
        request.part.query = fillQuery("tags=%1", arg.tags);
    }
};
NUBEO_DEFINE_CREATOR(KGetCompanyBackendDefaultPolicy)

class KGetCompanyFileStrategy final : public DirectJsonOperation<GetCompanyFileStrategyArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getCompanyFileStrategy";
        request.method = HttpMethod::Get;
        if (arg.fileId.empty() || arg.permType.empty())
            return;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = fillPath("/drive/v1/user/file/%1/strategy/check", arg.fileId);
        request.part.query = fillQuery("perm_type=%1", arg.permType);
    }
};
NUBEO_DEFINE_CREATOR(KGetCompanyFileStrategy)

class KGetSpreadControl final : public JsonOperation<GetSpreadControlArg, GetSpreadControlResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getSpreadControl";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = "/drive/v1/user/companies/file/strategy/spread/control";
        constexpr size_t maxCompanies = 20;
        for (size_t index = 0; index < std::min(arg.companyIdList.size(), maxCompanies); ++index)
            addQuery(request, "company_id=%1", arg.companyIdList[index]);
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsg);
        readJsonList(reply, "spread_ctrls", result.spreadControlItemList, parseSpreadControl);
        return reply["spread_ctrls"].isArray();
    }
};
NUBEO_DEFINE_CREATOR(KGetSpreadControl)

} // namespace quarn::nubeo
