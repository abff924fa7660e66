// Objects that repeat a key, as a server may send them.
#include "allocation_counter.h"
#include "core/support/json.h"
#include "core/support/json_repeats.h"
#include "host_fixture.h"

#include <QJsonDocument>

#include <numeric>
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

// Qt 5.15 refuses a text as soon as its containers nest deeper than this.
constexpr int qtNestingLimit = 1024;

QByteArray nested(int depth, const QByteArray& open, const QByteArray& inner, const QByteArray& close)
{
    return open.repeated(depth) + inner + close.repeated(depth);
}

TEST(JsonRepeats, NestingEndsWhereQtEndsIt)
{
    ASSERT_TRUE(QJsonDocument::fromJson(nested(qtNestingLimit, "[", "", "]")).isArray());
    ASSERT_TRUE(QJsonDocument::fromJson(nested(qtNestingLimit + 1, "[", "", "]")).isNull());

    for (const int depth : {2, qtNestingLimit - 1, qtNestingLimit, qtNestingLimit + 1, 1100}) {
        // Each nests `depth` deep in all, the outer object included, and repeats "a" around the nesting.
        const QByteArray texts[] = {
            R"({"a": [1], "a": )" + nested(depth - 1, "[", "", "]") + "}",
            R"({"a": )" + nested(depth - 1, "[", "", "]") + R"(, "a": 1})",
            R"({"a": {"b": 1}, "a": )" + nested(depth - 1, R"({"": )", "0", "}") + "}",
            R"({"b": 1, "b": 2, "a": )" + nested(depth - 1, R"({"a": 0, "a": )", "0", "}") + "}",
        };
        for (const QByteArray& text : texts) {
            SCOPED_TRACE(testing::Message() << "depth " << depth << ": " << text.left(40).toStdString());
            const bool qtReadsIt = QJsonDocument::fromJson(nested(depth, "[", "", "]")).isArray();
            QJsonObject object;
            ASSERT_EQ(parseJsonObject(object, text), qtReadsIt);
            if (!qtReadsIt)
                continue;
            EXPECT_EQ(object.size(), object.contains("b") ? 2 : 1);
            EXPECT_EQ(object.value("a") == 1, text.endsWith(R"(, "a": 1})"));
        }
    }

    // Hostile texts are refused in place, as Qt refuses them, without the scan taking memory of its own.
    const QByteArray deep[] = {
        QByteArray(R"({"":)").repeated(2 << 20),
        R"({"a":)" + QByteArray(8 << 20, '['),
        R"({"a":)" + nested(1100, "[", "", "]") + R"(,"a":1})",
    };
    for (const QByteArray& text : deep) {
        SCOPED_TRACE(text.left(40).toStdString());
        const std::uint64_t before = test::allocatedBytes();
        EXPECT_EQ(withoutRepeatedKeys(text).constData(), text.constData());
        EXPECT_LT(test::allocatedBytes() - before, 256 << 10);
        QJsonObject object;
        EXPECT_FALSE(parseJsonObject(object, text));
    }
}

// The scan takes less memory than Qt's own reading of the same text, on those that cost it most.
TEST(JsonRepeats, TheScanTakesLessMemoryThanQtsReading)
{
    const auto members = [](const QByteArray& member, int count) {
        return "{" + (member + ",").repeated(count - 1) + member + "}";
    };
    QByteArray distinctEscaped = "{";
    for (int i = 0; i < 100'000; ++i)
        distinctEscaped += "\"\\u" + QByteArray::number(0x1000 + i % 0xc000, 16) + "\":0,";
    distinctEscaped += R"("":0})";
    const QByteArray texts[] = {
        members(R"("":0)", 200'000),
        members(R"("\n":0)", 150'000),
        members("\"\\\x80\\\xff\":0", 100'000), // Qt reads each escaped byte as two units.
        members("\"\\ud800\":0", 100'000),
        members(QByteArray("\"\0\":0", 5), 200'000),
        distinctEscaped,
        R"({"list": [)" + members(R"({"":0,"":{"":0,"":[{"":0,"":0}]}})", 50'000).mid(1).chopped(1) + "]}",
        nested(qtNestingLimit - 1, R"({"\u0000\u0000\u0000": 0, "\u0000\u0000\u0000": )", "0", "}"),
        // Long keys, each held as long as its object is open.
        members("\"" + QByteArray("\\\x80").repeated(1 << 20) + "\":0", 2),
        members("\"" + QByteArray("\\ud800").repeated(1 << 20) + "\":0", 2),
        members("\"" + QByteArray("\\u00e9").repeated(1 << 20) + "\":0", 2),
        members("\"" + QByteArray("\\ud800").repeated(1 << 20) + "\":0,\"a\":0", 2),
    };
    for (const QByteArray& text : texts) {
        SCOPED_TRACE(text.left(40).toStdString());
        std::uint64_t before = test::allocatedBytes();
        ASSERT_TRUE(QJsonDocument::fromJson(text).isObject());
        const std::uint64_t byQt = test::allocatedBytes() - before;
        before = test::allocatedBytes();
        const QByteArray blanked = withoutRepeatedKeys(text);
        EXPECT_LT(test::allocatedBytes() - before, byQt);
        EXPECT_NE(blanked.constData(), text.constData());
    }
}

// An object of two members with these keys: with an array first, which Qt alone would keep if it took both as one.
QByteArray twoMembers(const QByteArray& first, const QByteArray& second, const QByteArray& firstValue = "[1]")
{
    return "{\"" + first + "\":" + firstValue + ",\"" + second + "\":2}";
}

enum class QtReads { Refused, OneKey, TwoKeys };

// How Qt 5.15 alone reads an object with these two keys; with numbers, so that it keeps nothing.
QtReads qtReading(const QByteArray& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject())
        return QtReads::Refused;
    return document.object().size() == 1 ? QtReads::OneKey : QtReads::TwoKeys;
}

QtReads qtReading(const QByteArray& first, const QByteArray& second)
{
    return qtReading(twoMembers(first, second, "1"));
}

std::string hex(const QByteArray& bytes)
{
    return bytes.toHex(' ').toStdString();
}

// Spellings of a few characters in a key, each as a server may write it.
const QByteArray keySpellings[] = {
    "a",
    "b",
    "q",
    "/",
    QByteArray("\0", 1),
    "\n",
    "\xc3\xa9",
    "\xef\xbf\xbd",
    "\xf0\x9f\x98\x80",
    "\xef\xbb\xbf",
    "\xed\x9e\xbf", // U+D7BF
    "\\u0061",
    "\\u0000",
    "\\n",
    "\\/",
    "\\q",
    "\\u00e9",
    "\\ufffd",
    "\\ufeff",
    "\\ud83d\\ude00",
    "\\ud83d",
    "\\ude00",
    "\\ud800",
    "\\udc00",
    "\\ud7bf",
    "\\udf80",
    "\\udfa9",
    "\\udfc3",
    "\\\x80",
    "\\\xc3",
    "\\\xa9",
    "\\\xff", // Qt reads an escaped byte from 0x80 as U+D7BF and a low surrogate.
};
// Spellings that Qt refuses in a key: bytes cut off, a surrogate or an overlong form in UTF-8, and a bad escape.
const QByteArray refusedKeySpellings[] = {"\xc3", "\xed\xa0\x80", "\xc0\x80", "\\u12g4"};

// Each spelling alone, the refused ones too, and every two of those that Qt reads.
QByteArrayList keysOfSpellings()
{
    QByteArrayList keys{""};
    for (const QByteArray& spelling : keySpellings)
        keys << spelling;
    for (const QByteArray& spelling : refusedKeySpellings)
        keys << spelling;
    for (const QByteArray& first : keySpellings) {
        for (const QByteArray& second : keySpellings)
            keys << first + second;
    }
    return keys;
}

TEST(JsonRepeats, EveryPairOfKeysIsOneKeyOrTwoAsForQt)
{
    // What Qt does, which the scan must follow, with the cases that once went wrong.
    const std::tuple<QByteArray, QByteArray, QtReads> qtFacts[] = {
        {"\\ud800", "\xef\xbf\xbd", QtReads::OneKey}, // A lone surrogate is U+FFFD against a plain key.
        {"\\\x80", "\\ud7bf\\udf80", QtReads::OneKey},
        {"\\\xc3\\\xa9", "\xc3\xa9", QtReads::TwoKeys},
        {"\xc3", "\\\xc3", QtReads::Refused},
        {QByteArray("a\0b", 3), QByteArray("a\0c", 3), QtReads::OneKey}, // Plain keys stop at a NUL.
        {QByteArray("a\0b", 3), "a\\u0000c", QtReads::TwoKeys},
        {"\\ud800", "\\udc00", QtReads::TwoKeys},
    };
    for (const auto& [first, second, reads] : qtFacts)
        ASSERT_EQ(qtReading(first, second), reads) << hex(twoMembers(first, second));

    const QByteArrayList keys = keysOfSpellings();
    int wrong = 0;
    int oneKey = 0;
    for (const QByteArray& first : keys) {
        for (const QByteArray& second : keys) {
            const QtReads reads = qtReading(first, second);
            const QByteArray text = twoMembers(first, second);
            const QByteArray blanked = withoutRepeatedKeys(text);
            const QJsonDocument document = QJsonDocument::fromJson(blanked);
            bool right = false;
            switch (reads) {
            case QtReads::Refused:
                right = document.isNull();
                break;
            case QtReads::OneKey:
                right = blanked != text && document.object().size() == 1 && *document.object().begin() == 2;
                ++oneKey;
                break;
            case QtReads::TwoKeys:
                right = blanked.constData() == text.constData();
                break;
            }
            if (!right && ++wrong <= 10)
                ADD_FAILURE() << "Qt reads " << int(reads) << ": " << hex(text);
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(oneKey, 2 * keys.size());
}

// Random objects of many members with keys of those spellings. Where Qt takes keys as one only through others (as
// with U+FFFD plain, lone surrogates escaped), they are one: so that Qt meets no repeat once the text is blanked.
TEST(JsonRepeats, RandomObjectsOfOddKeysLeaveQtNoRepeat)
{
    QByteArrayList keys;
    for (const QByteArray& key : keysOfSpellings()) {
        if (QJsonDocument::fromJson("{\"" + key + "\":1}").isObject())
            keys << key;
    }
    std::mt19937 random(20261229);
    const auto pick = [&random](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    int blankedMembers = 0;
    for (int round = 0; round < 200; ++round) {
        // Members with a few keys, and the keys that Qt's reading of each pair of them links: keys that no member
        // has link nothing.
        std::vector<int> pool(2 + pick(30));
        for (int& key : pool)
            key = pick(int(keys.size()));
        std::vector<int> members(1 + pick(round % 4 == 0 ? 2000 : 60));
        for (int& member : members)
            member = pick(int(pool.size()));
        std::vector<int> linked(pool.size());
        std::iota(linked.begin(), linked.end(), 0);
        const auto root = [&linked](int key) {
            while (linked[key] != key)
                key = linked[key];
            return key;
        };
        std::vector<bool> used(pool.size());
        for (const int member : members)
            used[member] = true;
        for (int a = 0; a < int(pool.size()); ++a) {
            for (int b = a + 1; b < int(pool.size()); ++b) {
                if (used[a] && used[b] && qtReading(keys[pool[a]], keys[pool[b]]) == QtReads::OneKey)
                    linked[root(a)] = root(b);
            }
        }

        std::vector<bool> keep(members.size());
        std::vector<bool> seen(pool.size());
        for (int i = int(members.size()) - 1; i >= 0; --i) { // The last member of each linked key is kept.
            keep[i] = !seen[root(members[i])];
            seen[root(members[i])] = true;
        }
        QByteArray text = "{";
        QByteArray lastOnly = "{";
        for (std::size_t i = 0; i < members.size(); ++i) {
            QByteArray member = "\"" + keys[pool[members[i]]] +
                                "\":" + (i % 2 ? "[" + QByteArray::number(int(i)) + "]" : QByteArray::number(int(i)));
            if (i + 1 < members.size())
                member += ',';
            text += member;
            lastOnly += keep[i] ? member : QByteArray(member.size(), ' ');
        }
        text += "}";
        lastOnly += "}";
        const int kept = int(std::count(keep.begin(), keep.end(), true));

        const QByteArray blanked = withoutRepeatedKeys(text);
        ASSERT_TRUE(blanked == lastOnly) << hex(text.left(300)) << "\n" << hex(blanked.left(300));
        EXPECT_EQ(QJsonDocument::fromJson(blanked).object().size(), kept);
        blankedMembers += int(members.size()) - kept;
    }
    EXPECT_GT(blankedMembers, 10000);
}

// Plain keys that Qt compares only up to a NUL and by their length: many lengths behind the same NUL, among many
// repeats. Each must be found once, without a long search: the table's work stays in proportion to the members.
TEST(JsonRepeats, KeysAlikeUpToTheirNulCostLittleToCompare)
{
    const auto key = [](int length) { return QByteArray("\0", 1) + QByteArray(length, 'a'); };
    std::vector<QByteArray> longestFirst;
    for (int length = 1500; length > 0; --length)
        longestFirst.push_back(key(length));
    const std::vector<QByteArray> repeats(1500, key(0));
    const std::vector<QByteArray> shapes[][2] = {
        {longestFirst, repeats},                                 // Each repeat meets every length.
        {longestFirst, longestFirst},                            // Every length again.
        {repeats, {longestFirst.rbegin(), longestFirst.rend()}}, // The repeats first, then every length.
    };
    for (const auto& [earlier, later] : shapes) {
        std::vector<QByteArray> keys = earlier;
        keys.insert(keys.end(), later.begin(), later.end());
        QByteArray text = "{";
        QByteArray lastOnly = "{";
        int kept = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const QByteArray member =
                "\"" + keys[i] + "\":" + QByteArray::number(int(i % 10)) + (i + 1 < keys.size() ? "," : "");
            const bool last = std::find(keys.begin() + int(i) + 1, keys.end(), keys[i]) == keys.end();
            text += member;
            lastOnly += last ? member : QByteArray(member.size(), ' ');
            kept += last;
        }
        text += "}";
        lastOnly += "}";
        SCOPED_TRACE(testing::Message() << keys.size() << " members, " << kept << " kept");

        const std::uint64_t before = keyTableProbes();
        const QByteArray blanked = withoutRepeatedKeys(text);
        const std::uint64_t probes = keyTableProbes() - before;
        EXPECT_TRUE(blanked == lastOnly);
        EXPECT_EQ(QJsonDocument::fromJson(blanked).object().size(), kept);
        EXPECT_LT(probes, 6 * keys.size());
    }
}

TEST(JsonRepeats, OddKeysReadAgainAndAgainKeepNothing)
{
    const QByteArray texts[] = {
        twoMembers("\\ud800", "\xef\xbf\xbd"),
        twoMembers("\\\x80", "\\ud7bf\\udf80"),
        twoMembers(QByteArray("a\0b", 3), QByteArray("a\0c", 3)),
        R"({"\ud83d": [1], "\ud83d\ud83d\ude00": [2], "a": 1, "b": 2, "c": 3, "d": 4, "e": 5, "f": 6, "g": 7, "h": 8,
            "i": 9, "j": 10, "k": 11, "l": 12, "m": 13, "n": 14, "o": 15, "p": 16, "q": 17, "r": 18, "s": 19, "t": 20,
            "u": 21, "v": 22, "w": 23, "x": 24, "y": 25, "z": 26, "�😀": [3], "\ufffd\ud83d\ude00": 4})",
    };
    QJsonObject object;
    for (const QByteArray& text : texts)
        ASSERT_TRUE(parseJsonObject(object, text)) << hex(text);
    const auto before = static_cast<std::int64_t>(test::heldBytes());
    for (int i = 0; i < 10'000; ++i) {
        for (const QByteArray& text : texts)
            parseJsonObject(object, text);
    }
    EXPECT_LT(static_cast<std::int64_t>(test::heldBytes()) - before, 64 << 10);
}

} // namespace
} // namespace quarn::nubeo
