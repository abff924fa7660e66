#include "ops/common/group.h"

// clang-format off
#define OPERATIONS(X) \
    X(getQuickAccessList, KGetQuickAccessList) \
    X(cancelQuickAccessItem, KCancelQuickAccessItem) \
    X(dragDropQuickAccessItem, KDragDropQuickAccessItem) \
    X(setQuickAccessItem, KSetQuickAccessItem) \
    X(updateQuickAccessItem, KUpdateQuickAccessItem) \
    X(queryQuickAccessState, KQueryQuickAccessState) \
    X(updateQuickAccessCollapse, KUpdateQuickAccessCollapse) \
    X(enableQuickAccess, KEnableQuickAccess) \
    X(verifyQuickAccessItem, KVerifyQuickAccessItem)
// clang-format on

namespace quarn::nubeo {

class KCloudDocQuickAccessApiManager final : public KNubeoApiGroupBase
{
    Q_OBJECT

private Q_SLOTS:
    OPERATIONS(NUBEO_SLOT)
};
NUBEO_REGISTER_GROUP("clouddocquickaccess", KCloudDocQuickAccessApiManager, OPERATIONS)

} // namespace quarn::nubeo

#include "manager.moc"
