#include "ops/common/group.h"

// clang-format off
#define OPERATIONS(X) \
    X(getSoftBussDeviceList, KGetSoftBussDeviceList) \
    X(forceOfflineSoftBussDevice, KForceOfflineSoftBussDevice) \
    X(getSoftBussDeviceInfo, KGetSoftBussDeviceInfo) \
    X(deleteSoftBussDeviceInfo, KDeleteSoftBussDeviceInfo) \
    X(registerSoftBussDevicePost, KRegisterSoftBussDevicePost) \
    X(requestSoftBuss, KRequestSoftBuss) \
    X(renameSoftBussDevice, KRenameSoftBussDevice)
// clang-format on

namespace quarn::nubeo {

class KSoftBussApiManager final : public KNubeoApiGroupBase
{
    Q_OBJECT

private Q_SLOTS:
    OPERATIONS(NUBEO_SLOT)

    // There is no such class, so the call ends with NotFound.
    NUBEO_SLOT(updateSoftBussDeviceInfo, KUpdateSoftBussDeviceInfo)
};
NUBEO_REGISTER_GROUP("softbuss", KSoftBussApiManager, OPERATIONS)

} // namespace quarn::nubeo

#include "manager.moc"
