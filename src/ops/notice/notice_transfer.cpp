#include "core/support/settings.h"
#include "ops/common/operation.h"

#include <nubeoapi/records/notice_transfer_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::notice;

namespace {

QString transferHost()
{
    static const bool isSecureTransferHost =
        KNubeoApiUserCenterCommonSetting().value("secureTransferHost", true).toBool();
    QString host = KNubeoApiBase::getDomainById(Domain::MsgCenter);
    if (!isSecureTransferHost)
        host.replace("https://", "http://");
    return host;
}

} // namespace

class KSendFileToFileTransfer final : public DirectJsonOperation<SendFileToFileTransferArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.notice.sendFileToFileTransfer";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::Transfer;
        request.part.host = getDomainById(Domain::MsgCenter);
        request.part.path = "/api/v2/filetransfer";
        request.part.body = text(arg.body).toUtf8();
        stdMapToVariantMap(request.part.headers, arg.headers);
    }
};
NUBEO_DEFINE_CREATOR(KSendFileToFileTransfer)

class KUpdateTransferRecordStatus final : public ResultMsgOperation<UpdateTransferRecordStatusArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.notice.updateTransferRecordStatus";
        request.method = HttpMethod::Put;
        request.part.host = transferHost();
        request.part.path = "/p/filetransfer/mark_status";
        request.part.query = fillQuery("record_id=%1&status=%2", arg.recordId, arg.recordStatus);
        stdMapToVariantMap(request.part.headers, arg.headers);
    }
};
NUBEO_DEFINE_CREATOR(KUpdateTransferRecordStatus)

class KUpdateTransferFileStatus final : public DirectJsonOperation<UpdateTransferFileStatusArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.notice.updateTransferFileStatus";
        request.method = HttpMethod::Put;
        request.part.host = transferHost();
        request.part.path = "/p/filetransfer/file_status";
        request.part.query = fillQuery("record_id=%1&status=%2", arg.recordId, arg.fileStatus);
        stdMapToVariantMap(request.part.headers, arg.headers);
    }
};
NUBEO_DEFINE_CREATOR(KUpdateTransferFileStatus)

// The rest name no endpoint, so the transport refuses them.

class KGetTransferFileList final : public UnreadReplyOperation<GetTransferFileListArg, GetTransferFileListResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.notice.getTransferFileList";
        request.method = HttpMethod::Get;
    }
};
NUBEO_DEFINE_CREATOR(KGetTransferFileList)

class KUpdateTransferFileVersion final : public DirectJsonOperation<UpdateTransferFileVersionArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.notice.updateTransferFileVersion";
        request.method = HttpMethod::Put;
    }
};
NUBEO_DEFINE_CREATOR(KUpdateTransferFileVersion)

class KResetTransferUnReadCursor final
    : public UnreadReplyOperation<ResetTransferUnReadCursorArg, ResetTransferUnReadCursorResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.notice.resetTransferUnReadCursor";
        request.method = HttpMethod::Put;
    }
};
NUBEO_DEFINE_CREATOR(KResetTransferUnReadCursor)

class KGetTransferMsgUnreadCount final
    : public UnreadReplyOperation<GetTransferMsgUnreadCountArg, GetTransferMsgUnreadCountResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.notice.getTransferMsgUnreadCount";
        request.method = HttpMethod::Get;
    }
};
NUBEO_DEFINE_CREATOR(KGetTransferMsgUnreadCount)

} // namespace quarn::nubeo
