#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/folder_secret_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

constexpr int64_t defaultPageSize = 30;

void parseSecretGroup(const QJsonObject& reply, GroupInfo& out)
{
    parseGroupInfoJson(reply, out, /*withRecentMembers=*/false);
    for (const char* key : {"period", "expire_time"})
        out.extraParam[key] = std::to_string(jsonUInt64(reply, key));
}

template <class Arg, class Result>
class LockOperation : public JsonOperation<Arg, Result>
{
    bool readReply(const QJsonObject& reply) final
    {
        readJsonStdString(reply, "result", this->result.result);
        readJsonStdString(reply, "msg", this->result.msg);
        return true;
    }
};

} // namespace

/// Hosts call it by this spelling.
class KGetSceretFolderList final : public DirectJsonOperation<GetSceretFolderListArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getSceretFolderList";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v3/groups/secret/files";
        request.part.query = fillQuery("offset=%1&count=%2&include_folders=%3", arg.offset,
                                       arg.count == 0 ? defaultPageSize : arg.count, arg.includeFolders);
        if (arg.parentId != "0")
            addQueryUnlessEmpty(request, "parentid=%1", percentEncode(arg.parentId));
        addEncodedQueryIfPresent(request, "orderby=%1", arg.extraParam, "orderBy");
        addEncodedQueryIfPresent(request, "order=%1", arg.extraParam, "order");
        addEncodedQueryIfPresent(request, "exts=%1", arg.extraParam, "exts");
        addEncodedQueryIfPresent(request, "exclude_exts=%1", arg.extraParam, "excludeExts");
        addEncodedQueryIfPresent(request, "ignore=%1", arg.extraParam, "ignore");
        addEncodedQueryIfPresent(request, "filter=%1", arg.extraParam, "filter");
    }
};
NUBEO_DEFINE_CREATOR(KGetSceretFolderList)

class KGetSecretFolderInfo final : public JsonOperation<GetSecretFolderInfoArg, GetSecretFolderInfoResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getSecretFolderOpenInfo";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v3/groups/secret";
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsg);
        parseSecretGroup(reply, result.groupInfo);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetSecretFolderInfo)

class KSetSecretFolderInfo final : public Operation<SetSecretFolderInfoArg, SetSecretFolderInfoResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.setSecretFolderInfo";
        request.method = HttpMethod::Put;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/groups/secret";
        setJsonBody(request, {{"period", text(arg.period)}});
    }

    bool parseResponseData(int state, const QByteArray& body) override
    {
        QJsonObject reply;
        if (!parseJsonObject(reply, body))
            return false;
        fillResultMsgFromJson(reply, result.resultMsg);
        if (isResultStateOk(state))
            parseSecretGroup(reply, result.groupInfo);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KSetSecretFolderInfo)

class KGetSecretFolderLockInfo final : public JsonOperation<GetSecretFolderLockInfoArg, GetSecretFolderLockInfoResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getSecretFolderLockInfo";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v3/groups/secret/lock";
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonStdString(reply, "result", result.result);
        result.locked = jsonValueText(reply["locked"]).toLower() == "true"; // It may come as a string.
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetSecretFolderLockInfo)

class KLockSecretFolder final : public LockOperation<LockSecretFolderArg, LockSecretFolderResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.lockSecretFolder";
        request.method = HttpMethod::Put;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v3/groups/secret/lock";
        setJsonBody(request, {});
    }
};
NUBEO_DEFINE_CREATOR(KLockSecretFolder)

class KUnlockSecretFolder final : public LockOperation<UnlockSecretFolderArg, UnlockSecretFolderResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.unlockSecretFolder";
        request.method = HttpMethod::Put;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v3/groups/secret/unlock";
        setJsonBody(request, {{"password", text(arg.password)}});
    }
};
NUBEO_DEFINE_CREATOR(KUnlockSecretFolder)

} // namespace quarn::nubeo
