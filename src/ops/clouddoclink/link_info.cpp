#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/link_info_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

/// The "&" is sent even when nothing precedes it.
void addCollaborationCheck(KNubeoapiHttpRequest& request, const StringMap& options)
{
    if (const auto check = options.find("check_collaboration"); check != options.end())
        request.part.query += fillQuery("&check_collaboration=%1", check->second == "true");
}

/// The fields that have the same type in LinkInfo and CLinkInfo.
template <class Info>
void parseCommonLinkFields(const QJsonValue& json, Info& out)
{
    readJsonStdString(json, "sid", out.sid);
    readJsonStdString(json, "fileid", out.fileId);
    readJsonStdString(json, "userid", out.userId);
    readJsonInt64(json, "ctime", out.cTime);
    readJsonStdString(json, "chkcode", out.chkCode);
    readJsonInt32(json, "clicked", out.clicked);
    readJsonStdString(json, "status", out.status);
    readJsonStdString(json, "ranges", out.ranges);
    readJsonStdString(json, "permission", out.permission);
    readJsonInt64(json, "expire_period", out.expirePeriod);
    readJsonInt64(json, "expire_time", out.expireTime);
    readJsonInt64(json, "file_mtime", out.fileMTime);
    parseCreatorInfoJson(json["creator"], out.creatorInfo);
}

void parseLinkInfoJson(const QJsonValue& json, LinkInfo& out)
{
    parseCommonLinkFields(json, out);
    readJsonInt64(json, "groupid", out.groupId);
    readJsonInt32(json, "download_perm", out.downloadPerm);
    readJsonInt32(json, "corp_id", out.corpId);
}

void parseCLinkInfoJson(const QJsonValue& json, CLinkInfo& out)
{
    parseCommonLinkFields(json, out);
    readJsonStdString(json, "groupid", out.groupId);
    out.downloadPerm = json["download_perm"].toVariant().toBool(); // A number or a text counts too.
    readJsonStdString(json, "corp_id", out.corpId);
}

/// The contact details stand in the person's own object.
void parseLinkExtendsJson(const QJsonValue& json, LinkExtends& out)
{
    readJsonStdString(json, "email", out.email);
    readJsonStdString(json, "phone", out.phone);
}

void parseLinkCreatorJson(const QJsonValue& json, LinkCreator& out)
{
    readJsonStdString(json, "avatar", out.avatar);
    readJsonInt32(json, "corpid", out.corpId);
    parseLinkExtendsJson(json, out.linkExtends);
    readJsonInt64(json, "id", out.id);
    readJsonStdString(json, "name", out.name);
    readJsonInt32(json, "vip", out.vip);
}

void parseLinkGroupJson(const QJsonValue& json, LinkGroup& out)
{
    readJsonInt32(json, "corpid", out.corpId);
    readJsonInt64(json, "id", out.id);
    readJsonStdString(json, "name", out.name);
    readJsonStdString(json, "type", out.type);
    parseLinkCreatorJson(json["creator"], out.creator);
}

void parseLinkMemberJson(const QJsonValue& json, LinkMember& out)
{
    parsePersonJson(json, out);
    readJsonStdString(json, "account", out.account);
    readJsonStdString(json, "permission", out.permission);
    readJsonStdString(json, "status", out.status);
    parseLinkExtendsJson(json, out.linkExtends);
}

void parseBatchLink(const QJsonValue& json, BatchLinkInfo& out)
{
    readJsonStdString(json, "file_id", out.fileId);
    readJsonStdString(json, "group_Id", out.groupId); // The service spells it this way.
    readJsonStdString(json, "link_id", out.linkId);
    readJsonStdString(json, "link_url", out.linkUrl);
    parseCreatorInfoJson(json["share_creator"], out.shareCreator);
}

} // namespace

class KGetLinkInfo final : public JsonOperation<GetLinkInfoArg, GetLinkInfoResult, ReplyText::UnlessMalformed>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getLinkInfo";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/links/%1", arg.fileId);
        if (arg.includeLinkMembers)
            addQuery(request, "include=link_members");
        addQuery(request, "with_clink=true&with_corp_file_flag=true");
        addCollaborationCheck(request, arg.extraParam);
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsgResult);
        parseCLinkInfoJson(reply["clink"], result.cLinkInfo);
        readJsonStdString(reply, "clink_url", result.cLinkUrl);
        readJsonInt32(reply, "corpid", result.corpid);
        parseCreatorInfoJson(reply["creator"], result.creatorInfo);
        readJsonInt64(reply, "ctime", result.cTime);
        readJsonBool(reply, "deleted", result.deleted);
        readJsonBool(reply["extra"], "is_corp_file", result.extra.isCorpFile);
        readJsonStdString(reply, "fname", result.fName);
        readJsonStdString(reply, "fsha", result.fSha);
        readJsonInt64(reply, "fsize", result.fSize);
        readJsonStdString(reply, "ftype", result.fType);
        readJsonInt64(reply, "fver", result.fVer);
        parseLinkGroupJson(reply["group"], result.group);
        readJsonInt64(reply, "groupid", result.groupId);
        readJsonInt64(reply, "id", result.id);
        parseLinkInfoJson(reply["link"], result.linkInfo);
        readJsonList(reply, "link_members", result.linkMemberList, parseLinkMemberJson);
        readJsonStdString(reply, "link_url", result.linkUrl);
        parseCreatorInfoJson(reply["modifier"], result.modifier);
        readJsonInt64(reply, "mtime", result.mTime);
        readJsonInt32(reply, "parentid", result.parentId);
        readJsonInt32(reply, "store", result.store);
        readJsonStdString(reply, "storeid", result.storeid);
        readJsonStdString(reply, "user_permission", result.userPermission);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetLinkInfo)

class KGetLinkInfoBySid final
    : public JsonOperation<GetLinkInfoBySidArg, GetLinkInfoBySidResult, ReplyText::UnlessMalformed>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getLinkInfoBySid";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/links/%1", arg.sid);
        if (arg.includeLinkMembers)
            addQuery(request, "include=link_members");
        addCollaborationCheck(request, arg.extraParam);
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsgResult);
        const QJsonValue link = reply["link"];
        fillResultMsgFromJson(link, result.sidLinkInfo.resultMsgResult);
        readJsonStdString(link, "fileid", result.sidLinkInfo.fileId);
        readJsonStdString(link, "groupid", result.sidLinkInfo.groupId);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetLinkInfoBySid)

class KGetLinkInfo_V5 final : public DirectJsonOperation<GetLinkInfo_V5Arg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getLinkInfo_V5";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/links/%1", arg.id);
        request.part.query = "with_clink=true";
        addCollaborationCheck(request, arg.extraParam);
    }
};
NUBEO_DEFINE_CREATOR(KGetLinkInfo_V5)

class KGetBatchLinkInfo final : public JsonOperation<GetBatchLinkInfoArg, GetBatchLinkInfoResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getBatchLinkInfo";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/links/batch/query";
        request.part.query = fillQuery("file_ids=%1&with_sharer=%2", arg.ids, arg.withSharer ? 1 : 0);
    }

    bool readReply(const QJsonObject& reply) override
    {
        if (jsonValueText(reply["result"]).toLower() != "ok")
            return false;
        readJsonList(reply, "link_list", result.linkInfoList, parseBatchLink);
        return !result.linkInfoList.empty();
    }
};
NUBEO_DEFINE_CREATOR(KGetBatchLinkInfo)

class KGetLinkConvertInfo final : public DirectJsonOperation<GetLinkConvertInfoArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getLinkConvertInfo";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/links/convert/%1", arg.fileId);
    }
};
NUBEO_DEFINE_CREATOR(KGetLinkConvertInfo)

} // namespace quarn::nubeo
