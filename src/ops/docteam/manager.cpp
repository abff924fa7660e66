#include "ops/common/group.h"

// clang-format off
#define OPERATIONS(X) \
    X(batchQueryDocTeams, KBatchQueryDocTeams) \
    X(queryDocTeamStatus, KQueryDocTeamStatus) \
    X(queryBatchDocTeamStatus, KQueryBatchDocTeamStatus) \
    X(queryDocTeamUserInfos, KQueryDocTeamUserInfos) \
    X(queryBatchDocCoopUserInfo, KQueryBatchDocCoopUserInfo) \
    X(queryRecentlyCollaboratorList, KQueryRecentlyCollaboratorList)
// clang-format on

namespace quarn::nubeo {

class KDocTeamApiManager final : public KNubeoApiGroupBase
{
    Q_OBJECT

private Q_SLOTS:
    OPERATIONS(NUBEO_SLOT)
};
NUBEO_REGISTER_GROUP("docteam", KDocTeamApiManager, OPERATIONS)

} // namespace quarn::nubeo

#include "manager.moc"
