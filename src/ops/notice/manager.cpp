#include "ops/common/group.h"

// clang-format off
#define OPERATIONS(X) \
    X(markMsgReadFromTargetServer, KMarkMsgReadFromTargetServer) \
    X(deleteMsgFromTargetServer, KDeleteMsgFromTargetServer) \
    X(getUnreadMsgListFromTargetServer, KGetUnreadMsgListFromTargetServer) \
    X(getMsgSummaryFromTargetServer, KGetMsgSummaryFromTargetServer) \
    X(getMsgByPageFromTargetServer, KGetMsgByPageFromTargetServer) \
    X(rpullMsgFromTargetServer, KRpullMsgFromTargetServer) \
    X(pullMoreMsgFromTargetServer, KPullMoreMsgFromTargetServer) \
    X(getMsgSwitchList, KGetMsgSwitchList) \
    X(getMsgConfig, KGetMsgConfig) \
    X(sendFileToFileTransfer, KSendFileToFileTransfer) \
    X(getTransferFileList, KGetTransferFileList) \
    X(updateTransferRecordStatus, KUpdateTransferRecordStatus) \
    X(updateTransferFileVersion, KUpdateTransferFileVersion) \
    X(resetTransferUnReadCursor, KResetTransferUnReadCursor) \
    X(getTransferMsgUnreadCount, KGetTransferMsgUnreadCount) \
    X(updateTransferFileStatus, KUpdateTransferFileStatus) \
    X(getUnreadMsgCountFromTargetServer, KGetUnreadMsgCountFromTargetServer) \
    X(hasUnreadMessage, KHasUnreadMessage) \
    X(unreadMessageCount, KUnreadMessageCount) \
    X(generalCoopMessageRequset, KGeneralCoopMessageRequset) \
    X(pullMsgNotifyList, KPullMsgNotifyList) \
    X(pullMsgSummary, KPullMsgSummary) \
    X(pullMsgUnreadUnshowCnt, KPullMsgUnreadUnshowCnt) \
    X(reportLastMsgId, KReportLastMsgId) \
    X(pullOfflineMsg, KPullOfflineMsg) \
    X(markMsgReadByMsgId, KMarkMsgReadByMsgId) \
    X(notDisturbSync, KNotDisturbSync)
// clang-format on

namespace quarn::nubeo {

class KNoticeApiManager final : public KNubeoApiGroupBase
{
    Q_OBJECT

private Q_SLOTS:
    OPERATIONS(NUBEO_SLOT)
};
NUBEO_REGISTER_GROUP("notice", KNoticeApiManager, OPERATIONS)

} // namespace quarn::nubeo

#include "manager.moc"
