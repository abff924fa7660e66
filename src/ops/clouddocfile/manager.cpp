#include "ops/common/group.h"

// clang-format off
#define OPERATIONS(X) \
    X(getInfo, KGetInfo) \
    X(cancelFileShare, KCancelFileShare) \
    X(getHistory, KGetHistory) \
    X(getSpecificHistory, KGetSpecificHistory) \
    X(recoverHistory, KRecoverHistory) \
    X(getHistoryDownLoadUrl, KGetHistoryDownLoadUrl) \
    X(getHistoryVerList, KGetHistoryVerList) \
    X(getFileInfo, KGetFileInfo) \
    X(getFileInfoV5, KGetFileInfoV5) \
    X(getRecentFiles, KGetRecentFiles) \
    X(getFilesFullPath, KGetFilesFullPath) \
    X(getFilesFullPathV6, KGetFilesFullPathV6) \
    X(removeRecentFileRecord, KRemoveRecentFileRecord) \
    X(queryBatchFileOpProgress, KQueryBatchFileOpProgress) \
    X(queryBatchFileOpProgressV5, KQueryBatchFileOpProgressV5) \
    X(getFileEvents, KGetFileEvents) \
    X(getOutFiles, KGetOutFiles) \
    X(getFilePathList, KGetFilePathList) \
    X(deleteFile, KDeleteFile) \
    X(openFileTag, KOpenFileTag) \
    X(closeFileTag, KCloseFileTag) \
    X(batchQueryFilesTags, KBatchQueryFilesTags) \
    X(checkChangeFileTagPermission, KCheckChangeFileTagPermission) \
    X(fileHistoryVersionSetTag, KFileHistoryVersionSetTag) \
    X(getFileHandlePermission, KGetFileHandlePermission) \
    X(getFilePathListV5, KGetFilePathListV5) \
    X(preCheckUploadFileName, KPreCheckUploadFileName) \
    X(getFileCreator, KGetFileCreator) \
    X(createShortcutFile, KCreateShortcutFile) \
    X(addTeamCollaborators, KAddTeamCollaborators) \
    X(updateDocsCommentSwitch, KUpdateDocsCommentSwitch) \
    X(getCollaborators, KGetCollaborators) \
    X(getCollaboratorsCount, KGetCollaboratorsCount) \
    X(getCollaboratorsOnlineCount, KGetCollaboratorsOnlineCount) \
    X(getSecureFileInfo, KGetSecureFileInfo) \
    X(getSoftLinkInfo, KGetSoftLinkInfo) \
    X(createOnlineDocument, KCloudDocCreateOnlineDocument) \
    X(getFileDownloadUrl, KGetFileDownloadUrl) \
    X(getFileInfoAndLinkInfoV3, KGetFileInfoAndLinkInfoV3) \
    X(getFileSecLabel, KGetFileSecLabel)
// clang-format on

namespace quarn::nubeo {

class KCloudDocFileApiManager final : public KNubeoApiGroupBase
{
    Q_OBJECT

private Q_SLOTS:
    OPERATIONS(NUBEO_SLOT)
};
NUBEO_REGISTER_GROUP("clouddocfile", KCloudDocFileApiManager, OPERATIONS)

} // namespace quarn::nubeo

#include "manager.moc"
