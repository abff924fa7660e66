// Objects that repeat a key, as a server may send them.
#include "allocation_counter.h"
#include "core/support/json.h"
#include "core/support/json_repeats.h"
#include "host_fixture.h"

#include <QJsonDocument>

#include <random>

namespace quarn::nubeo {
namespace {

QJsonObject qtObject(const QByteArray& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    EXPECT_TRUE(document.isObject()) << text.toStdString();
    return document.object();
}

QJsonObject parsed(const QByteArray& text)
{
    QJsonObject object;
    EXPECT_TRUE(parseJsonObject(object, text)) << text.toStdString();
    return object;
}

// An object of `others` plain members, among which three keys come two or three times, each time with a value of
// another kind; or, with `lastOnly`, only the last member of each of those keys.
QByteArray objectWithRepeats(int others, bool lastOnly, const QByteArray& inner = {})
{
    QByteArrayList members;
    if (!lastOnly)
        members << R"("r0": {"old": [1, 2]})"
                << R"("r1": [{"old": 1}])"
                << R"("r2": "old")";
    for (int i = 0; i < others; ++i) {
        members << "\"m" + QByteArray::number(i) + "\": " + QByteArray::number(i);
        if (i == others / 2 && !lastOnly)
            members << R"("r2": {"middle": {"deeper": []}})";
    }
    members << R"("r1": {"new": 1})"
            << R"("r0": "new")"
            << R"("r2": [2])";
    if (!inner.isEmpty())
        members << "\"inner\": " + inner;
    return "{" + members.join(", ") + "}";
}

TEST(JsonRepeats, TheLastMemberOfAKeyIsReadAtEverySizeAndDepth)
{
    for (const int others : {0, 1, 7, 8, 9, 16, 17, 40, 300}) {
        for (const int depth : {0, 1, 4, 40}) {
            SCOPED_TRACE(testing::Message() << others << " other members, at depth " << depth);
            QByteArray repeating = objectWithRepeats(others, false);
            QByteArray lastOnly = objectWithRepeats(others, true);
            for (int level = 0; level < depth; ++level) {
                repeating = objectWithRepeats(level, false, "[" + repeating + "]");
                lastOnly = objectWithRepeats(level, true, "[" + lastOnly + "]");
            }
            EXPECT_TRUE(parsed(repeating) == qtObject(lastOnly)); // Either is too long to print.
        }
    }
}

TEST(JsonRepeats, KeysCompareAsQtComparesThem)
{
    const std::pair<const char*, const char*> repeats[] = {
        {R"({"a": {"x": 1}, "\u0061": 2})", R"({"a": 2})"},
        {R"({"\/": [1], "/": 2})", R"({"/": 2})"},
        {R"({"\q": {}, "q": 3})", R"({"q": 3})"}, // Qt takes an unknown escape as the character itself.
        {u8R"({"\u00e9": {}, "é": 4})", u8R"({"é": 4})"},
        {u8R"({"\ud83d\ude00": [1], "😀": 5})", u8R"({"😀": 5})"},
        {R"({"\ud83d": [1], "\uD83D": 6})", R"({"\ud83d": 6})"},
        {R"({"a\"b": {}, "a\u0022b": 7})", R"({"a\"b": 7})"},
        {R"({"s": "\\", "a": {"x": 1}, "a": 8, "t": "\"a\": 1"})", R"({"s": "\\", "a": 8, "t": "\"a\": 1"})"},
        {"\xef\xbb\xbf {\r\n\t\"a\" :{ } ,\"a\"\n:\t9 }", R"({"a": 9})"},
    };
    for (const auto& [text, lastOnly] : repeats) {
        EXPECT_NE(withoutRepeatedKeys(text), text) << text; // Qt alone reads the last of so few members too.
        EXPECT_EQ(parsed(text), qtObject(lastOnly)) << text;
    }

    const char* const distinct[] = {
        R"({"a": 1, "A": 2})",
        u8R"({"é": 1, "e\u0301": 2})",
        R"({"a": 1, "a ": 2, "\u0061\u0000": 3})",
        R"({"ab": 1, "a\\b": 2, "a\/b": 3})",
        R"({"\ud83d\ude00": 1, "\ud83d": 2, "\ude00": 3})",
    };
    for (const char* text : distinct) {
        EXPECT_EQ(withoutRepeatedKeys(text), text) << text;
        const QJsonObject object = parsed(text);
        EXPECT_EQ(object, qtObject(text)) << text;
        EXPECT_EQ(object.size(), 3 - (QByteArray(text).count(',') == 1)) << text;
    }
}

// Random texts, each with the same text in which only the last member of each key is left.
class RandomTexts
{
public:
    struct Text
    {
        QByteArray repeating;
        QByteArray lastOnly;
        bool repeats = false;
    };

    Text next() { return pick(4) ? object(0) : value(0); }

private:
    Text value(int depth)
    {
        switch (pick(depth < 4 ? 6 : 4)) {
        case 0:
            return same(pick(2) ? "-0.5e+3" : QByteArray::number(pick(1000) - 500));
        case 1:
            return same(strings[pick(std::size(strings))]);
        case 2:
            return same(pick(2) ? "true" : "null");
        case 3:
            return same(" false ");
        case 4: {
            Text array{"[", "["};
            for (int i = 0, count = pick(4); i < count; ++i)
                append(array, i == 0 ? "" : ", ", value(depth + 1));
            return append(array, "", {"]", "]"});
        }
        default:
            return object(depth);
        }
    }

    Text object(int depth)
    {
        struct Member
        {
            int key;
            Text text;
        };
        std::vector<Member> members(pick(depth == 0 ? 40 : 12));
        for (Member& member : members) {
            member.key = pick(std::size(keys));
            const char* const* forms = keys[member.key];
            const QByteArray key = forms[pick(forms[2] == nullptr ? 2 : 3)];
            member.text = value(depth + 1);
            member.text.repeating.prepend(key + (pick(2) ? ": " : "\n:\t"));
            member.text.lastOnly.prepend(key + ":");
        }
        Text text{"{", "{"};
        bool firstKept = true;
        for (auto member = members.begin(); member != members.end(); ++member) {
            text.repeating += (member == members.begin() ? "" : ", ") + member->text.repeating;
            const bool repeatedLater =
                std::any_of(member + 1, members.end(), [&](const Member& later) { return later.key == member->key; });
            text.repeats = text.repeats || repeatedLater || member->text.repeats;
            if (!repeatedLater) {
                text.lastOnly += (firstKept ? "" : ",") + member->text.lastOnly;
                firstKept = false;
            }
        }
        return append(text, "", {" }", "}"});
    }

    static Text same(const QByteArray& text) { return {text, text}; }

    static Text append(Text& to, const char* separator, const Text& more)
    {
        to.repeating += separator + more.repeating;
        to.lastOnly += separator + more.lastOnly;
        to.repeats = to.repeats || more.repeats;
        return to;
    }

    int pick(std::size_t count) { return std::uniform_int_distribution<int>(0, int(count) - 1)(random); }

    // Each key in two or three of the forms that Qt reads as the same.
    static constexpr const char* keys[][3] = {
        {R"("a")", R"("\u0061")", nullptr},     {R"("b\"")", R"("\u0062\"")", R"("b\u0022")"},
        {R"("/")", R"("\/")", nullptr},         {u8R"("é")", R"("\u00e9")", R"("\u00E9")"},
        {R"("\\")", R"("\u005c")", nullptr},    {u8R"("😀")", R"("\ud83d\ude00")", nullptr},
        {R"("a b")", R"("a\u0020b")", nullptr}, {R"("")", R"("")", nullptr},
    };
    static constexpr const char* strings[] = {
        R"("")", R"("x")", R"("\"")", R"("\\")", R"("\\\"")", R"("\",\"a\":{")", R"("}]")", R"("\u00e9\n")",
    };
    std::mt19937 random{20261229};
};

TEST(JsonRepeats, RandomTextsReadTheLastMemberOfEachKey)
{
    RandomTexts texts;
    int withRepeats = 0;
    for (int i = 0; i < 1000; ++i) {
        const auto [repeating, lastOnly, repeats] = texts.next();
        SCOPED_TRACE(repeating.toStdString());
        const QJsonDocument expected = QJsonDocument::fromJson(lastOnly);
        if (expected.isNull()) { // Qt reads only objects and arrays.
            EXPECT_TRUE(QJsonDocument::fromJson(withoutRepeatedKeys(repeating)).isNull());
            continue;
        }
        const QByteArray blanked = withoutRepeatedKeys(repeating);
        EXPECT_TRUE(QJsonDocument::fromJson(blanked) == expected) << blanked.toStdString();
        EXPECT_EQ(blanked.constData() != repeating.constData(), repeats);
        withRepeats += repeats;
    }
    EXPECT_GT(withRepeats, 300);
}

TEST(JsonRepeats, TextsWithoutRepeatsAreReadInPlace)
{
    QByteArray wide = "{";
    for (int i = 0; i < 2000; ++i)
        wide += "\"k" + QByteArray::number(i) + "\": {\"k" + QByteArray::number(i) + "\": [" + QByteArray::number(i) +
                "]},";
    wide += "\"last\": null}";

    const QByteArray texts[] = {
        R"({"a": {"a": 1}, "b": [{"a": 1}, {"a": 2}], "c": {"b": {"a": {}}}})",
        R"({"a": "x\",\"a\":1", "b": "\\", "c": "\\\"", "d": "{\"d\": 1, \"d\": 2}"})",
        R"([{"a": 1}, {"a": 2}, [{"a": {}}, {"a": []}]])",
        R"({"a": 1, "b": 2, "c": 3, "d": 4, "e": 5, "f": 6, "g": 7, "h": 8, "i": 9, "A": 10})",
        wide,
        "",
        "{",
        R"({"a": {}, "a")",
    };
    for (const QByteArray& text : texts)
        EXPECT_EQ(withoutRepeatedKeys(text).constData(), text.constData()) << text.left(80).toStdString();
}

TEST(JsonRepeats, TextsThatAreNoJsonStayUnread)
{
    const char* const texts[] = {
        R"({"a": {"b": 1}, "a": 2)",       R"({"a": {"b": 1}, "a": 2,})", R"({"a": {}, "a": 2} x)",
        R"({"a": [], "a": tru})",          R"({"a": {}, "a": -})",        R"({"a": {}, "a": 1, "b"})",
        R"({"a": {}, "a": [1,], "b": 2})", R"({"a": {}, "a": 1 "b": 2})",
    };
    for (const char* text : texts) {
        ASSERT_TRUE(QJsonDocument::fromJson(text).isNull()) << text;
        QJsonObject object;
        EXPECT_FALSE(parseJsonObject(object, text)) << text;
    }
}

TEST(JsonRepeats, ReadingRepeatsKeepsNothing)
{
    // About 100 KB, the first member of which is replaced by the last.
    QByteArray reply = R"({"files": {"list": [)";
    for (int i = 0; i < 3000; ++i)
        reply += QByteArray(i == 0 ? "" : ",") + R"({"id": )" + QByteArray::number(i) + R"(, "name": "file.docx"})";
    reply += R"(]}, "result": "ok", "files": 2})";
    ASSERT_GT(reply.size(), 90000);

    QJsonObject object;
    ASSERT_TRUE(parseJsonObject(object, reply));
    EXPECT_EQ(object.value("files"), 2);
    const auto before = static_cast<std::int64_t>(test::heldBytes());
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(parseJsonObject(object, reply));
    EXPECT_LT(static_cast<std::int64_t>(test::heldBytes()) - before, 1 << 20);
}

} // namespace
} // namespace quarn::nubeo
