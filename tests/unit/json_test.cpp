#include "core/support/json.h"
#include "core/support/json_writer.h"
#include "host_fixture.h"

#include <QJsonDocument>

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
        {"1e20", "100000000000000000000", UINT64_MAX},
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
                                              "t\"": "q\"\\/\b\f\n\r\t\u0000\u001f\u007f é😀"})");
    for (const QVariant& form : {QVariant(object), QVariant(object.toVariantMap())}) {
        EXPECT_EQ(writeJson(form, JsonLayout::Indented), QJsonDocument(object).toJson(QJsonDocument::Indented));
        EXPECT_EQ(writeJson(form, JsonLayout::Compact), QJsonDocument(object).toJson(QJsonDocument::Compact));
    }
    EXPECT_EQ(writeJson(JsonObject(), JsonLayout::Indented), QJsonDocument(QJsonObject()).toJson());
}

} // namespace
} // namespace quarn::nubeo
