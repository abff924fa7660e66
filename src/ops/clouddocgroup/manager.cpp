#include "ops/common/group.h"

// clang-format off
#define OPERATIONS(X) \
    X(getGroupInfoList, KGetGroupInfoList) \
    X(getPersonalSpace, KGetPersonalSpace) \
    X(getSpecialInfoList, KGetSpecialInfoList) \
    X(getPersonalGroupInfoList, KGetPersonalGroupInfoList) \
    X(getPersonalPinnedGroupInfoList, KGetPersonalPinnedGroupInfoList) \
    X(pinnedPersonalTeam, KPinnedPersonalTeam) \
    X(pinnedCompanyTeam, KPinnedCompanyTeam) \
    X(unPinnedPersonalTeam, KUnPinnedPersonalTeam) \
    X(unPinnedCompanyTeam, KUnPinnedCompanyTeam) \
    X(getCompanyGroupInfoList, KGetCompanyGroupInfoList) \
    X(getGroupInfo, KGetGroupInfo) \
    X(getInfoList, KGetInfoList) \
    X(getInfoListQuick, KGetInfoListQuick) \
    X(getGroupSpaceUsage, KGetGroupSpaceUsage) \
    X(getGroupFolderList, KGetGroupFolderList) \
    X(getGroupFileList, KGetGroupFileList) \
    X(createGroup, KCreateGroup) \
    X(renameGroup, KRenameGroup) \
    X(removeGroup, KRemoveGroup) \
    X(recoverGroup, KRecoverGroup) \
    X(destroyGroup, KDestroyGroup) \
    X(getGroupNotice, KGetGroupNotice) \
    X(setGroupNotice, KSetGroupNotice) \
    X(getGroupMembers, KGetGroupMembers) \
    X(removeGroupMember, KRemoveGroupMember) \
    X(changeMemberRole, KChangeMemberRole) \
    X(getGroupInviteLink, KGetGroupInviteLink) \
    X(addGroupMembers, KAddGroupMembers) \
    X(companyGroupSearch, KCompanyGroupSearch) \
    X(getGroupRootPermission, KGetGroupRootPermission) \
    X(getGroupEvents, KGetGroupEvents) \
    X(nameRecommend, KNameRecommend) \
    X(getGroupsMemberInfo, KGetGroupsMemberInfo) \
    X(getGroupFileId, KGetGroupFileId) \
    X(getGroupTagInfo, KGetGroupTagInfo) \
    X(getGroupsTagInfoList, KGetGroupsTagInfoList) \
    X(setGroupTag, KSetGroupTag) \
    X(deleteGroupTag, KDeleteGroupTag) \
    X(getSharedFolderInfo, KGetSharedFolderInfo) \
    X(getSecureGroupSettings, KGetSecureGroupSettings)
// clang-format on

namespace quarn::nubeo {

class KCloudDocGroupApiManager final : public KNubeoApiGroupBase
{
    Q_OBJECT

private Q_SLOTS:
    OPERATIONS(NUBEO_SLOT)
};
NUBEO_REGISTER_GROUP("clouddocgroup", KCloudDocGroupApiManager, OPERATIONS)

} // namespace quarn::nubeo

#include "manager.moc"
