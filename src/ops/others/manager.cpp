#include "ops/common/group.h"

// clang-format off
#define OPERATIONS(X) \
    X(getCompanyNotifyCounts, KGetCompanyNotifyCounts) \
    X(getCompanyIntroPolicy, KGetCompanyIntroPolicy) \
    X(getAIFileCategory, KGetAIFileCategory) \
    X(postDesktopLog, KPostDesktopLog) \
    X(querySmartSyncLimitFree, KQuerySmartSyncLimitFree) \
    X(openSmartSyncLimitFree, KOpenSmartSyncLimitFree) \
    X(getLocalFolderSyncLimitFree, KGetLocalFolderSyncLimitFree) \
    X(setLocalFolderSyncLimitFree, KSetLocalFolderSyncLimitFree) \
    X(getQRCodeChannelId, KGetQRCodeChannelId) \
    X(getQRCodeUrl, KGetQRCodeUrl) \
    X(waitQRCodeNotify, KWaitQRCodeNotify) \
    X(getUserConfig, KGetUserConfig) \
    X(setUserConfig, KSetUserConfig) \
    X(getCompanies, KGetCompanies) \
    X(getCompanyDetail, KGetCompanyDetail) \
    X(getWorkspaceStatus, KGetWorkspaceStatus) \
    X(changeWorkspaceStatus, KChangeWorkspaceStatus) \
    X(getCorpSpecial, KGetCorpSpecial) \
    X(getUserGuideStatus, KGetUserGuideStatus) \
    X(setUserGuideStatus, KSetUserGuideStatus) \
    X(getSpreadControl, KGetSpreadControl) \
    X(setCurrentAutoBackupLocation, KSetCurrentAutoBackupLocation) \
    X(getCalendarScheduleColor, KGetCalendarScheduleColor) \
    X(getCalendarScheduleList, KGetCalendarScheduleList) \
    X(getCalendarTodoList, KGetCalendarTodoList) \
    X(notifyGroupCreatorSpaceFull, KNotifyGroupCreatorSpaceFull) \
    X(getCloudFileRanvaOnlineModeStatus, KGetCloudFileRanvaOnlineModeStatus) \
    X(getCloudFileRanvaAppealStatus, KGetCloudFileRanvaAppealStatus) \
    X(exportOnlineFile, KExportOnlineFile) \
    X(getExportOnlineFileResult, KGetExportOnlineFileResult) \
    X(getRanVaAsyncTasksStatus, KGetRanVaAsyncTasksStatus) \
    X(GetAccountTipsStatus, KGetAccountTipsStatus) \
    X(SetAccountTipsRecord, KSetAccountTipsRecord) \
    X(getCloudImageDownloadInfo, KGetCloudImageDownloadInfo) \
    X(pinnedCompanyCloudFile, KPinnedCompanyCloudFile) \
    X(unPinnedCompanyCloudFile, KUnPinnedCompanyCloudFile) \
    X(getPromoPolicy, KPromoPolicy) \
    X(getPromoPolicyV3, KPromoPolicyV3) \
    X(getCompanyServiceSpaceArg, KCompanyServiceSpace) \
    X(getCompanyUserAllocatedSpaceInfo, KCompanyUserAllocatedSpaceInfo) \
    X(getCompanyServiceOverdueSpace, KCompanyServiceOverdueSpace) \
    X(getCompanyPackageUpgradable, KCompanyPackageUpgradable) \
    X(getCompanySpackagesPrivilege, KCompanySpackagesPrivilege) \
    X(getCompanyEntryControl, KGetCompanyEntryControl) \
    X(checkUserCompanyPermissions, KCheckUserCompanyPermissions) \
    X(checkUserCompanyPermissionsV2, KCheckUserCompanyPermissionsV2) \
    X(getCompanySelfInfo, KGetCompanySelfInfo) \
    X(getCompanyConfig, KGetCompanyConfig) \
    X(getCompanySplashScreenConfig, KCompanySplashScreenConfig) \
    X(batchGetCompanyAccessConfig, KBatchGetCompanyAccessConfig) \
    X(notifyPromoEvent, KNotifyPromoEvent) \
    X(getCompanyGroupUpgradeRecord, KGetCompanyGroupUpgradeRecord) \
    X(getCompanyGroupInfoByInviteKey, KGetCompanyGroupInfoByInviteKey) \
    X(updateCompanyGroupUpgradeRecord, KUpdateCompanyGroupUpgradeRecord) \
    X(getContact, KGetContact) \
    X(getWVRecentUnreadCount, KGetWVRecentUnreadCnt) \
    X(getWVRecentChats, KGetWVRecentChats) \
    X(getCompanyUserPlatformInfo, KGetCompanyUserPlatformInfo) \
    X(getCompanySetting, KGetCompanySetting) \
    X(getEntCloudConfig, KGetEntCloudConfig) \
    X(getUnLoginEntCloudConfig, KGetUnLoginEntCloudConfig) \
    X(getEntAiConfig, KGetEntAiConfig) \
    X(getCompanySuperAdmin, KGetCompanySuperAdmin) \
    X(contactOperate, KContactOperate) \
    X(webCommonRequest, KWebCommonRequest) \
    X(getBlindWaterMarkCreateConfig, KGetBlindWaterMarkCreateConfig) \
    X(getBlindWaterMarkPictureBase64, KGetBlindWaterMarkPictureBase64) \
    X(getCompanySpacesUsage, KGetCompanySpacesUsage) \
    X(getRelatedAccountPromoPolicy, KRelatedAccountPromoPolicy) \
    X(checkPermissionApprovals, KCheckPermissionApprovals) \
    X(getApprovalInfo, KGetApprovalInfo) \
    X(getCompanyBackendDefaultPolicy, KGetCompanyBackendDefaultPolicy) \
    X(getCompanyFileStrategy, KGetCompanyFileStrategy) \
    X(getUserSecLabels, KGetUserSecLabels) \
    X(batchGetUserSecLabels, KBatchGetUserSecLabels) \
    X(getAccountCompanyUserRelated, KGetAccountCompanyUserRelated) \
    X(getZvozorqFixUrlPubKey, KGetZvozorqFixUrlPubKey) \
    X(getAIDocChatGuideStatus, KGetAIDocChatGuideStatus) \
    X(setAIDocChatGuideDone, KSetAIDocChatGuideDone) \
    X(createMobileTransSession, KCreateMobileTransSession) \
    X(queryMobileTransSessionState, KQueryMobileTransSessionState) \
    X(getMobileTransPubKey, KGetMobileTransPubKey) \
    X(createShortLink, KCreateShortLink) \
    X(getCompanyNavConfig, KCompanyNavConfig) \
    X(queryCloudStorageUsage, KQueryCloudStorageUsage) \
    X(reportUserLoginInfo, KReportUserLoginInfo) \
    X(checkCompanyPrivilegeReceived, KCheckCompanyPrivilegeReceived)
// clang-format on

namespace quarn::nubeo {

class KOthersApiManager final : public KNubeoApiGroupBase
{
    Q_OBJECT

private Q_SLOTS:
    OPERATIONS(NUBEO_SLOT)
};
NUBEO_REGISTER_GROUP("others", KOthersApiManager, OPERATIONS)

} // namespace quarn::nubeo

#include "manager.moc"
