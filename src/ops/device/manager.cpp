#include "ops/common/group.h"

// clang-format off
#define OPERATIONS(X) \
    X(getOnlineDevicesInfo, KGetOnlineDevicesInfo) \
    X(getOnlineDevicesInfoV2, KGetOnlineDevicesInfoV2) \
    X(getTransferDevicesInfoV2, KGetTransferDevicesInfoV2)
// clang-format on

namespace quarn::nubeo {

class KDeviceApiManager final : public KNubeoApiGroupBase
{
    Q_OBJECT

private Q_SLOTS:
    OPERATIONS(NUBEO_SLOT)
};
NUBEO_REGISTER_GROUP("device", KDeviceApiManager, OPERATIONS)

} // namespace quarn::nubeo

#include "manager.moc"
