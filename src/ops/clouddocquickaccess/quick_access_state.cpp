#include "ops/common/operation.h"

#include <nubeoapi/records/quick_access_state_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

class KQueryQuickAccessState final : public JsonOperation<QueryQuickAccessStateArg, QueryQuickAccessStateResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.queryQuickAccessState";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/tags/qc/state";
    }

    bool readReply(const QJsonObject& reply) override
    {
        const QJsonValue state = reply["state"];
        readJsonBool(state, "open", result.enable);
        readJsonBool(state, "collapse", result.collapse);
        readJsonInt32(state, "count", result.count);
        return !state.isNull(); // A missing one reads as switched off.
    }
};
NUBEO_DEFINE_CREATOR(KQueryQuickAccessState)

class KUpdateQuickAccessCollapse final : public ResultMsgOperation<UpdateQuickAccessCollapseArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.updateQuickAccessCollapse";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/tags/qc/state";
        setJsonBody(request, {{"c", int{arg.collapse}}});
    }
};
NUBEO_DEFINE_CREATOR(KUpdateQuickAccessCollapse)

class KEnableQuickAccess final : public ResultMsgOperation<EnableQuickAccessArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.enableQuickAccess";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/tags/qc/switch";
    }
};
NUBEO_DEFINE_CREATOR(KEnableQuickAccess)

} // namespace quarn::nubeo
