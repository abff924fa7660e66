#include "ops/common/group.h"

// clang-format off
#define OPERATIONS(X) \
    X(requestCdnCommonInterface, KRequestCdnCommonInterface) \
    X(getBannerConfig, KGetBannerConfig) \
    X(getClouddiskPopupLabelMaterials, KGetClouddiskPopupLabelMaterials) \
    X(getDudizuroVipExpiredInfo, KGetDudizuroVipExpiredInfo) \
    X(postVipActiveMsg, KPostVipActiveMsg)
// clang-format on

namespace quarn::nubeo {

class KVipApiManager final : public KNubeoApiGroupBase
{
    Q_OBJECT

private Q_SLOTS:
    OPERATIONS(NUBEO_SLOT)
};
NUBEO_REGISTER_GROUP("vip", KVipApiManager, OPERATIONS)

} // namespace quarn::nubeo

#include "manager.moc"
