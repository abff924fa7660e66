#include "host/runtime.h"
#include "ops/common/operation.h"

#include <nubeoapi/records/notice_msg_center_types.h>

#include <QUrl>

#include <utility>

namespace quarn::nubeo {

using namespace nubeoapi::notice;

namespace {

QString msgCenterLanguage()
{
    return hostUiLanguage(true).replace(hostLocaleNameSeparator(), hostLangNameSeparator());
}

QString msgCenterClientType()
{
    const QString managed = hostManagedConfigValue("MsgCenterV2MessageClientType", "value");
    return managed.isEmpty() ? QStringLiteral("quarn-win") : managed;
}

/// Completes a request that has its own query items and headers.
void aimAtMsgCenter(KNubeoapiHttpRequest& request)
{
    request.authType = AuthKind::MsgCenter;
    request.part.host = KNubeoApiBase::getDomainById(Domain::CoopMsgCenter);
    addQuery(request, "lang=%1", msgCenterLanguage());
    if (!request.part.headers.contains("Client-Type"))
        request.part.headers["Client-Type"] = msgCenterClientType();
}

HttpMethod methodNamed(const QString& verb)
{
    for (const HttpMethod method : {HttpMethod::Get, HttpMethod::Put, HttpMethod::Post, HttpMethod::Delete}) {
        if (verb.compare(QLatin1String(httpMethodName(method)), Qt::CaseInsensitive) == 0)
            return method;
    }
    return verb.compare(QLatin1String("CUSTOM"), Qt::CaseInsensitive) == 0 ? HttpMethod::Custom : HttpMethod::None;
}

} // namespace

/// The second version of the service, whose paths have the office prefix whether or not its domain is integrated.
class KMsgCenterV2Request : public KNubeoApiDirectJsonBase
{
    /// Sets the path below that prefix, and all else that is the operation's own.
    virtual void buildMsgCenterRequest(KNubeoapiHttpRequest& request) = 0;

    void buildRequest(KNubeoapiHttpRequest& request) final
    {
        buildMsgCenterRequest(request);
        request.part.path.prepend("/office/v5/message/msgcenter");
        aimAtMsgCenter(request);
    }
};

class KPullMsgNotifyList final : public WithArg<PullMsgNotifyListArg, KMsgCenterV2Request>
{
    void buildMsgCenterRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.notice.pullMsgNotifyList";
        request.method = HttpMethod::Get;
        request.part.path = "/notifications/pull";
        request.part.query =
            fillQuery("min_seq=%1&notify_domain=%2&x_trace_id=%3", arg.minSeq, arg.notifyDomain, arg.traceId);
        if (arg.maxSeq >= 0)
            addQuery(request, "max_seq=%1", arg.maxSeq);
    }
};
NUBEO_DEFINE_CREATOR(KPullMsgNotifyList)

class KPullMsgSummary final : public WithArg<PullMsgSummaryArg, KMsgCenterV2Request>
{
    void buildMsgCenterRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.notice.pullMsgSummary";
        request.method = HttpMethod::Get;
        request.part.path = "/chat_msgs/summary";
        request.part.query = fillQuery("notify_domain=%1&has_bubble=%2&has_offline=%3", arg.notifyDomain,
                                       arg.isQueryBubbleMsg, arg.isQueryOfflineMsg);
        request.part.headers["Client-Scene"] = arg.clientScene;
    }
};
NUBEO_DEFINE_CREATOR(KPullMsgSummary)

class KPullMsgUnreadUnshowCnt final : public WithArg<PullMsgUnreadUnshowCntArg, KMsgCenterV2Request>
{
    void buildMsgCenterRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.notice.pullMsgUnreadUnshowCnt";
        request.method = HttpMethod::Get;
        request.part.path = "/chat_msgs/badge/read";
        request.part.query = fillQuery("notify_domain=%1", arg.notifyDomain);
    }
};
NUBEO_DEFINE_CREATOR(KPullMsgUnreadUnshowCnt)

class KReportLastMsgId final : public WithArg<ReportLastMsgIdArg, KMsgCenterV2Request>
{
    void buildMsgCenterRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.notice.reportLastMsgId";
        request.method = HttpMethod::Post;
        request.part.path = "/user_ctx/last_bubble/sync";
        setJsonBody(request, {{"id", text(arg.msgId)}});
    }
};
NUBEO_DEFINE_CREATOR(KReportLastMsgId)

class KPullOfflineMsg final : public WithArg<PullOfflineMsgArg, KMsgCenterV2Request>
{
    void buildMsgCenterRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.notice.pullOfflineMsg";
        request.method = HttpMethod::Get;
        request.part.path = "/chat_msgs/offline_msg";
        request.part.query = fillQuery("cur_pos=%1", arg.curPos);
    }
};
NUBEO_DEFINE_CREATOR(KPullOfflineMsg)

class KMarkMsgReadByMsgId final : public WithArg<MarkMsgReadByMsgIdArg, KMsgCenterV2Request>
{
    void buildMsgCenterRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.notice.markMsgReadByMsgId";
        request.method = HttpMethod::Post;
        request.part.path = fillPath("/chat_msgs/%1/mark_read", arg.msgId);
    }
};
NUBEO_DEFINE_CREATOR(KMarkMsgReadByMsgId)

class KNotDisturbSync final : public WithArg<NotDisturbSyncArg, KMsgCenterV2Request>
{
    void buildMsgCenterRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.notice.notDisturbSync";
        request.method = HttpMethod::Post;
        request.part.path = "/user_ctx/not_disturb/sync";
        setJsonBody(request, {{"category", text(arg.category)}});
    }
};
NUBEO_DEFINE_CREATOR(KNotDisturbSync)

class KGeneralCoopMessageRequset final : public DirectJsonOperation<GeneralCoopMessageArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.notice.generalCoopMessageRequset";
        if (!arg.requestKey.empty())
            request.requestKey += '.' + text(arg.requestKey);
        request.method = methodNamed(text(arg.httpMethod));
        if (!arg.contentType.empty())
            request.contentType = text(arg.contentType);

        KNubeoapiRequestPart& part = request.part;
        part.path = text(arg.api);
        part.query = text(arg.params);
        part.body = text(arg.body).toUtf8();
        stdMapToVariantMap(part.headers, arg.headers);
        aimAtMsgCenter(request);

        if (part.path.contains('?'))
            part.path += '&' + std::exchange(part.query, {});
        if (!part.headers.contains("Origin")) {
            const QUrl base(part.host);
            part.headers["Origin"] = fillText("%1://%2", base.scheme(), base.host());
        }
    }
};
NUBEO_DEFINE_CREATOR(KGeneralCoopMessageRequset)

} // namespace quarn::nubeo
