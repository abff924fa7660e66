// What the case table cannot see.
#include "host_fixture.h"

namespace test {
namespace {

using CloudDocLink = LibraryTest;

TEST_F(CloudDocLink, CallWithoutItsRequiredIdsIsNotSent)
{
    for (const QString method : {"getLinkInfo_V5", "getBatchLinkInfo", "setupLinkPermissionV5", "operationShareLink_V5",
                                 "applyForLinkPermission_V5", "getCompanyPermissionRanges", "getGroupFileShareControl",
                                 "getPermissionListDCM", "getCompanyShareFilePermission", "getFileV7PermissionAcl",
                                 "openShareDCM", "updateFilePermission", "closeLinkV5"}) {
        EXPECT_EQ(call("clouddoclink." + method, nubeoapi::CommonRequestArg()).resultState, ResultState::Invalid)
            << method.toStdString();
    }
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
} // namespace test
