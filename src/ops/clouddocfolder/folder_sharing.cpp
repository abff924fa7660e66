#include "ops/common/operation.h"

#include <nubeoapi/records/folder_sharing_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

class KCreateLinkFolder final : public DirectJsonOperation<CreateLinkFolderArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.createShareFolder";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/groups/special/share/folders";
        setJsonBody(request, {{"name", textBeforeNul(arg.name)}, {"parentid", wrappedId(arg.parentId)}});
    }
};
NUBEO_DEFINE_CREATOR(KCreateLinkFolder)

/// Goes to the bare base URL.
class KShareFolder final : public UnreadReplyOperation<ShareFolderArg, ShareFolderResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.shareFolder";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::Account;
        request.contentType = ContentType::Json;
        request.part.host = getDomainById(Domain::Drive);
    }
};
NUBEO_DEFINE_CREATOR(KShareFolder)

class KCancelShareFolder final : public ResultMsgOperation<CancelShareFolderArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.cancelShareFolder";
        request.method = HttpMethod::Delete;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/groups/special/folders/%1/share", percentEncode(arg.folderId));
    }
};
NUBEO_DEFINE_CREATOR(KCancelShareFolder)

} // namespace quarn::nubeo
