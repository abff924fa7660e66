#include "core/support/json.h"
#include "core/support/json_writer.h"
#include "host_fixture.h"

#include <QJsonDocument>

#include <cmath>
#include <limits>

namespace quarn::nubeo {
namespace {

TEST(Json, MembersReadByFixedRules)
{
    const struct
    {
        const char* json;
        const char* text;
        quint64 number;
    } cases[] = {
        {"5", "5", 5},
        {"5.9", "5.9", 5},
        {"-3", "-3", 0},
        {"2000000", "2000000", 2000000},
        {"2e6", "2000000", 2000000},
        {"9007199254740993", "9007199254740993", 9007199254740993},
        {"9223372036854775807", "9223372036854775807", 9223372036854775807},
        {"1e19", "10000000000000000000", 10000000000000000000U},
        {"1e20", "1e+20", UINT64_MAX},
        {"-1e300", "-1e+300", 0},
        {R"("42")", "42", 42},
        {R"("-1")", "-1", 0},
        {R"("4.2")", "4.2", 0},
        {"true", "true", 0},
        {"null", "", 0},
        {"[1]", "", 0},
        {R"({"b": [9007199254740993, null], "a": "é"})", R"({"a":"é","b":[9007199254740993,null]})", 0},
    };
    for (const auto& [json, text, number] : cases) {
        const QJsonObject object = test::json(QString(R"({"m": %1})").arg(json));
        EXPECT_EQ(jsonStdString(object, "m", "default"), text);
        EXPECT_EQ(jsonUInt64(object, "m", 7), number) << json;
        EXPECT_EQ(jsonBool(object, "m", true), json == std::string("true")) << json;
    }
}

TEST(Json, DefaultsApplyOnlyOutsideObjects)
{
    EXPECT_EQ(jsonStdString(QJsonArray(), "m", "default"), "default");
    EXPECT_EQ(jsonUInt64(QJsonArray(), "m", 7), 7U);
    EXPECT_EQ(jsonStdString(QJsonObject(), "m", "default"), "");
    EXPECT_EQ(jsonUInt64(QJsonObject(), "m", 7), 0U);
}

TEST(Json, NarrowReadsKeepTheLowBitsAndSetsTheStrings)
{
    const QJsonObject object = test::json(R"({"n": 4294967297, "set": ["b", 1, "a", "b"]})");
    int32_t narrow = 0;
    readJsonInt32(object, "n", narrow);
    EXPECT_EQ(narrow, 1);
    EXPECT_THAT(jsonStringSet(object, "set"), testing::ElementsAre("a", "b"));
}

TEST(Json, WriterHasQtsLayouts)
{
    const QJsonObject object = test::json(R"({"z": {}, "e": [], "B": [1, -2.5, [true, null, {"k": false}], []], "": "",
                                              "t\"": "q\"\\/\b\f\n\r\t\u0000\u001f\u007f é😀",
                                              "n": [1e19, -1e19, 18446744073709551616, 3e19, 1e20, -1.5e300,
                                                    1.7976931348623157e308, 1e-7]})");
    for (const QVariant& form : {QVariant(object), QVariant(object.toVariantMap())}) {
        EXPECT_EQ(writeJson(form, JsonLayout::Indented), QJsonDocument(object).toJson(QJsonDocument::Indented));
        EXPECT_EQ(writeJson(form, JsonLayout::Compact), QJsonDocument(object).toJson(QJsonDocument::Compact));
    }
    EXPECT_EQ(writeJson(JsonObject(), JsonLayout::Indented), QJsonDocument(QJsonObject()).toJson());
}

TEST(Json, WholeNumbersKeepTheirDigitsWithin64Bits)
{
    const double beyond = std::ldexp(1.0, 64);
    const std::pair<QVariant, const char*> cases[] = {
        {std::numeric_limits<qint64>::min(), "-9223372036854775808"},
        {std::numeric_limits<quint64>::max(), "18446744073709551615"},
        {9007199254740994.0, "9007199254740994"},
        {std::ldexp(1.0, 63), "9223372036854776000"},
        {-std::ldexp(1.0, 63), "-9223372036854776000"},
        {1e19, "10000000000000000000"},
        {std::nextafter(beyond, 0.0), "18446744073709550000"},
        {-0.0, "0"},
        {2e6, "2000000"},
        {1.5, "1.5"},
        {1e-7, "1e-07"},
        // Beyond 64 bits, the shorter of the two forms, as Qt writes them.
        {beyond, "18446744073709552000"},
        {-std::ldexp(1.0, 65), "-36893488147419103000"},
        {1e20, "1e+20"},
        {1e21, "1e+21"},
        {-1e300, "-1e+300"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(jsonNumberText(number), QByteArray(text));
}

} // namespace
} // namespace quarn::nubeo
