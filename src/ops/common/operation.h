// The bases of all operations. An operation adds buildRequest() and, if it has a result of its own, how to read it.
#pragma once

#include "core/api_base.h"
#include "core/support/codec.h"
#include "core/support/json.h"
#include "ops/common/request_builders.h"

/// Follows each operation class; the group's list refers to what it defines.
#define NUBEO_DEFINE_CREATOR(Class) \
    std::unique_ptr<KNubeoApiBase> create##Class() \
    { \
        return std::make_unique<Class>(); \
    }

namespace quarn::nubeo {

/// Gives `arg` to a base that holds `result`, and converts both.
template <class Arg, class Base>
class WithArg : public Base
{
protected:
    Arg arg;

private:
    bool decodeArg(const KNubeoapiTaskContext& task) final { return deserializeRecord(task.args, arg); }
    void getBaseInfo(nubeoapi::RequestBaseInfo& baseInfo) final { baseInfo = arg.baseInfo; }
    bool encodeResult(std::string& out) final { return serializeRecord(this->result, out); }
};

template <class Result>
class WithResult : public KNubeoApiBase
{
protected:
    Result result;
};

/// Answers with the reply text in a DirectJsonResult.
template <class Arg>
using DirectJsonOperation = WithArg<Arg, KNubeoApiDirectJsonBase>;

/// Answers with the reply's "result" and "msg" in a ResultMsgResult.
template <class Arg>
using ResultMsgOperation = WithArg<Arg, KNubeoApiResultMsgBase>;

/// Implements parseResponseData() itself, since none of the bases below fits.
template <class Arg, class Result>
using Operation = WithArg<Arg, WithResult<Result>>;

/// Leaves its result at the defaults, whatever the reply.
template <class Arg, class Result>
class UnreadReplyOperation : public Operation<Arg, Result>
{
    bool parseResponseData(int /*state*/, const QByteArray& /*body*/) final { return true; }
};

/// Answers with the reply text in the `jsonValue` of a record of its own.
template <class Arg, class Result>
class ReplyTextOperation : public Operation<Arg, Result>
{
    bool parseResponseData(int /*state*/, const QByteArray& body) final
    {
        this->result.jsonValue = bytesBeforeNul(body);
        return true;
    }
};

/// When the result's `jsonValue` receives the reply text.
enum class ReplyText {
    Never,
    Always,
    UnlessMalformed, ///< When the request failed, or the body is a JSON object.
    UnlessRejected,  ///< When the request failed, or readReply() returns true.
    WhenObject,      ///< When the body is read and is a JSON object.
    WhenAccepted,    ///< When readReply() returns true.
    InExtraParam,    ///< As WhenObject, but "jsonValue" is a key of the result's `extraParam`.
};

/// What happens to the reply of a request that failed.
enum class OnFailure {
    KeepState,  ///< It is not read.
    ParseError, ///< It is not read, and the state becomes ParseError.
    ReadAnyway, ///< It is read like any other.
};

/// Reads a reply that must be a JSON object; any other body is a ParseError.
template <class Arg, class Result, ReplyText replyText = ReplyText::Never, OnFailure onFailure = OnFailure::KeepState>
class JsonOperation : public Operation<Arg, Result>
{
protected:
    /// False is a ParseError.
    virtual bool readReply(const QJsonObject& reply) = 0;

    bool parseResponseData(int state, const QByteArray& body) override
    {
        const bool isRead = isResultStateOk(state) || onFailure == OnFailure::ReadAnyway;
        QJsonObject reply;
        const bool isObject = isRead && parseJsonObject(reply, body);
        const bool isAccepted = isObject && readReply(reply);

        if constexpr (replyText == ReplyText::InExtraParam) {
            if (isObject)
                this->result.extraParam["jsonValue"] = bytesBeforeNul(body);
        } else if constexpr (replyText != ReplyText::Never) {
            constexpr bool ifObject = replyText == ReplyText::UnlessMalformed || replyText == ReplyText::WhenObject;
            constexpr bool ifFailed = replyText == ReplyText::UnlessMalformed || replyText == ReplyText::UnlessRejected;
            if (replyText == ReplyText::Always || isAccepted || (ifObject && isObject) ||
                (ifFailed && !isResultStateOk(state)))
                this->result.jsonValue = bytesBeforeNul(body);
        }
        return isRead ? isAccepted : onFailure == OnFailure::KeepState;
    }
};

} // namespace quarn::nubeo
