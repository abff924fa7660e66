#include "host/runtime.h"
#include "host/services.h"
#include "ops/common/operation.h"
#include "transport/client_identity.h"
#include "transport/mobile_transfer.h"

#include <nubeoapi/records/user_tag_suggestions_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

constexpr auto productNameHeaderValue = "quarn-public-pc";

HttpHeaderMap clientInfoHeaders()
{
    return {{"X-Client-Request-ID", text(makeClientRequestId())},
            {"X-Client-Product", "QUARN"},
            {"X-Client-Type", clientType()},
            {"X-Client-Component", hostAppName()},
            {"X-Client-Version", hostVersion()},
            {"X-Client-Channel", hostDistributionNumber()},
            {"X-Client-Language", hostUiLanguage(/*withRegion=*/true)},
            {"X-Client-HDID1", hostDeviceId()},
            {"X-Client-HDID3", hostDeviceId3()},
            {"X-Client-Device-ID", hostUuid()}};
}

} // namespace

class KAutoBindTags final : public DirectJsonOperation<AutoBindTagsArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.autoBindTags";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::RanvaApiSpec);
        request.part.path = "/office/v5/filetag/smart/bind_incremental";
        request.part.headers = clientInfoHeaders();
        request.part.headers["Product-Name"] = productNameHeaderValue;
    }
};
NUBEO_DEFINE_CREATOR(KAutoBindTags)

class KRecommendTagFeedback final
    : public JsonOperation<RecommendTagFeedbackArg, RecommendTagFeedbackResult, ReplyText::UnlessMalformed>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.recommendTagFeedback";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::RanvaApiSpec);
        request.part.path = "/office/v5/filetag/recommend/feedback";
        setJsonBody(request, {{"obj_id", signedId(arg.objID)},
                              {"feedback_type", text(arg.feedbackType)},
                              {"recommend_position", text(arg.recommendPosition)},
                              {"recommend_title", text(arg.recommendTitle)}});
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonStdString(reply["data"], "tag_id", result.tagID);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KRecommendTagFeedback)

} // namespace quarn::nubeo
