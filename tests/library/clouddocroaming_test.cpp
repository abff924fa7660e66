// What the case table cannot see.
#include "host_fixture.h"

#include <nubeoapi/records/roaming_records_types.h>

namespace test {
namespace {

using namespace nubeoapi::clouddoc;
using CloudDocRoaming = LibraryTest;

TEST_F(CloudDocRoaming, LastLoginSignsEveryCallUntilItIsSwitchedOff)
{
    setProfile(R"({"account": {"loggedIn": false, "accessId": "nobody"},
                   "lastAccount": {"userId": "1000", "accessId": "last-id", "secretKey": "last-secret"}})");
    const auto signerOf = [&](const QString& operation, const apache::thrift::TBase& arg) {
        call("clouddocroaming." + operation, arg);
        return server.requests().back().headers["authorization"].split(':').value(1);
    };
    const auto signerOfList = [&](bool supportV5, const std::map<std::string, std::string>& options) {
        GetRecentRoamingFilesArg arg;
        arg.supportV5 = supportV5;
        arg.extraParam = options;
        return signerOf("getRecentRoamingFiles", arg);
    };

    EXPECT_EQ(signerOfList(false, {{"enableFromLastLogin", "true"}}), "nobody");
    EXPECT_EQ(signerOfList(true, {{"enableFromLastLogin", "true"}}), "last-id");
    EXPECT_EQ(signerOfList(true, {}), "last-id");
    EXPECT_EQ(signerOf("getRoamingFileInfo", GetRoamingFileInfoArg()), "last-id");
    EXPECT_EQ(signerOfList(true, {{"enableFromLastLogin", "True"}}), "nobody");
}

} // namespace
} // namespace test
