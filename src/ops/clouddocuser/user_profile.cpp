#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/user_profile_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

void parseUser(const QJsonValue& user, UserInfo& out)
{
    readJsonStdString(user, "userid", out.userId);
    readJsonStdString(user, "email", out.email);
    readJsonStdString(user, "companyid", out.companyId);
    readJsonStdString(user, "departmentid", out.departmentId);
    readJsonStdString(user, "phonenumber", out.phoneNumber);
    readJsonStdString(user, "firstname", out.firstName);
    readJsonStdString(user, "lastname", out.lastName);
    readJsonStdString(user, "nickname", out.nickName);
    readJsonStdString(user, "country", out.country);
    readJsonStdString(user, "province", out.province);
    readJsonStdString(user, "city", out.city);
    readJsonStdString(user, "address", out.address);
    readJsonStdString(user, "postal", out.postal);
    readJsonStdString(user, "pic", out.pic);
    readJsonStdString(user, "status", out.status);
    readJsonStdString(user, "sex", out.sex);
    readJsonStdString(user, "account", out.account);
    readJsonStdString(user, "departmentname", out.departmentName);
    readJsonStdString(user, "regregion", out.regRegion);
    readJsonInt64(user, "regtime", out.regTime);
    readJsonInt64(user, "roamingswitch", out.roamingSwitch);
    readJsonStringSet(user, "role", out.role);
}

void parseVipInfo(const QJsonValue& vip, UserVipInfo& out)
{
    readJsonInt64(vip, "expire_time", out.expireTime);
    readJsonInt32(vip, "memberid", out.memberId);
    readJsonInt32(vip, "has_ad", out.hasAd);
    readJsonStdString(vip, "name", out.name);

    const QJsonValue enabled = vip["enabled"];
    readJsonInt64(enabled, "expire_time", out.enabledExpireTime);
    readJsonInt32(enabled, "memberid", out.enabledMemberId);
    readJsonStdString(enabled, "name", out.enabledName);
}

} // namespace

class KGetUserData final : public JsonOperation<GetUserDataArg, GetUserDataResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getUsersInfo";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/users/%1", percentEncode(arg.userId));
    }

    bool readReply(const QJsonObject& reply) override
    {
        parseUser(reply["user"], result.userInfo);
        return reply["user"].isObject();
    }
};
NUBEO_DEFINE_CREATOR(KGetUserData)

class KGetUserInfo final : public JsonOperation<GetUserInfoArg, GetUserInfoResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getUserInfo";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v3/userinfo";
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonInt64(reply, "id", result.id);
        readJsonStdString(reply, "name", result.name);
        readJsonStdString(reply, "avatar", result.avatar);
        readJsonStdString(reply, "status", result.status);
        readJsonInt32(reply, "roamingswitch", result.roamingswitch);
        readJsonInt64(reply, "regtime", result.regtime);
        readJsonInt32(reply, "first_login", result.firstLogin);
        readJsonStringSet(reply, "web_guide_versions", result.webGuideVersions);
        readJsonInt64(reply, "curtime", result.curtime);
        readJsonBool(reply, "is_plus", result.isPlus);
        parseVipInfo(reply["vipinfo"], result.vipInfo);
        readJsonInt64(reply["corp"], "id", result.corpId);
        readJsonStdString(reply["corp"], "name", result.corpName);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetUserInfo)

class KGetUsers final : public JsonOperation<GetUsersArg, GetUsersResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getUsers";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v3/users";
    }

    bool readReply(const QJsonObject& reply) override
    {
        parsePersonJson(reply, result);
        readJsonStdString(reply, "account", result.account);
        readJsonStdString(reply, "status", result.status);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetUsers)

} // namespace quarn::nubeo
