#include "core/support/settings.h"
#include "ops/common/operation.h"

#include <nubeoapi/records/others_utilities_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::others;

class KCreateShortLink final : public DirectJsonOperation<CreateShortLinkArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.createShortLink";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainByKey("dwz");
        request.part.path = "/shortLink/api/v1/admin/create";
        setJsonBodyAsText(request, {{"link", text(arg.link)}, {"app_id", text(arg.appId)}}, JsonLayout::Compact);
        if (const QString hostName = QUrl(request.part.host).host(); !hostName.isEmpty())
            request.part.headers["X-Original-Host"] = hostName;
    }
};
NUBEO_DEFINE_CREATOR(KCreateShortLink)

class KGetAIFileCategory final : public UnreadReplyOperation<GetAIFileCategoryArg, GetAIFileCategoryResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getAIFileCategory";
        request.method = HttpMethod::Post;
        request.contentType = ContentType::Form;
        request.part.host = KNubeoApiSetting().value("aiFileCategoryUrl").toString();
    }
};
NUBEO_DEFINE_CREATOR(KGetAIFileCategory)

class KGetZvozorqFixUrlPubKey final : public DirectJsonOperation<nubeoapi::CommonRequestArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getZvozorqFixUrlPubKey";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainById(Domain::CloudDoc);
        request.part.path = "/office/v5/message/tools/zvozorq/pubkey";
    }
};
NUBEO_DEFINE_CREATOR(KGetZvozorqFixUrlPubKey)

class KReportUserLoginInfo final : public DirectJsonOperation<ReportUserLoginInfoArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.reportUserLoginInfo";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = "/ops/activity/api/v1/user-login-info/report";
        setJsonBody(request, {{"login_device_type", arg.loginDeviceType}, {"login_source", text(arg.loginSource)}},
                    JsonLayout::Compact);
    }
};
NUBEO_DEFINE_CREATOR(KReportUserLoginInfo)

class KSetCurrentAutoBackupLocation final : public ResultMsgOperation<SetCurrentAutoBackupLocationArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.setCurrentAutoBackupLocation";
        request.method = HttpMethod::Put;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = "/groups/v1/users/self/groups/backup/current_tmp";
        setJsonBody(request, {{"group_id", jsonNumber(arg.groupId)}});
    }
};
NUBEO_DEFINE_CREATOR(KSetCurrentAutoBackupLocation)

} // namespace quarn::nubeo
