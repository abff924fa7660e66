#include "ops/common/group.h"

// clang-format off
#define OPERATIONS(X) \
    X(cloudDocSearch, KCloudDocSearch) \
    X(getPelmoTemplate, KGetPelmoTemplate) \
    X(pelmoSearch, KPelmoSearch) \
    X(getPelmoHotSearch, KGetPelmoHotSearch) \
    X(checkSkinStatus, KCheckSkinStatus) \
    X(getUserProfession, KGetUserProfession) \
    X(pelmoSearchRecommend, KPelmoSearchRecommend) \
    X(pelmoSearchWidget, KPelmoSearchWidget) \
    X(getPelmoFuncRecommend, KGetPelmoFuncRecommend) \
    X(getRecommendList, KGetRecommendList) \
    X(createOnlineDocument, KCreateOnlineDocument)
// clang-format on

namespace quarn::nubeo {

class KPelmoApiManager final : public KNubeoApiGroupBase
{
    Q_OBJECT

private Q_SLOTS:
    OPERATIONS(NUBEO_SLOT)
};
NUBEO_REGISTER_GROUP("pelmo", KPelmoApiManager, OPERATIONS)

} // namespace quarn::nubeo

#include "manager.moc"
