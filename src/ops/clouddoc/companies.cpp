#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/clouddoc_companies_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

void parseLinkCompanyJson(const QJsonValue& company, LinkCompanyInfo& out)
{
    readJsonStdString(company, "id", out.id);
    readJsonStdString(company, "name", out.name);
    readJsonStdString(company, "phone", out.phone);
    readJsonStdString(company, "wire_phone", out.wirePhone);
    readJsonStdString(company, "email", out.email);
    readJsonStdString(company, "province", out.province);
    readJsonStdString(company, "city", out.city);
}

void parseSpaceUsageJson(const QJsonValue& usage, CompanySpaceUsageInfo& out)
{
    readJsonStdString(usage, "corpid", out.corpid);
    readJsonStdString(usage, "used", out.used);
    readJsonStdString(usage, "total", out.total);
}

void parseFoundGroupJson(const QJsonValue& group, CompanyGroupIntranetInfo& out)
{
    readJsonStdString(group, "name", out.groupName);
    readJsonStdString(group, "company_id", out.companyId);
    readJsonStdString(group, "dept_id", out.deptId);
    readJsonStdString(group, "avatar", out.avatar);
    readJsonStdString(group, "owner_id", out.ownerId);
    readJsonStdString(group, "id", out.contactsId);
    out.autoConvertState = static_cast<uint32_t>(jsonUInt64(group, "auto_convert_state")) != 0;
    readJsonInt32(group, "status", out.status);
    readJsonInt32(group, "type", out.contactsType);
    readJsonInt64(group, "created_at", out.ctime);
    readJsonInt64(group, "updated_at", out.mtime);
}

bool parseCompanyGroupSearchReply(const QJsonObject& reply, CompanyGroupSearchIntranetResult& out)
{
    fillResultMsgFromJson(reply, out.resultMsg);
    readJsonInt32(reply, "total", out.total);
    readJsonList(reply, "results", out.groupsList, parseFoundGroupJson);
    return reply["results"].isArray();
}

void parseFolderItemJson(const QJsonValue& folder, FolderItem& out)
{
    readJsonInt64(folder, "count", out.count);
    readJsonInt64(folder, "file_id", out.fileId);
    readJsonStdString(folder, "name", out.name);
    readJsonInt64(folder, "size", out.size);
    readJsonStdString(folder, "type", out.type);
}

bool parseFolderStorageReply(const QJsonObject& reply, GetBatchFolderStorageInfoResult& out)
{
    if (const QJsonArray folders = reply["folders"].toArray(); !folders.isEmpty()) {
        parseFolderItemJson(folders.first(), out.folders.emplace_back());
        return true;
    }
    const QJsonArray failures = reply["fail_list"].toArray();
    if (failures.isEmpty())
        return false;
    FolderFailMsg& failure = out.failList.emplace_back();
    readJsonInt64(failures.first(), "file_id", failure.fileId);
    readJsonStdString(failures.first(), "msg", failure.msg);
    return true;
}

} // namespace

class KGetCompanyInfoList final : public ReplyTextOperation<GetCompanyInfoListArg, GetCompanyInfoListResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getCompanyInfoList";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/companies";
    }
};
NUBEO_DEFINE_CREATOR(KGetCompanyInfoList)

class KGetLinkCompanyList final : public JsonOperation<GetLinkCompanyListArg, GetLinkCompanyListResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getLinkCompanyList";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainById(Domain::PlusSvr);
        request.part.path = "/api/company";
        request.part.query = "role_ids=1,2";
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonObjectList(reply, "companies", result.linkCompanyList, parseLinkCompanyJson);
        return reply["companies"].isArray();
    }
};
NUBEO_DEFINE_CREATOR(KGetLinkCompanyList)

class KGetCompanySpaceList final
    : public JsonOperation<GetCompanySpaceListArg, GetCompanySpaceListResult, ReplyText::UnlessRejected>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getCompanySpaceList";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/companies/spaces";
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonList(reply, "corps_usage", result.spaceInfoList, parseSpaceUsageJson);
        return reply["corps_usage"].isArray();
    }
};
NUBEO_DEFINE_CREATOR(KGetCompanySpaceList)

class KGetCompanySpaceWithApp final : public DirectJsonOperation<GetCompanySpaceWithAppArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getCompanySpaceWithApp";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::PlusSvr);
        request.part.path = fillPath("/spaces/v1/companies/%1/space", arg.companyId);
    }
};
NUBEO_DEFINE_CREATOR(KGetCompanySpaceWithApp)

class KGetCompanyGroupSpaceUsage final : public DirectJsonOperation<GetCompanyGroupSpaceUsageArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getCompanyGroupSpaceUsage";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::PlusSvr);
        request.part.path = fillPath("/spaces/v1/u/companies/%1/groups/%2/spaces", arg.companyId, arg.groupId);
    }
};
NUBEO_DEFINE_CREATOR(KGetCompanyGroupSpaceUsage)

class KCompanyGroupSearchIntranet final
    : public JsonOperation<CompanyGroupSearchIntranetArg, CompanyGroupSearchIntranetResult, ReplyText::Always>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.companyGroupSearchIntranet";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/namesearch/api/v2/mygroups/find";
        request.part.query = fillQuery("keywords=%1", arg.keywords);
        addQueryUnlessZero(request, "offset=%1", arg.offset);
        addQueryUnlessZero(request, "limit=%1", arg.limit);
    }

    bool readReply(const QJsonObject& reply) override { return parseCompanyGroupSearchReply(reply, result); }
};
NUBEO_DEFINE_CREATOR(KCompanyGroupSearchIntranet)

/// Despite its name, asks about one folder.
class KGetBatchFolderStorageInfo final
    : public JsonOperation<GetBatchFolderStorageInfoArg, GetBatchFolderStorageInfoResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getBatchFolderStorageInfo";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/files/folders/batch";
        request.part.query =
            fillQuery("file_ids=%1&group_id=%2", arg.fileIds.empty() ? "" : arg.fileIds.front(), arg.groupId);
    }

    bool readReply(const QJsonObject& reply) override { return parseFolderStorageReply(reply, result); }
};
NUBEO_DEFINE_CREATOR(KGetBatchFolderStorageInfo)

} // namespace quarn::nubeo
