#include "ops/common/group.h"

// clang-format off
#define OPERATIONS(X) \
    X(getLinks, KGetLinks) \
    X(getLinks_V5, KGetLinks_V5) \
    X(getLinkInfo_V5, KGetLinkInfo_V5) \
    X(getBatchLinkInfo, KGetBatchLinkInfo) \
    X(applyForLinkPermission_V5, KApplyForLinkPermission_V5) \
    X(operationShareLink_V5, KOperationShareLink_V5) \
    X(getMyLinks, KGetMyLinks) \
    X(getMyLinksV6, KGetMyLinksV6) \
    X(getLinkInfo, KGetLinkInfo) \
    X(getLinkConvertInfo, KGetLinkConvertInfo) \
    X(getLinkInfoBySid, KGetLinkInfoBySid) \
    X(getLinksSharedTo, KGetLinksSharedTo) \
    X(makeLinks, KMakeLinks) \
    X(makeLinksV5, KMakeLinksV5) \
    X(changeLinkSetting, KChangeLinkSetting) \
    X(changeLinkSettingV5, KChangeLinkSettingV5) \
    X(setLinkChkCode, KSetLinkChkCode) \
    X(cancelLink, KCancelLink) \
    X(closeLink, KCloseLink) \
    X(exitLink, KExitLink) \
    X(makeLinkByLocalFile, KMakeLinkByLocalFile) \
    X(exitLinkBySid, KExitLinkBySid) \
    X(addLinkMember, KAddLinkMember) \
    X(removeLinkMember, KRemoveLinkMember) \
    X(changeLinkMemberPermission, KChangeLinkMemberPermission) \
    X(setupLinkPermissionV5, KSetupLinkPermissionV5) \
    X(getCompanyPermissionRanges, KGetCompanyPermissionRanges) \
    X(closeLinkV5, KCloseLinkV5) \
    X(getGroupFileShareControl, KGetGroupFileShareControl) \
    X(getPermissionListDCM, KGetPermissionListDCM) \
    X(openShareDCM, KOpenShareDCM) \
    X(getCompanyShareFilePermission, KGetCompanyShareFilePermission) \
    X(updateFilePermission, KUpdateFilePermission) \
    X(getFileV7PermissionAcl, KGetFileV7PermissionAcl)
// clang-format on

namespace quarn::nubeo {

class KCloudDocLinkApiManager final : public KNubeoApiGroupBase
{
    Q_OBJECT

private Q_SLOTS:
    OPERATIONS(NUBEO_SLOT)
    // The class belongs to the "clouddocfile" group, which registers it.
    NUBEO_SLOT(getSoftLinkInfo, KGetSoftLinkInfo)
};
NUBEO_REGISTER_GROUP("clouddoclink", KCloudDocLinkApiManager, OPERATIONS)

} // namespace quarn::nubeo

#include "manager.moc"
