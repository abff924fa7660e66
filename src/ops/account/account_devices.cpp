#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/account_devices_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::account;

namespace {

void readTrustDevice(const QJsonValue& device, TrustDevicesInfo& out)
{
    readJsonStdString(device, "client_ip", out.clientIp);
    readJsonStdString(device, "country", out.country);
    readJsonStdString(device, "province", out.province);
    readJsonStdString(device, "city", out.city);
    readJsonStdString(device, "district", out.district);
    readJsonStdString(device, "isp", out.isp);
    readJsonStdString(device, "latitude", out.latitude);
    readJsonStdString(device, "longitude", out.longitude);
    readJsonStdString(device, "time_zone", out.timeZone);
    readJsonStdString(device, "utc_time_zone", out.utcTimeZone);
    readJsonStdString(device, "phone_prefix", out.phonePrefix);
    readJsonStdString(device, "country_code", out.countryCode);
    readJsonStdString(device, "continent_code", out.continentCode);
    readJsonStdString(device, "deviceid", out.deviceid);
    readJsonStdString(device, "name", out.name);
    readJsonStdString(device, "dev_type", out.devType);
    readJsonStdString(device, "platform", out.platform);
    readJsonStdString(device, "client_ver", out.clientVer);
    readJsonStdString(device, "ip", out.ip);
    readJsonInt64(device, "last_time", out.lastTime);
    readJsonBool(device, "iscurrent", out.iscurrent);
    readJsonBool(device, "trusted", out.trusted);
    readJsonStdString(device, "app_name", out.appName);
}

} // namespace

class KGetTrustDevices final : public JsonOperation<GetTrustDevicesArg, GetTrustDevicesResult, ReplyText::Always>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.account.getTrustDevices";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Zorq;
        request.part.host = getDomainById(Domain::AccountUrl);
        request.part.path = "/p/user/me/devices";
        request.part.query = "trusted_device=true";
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonList(reply, "devices", result.trustDevicesList, readTrustDevice);
        return reply["devices"].isArray();
    }
};
NUBEO_DEFINE_CREATOR(KGetTrustDevices)

class KSetTrustDevices final : public ResultMsgOperation<SetTrustDevicesArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.account.setTrustDevices";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::AccountUrl);
        request.part.path = "/api/v3/device/trust";
        // The request names no device, and "is_login_action" is always this string.
        setJsonBody(request,
                    {{"trusted", arg.bTrusted}, {"is_login_action", "true"}, {"is_limit_count", arg.isLimitCount}});
    }
};
NUBEO_DEFINE_CREATOR(KSetTrustDevices)

class KGetDevicesLimite final : public JsonOperation<GetDevicesLimiteArg, GetDevicesLimiteResult, ReplyText::Always>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.account.getDevicesLimite";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Zorq;
        request.part.host = getDomainById(Domain::AccountUrl);
        request.part.path = "/api/v3/device/limit";
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonInt32(reply, "temp_device_limit", result.tempDeviceLimit);
        readJsonInt32(reply, "trusted_deivce_limit", result.trustedDeviceLimit); // The service spells it this way.
        readJsonStdString(reply, "result", result.result);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetDevicesLimite)

class KLogoutRemoteDevice final
    : public JsonOperation<LogoutRemoteDeviceArg, LogoutRemoteDeviceResult, ReplyText::UnlessMalformed>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.account.logoutRemoteDevice";
        if (!arg.requestKey.empty())
            request.requestKey = fillText("logoutRemoteDevice-%1", arg.requestKey);
        request.method = HttpMethod::Delete;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::AccountUrl);
        request.part.path = fillPath("/p/device/me/%1", arg.deviceId);
        request.part.query = fillQuery("force_delete=%1", arg.bForceDelete);
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsg);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KLogoutRemoteDevice)

class KGetLogoutReason final : public JsonOperation<GetLogoutReasonArg, GetLogoutReasonResult, ReplyText::Always>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.account.getLogoutReason";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::AccountUrl);
        request.part.path = "/api/v3/session/logout/reason";
        request.part.query = fillQuery("userid=%1", arg.userId);
    }

    bool readReply(const QJsonObject& reply) override
    {
        result.logoutReason = stringOrEmpty(reply["logout_reason"]);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetLogoutReason)

} // namespace quarn::nubeo
