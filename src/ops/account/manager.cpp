#include "ops/common/group.h"

// clang-format off
#define OPERATIONS(X) \
    X(getVipConfig, KGetVipConfig) \
    X(getPrivilegesInfo, KGetPrivilegesInfo) \
    X(getBindStatus, KGetBindStatus) \
    X(setTrustDevices, KSetTrustDevices) \
    X(getTrustDevices, KGetTrustDevices) \
    X(logoutRemoteDevice, KLogoutRemoteDevice) \
    X(setAgreeProtocol, KSetAgreeProtocol) \
    X(getLatestProtocolAgreement, KGetLatestProtocolAgreement) \
    X(getProtocolAgreementAccepted, KGetProtocolAgreementAccepted) \
    X(getDevicesLimite, KGetDevicesLimite) \
    X(getLogoutReason, KGetLogoutReason) \
    X(getUserCertificationInfo, KGetUserCertificationInfo) \
    X(getAccountSessionAuthCode, KGetAccountSessionAuthCode) \
    X(getUserInfo, KGetUserInfoById) \
    X(setDeviceTimeZone, KSetDeviceTimeZone)
// clang-format on

namespace quarn::nubeo {

class KAccountApiManager final : public KNubeoApiGroupBase
{
    Q_OBJECT

private Q_SLOTS:
    OPERATIONS(NUBEO_SLOT)
};
NUBEO_REGISTER_GROUP("account", KAccountApiManager, OPERATIONS)

} // namespace quarn::nubeo

#include "manager.moc"
