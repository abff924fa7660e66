#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/file_events_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

class KGetFileEvents final : public JsonOperation<GetFileEventsArg, GetFileEventsResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getFileEvents";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/files/%1/events", arg.fileId);
        request.part.query = fillQuery("groupid=%1&offset=%2&count=%3", arg.groupId, arg.offset, arg.count);
        addQueryUnlessEmpty(request, "lastid=%1", arg.lastEventId);
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonList(reply, "events", result.driveEventsInfoList, parseDriveEventsJson);
        result.eventSize = static_cast<int32_t>(result.driveEventsInfoList.size());
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetFileEvents)

class KOpenFileTag final : public ResultMsgOperation<OpenFileTagArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.openFileTag";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/tags/files/%1/tag/%2", arg.fileId, arg.tagId);
        setJsonBody(request, {{"source", arg.source}});
    }
};
NUBEO_DEFINE_CREATOR(KOpenFileTag)

class KCloseFileTag final : public ResultMsgOperation<CloseFileTagArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.closeFileTag";
        request.method = HttpMethod::Delete;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/tags/files/%1/tag/%2", arg.fileId, arg.tagId);
        request.part.query = fillQuery("source=%1", arg.source);
    }
};
NUBEO_DEFINE_CREATOR(KCloseFileTag)

class KBatchQueryFilesTags final : public DirectJsonOperation<BatchQueryFilesTagsArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.batchQueryFilesTags";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/tags/files/tag/%1", arg.tagId);
        request.part.query = fillQuery("fileids=%1", arg.fileIds);
    }
};
NUBEO_DEFINE_CREATOR(KBatchQueryFilesTags)

class KCheckChangeFileTagPermission final : public DirectJsonOperation<CheckChangeFileTagPermissionArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.checkChangeFileTagPermission";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/tags/files/%1/tag/%2/permission", arg.fileId, arg.tagId);
    }
};
NUBEO_DEFINE_CREATOR(KCheckChangeFileTagPermission)

} // namespace quarn::nubeo
