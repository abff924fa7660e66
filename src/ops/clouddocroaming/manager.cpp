#include "ops/common/group.h"

// clang-format off
#define OPERATIONS(X) \
    X(updateRoamingPath, KUpdateRoamingPath) \
    X(getRoamingFileList, KGetRoamingFileList) \
    X(getRoamingRecordList_v5, KGetRoamingRecordList_v5) \
    X(getRecentRoamingFiles, KGetRecentRoamingFiles) \
    X(addRoamingFileRecord, KAddRoamingFileRecord) \
    X(setRoamingSyncStatus, KSetRoamingSyncStatus) \
    X(getRoamingSyncStatus, KGetRoamingSyncStatus) \
    X(getRoamingMaxOpversion, KGetRoamingMaxOpversion) \
    X(getRoamingFileInfo, KGetRoamingFileInfo) \
    X(getRoamingGroup, KGetRoamingGroup) \
    X(getCurrentDefaultRoamingBox, KGetCurrentDefaultRoamingBox)
// clang-format on

namespace quarn::nubeo {

class KCloudDocRoamingApiManager final : public KNubeoApiGroupBase
{
    Q_OBJECT

private Q_SLOTS:
    OPERATIONS(NUBEO_SLOT)
};
NUBEO_REGISTER_GROUP("clouddocroaming", KCloudDocRoamingApiManager, OPERATIONS)

} // namespace quarn::nubeo

#include "manager.moc"
