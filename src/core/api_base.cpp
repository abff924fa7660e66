#include "core/api_base.h"

#include "core/api_result.h"
#include "core/support/json.h"
#include "core/support/logger.h"
#include "transport/async_rpc.h"
#include "transport/domains.h"
#include "transport/http2_policy.h"
#include "transport/reply_info.h"

namespace quarn::nubeo {
namespace {

// The host's usage statistics know the two places by these names.
constexpr auto runFunction = "quarn::nubeo::KNubeoApiBase::run";
constexpr auto replyFunction = "quarn::nubeo::KNubeoApiBase::run::<lambda_1>::operator ()";

} // namespace

void KNubeoApiBase::run(TaskPtr task)
{
    if (!task || !decodeArg(*task)) {
        constexpr auto message = "decodeArg failed";
        NUBEO_LOG_INFO(runFunction, message);
        KNubeoApiResult::fail(std::move(task), runFunction, ResultState::Invalid, message);
        return;
    }

    nubeoapi::RequestBaseInfo baseInfo;
    getBaseInfo(baseInfo);
    KNubeoapiHttpRequest request;
    buildRequest(request);
    applyBaseInfo(request, baseInfo);
    applyHttp2Switch(request);

    if (int state = ResultState::Ok; KNubeoApiResult::isTaskAborted(task.get(), request.userId, &state)) {
        NUBEO_LOG_INFO(runFunction, "task aborted.requestKey:%1,resultState:%2", request.requestKey, state);
        KNubeoApiResult::fail(std::move(task), runFunction, state, {}, request.requestKey);
        return;
    }

    const bool needsHeaders = stdMapInt(baseInfo.extraParam, "needHeader", 0) == 1;
    auto complete = [self = shared_from_this(), requestKey = request.requestKey, userId = request.userId,
                     needsHeaders](TaskPtr answered, int engineError, const HttpHeaderMap& replyInfo,
                                   const QByteArray& body, const HttpHeaderMap& requestHeaders) {
        nubeoapi::NubeoApiResult result = self->readReply(requestKey, engineError, replyInfo, body, requestHeaders);
        result.userId = userId.toStdString();
        if (needsHeaders)
            replyInfoToHeaderMap(replyInfo, result.headerMap);
        KNubeoApiResult::handleNubeoapiResult(std::move(answered), replyFunction, result, requestKey);
    };
    auto handler = std::make_unique<KNubeoRpcHandler>(std::move(task), std::move(complete));
    handler->setBizSource(request.bizSource);
    KNubeoapiAsyncRpcMgr::asyncRpcRequest(request, std::move(handler));
}

void KNubeoApiBase::applyBaseInfo(KNubeoapiHttpRequest& request, const nubeoapi::RequestBaseInfo& baseInfo)
{
    QString& key = request.requestKey;
    if (!baseInfo.requestKey.empty())
        key = text(baseInfo.requestKey);
    if (key.startsWith(QLatin1String("nubeoapi")) && key.count('.') == 2)
        key.remove(0, key.lastIndexOf('.') + 1);

    if (!baseInfo.bizSource.empty())
        request.bizSource = text(baseInfo.bizSource);
    if (baseInfo.timeout > 0)
        request.timeout = baseInfo.timeout;
    if (const auto userId = baseInfo.extraParam.find("userId"); userId != baseInfo.extraParam.end())
        request.userId = text(userId->second);
}

nubeoapi::NubeoApiResult KNubeoApiBase::readReply(const QString& requestKey, int engineError,
                                                  const HttpHeaderMap& replyInfo, const QByteArray& body,
                                                  const HttpHeaderMap& requestHeaders)
{
    nubeoapi::NubeoApiResult result;
    result.quorLanError = engineError;
    result.qNetworkError = replyInfo[ReplyInfo::NetworkError].toInt();
    result.httpStatusCode = replyInfo[ReplyInfo::Status].toInt();
    result.result = replyInfo[ReplyInfo::Result].toString().toStdString();
    result.message = replyInfo[ReplyInfo::Message].toString().toStdString();
    result.replyTimestamp = replyDateToSeconds(replyInfo[ReplyInfo::Date].toString());
    result.duration = replyInfo[ReplyInfo::Duration].toInt();
    result.host = replyInfo[ReplyInfo::Url].toUrl().host().toStdString();
    result.api = requestKey.toStdString();

    // A later failure replaces the state of an earlier one.
    int& state = result.resultState;
    if (engineError != EngineError::None) {
        NUBEO_LOG_INFO(replyFunction,
                       "QuorLanError.requestKey:%1,resultState:%2,quorLanError:%3,httpCode:%4,result:%5,message:%6",
                       requestKey, state, engineError, result.httpStatusCode, result.result, result.message);
        state = ResultState::EngineError;
    } else if (result.qNetworkError != 0) {
        NUBEO_LOG_INFO(replyFunction,
                       "NetworkError.requestKey:%1,resultState:%2,qNetworkError:%3,httpCode:%4,result:%5,message:%6",
                       requestKey, state, result.qNetworkError, result.httpStatusCode, result.result, result.message);
        state = ResultState::NetworkError;
    }
    if (!isReplyValid(replyInfo, body, requestHeaders)) {
        NUBEO_LOG_INFO(replyFunction, "reply not valid.requestKey:%1,resultState:%2,result:%3,message:%4", requestKey,
                       state, result.result, result.message);
        state = ResultState::Invalid;
    }
    if (!parseResponseData(state, body)) {
        NUBEO_LOG_INFO(replyFunction, "parseResponseData failed.requestKey:%1,resultState:%2,result:%3,message:%4",
                       requestKey, state, result.result, result.message);
        state = ResultState::ParseError;
    }
    encodeResult(result.resultData);
    return result;
}

bool KNubeoApiBase::isReplyValid(const HttpHeaderMap& /*replyInfo*/, const QByteArray& /*body*/,
                                 const HttpHeaderMap& /*requestHeaders*/)
{
    return true;
}

QString KNubeoApiBase::getDomainById(Domain domain, bool roaming)
{
    return KNubeoapiDomain::instance().getDomainById(domain, roaming);
}

QString KNubeoApiBase::getDomainByKey(const QString& key)
{
    return KNubeoapiDomain::getDomainByKey(key);
}

bool KNubeoApiDirectJsonBase::parseResponseData(int /*state*/, const QByteArray& body)
{
    result.jsonValue = bytesBeforeNul(body);
    return true;
}

bool KNubeoApiResultMsgBase::parseResponseData(int /*state*/, const QByteArray& body)
{
    QString resultText;
    QString message;
    parseResultAndMsg(body, resultText, message);
    result.resultMsg = resultText.toStdString();
    result.errMsg = message.toStdString();
    return true;
}

} // namespace quarn::nubeo
