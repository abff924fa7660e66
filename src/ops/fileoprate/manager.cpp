#include "ops/common/group.h"

// clang-format off
#define OPERATIONS(X) \
    X(getFileOperateInfo, KGetFileOperateInfo)
// clang-format on

namespace quarn::nubeo {

class KFileOprateApiManager final : public KNubeoApiGroupBase
{
    Q_OBJECT

private Q_SLOTS:
    OPERATIONS(NUBEO_SLOT)
};
NUBEO_REGISTER_GROUP("fileoprate", KFileOprateApiManager, OPERATIONS)

} // namespace quarn::nubeo

#include "manager.moc"
