#include "ops/common/creation_event.h"
#include "ops/common/operation.h"

#include <nubeoapi/records/pelmo_document_creation_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::pelmo;

class KCreateOnlineDocument final : public DirectJsonOperation<CreateOnlineDocumentArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.pelmo.createOnlineDocument";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::PelmoApi;
        request.part.host = getDomainById(Domain::DocsDApi);
        request.part.path = "/newdocs/pub/v1/file/create";
        constexpr int platform = 8;
        JsonObject body{{"type", text(arg.fileType)},
                        {"platform", platform},
                        {"gid", signedId(arg.groupId)},
                        {"pid", signedId(arg.parentId)}};
        addEncryptedCreationEvent(body, {arg.fileType, arg.userId, arg.companyId, arg.entrance});
        setJsonBody(request, body);
    }
};
NUBEO_DEFINE_CREATOR(KCreateOnlineDocument)

} // namespace quarn::nubeo
