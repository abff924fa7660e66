#include "ops/clouddoc/fail_list.h"
#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/clouddoc_recycle_bin_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

constexpr auto recoverPath = "/api/v3/recycles/batch/recover";

template <class Arg>
void postEntries(KNubeoapiHttpRequest& request, const char* path, const Arg& arg)
{
    request.method = HttpMethod::Post;
    request.part.host = KNubeoApiBase::getDomainById(Domain::Drive);
    request.part.path = path;
    setJsonBody(request, {{"fileids", jsonArray(arg.fileIdList, unsignedId)},
                          {"groupids", jsonArray(arg.groupIdList, unsignedId)}});
}

void parseRecycleInfoJson(const QJsonValue& item, RecycleInfo& out)
{
    parseFileInfoJson(item.toObject(), out.fileInfo);
    readJsonStdString(item, "group_name", out.groupName);
    readJsonStdString(item["operator"], "id", out.operatorId);
    readJsonStdString(item["operator"], "name", out.operatorName);
    readJsonStdString(item["creator"], "corpid", out.corpId);
}

bool parseRecycleBinV5Reply(const QJsonObject& reply, GetRecycleBinV5Result& out)
{
    fillResultMsgFromJson(reply, out.resultMsg);
    readJsonInt64(reply, "expire", out.expiredSecond);
    readJsonList(reply, "recycles", out.recycleInfoList, parseRecycleInfoJson);
    return true;
}

template <class Arg, class Result>
class FailListOperation : public JsonOperation<Arg, Result>
{
    bool readReply(const QJsonObject& reply) final
    {
        fillResultMsgFromJson(reply, this->result.resultMsg);
        parseFailListJson(reply, this->result.failList);
        return true;
    }
};

} // namespace

class KGetRecycleBin final : public DirectJsonOperation<GetRecycleBinArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getRecycleBin";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v3/recycles";
        request.part.query = fillQuery("offset=%1&count=%2", arg.offset, arg.count);
    }
};
NUBEO_DEFINE_CREATOR(KGetRecycleBin)

class KGetRecycleBinV5 final : public JsonOperation<GetRecycleBinV5Arg, GetRecycleBinV5Result, ReplyText::InExtraParam>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getRecycleBinV5";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/recycles";
        request.part.query =
            fillQuery("corpid=%1&offset=%2&count=%3&withgroup=true", arg.corpId, arg.offset, arg.count);
        addQueryIfPresent(request, "orderby=%1", arg.extraParam, "orderBy");
        addQueryIfPresent(request, "order=%1", arg.extraParam, "order");
        addQueryIfPresent(request, "include_exts=%1", arg.extraParam, "exts");
    }

    bool readReply(const QJsonObject& reply) override { return parseRecycleBinV5Reply(reply, result); }
};
NUBEO_DEFINE_CREATOR(KGetRecycleBinV5)

class KGetTeamRecycleBin final : public DirectJsonOperation<GetTeamRecycleBinArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getTeamRecycleBin";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Ranva);
        request.part.path = "/2c/rvteam_pc/api/v1/teams/recycle";
        request.part.query = fillQuery("offset=%1&count=%2", arg.offset, arg.count);
        if (!arg.orderBy.empty() && !arg.order.empty())
            addQuery(request, "orderby=%1&order=%2", arg.orderBy, arg.order);
        request.part.headers["Origin"] = originOf(request.part.host);
    }
};
NUBEO_DEFINE_CREATOR(KGetTeamRecycleBin)

class KClearRecyclBin final : public ResultMsgOperation<ClearRecyclBinArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.emptyRecyclBin";
        request.method = HttpMethod::Delete;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v3/recycles";
    }
};
NUBEO_DEFINE_CREATOR(KClearRecyclBin)

class KClearRecycleBinV5 final : public ResultMsgOperation<ClearRecycleBinV5Arg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.emptyRecyclBinV5";
        request.method = HttpMethod::Delete;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/recycles";
        request.part.query = fillQuery("corpid=%1", textOr(arg.corpId, "0"));
    }
};
NUBEO_DEFINE_CREATOR(KClearRecycleBinV5)

class KBatchDestroyRecycleFiles final
    : public FailListOperation<BatchDestroyRecycleFilesArg, BatchDestroyRecycleFilesResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.batchDestroyRecycleFiles";
        postEntries(request, "/api/v3/recycles/batch/destory", arg); // The service spells it this way.
    }
};
NUBEO_DEFINE_CREATOR(KBatchDestroyRecycleFiles)

class KBatchRecoverRecycleFile final
    : public FailListOperation<BatchRecoverRecycleFileArg, BatchRecoverRecycleFileResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.batchRecoverRecycleFile";
        postEntries(request, recoverPath, arg);
    }
};
NUBEO_DEFINE_CREATOR(KBatchRecoverRecycleFile)

class KRecoverRecycles final : public ResultMsgOperation<RecoverRecyclesArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.recoverRecycles";
        postEntries(request, recoverPath, arg);
    }
};
NUBEO_DEFINE_CREATOR(KRecoverRecycles)

} // namespace quarn::nubeo
