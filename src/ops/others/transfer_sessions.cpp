#include "ops/common/operation.h"
#include "transport/mobile_transfer.h"

#include <nubeoapi/records/others_transfer_sessions_types.h>

#include <QHostInfo>

namespace quarn::nubeo {

using namespace nubeoapi::others;

namespace {

/// The signature covers path and body, so this comes last. A request that cannot be signed loses its method, and is
/// then not sent.
void sign(KNubeoapiHttpRequest& request, const QString& method, const MobileTransKey& key = {})
{
    if (auto headers = signMobileTransRequest(method, request.part.path, request.part.body, key))
        request.part.headers = std::move(*headers);
    else
        request.method = HttpMethod::None;
}

void postToSession(KNubeoapiHttpRequest& request, const QString& path, const JsonObject& body, const StringMap& options)
{
    request.method = HttpMethod::Post;
    request.authType = AuthKind::Cookies;
    request.part.host = KNubeoApiBase::getDomainByKey("api-office");
    request.part.path = path;
    setJsonBodyAsText(request, body, JsonLayout::Compact); // The signer sets the content type.
    const auto option = [&](const char* key) { return text(stdMapValue(options, key)); };
    sign(request, "post", {option("pubKey"), option("encKeyB64"), option("encIvB64")});
}

} // namespace

class KCreateMobileTransSession final : public DirectJsonOperation<CreateMobileTransSessionArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.createMobileTransSession";
        postToSession(request, "/office/v5/extensions/mobile/transfer/session/create",
                      {{"device_info", JsonObject{{"name", QHostInfo::localHostName()}}},
                       {"biz_info", JsonObject{{"file_types", jsonArray(arg.fileTypes)}}}},
                      arg.extraParam);
    }
};
NUBEO_DEFINE_CREATOR(KCreateMobileTransSession)

class KQueryMobileTransSessionState final : public DirectJsonOperation<QueryMobileTransSessionStateArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.queryMobileTransSessionState";
        postToSession(request, "/office/v5/extensions/mobile/transfer/session/result",
                      {{"session_id", text(arg.sessionId)}}, arg.extraParam);
    }
};
NUBEO_DEFINE_CREATOR(KQueryMobileTransSessionState)

class KGetMobileTransPubKey final : public DirectJsonOperation<GetMobileTransPubKeyArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getMobileTransPubKey";
        request.method = HttpMethod::Get;
        request.part.host = getDomainByKey("api-office");
        request.part.path = "/office/v5/extensions/mobile/transfer/encrypted/public_key";
        sign(request, "get");
    }
};
NUBEO_DEFINE_CREATOR(KGetMobileTransPubKey)

} // namespace quarn::nubeo
