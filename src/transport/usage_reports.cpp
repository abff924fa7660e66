#include "transport/usage_reports.h"

#include "core/api_result.h"
#include "core/support/logger.h"
#include "core/support/settings.h"
#include "core/support/version.h"
#include "host/services.h"
#include "transport/login_manager.h"
#include "transport/reply_info.h"

#include <QCoreApplication>

#include <random>

namespace quarn::nubeo {
namespace {

constexpr int always = 1000; // Rates count per thousand.

/// The settings of one event, read once per process.
struct Sampling
{
    Sampling(const char* switchKey, const char* okRateKey, const char* errorRateKey)
        : isOn(isSettingExactlyTrue(switchKey)), okRate(readRate(okRateKey, 1)), errorRate(readRate(errorRateKey, 10))
    {}

    static int readRate(const char* key, int byDefault)
    {
        bool ok = false;
        const int rate = KNubeoApiSetting().value(key).toInt(&ok);
        return ok ? std::max(rate, 0) : byDefault;
    }

    bool isOn;
    int okRate;
    int errorRate;
};

bool isDrawn(int rate)
{
    constexpr int millisecondsPerMinute = 60000;
    std::minstd_rand generator(QDateTime::currentMSecsSinceEpoch() % millisecondsPerMinute);
    return static_cast<int>(generator() % always) < rate;
}

QString applicationName()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
}

void post(const char* event, const HostUsageReporter::Fields& fields)
{
    if (HostUsageReporter* reporter = HostUsageReporter::instance())
        reporter->postGeneralEvent(event, fields, 0, 0, 1);
}

} // namespace

void KNubeoApiResult::reportResult(const char* function, const nubeoapi::NubeoApiResult& result,
                                   const QString& requestKey)
{
    static const Sampling sampling("NubeoReportResultToDC", "NubeoResultOkRV", "NubeoResultErrRV");
    const int state = result.resultState;
    const bool failedOnNetwork = state == ResultState::EngineError || state == ResultState::NetworkError;
    const int rate = isResultStateOk(state) ? sampling.okRate : failedOnNetwork ? sampling.errorRate : always;
    if (!sampling.isOn || !isDrawn(rate))
        return;

    const KNubeoapiLoginCache login = KNubeoapiLoginMgr::instance().currentLogin();
    post("cloud_nubeoapi_result", {{"reportver", "4.0"},
                                   {"userid", login.userId},
                                   {"usertype", login.userType},
                                   {"methodname", function},
                                   {"ratio", text(always / rate)},
                                   {"resultstate", text(state)},
                                   {"requestkey", requestKey},
                                   {"message", text(result.message)},
                                   {"httpcode", text(result.httpStatusCode)},
                                   {"qnetworkerr", text(result.qNetworkError)},
                                   {"result", text(result.result)},
                                   {"appname", applicationName()}});
}

ReplyType replyTypeOf(const HttpHeaderMap& replyInfo)
{
    constexpr int statusOk = 200;
    const int status = replyInfo[ReplyInfo::Status].toInt();
    return status == statusOk ? ReplyType::Success : status == 0 ? ReplyType::NoAnswer : ReplyType::HttpError;
}

void reportNubeoRpcResult(int engineError, const HttpHeaderMap& replyInfo, const QString& bizSource)
{
    static const Sampling sampling("NubeoRRPCRToDC", "NubeoRPCOkRV", "NubeoRPCErrRV");
    const auto string = [&](const QString& key) { return replyInfo[key].toString(); };
    const auto number = [&](const QString& key) { return text(replyInfo[key].toInt()); };
    const auto flag = [&](const QString& key) { return text(int{replyInfo[key].toBool()}); };
    const auto url = [&] { return replyInfo[ReplyInfo::Url].toUrl(); };

    const ReplyType type = replyTypeOf(replyInfo);
    const int rate = type == ReplyType::Success ? sampling.okRate : sampling.errorRate;
    if (sampling.isOn && isDrawn(rate)) {
        post("cloud_perf_zorqrpc", {{"userid", string(ReplyInfo::UserId)},
                                    {"usertype", string(ReplyInfo::UserType)},
                                    {"host", url().host()},
                                    {"api", string(ReplyInfo::RequestKey)},
                                    {"resulttype", text(type)},
                                    {"qtcode", text(engineError)},
                                    {"httpcode", number(ReplyInfo::Status)},
                                    {"rpcresult", string(ReplyInfo::Result)},
                                    {"ip", string(ReplyInfo::Ip)},
                                    {"duration", number(ReplyInfo::Duration)},
                                    {"httpmethod", number(ReplyInfo::Operation)},
                                    {"uri", bizSource},
                                    {"pluginver", currentPluginVersion()},
                                    {"samplerate", text(rate)},
                                    {"plugin", moduleName},
                                    {"appname", applicationName()},
                                    {"usesmartnetwork", flag(ReplyInfo::UseSmartNetwork)},
                                    {"httpversion", number(ReplyInfo::HttpVersion)},
                                    {"http2transportretry", flag(ReplyInfo::Http2TransportRetry)},
                                    {"http2fallback", flag(ReplyInfo::Http2Fallback)},
                                    {"schemaversion", "3"}});
    }
    if (type == ReplyType::Success)
        return;

    // Paths and queries carry share ids, invite keys and upload tokens; the request key names the operation.
    const QString origin =
        url().toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    NUBEO_LOG_ERROR("quarn::nubeo::KHttpCompleteHandler::_reportNubeoRpcResult",
                    "KHttpCompleteHandler::reportNubeoRpcResult, url:%1|requestKey:%2|type:%3|err:%4|httpStatus:%5"
                    "result:%6|userId:%7|ip:%8|duration:%9|operation:%10source:%11|userType:%12|pluginVersion:%13"
                    "|retryTimes:%14|appname:%15",
                    origin, string(ReplyInfo::RequestKey), type, engineError, number(ReplyInfo::Status),
                    string(ReplyInfo::Result), string(ReplyInfo::UserId), string(ReplyInfo::Ip),
                    number(ReplyInfo::Duration), number(ReplyInfo::Operation), bizSource, string(ReplyInfo::UserType),
                    currentPluginVersion(), number(ReplyInfo::RetryTimes), applicationName());
}

} // namespace quarn::nubeo
