#include "ops/common/group.h"

// clang-format off
#define OPERATIONS(X) \
    X(createFolder, KCreateFolder) \
    X(createLinkFolder, KCreateLinkFolder) \
    X(shareFolder, KShareFolder) \
    X(cancelShareFolder, KCancelShareFolder) \
    X(getCloudFolderInfo, KGetCloudFolderInfo) \
    X(createCloudFolderByPath, KCreateCloudFolderByPath) \
    X(getSecretFolderInfo, KGetSecretFolderInfo) \
    X(setSecretFolderInfo, KSetSecretFolderInfo) \
    X(getSecretFolderLockInfo, KGetSecretFolderLockInfo) \
    X(getSceretFolderList, KGetSceretFolderList) \
    X(unlockSecretFolder, KUnlockSecretFolder) \
    X(lockSecretFolder, KLockSecretFolder) \
    X(getMultiAccountNickName, KGetMultiAccountNickName) \
    X(createSmartFolder, KCreateSmartFolder) \
    X(batchCheckSmartFolder, KBatchCheckSmartFolder) \
    X(getSmartFolderInfo, KGetSmartFolderInfo) \
    X(deleteSmartFolder, KDeleteSmartFolder) \
    X(batchExportFolder, KBatchExportFolder) \
    X(batchDownloadFolderContinue, KBatchExportFolderContinue) \
    X(batchDownloadFolderProgress, KBatchDownloadFolderProgress)
// clang-format on

namespace quarn::nubeo {

class KCloudDocFolderApiManager final : public KNubeoApiGroupBase
{
    Q_OBJECT

private Q_SLOTS:
    OPERATIONS(NUBEO_SLOT)
};
NUBEO_REGISTER_GROUP("clouddocfolder", KCloudDocFolderApiManager, OPERATIONS)

} // namespace quarn::nubeo

#include "manager.moc"
