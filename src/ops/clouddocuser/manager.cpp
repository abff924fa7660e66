#include "ops/common/group.h"

// clang-format off
#define OPERATIONS(X) \
    X(getUserData, KGetUserData) \
    X(modifyUserTag, KModifyUserTag) \
    X(getUserInfo, KGetUserInfo) \
    X(getStorageInfo, KGetStorageInfo) \
    X(getUsers, KGetUsers) \
    X(getBatchMembership, KGetBatchMembership) \
    X(queryUserTags, KQueryUserTags) \
    X(queryUserTag, KQueryUserTag) \
    X(createUserTag, KCreateUserTag) \
    X(deleteUserTag, KDeleteUserTag) \
    X(updateUserTagRank, KUpdateUserTagRank) \
    X(autoBindTags, KAutoBindTags) \
    X(recommendTagFeedback, KRecommendTagFeedback) \
    X(getFileVersionRetentionPolicy, KGetFileVersionRetentionPolicy)
// clang-format on

namespace quarn::nubeo {

class KCloudDocUserApiManager final : public KNubeoApiGroupBase
{
    Q_OBJECT

private Q_SLOTS:
    OPERATIONS(NUBEO_SLOT)
};
NUBEO_REGISTER_GROUP("clouddocuser", KCloudDocUserApiManager, OPERATIONS)

} // namespace quarn::nubeo

#include "manager.moc"
