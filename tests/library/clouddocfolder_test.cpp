// What the case table cannot see.
#include "host_fixture.h"

#include <nubeoapi/records/folder_export_types.h>

namespace test {
namespace {

using namespace nubeoapi::clouddoc;
using testing::EndsWith;
using CloudDocFolder = LibraryTest;

TEST_F(CloudDocFolder, EachExportStepHasItsOwnCsrfTokenInHeaderAndCookie)
{
    serveDomains({"ranva"});
    call("clouddocfolder.batchExportFolder", BatchDownloadFolderArg());
    call("clouddocfolder.batchDownloadFolderContinue", BatchDownloadFolderContinueArg());

    const std::vector<HttpRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_NE(requests[0].headers["x-csrftoken"], requests[1].headers["x-csrftoken"]);
    for (const HttpRequest& request : requests) {
        EXPECT_THAT(request.headers["cookie"].toStdString(),
                    EndsWith(";csrf=" + request.headers["x-csrftoken"].toStdString() + ";"));
    }
}

} // namespace
} // namespace test
