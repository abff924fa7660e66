#include "host_fixture.h"
#include "ops/common/creation_event.h"
#include "ops/common/request_builders.h"

namespace quarn::nubeo {
namespace {

TEST(RequestBuilders, ValuesCannotLeaveTheirPlace)
{
    const struct
    {
        const char *value, *inPath, *inQuery;
    } cases[] = {
        {"a/b?c#d\\e", "a%2Fb%3Fc%23d%5Ce", "a/b?c%23d\\e"},
        {"R&D+1=2,3 é", "R&D+1=2,3 é", "R%26D%2B1=2,3 é"},
        {"100%", "100%25", "100%25"},
        {"%2%zz%4", "%252%25zz%254", "%252%25zz%254"},
        {"a%2Fb%2f", "a%2Fb%2f", "a%2Fb%2f"},
    };
    for (const auto& [value, inPath, inQuery] : cases) {
        EXPECT_EQ(fillPath("/x/%1/%2?q=%1", value, 7), QString("/x/") + inPath + "/7?q=" + inQuery);
        EXPECT_EQ(fillQuery("q=%1&n=%2", value, -7), QString("q=") + inQuery + "&n=-7");
    }
}

TEST(RequestBuilders, PatternsAreFilledInOnePass)
{
    EXPECT_EQ(fillText("%1|%2|%1|%3|100%", "%2", "b"), "%2|b|%2|%3|100%");
    EXPECT_EQ(fillText("%10%1x", 1, 2, 3, 4, 5, 6, 7, 8, 9, true), "true1x");
    EXPECT_EQ(fillQuery("ids=%1", std::vector<std::string>{"1", "", "a&b"}), "ids=1,,a%26b");
}

TEST(RequestBuilders, IdsKeepEveryDigit)
{
    const JsonArray ids{
        unsignedId("9223372036854775807"), signedId("-9007199254740993"), unsignedId("-1"), unsignedId("x"),
        wrappedId("18446744073709551615"), int32Id("4294967296")};
    EXPECT_EQ(writeJson(ids, JsonLayout::Compact), "[9223372036854775807,-9007199254740993,0,0,-1,0]");
}

TEST(RequestBuilders, LocalTimeCarriesItsOffset)
{
    const auto at = [](int offset) {
        return currentLocalTimeText(QDateTime({2024, 3, 5}, {9, 7, 3, 42}, Qt::OffsetFromUTC, offset));
    };
    EXPECT_EQ(at(8 * 3600), "2024-03-05 09:07:03.042 +0800");
    EXPECT_EQ(at(0), "2024-03-05 09:07:03.042 +0000");
    EXPECT_EQ(at(-12600), "2024-03-05 09:07:03.042 -0330");
}

} // namespace
} // namespace quarn::nubeo
