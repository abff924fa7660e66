#include "ops/common/creation_event.h"
#include "ops/common/operation.h"

#include <nubeoapi/records/file_creation_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

class KCloudDocCreateOnlineDocument final : public DirectJsonOperation<CreateOnlineDocumentArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.createOnlineDocument";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::RanvaApi);
        request.part.path = "/api/v3/office/file/empty/create";
        const QUrl origin(getDomainByKey("ranva"));
        request.part.headers["Origin"] = origin.isValid() ? origin.host() : QString();

        constexpr int platform = 8;
        JsonObject body{
            {"type", textBeforeNul(arg.fileType)}, {"client", text(arg.client)},    {"platform", platform},
            {"gid", signedId(arg.groupId)},        {"pid", signedId(arg.parentId)}, {"from", text(arg.from_)}};
        if (arg.startTime != 0)
            body["start_time"] = jsonNumber(static_cast<quint64>(arg.startTime));
        addEncryptedCreationEvent(body, {arg.fileType, arg.userId, arg.companyId, arg.entrance});
        setJsonBody(request, body);
    }
};
NUBEO_DEFINE_CREATOR(KCloudDocCreateOnlineDocument)

class KCreateShortcutFile final : public DirectJsonOperation<CreateShortcutFileArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddocfile.createShortcutFile";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/groups/%1/files/new_empty", arg.groupId);
        setJsonBody(request, {{"name", text(arg.fileName)},
                              {"groupid", unsignedId(arg.groupId)},
                              {"parentid", unsignedId(arg.parentId)},
                              {"store", "usingV3"},
                              {"storeid", text(arg.oriFileId)},
                              {"add_name_index", true},
                              {"softlink", true}});
    }
};
NUBEO_DEFINE_CREATOR(KCreateShortcutFile)

/// Also serves the slot of that name in "clouddoclink".
class KGetSoftLinkInfo final : public DirectJsonOperation<GetSoftLinkInfoArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getSourceLink";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.contentType = ContentType::Json;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/links/softlink/%1", arg.fileId);
    }
};
NUBEO_DEFINE_CREATOR(KGetSoftLinkInfo)

} // namespace quarn::nubeo
