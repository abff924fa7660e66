#include "ops/common/operation.h"

#include <nubeoapi/records/clouddoc_file_changes_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

void buildRemoval(KNubeoapiHttpRequest& request, const std::string& groupId, const JsonArray& fileIds)
{
    request.requestKey = "nubeoapi.clouddoc.remove";
    request.method = HttpMethod::Post;
    request.part.host = KNubeoApiBase::getDomainById(Domain::Drive);
    request.part.path = fillPath("/api/v3/groups/%1/files/batch/delete", groupId);
    setJsonBody(request, {{"fileids", fileIds}});
}

} // namespace

class KRename final : public DirectJsonOperation<RenameArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.rename";
        request.method = HttpMethod::Put;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/groups/%1/files/%2", arg.groupId, arg.fileId);
        setJsonBody(request, {{"fname", text(arg.name)}});
    }
};
NUBEO_DEFINE_CREATOR(KRename)

class KRemove final : public DirectJsonOperation<RemoveArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        buildRemoval(request, arg.groupId, {unsignedId(arg.fileId)});
    }
};
NUBEO_DEFINE_CREATOR(KRemove)

class KBatchRemove final : public ReplyTextOperation<BatchRemoveArg, BatchRemoveResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        buildRemoval(request, arg.groupId, jsonArray(arg.idList, signedId));
        request.contentType = ContentType::Text; // Though the body is JSON.
    }
};
NUBEO_DEFINE_CREATOR(KBatchRemove)

class KCreateProcessFlowFile final : public DirectJsonOperation<CreateProcessFlowFileArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.createProcessFlowFile";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/groups/%1/files/new_empty", arg.groupId);
        setJsonBody(request, {{"owner", true},
                              {"name", text(arg.fileName)},
                              {"groupid", unsignedId(arg.groupId)},
                              {"parentid", unsignedId(arg.parentId)},
                              {"add_name_index", true},
                              {"processon_category", text(arg.fileType).toLower() == "pom" ? "flow" : "mind"}});
    }
};
NUBEO_DEFINE_CREATOR(KCreateProcessFlowFile)

} // namespace quarn::nubeo
