#pragma once

#include "core/support/http_request.h"
#include "core/support/task_context.h"
#include "transport/domain_id.h"

#include <nubeoapi/records/base_types.h>

#include <QObject>

namespace quarn::nubeo {

/// One operation serving one call. Its request keeps it alive until the reply has been delivered.
class KNubeoApiBase : public QObject, public std::enable_shared_from_this<KNubeoApiBase>
{
public:
    /// Decodes, builds, sends and, when the reply comes, parses and answers. The object must be in a shared_ptr.
    virtual void run(TaskPtr task);

    /// A service's base URL; empty when the host does not know it.
    static QString getDomainById(Domain domain, bool roaming = false);
    static QString getDomainByKey(const QString& key);

protected:
    // On the thread that loaded the library
    virtual bool decodeArg(const KNubeoapiTaskContext& task) = 0;
    virtual void getBaseInfo(nubeoapi::RequestBaseInfo& baseInfo) = 0;
    virtual void buildRequest(KNubeoapiHttpRequest& request) = 0;

    // On the thread that delivers the reply, whatever the state so far
    virtual bool parseResponseData(int state, const QByteArray& body) = 0;
    virtual bool encodeResult(std::string& out) = 0;
    virtual bool isReplyValid(const HttpHeaderMap& replyInfo, const QByteArray& body,
                              const HttpHeaderMap& requestHeaders);

private:
    static void applyBaseInfo(KNubeoapiHttpRequest& request, const nubeoapi::RequestBaseInfo& baseInfo);

    nubeoapi::NubeoApiResult readReply(const QString& requestKey, int engineError, const HttpHeaderMap& replyInfo,
                                       const QByteArray& body, const HttpHeaderMap& requestHeaders);
};

/// The result is the reply text.
class KNubeoApiDirectJsonBase : public KNubeoApiBase
{
protected:
    bool parseResponseData(int state, const QByteArray& body) override;

    nubeoapi::DirectJsonResult result;
};

/// The result is the reply's "result" and "msg".
class KNubeoApiResultMsgBase : public KNubeoApiBase
{
protected:
    bool parseResponseData(int state, const QByteArray& body) override;

    nubeoapi::ResultMsgResult result;
};

} // namespace quarn::nubeo
