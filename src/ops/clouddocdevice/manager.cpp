#include "ops/common/group.h"

// clang-format off
#define OPERATIONS(X) \
    X(getFileListByDeviceId, KGetFileListByDeviceId) \
    X(deleteDevice, KDeleteDevice) \
    X(deleteCompanyDevice, KDeleteCompanyDevice) \
    X(getMyDeviceList, KGetMyDeviceList) \
    X(getCompanyDeviceList, KGetCompanyDeviceList) \
    X(getFileSendingDevices, KGetFileSendingDevices) \
    X(getReceivedFilesByDevice, KGetReceivedFilesByDevice) \
    X(getSentFilesByDevice, KGetSentFilesByDevice) \
    X(sendFileToDevice, KSendFileToDevice)
// clang-format on

namespace quarn::nubeo {

class KCloudDocDeviceApiManager final : public KNubeoApiGroupBase
{
    Q_OBJECT

private Q_SLOTS:
    OPERATIONS(NUBEO_SLOT)
};
NUBEO_REGISTER_GROUP("clouddocdevice", KCloudDocDeviceApiManager, OPERATIONS)

} // namespace quarn::nubeo

#include "manager.moc"
