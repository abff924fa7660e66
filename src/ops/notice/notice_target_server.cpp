#include "ops/common/device_headers.h"
#include "ops/common/operation.h"
#include "smartnet/msg_center_switch.h"

#include <nubeoapi/records/notice_target_server_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::notice;

namespace {

/// The usage statistics tell the servers apart by the operation's name.
struct ApiNames
{
    const char* otherServer;
    const char* notice;
    const char* msgCenter;
};

/// Completes a request that has its method, its path and its own query items.
template <class Arg>
void aimAtTargetServer(KNubeoapiHttpRequest& request, const Arg& arg, const ApiNames& names)
{
    const auto server = static_cast<Domain>(arg.serverUrlDomainType);
    request.part.host = KNubeoApiBase::getDomainById(server);
    request.part.path = msgCenterIntegratedPath(request.part.path);
    request.part.query.prepend(fillQuery("app_id=%1&terminal=%2&", arg.appId, arg.terminal));

    const char* name = server == Domain::Notice ? names.notice : names.otherServer;
    if (server == Domain::OfficeMessageApi) {
        name = names.msgCenter;
        addQuery(request, "msg_version=%1", arg.msgVersion);
        addDeviceHeaders(request, arg);
    }
    request.requestKey = fillText("nubeoapi.notice.%1", name);
}

void addTraceHeader(KNubeoapiHttpRequest& request, const StringMap& options)
{
    request.part.headers["X-Trace-ID"] = QByteArray::fromStdString(stdMapValue(options, "traceId"));
}

void parsePullMsgReply(const QJsonObject& reply, RpullMsgFromTargetServerResult& out)
{
    readJsonInt32(reply, "result", out.result);
    readJsonStdString(reply, "next_pos", out.nextPos);
    out.hasMessages = !reply["messages"].toArray().isEmpty();
    readJsonBool(reply, "more", out.more);
}

} // namespace

class KMarkMsgReadFromTargetServer final : public DirectJsonOperation<MarkMsgReadFromTargetServerArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.method = HttpMethod::Put;
        request.part.path = "/p/message/mark_read";
        request.part.query = fillQuery("mesg_id=%1", arg.msgIdList);
        aimAtTargetServer(request, arg,
                          {"markMsgReadFromTargetServer", "markMsgReadFromNotice", "markMsgReadFromMsgCenter"});
    }
};
NUBEO_DEFINE_CREATOR(KMarkMsgReadFromTargetServer)

class KDeleteMsgFromTargetServer final : public DirectJsonOperation<DeleteMsgFromTargetServerArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.method = HttpMethod::Delete;
        request.part.path = "/p/message";
        request.part.query = fillQuery("mesg_id=%1", arg.msgIdList);
        aimAtTargetServer(request, arg, {"deleteMsgFromTargetServer", "deleteMsgFromNotice", "deleteMsgFromMsgCenter"});
    }
};
NUBEO_DEFINE_CREATOR(KDeleteMsgFromTargetServer)

class KGetUnreadMsgListFromTargetServer final : public DirectJsonOperation<GetUnreadMsgListFromTargetServerArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.method = HttpMethod::Get;
        request.part.path = "/p/message/unread";
        request.part.query = fillQuery("size=%1", arg.size);
        aimAtTargetServer(
            request, arg,
            {"getUnreadMsgListFromTargetServer", "getUnreadMsgListFromNotice", "getUnreadMsgListFromMsgCenter"});
    }
};
NUBEO_DEFINE_CREATOR(KGetUnreadMsgListFromTargetServer)

class KGetMsgSummaryFromTargetServer final : public DirectJsonOperation<GetMsgSummaryFromTargetServerArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.method = HttpMethod::Get;
        request.part.path = "/p/message/summary";
        request.part.query = fillQuery("category=%1", arg.category);
        aimAtTargetServer(request, arg,
                          {"getMsgSummaryFromTargetServer", "getMsgSummaryFromNotice", "getMsgSummaryFromMsgCenter"});
    }
};
NUBEO_DEFINE_CREATOR(KGetMsgSummaryFromTargetServer)

class KGetUnreadMsgCountFromTargetServer final : public DirectJsonOperation<GetUnreadMsgCountFromTargetServerArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.method = HttpMethod::Get;
        request.part.path = "/p/message/unread_cnt";
        request.part.query = fillQuery("category=%1", arg.category);
        aimAtTargetServer(request, arg,
                          {"getUnreadMsgCountFromTargetServer", "getUnreadMsgCountFromTargetNotice",
                           "getUnreadMsgCountFromTargetServer"});
    }
};
NUBEO_DEFINE_CREATOR(KGetUnreadMsgCountFromTargetServer)

class KGetMsgByPageFromTargetServer final : public DirectJsonOperation<GetMsgByPageFromTargetServerArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.method = HttpMethod::Get;
        request.part.path = "/p/message/page";
        request.part.query = fillQuery("page=%1&size=%2&scene=pull_offline_msg", arg.page, arg.size);
        addQueryUnlessEmpty(request, "category=%1", arg.category);
        addTraceHeader(request, arg.extraParam);
        aimAtTargetServer(request, arg,
                          {"getMsgByPageFromTargetServer", "getMsgByPageFromNotice", "getMsgByPageFromMsgCenter"});
    }
};
NUBEO_DEFINE_CREATOR(KGetMsgByPageFromTargetServer)

class KRpullMsgFromTargetServer final
    : public JsonOperation<RpullMsgFromTargetServerArg, RpullMsgFromTargetServerResult, ReplyText::UnlessMalformed>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.method = HttpMethod::Get;
        request.part.path = "/p/message/rpull";
        request.part.query = fillQuery("cur_pos=%1&size=%2&scene=pull_offline_msg", arg.cursorPos, arg.size);
        addQueryUnlessEmpty(request, "category=%1", arg.category);
        addTraceHeader(request, arg.extraParam);
        aimAtTargetServer(request, arg,
                          {"rpullMsgFromTargetServer", "rpullMsgFromTargetServer", "rpullMsgFromTargetMsgCenter"});
    }

    bool readReply(const QJsonObject& reply) override
    {
        parsePullMsgReply(reply, result);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KRpullMsgFromTargetServer)

class KPullMoreMsgFromTargetServer final
    : public JsonOperation<PullMoreMsgFromTargetServerArg, RpullMsgFromTargetServerResult, ReplyText::WhenObject>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.notice.pullMoreMsgFromTargetServer";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::OfficeMessageApi);
        request.part.path = msgCenterIntegratedPath("/p/message/pullmore");
        addDeviceHeaders(request, arg);
        addTraceHeader(request, arg.extraParam);

        JsonObject body{{"app_id", int32Id(arg.appId)},
                        {"terminal", int32Id(arg.terminal)},
                        {"cur_pos", text(arg.cursorPos)},
                        {"size", arg.size},
                        {"scene", "pull_offline_msg"}};
        if (!arg.category.empty()) {
            JsonObject filter{{"category", text(arg.category)}};
            if (!arg.bizTypeList.empty())
                filter["buss_types"] = jsonArray(arg.bizTypeList);
            body["filter"] = JsonObject{{"list", JsonArray{filter}}};
        }
        setJsonBodyAsText(request, body);
    }

    bool readReply(const QJsonObject& reply) override
    {
        parsePullMsgReply(reply, result);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KPullMoreMsgFromTargetServer)

} // namespace quarn::nubeo
