#include "core/support/settings.h"
#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/others_user_config_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::others;

namespace {

/// Worked out once per process, also when it is empty.
QString getUserConfigUrl()
{
    static const QString url = [] {
        const QByteArray base64 = KNubeoApiUserCenterCommonSetting().value("uconfig").toString().toUtf8();
        return base64.isEmpty() ? KNubeoApiBase::getDomainByKey("psvrconf")
                                : QString::fromUtf8(QByteArray::fromBase64(base64));
    }();
    return url;
}

} // namespace

class KGetUserConfig final : public JsonOperation<GetUserConfigArg, GetUserConfigResult, ReplyText::UnlessMalformed>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getUserConfig";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::UserConfig;
        request.part.host = getUserConfigUrl();
        request.part.path = "/api/v1/userconf/groups";
        request.part.query = fillQuery("name=%1", arg.groupName);
        stdMapToVariantMap(request.part.headers, arg.headers);
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonInt32(reply, "code", result.code);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetUserConfig)

class KSetUserConfig final : public JsonOperation<SetUserConfigArg, SetUserConfigResult, ReplyText::UnlessMalformed>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.setUserConfig";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::UserConfig;
        request.contentType = ContentType::Json;
        request.part.host = getUserConfigUrl();
        request.part.path = fillPath("/api/v1/userconf/groups/%1/settings", arg.groupName);
        request.part.body = QByteArray::fromStdString(arg.data);
        stdMapToVariantMap(request.part.headers, arg.headers);
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonInt32(reply, "code", result.code);
        fillResultMsgFromJson(reply, result.resultMsg);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KSetUserConfig)

} // namespace quarn::nubeo
