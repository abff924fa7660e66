#include "ops/common/group.h"

// clang-format off
#define OPERATIONS(X) \
    X(getFavoriteTagList, KGetFavoriteTagList) \
    X(batchRemove, KBatchRemove) \
    X(reportUploadStatis, KReportUploadStatis) \
    X(getLinkCompanyList, KGetLinkCompanyList) \
    X(cancelStarTag, KCancelStarTag) \
    X(getCompanyInfoList, KGetCompanyInfoList) \
    X(saveAs, KSaveAs) \
    X(batchSaveAs, KBatchSaveAs) \
    X(copyTo, KCopyTo) \
    X(batchCopyTo, KBatchCopyTo) \
    X(moveTo, KMoveTo) \
    X(batchMoveTo, KBatchMoveTo) \
    X(batchOpV5, KBatchOpV5) \
    X(remove, KRemove) \
    X(rename, KRename) \
    X(getRecycleBin, KGetRecycleBin) \
    X(getRecycleBinV5, KGetRecycleBinV5) \
    X(getTeamRecycleBin, KGetTeamRecycleBin) \
    X(clearRecyclBin, KClearRecyclBin) \
    X(clearRecycleBinV5, KClearRecycleBinV5) \
    X(batchDestroyRecycleFiles, KBatchDestroyRecycleFiles) \
    X(batchRecoverRecycleFile, KBatchRecoverRecycleFile) \
    X(search, KSearch) \
    X(contentSearch, KContentSearch) \
    X(changeContentSearchStatus, KChangeContentSearchStatus) \
    X(getContentSearchStatus, KGetContentSearchStatus) \
    X(recoverRecycles, KRecoverRecycles) \
    X(testPermission, KTestPermission) \
    X(testUpload, KTestUpload) \
    X(requestDownload, KRequestDownload) \
    X(commit2Server, KCommit2Server) \
    X(requestUpload, KRequestUpload) \
    X(generateMac, KGenerateMac) \
    X(decompressPreview, KDecompressPreview) \
    X(decompressTask, KDecompressTask) \
    X(decompressResult, KDecompressResult) \
    X(uploadPing, KUploadPing) \
    X(getCloudEvents, KGetCloudEvents) \
    X(getUnreadCloudEventsCount, KGetUnreadCloudEventsCount) \
    X(getThumbnail, KGetThumbnail) \
    X(getSmartLabelsByParentId, KGetSmartLabelsByParentId) \
    X(getSmartLabelsByFileId, KGetSmartLabelsByFileId) \
    X(setCustomSmartLabels, KSetCustomSmartLabels) \
    X(getSmartLabelsByUserId, KGetSmartLabelsByUserId) \
    X(getStarItemInfo, KGetStarItemInfo) \
    X(getStarTagList, KGetStarTagList) \
    X(setStarTag, KSetStarTag) \
    X(getBatchStarInfo, KGetBatchStarInfo) \
    X(getSyncFolderTagList, KGetSyncFolderTagList) \
    X(setSyncFolderTag, KSetSyncFolderTag) \
    X(deleteSyncFolderTag, KDeleteSyncFolderTag) \
    X(setFavoriteTag, KSetFavoriteTag) \
    X(cancelFavoriteTag, KCancelFavoriteTag) \
    X(dragDropFavoriteTag, KDragDropFavoriteTag) \
    X(getTagItemsCount, KGetTagItemsCount) \
    X(getShareReadWriteType, KGetShareReadWriteType) \
    X(setFileNotificationSwitchStatus, KSetFileNotificationSwitchStatus) \
    X(getFileNotificationSwitchStatus, KGetFileNotificationSwitchStatus) \
    X(createProcessFlowFile, KCreateProcessFlowFile) \
    X(reportDownloadStatis, KReportDownloadStatis) \
    X(getFileTags, KGetFileTags) \
    X(getBatchTagInfo, KGetBatchTagInfo) \
    X(queryTagFileList, KQueryTagFileList) \
    X(changeFileTags, KChangeFileTags) \
    X(addFileTag, KAddFileTag) \
    X(deleteFileTag, KDeleteFileTag) \
    X(getCompanySpaceList, KGetCompanySpaceList) \
    X(getCompanySpaceWithApp, KGetCompanySpaceWithApp) \
    X(getThumbnailV5, KGetThumbnailV5) \
    X(deleteBlockUpdate, KDeleteBlockUpdate) \
    X(companyGroupSearchIntranet, KCompanyGroupSearchIntranet) \
    X(requestRapidPolicy, KRequestRapidPolicy) \
    X(requestRapidUpload, KRequestRapidUpload) \
    X(requestUploadMetadata, KRequestUploadMetadata) \
    X(requestUploadBlock, KRequestUploadBlock) \
    X(requestUploadBlock2Store, KRequestUploadBlock2Store) \
    X(cloudFileSearch, KCloudFileSearch) \
    X(queryFileoplogList, KQueryFileoplogList) \
    X(checkFileoplogVersion, KCheckFileoplogVersion) \
    X(checksumFileoplog, KChecksumFileoplog) \
    X(getVersionFileoplog, KGetVersionFileoplog) \
    X(getFilesIntelligentTags, KGetIntelligentTag) \
    X(getUserDeviceTags, KGetUserDeviceTags) \
    X(getUserAppTags, KGetUserAppTags) \
    X(sendAuthHttpRequest, KSendAuthHttpRequest) \
    X(getTodoTagList, KGetTodoTagList) \
    X(setTodoTag, KSetTodoTag) \
    X(cancelTodoTag, KCancelTodoTag) \
    X(getBatchTodoInfo, KGetBatchTodoInfo) \
    X(getFileLocalEditCheck, KGetFileLocalEditCheck) \
    X(getBatchImageFileThumbnailUrl, KGetBatchImageFileThumbnailUrl) \
    X(getCompanySyncFolderTagList, KGetCompanySyncFolderTagList) \
    X(getCompanyGroupSpaceUsage, KGetCompanyGroupSpaceUsage) \
    X(getBatchFolderStorageInfo, KGetBatchFolderStorageInfo) \
    X(batchOpQuery, KBatchOpQuery) \
    X(batchGetKnowledgeGroupInfo, KBatchGetKnowledgeGroupInfo) \
    X(upgradeToKnowledgeBase, KUpgradeToKnowledgeBase) \
    X(getKnowledgeManagmentInfo, KKnowledgeBaseManagementInfo)
// clang-format on

namespace quarn::nubeo {

class KCloudDocApiManager final : public KNubeoApiGroupBase
{
    Q_OBJECT

private Q_SLOTS:
    OPERATIONS(NUBEO_SLOT)
};
NUBEO_REGISTER_GROUP("clouddoc", KCloudDocApiManager, OPERATIONS)

} // namespace quarn::nubeo

#include "manager.moc"
