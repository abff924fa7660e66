#include "ops/common/operation.h"
#include "records/reply_parsers.h"
#include "smartnet/msg_center_switch.h"

#include <nubeoapi/records/notice_switches_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::notice;

class KGetMsgSwitchList final
    : public JsonOperation<GetMsgSwitchListArg, GetMsgSwitchListResult, ReplyText::UnlessMalformed>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.notice.getMsgSwitchList";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Notice);
        request.part.path = "/p/setting";
        request.part.query = fillQuery("app_id=%1&group=%2", arg.swtichAppId, arg.swtichGroup);
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsg);
        const QJsonObject values = reply["values"].toObject();
        for (auto value = values.begin(); value != values.end(); ++value)
            result.keyValue[value.key().toStdString()] = stringOrEmpty(value.value());
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetMsgSwitchList)

class KGetMsgConfig final : public DirectJsonOperation<GetMsgConfigArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.notice.getMsgConfig";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::OfficeMessageApi);
        request.part.path = msgCenterIntegratedPath("/p/msgprofile/categories");
        request.part.query = fillQuery("app_id=%1&terminal=%2", arg.appId, arg.terminal);
        addQueryUnlessEmpty(request, "channels=%1", arg.channels);
        addQueryUnlessEmpty(request, "categorys=%1", arg.categorys);
    }
};
NUBEO_DEFINE_CREATOR(KGetMsgConfig)

class KHasUnreadMessage final : public DirectJsonOperation<HasUnreadMessageArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.notice.hasUnreadMessage";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::MsgCenter;
        request.part.host = getDomainById(Domain::CoopMsgCenter);
        request.part.path = msgCenterIntegratedPath("/p/v2/messages/unread");
        request.part.query = fillQuery("app_id=%1&terminal=%2", arg.appId, arg.terminal);
    }
};
NUBEO_DEFINE_CREATOR(KHasUnreadMessage)

class KUnreadMessageCount final : public DirectJsonOperation<UnreadMessageCountArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.notice.unreadMessageCount";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::MsgCenter;
        request.part.host = getDomainById(Domain::CoopMsgCenter);
        request.part.path = msgCenterIntegratedPath("/p/v2/messages/unread_cnt");
        request.part.query = fillQuery("app_id=%1&terminal=%2", arg.appId, arg.terminal);
    }
};
NUBEO_DEFINE_CREATOR(KUnreadMessageCount)

} // namespace quarn::nubeo
