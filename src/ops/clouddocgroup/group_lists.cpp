#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/group_lists_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

void parseCompanyGroup(const QJsonValue& group, CompanyGroupItem& out)
{
    readJsonStdString(group, "corpid", out.corpId);
    readJsonStdString(group, "company_name", out.companyName);
    readJsonStdString(group, "id", out.id);
    readJsonStdString(group, "name", out.name);
    readJsonStdString(group, "type", out.type);
    readJsonBool(group, "default", out.bDefault);
    readJsonStdString(group, "default_type", out.defaultType);
    readJsonInt64(group, "ctime", out.cTime);
    readJsonInt64(group, "mtime", out.mTime);
    readJsonStdString(group, "user_role", out.userRole);
    readJsonInt64(group, "member_count", out.memberCount);
    parseCreatorInfoJson(group["creator"], out.creatorInfo);
    readJsonTextList(group["highlight"], "group_name", out.groupNameHighLight.groupNameList);
}

} // namespace

class KGetGroupInfoList final : public JsonOperation<GetGroupInfoListArg, GetGroupInfoListResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey =
            arg.crondSync ? "nubeoapi.clouddoc.getGroupInfoListCrond" : "nubeoapi.clouddoc.getGroupInfoList";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = arg.crondSync ? "/api/v3/groups/crond" : "/api/v3/groups";
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonList(reply, "groups", result.groupInfoList, [](const QJsonValue& group, GroupInfo& out) {
            parseGroupInfoJson(group, out, /*withRecentMembers=*/false);
        });
        return reply["groups"].isArray();
    }
};
NUBEO_DEFINE_CREATOR(KGetGroupInfoList)

class KGetCompanyGroupInfoList final : public DirectJsonOperation<GetCompanyGroupInfoListArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getCompanyInfoList";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/groups";
        request.part.query = fillQuery("companyid=%1&offset=%2&count=%3", arg.companyId, arg.offset, arg.count);
        addQueryIfPresent(request, "with_special=%1", arg.extraParam, "withSpecial");
        addQueryIfPresent(request, "with_tmp=%1", arg.extraParam, "withTmp");
        addQueryIfPresent(request, "with_external_type=%1", arg.extraParam, "withExternalType");
        if (stdMapValue(arg.extraParam, "includeExts") == "true")
            addQuery(request, "include_exts=true&with_external_type=true");
    }
};
NUBEO_DEFINE_CREATOR(KGetCompanyGroupInfoList)

class KGetSharedFolderInfo final : public DirectJsonOperation<GetSharedFolderInfoArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getSharedFolderInfo";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/groups/special/linkgroups";
        request.part.query = fillQuery("offset=%1&count=%2", arg.offset, arg.count);
    }
};
NUBEO_DEFINE_CREATOR(KGetSharedFolderInfo)

class KCompanyGroupSearch final : public JsonOperation<CompanyGroupSearchArg, CompanyGroupSearchResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.companyGroupSearch";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/search/company/%1/groups", arg.companyId);
        request.part.query = fillQuery("searchname=%1", percentEncode(arg.searchName));
        addQueryUnlessZero(request, "offset=%1", arg.offset);
        addQueryUnlessZero(request, "count=%1", arg.count);
        addQueryUnlessZero(request, "start_time=%1", arg.startTime);
        addQueryUnlessZero(request, "end_time=%1", arg.endTime);
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonStdString(reply, "result", result.resultCode);
        readJsonInt64(reply, "total", result.total);
        readJsonList(reply, "groups", result.companyGroupInfoList, parseCompanyGroup);
        return reply["groups"].isArray();
    }
};
NUBEO_DEFINE_CREATOR(KCompanyGroupSearch)

} // namespace quarn::nubeo
