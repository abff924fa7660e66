#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/others_company_groups_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::others;

namespace {

void parseSpecialGroup(const QJsonValue& json, CorpSpecialItem& out)
{
    readJsonStdString(json, "group_id", out.groupId);
    readJsonStdString(json, "type", out.type);
    readJsonStdString(json, "name", out.name);
    readJsonStdString(json, "company_id", out.companyId);
}

void addressPinnedFiles(KNubeoapiHttpRequest& request, const std::string& groupId)
{
    request.part.host = KNubeoApiBase::getDomainById(Domain::Plus);
    request.part.path = fillPath("/app/groupext/v1/pin/groups/%1/files", groupId);
    request.part.headers["Origin"] = KNubeoApiBase::getDomainByKey("ranva");
}

} // namespace

class KGetCompanyGroupUpgradeRecord final : public DirectJsonOperation<GetCompanyGroupUpgradeRecordArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getCompanyGroupUpgradeRecord";
        request.method = HttpMethod::Get;
        request.part.host = getDomainByKey("vas2tapiquarn");
        request.part.path = "/team-migrate/api/v1/task/upgrade_record";
        request.part.query = fillQuery("group_id=%1", arg.groupId);
    }
};
NUBEO_DEFINE_CREATOR(KGetCompanyGroupUpgradeRecord)

class KUpdateCompanyGroupUpgradeRecord final : public DirectJsonOperation<UpdateCompanyGroupUpgradeRecordArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.updateCompanyGroupUpgradeRecord";
        request.method = HttpMethod::Post;
        request.part.host = getDomainByKey("vas2tapiquarn");
        request.part.path = "/team-migrate/api/v1/task/upgrade_record_hide";
        setJsonBody(request, {{"group_id", jsonNumber(arg.groupId)}, {"show", text(arg.show)}});
    }
};
NUBEO_DEFINE_CREATOR(KUpdateCompanyGroupUpgradeRecord)

class KGetCompanyGroupInfoByInviteKey final : public DirectJsonOperation<GetCompanyGroupInfoByInviteKeyArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getCompanyGroupInfoByInviteKey";
        request.method = HttpMethod::Get;
        request.part.host = getDomainByKey("quarnplus");
        request.part.path = fillPath("/3rd/drive/api/v3/mine/team/link/%1", arg.inviteKey);
        request.part.query = fillQuery("with_corp_name=%1", int{arg.withCorpName});
    }
};
NUBEO_DEFINE_CREATOR(KGetCompanyGroupInfoByInviteKey)

class KGetCorpSpecial final : public JsonOperation<GetCorpSpecialArg, GetCorpSpecialResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getCorpSpecial";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = fillPath("/groups/v1/companies/%1/users/self/groups/private", arg.companyId);
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsg);
        readJsonList(reply, "groups", result.corpItemList, parseSpecialGroup);
        return reply["groups"].isArray();
    }
};
NUBEO_DEFINE_CREATOR(KGetCorpSpecial)

class KPinnedCompanyCloudFile final : public DirectJsonOperation<PinnedCompanyCloudFileArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.pinnedCompanyCloudFile";
        request.method = HttpMethod::Post;
        addressPinnedFiles(request, arg.groupId);
        setJsonBody(request, {{"file_ids", jsonArray(arg.fileIds, unsignedId)}});
    }
};
NUBEO_DEFINE_CREATOR(KPinnedCompanyCloudFile)

class KUnPinnedCompanyCloudFile final : public DirectJsonOperation<UnPinnedCompanyCloudFileArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.unPinnedCompanyCloudFile";
        request.method = HttpMethod::Delete;
        request.contentType = ContentType::Json;
        addressPinnedFiles(request, arg.groupId);
        request.part.query = fillQuery("&file_id=%1", arg.fileId);
    }
};
NUBEO_DEFINE_CREATOR(KUnPinnedCompanyCloudFile)

} // namespace quarn::nubeo
