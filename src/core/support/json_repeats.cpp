#include "core/support/json_repeats.h"

#include <QChar>
#include <QRandomGenerator>
#include <QVarLengthArray>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace quarn::nubeo {
namespace {

// Up to this many members, an object's keys are compared pair by pair; beyond, they go through a hash table.
constexpr int pairwiseLimit = 32;

// Qt refuses a text whose containers nest deeper than this, as soon as it gets there.
constexpr int qtNestingLimit = 1024;

constexpr std::string_view byteOrderMark = "\xef\xbb\xbf";

// How Qt holds a key, which decides how it compares it with others.
enum class KeyForm : std::uint8_t {
    Plain,        ///< As UTF-8 without escapes: compared with other plain keys byte by byte.
    PlainWithNul, ///< The same with a NUL, at which that comparison stops.
    Escaped,      ///< As UTF-16 units: compared with other escaped keys unit by unit.
    EscapedLone,  ///< The same with a lone surrogate.
};

struct Member
{
    int begin = 0; ///< Its key's opening quote.
    int end = 0;   ///< Just after the comma that follows it; 0 while none has.
    // Its code points, in UTF-8 with a lone surrogate as U+FFFD: in the text if plain, in Scanner::keys if escaped.
    int key = 0;
    int keyLength = 0;
    // Of PlainWithNul, up to and with its NUL; of EscapedLone, its units in UTF-8, held just before its code points.
    int exactLength = 0;
    KeyForm form = KeyForm::Plain;
    std::uint8_t tag = 0; ///< Equal for equal code points, and seldom for others.

    bool isPlain() const { return form <= KeyForm::PlainWithNul; }
    bool comparesByCodePoints() const { return form == KeyForm::Plain || form == KeyForm::Escaped; }
};

std::uint8_t tagOf(std::string_view key)
{
    return static_cast<std::uint8_t>(key.size() * 7 + (key.empty() ? 0 : key.front() + key.back() * 3));
}

struct Container
{
    bool isObject;
    bool hasOddKeys; ///< A key of a form that compares otherwise than by its code points.
    int firstMember; ///< In Scanner::members.
    int keysSize;    ///< Of Scanner::keys, as it opened.
};

struct Span
{
    int begin;
    int end;
};

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) { // A lone surrogate too, so that each sequence of UTF-16 units has one form.
        out += static_cast<char>(0xe0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
}

/// Appends UTF-16 units as UTF-8, each lone surrogate as `lone` or, if that is 0, as itself. True if one was lone.
bool appendAsUtf8(std::string& out, const std::u16string& units, char32_t lone)
{
    bool hasLone = false;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (QChar::isHighSurrogate(unit) && i + 1 < units.size() && QChar::isLowSurrogate(units[i + 1])) {
            appendUtf8(out, QChar::surrogateToUcs4(unit, units[++i]));
        } else if (QChar::isSurrogate(unit)) {
            hasLone = true;
            appendUtf8(out, lone != 0 ? lone : unit);
        } else {
            appendUtf8(out, unit);
        }
    }
    return hasLone;
}

void appendAsUnits(std::u16string& out, char32_t c)
{
    if (QChar::requiresSurrogates(c)) {
        out += static_cast<char16_t>(QChar::highSurrogate(c));
        out += static_cast<char16_t>(QChar::lowSurrogate(c));
    } else {
        out += static_cast<char16_t>(c);
    }
}

/// One character of UTF-8 from `p`, refused where Qt refuses it: overlong, a surrogate, beyond U+10FFFF, or cut off.
bool readUtf8(const char*& p, const char* end, char32_t& c)
{
    const auto lead = static_cast<unsigned char>(*p++);
    if (lead < 0x80) {
        c = lead;
        return true;
    }
    int length = 0;
    char32_t least = 0;
    if (lead < 0xc2)
        return false;
    if (lead < 0xe0) {
        length = 2;
        least = 0x80;
        c = lead & 0x1f;
    } else if (lead < 0xf0) {
        length = 3;
        least = 0x800;
        c = lead & 0x0f;
    } else if (lead < 0xf5) {
        length = 4;
        least = 0x10000;
        c = lead & 0x07;
    } else {
        return false;
    }
    for (int i = 1; i < length; ++i) {
        if (p == end || (static_cast<unsigned char>(*p) & 0xc0) != 0x80)
            return false;
        c = c << 6 | (static_cast<unsigned char>(*p++) & 0x3f);
    }
    return c >= least && !QChar::isSurrogate(c) && c <= QChar::LastValidCodePoint;
}

// The bytes at which a key stops being plain ASCII without a NUL, or ends.
constexpr auto endsPlainAscii = [] {
    std::array<bool, 256> ends{};
    for (int c = 0x80; c < 0x100; ++c)
        ends[c] = true;
    ends[0] = ends['"'] = ends['\\'] = true;
    return ends;
}();

// SipHash-1-3, keyed once per process, so that a server cannot choose keys that collide.
std::uint64_t hashOf(std::string_view bytes)
{
    static const std::pair<std::uint64_t, std::uint64_t> seed = [] {
        QRandomGenerator* const random = QRandomGenerator::system();
        return std::pair{random->generate64(), random->generate64()};
    }();
    constexpr int compressionRounds = 1;
    constexpr int finalizationRounds = 3;
    const auto [k0, k1] = seed;
    // The algorithm's own starting state.
    std::uint64_t v0 = k0 ^ 0x736f6d6570736575;
    std::uint64_t v1 = k1 ^ 0x646f72616e646f6d;
    std::uint64_t v2 = k0 ^ 0x6c7967656e657261;
    std::uint64_t v3 = k1 ^ 0x7465646279746573;
    const auto rotate = [](std::uint64_t x, int bits) { return x << bits | x >> (64 - bits); };
    const auto round = [&] {
        v0 += v1;
        v1 = rotate(v1, 13) ^ v0;
        v0 = rotate(v0, 32);
        v2 += v3;
        v3 = rotate(v3, 16) ^ v2;
        v0 += v3;
        v3 = rotate(v3, 21) ^ v0;
        v2 += v1;
        v1 = rotate(v1, 17) ^ v2;
        v2 = rotate(v2, 32);
    };
    const auto compress = [&](std::uint64_t word) {
        v3 ^= word;
        for (int i = 0; i < compressionRounds; ++i)
            round();
        v0 ^= word;
    };
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    for (; left >= 8; p += 8, left -= 8)
        compress(qFromLittleEndian<std::uint64_t>(p));
    std::uint64_t last = static_cast<std::uint64_t>(bytes.size()) << 56;
    for (std::size_t i = 0; i < left; ++i)
        last |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    compress(last);
    v2 ^= 0xff;
    for (int i = 0; i < finalizationRounds; ++i)
        round();
    return v0 ^ v1 ^ v2 ^ v3;
}

// The members of one object by a text of each, with open addressing.
class KeyTable
{
public:
    void reset(int count)
    {
        std::size_t size = 16;
        while (size < 2 * static_cast<std::size_t>(count)) // At most half full.
            size *= 2;
        entries.assign(size, Slot{});
    }

    /// The first member added whose text `isSame` takes as equal to `text`; else `member`, which is added.
    template <class IsSame>
    int add(int member, std::string_view text, IsSame isSame)
    {
        const std::uint64_t hash = hashOf(text);
        for (std::size_t i = hash & (entries.size() - 1);; i = (i + 1) & (entries.size() - 1)) {
            Slot& slot = entries[i];
            if (slot.member < 0) {
                slot = {member, static_cast<std::uint32_t>(hash >> 32)};
                return member;
            }
            if (slot.hash == static_cast<std::uint32_t>(hash >> 32) && isSame(slot.member))
                return slot.member;
        }
    }

private:
    struct Slot
    {
        int member = -1;
        std::uint32_t hash = 0;
    };
    std::vector<Slot> entries;
};

// Reads the text as Qt's parser does, as far as it is JSON, and notes the members that a later one repeats.
class Scanner
{
public:
    explicit Scanner(const QByteArray& json) : text(json.constData()), p(text), end(text + json.size()) {}

    /// The members to blank out, each with the comma that follows it.
    std::vector<Span> repeatedMembers()
    {
        scan();
        return std::move(repeated);
    }

private:
    void scan();

    int offset() const { return static_cast<int>(p - text); }

    void skipSpace()
    {
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r'))
            ++p;
    }

    bool skipString();
    bool readKey();
    bool readEscapedKey(const char* start, Member& member);
    bool readHexUnit(char16_t& unit);
    bool skipScalar();

    bool skipLiteral(std::string_view literal)
    {
        if (end - p <= static_cast<std::ptrdiff_t>(literal.size()) || std::string_view(p, literal.size()) != literal)
            return false;
        p += literal.size();
        return true;
    }

    std::string_view keyOf(const Member& member) const
    {
        return {(member.isPlain() ? text : keys.data()) + member.key, static_cast<std::size_t>(member.keyLength)};
    }

    std::string_view exactKeyOf(const Member& member) const
    {
        switch (member.form) {
        case KeyForm::PlainWithNul:
            return keyOf(member).substr(0, member.exactLength);
        case KeyForm::EscapedLone:
            return {keys.data() + member.key - member.exactLength, static_cast<std::size_t>(member.exactLength)};
        default:
            return keyOf(member);
        }
    }

    void close();
    void noteRepeatsByPairs(const Member* own, int count);
    void noteRepeatsByTable(const Member* own, int count);

    int root(int member)
    {
        while (component[member] != member)
            member = component[member] = component[component[member]];
        return member;
    }

    const char* const text;
    const char* p;
    const char* const end;
    // Most texts fit in place.
    QVarLengthArray<Container, 32> open;
    QVarLengthArray<Member, 64> members; ///< Those of the open objects, outermost first.
    std::string keys;                    ///< The escaped keys of the open objects.
    std::u16string units;
    KeyTable table;
    std::vector<int> component;
    std::vector<int> sameCodePoints;
    std::vector<bool> hasPlain;
    std::vector<bool> lastSeen;
    std::vector<Span> repeated;
};

void Scanner::scan()
{
    if (end - p > static_cast<std::ptrdiff_t>(byteOrderMark.size()) &&
        std::string_view(p, byteOrderMark.size()) == byteOrderMark)
        p += byteOrderMark.size();
    for (;;) {
        // A value is due.
        skipSpace();
        if (p == end)
            return;
        bool ended = true;
        if (*p == '{' || *p == '[') {
            if (open.size() == qtNestingLimit)
                return;
            const bool isObject = *p++ == '{';
            open.push_back({isObject, false, members.size(), static_cast<int>(keys.size())});
            skipSpace();
            if (p < end && *p == (isObject ? '}' : ']')) {
                ++p;
                close();
            } else {
                ended = false;
                if (isObject && !readKey())
                    return;
            }
        } else if (*p == '"') {
            ++p;
            if (!skipString())
                return;
        } else if (!skipScalar()) {
            return;
        }

        // A value has ended: what follows it ends containers, until another value is due.
        while (ended) {
            skipSpace();
            if (open.empty() || p == end)
                return;
            const bool inObject = open.back().isObject;
            const char next = *p++;
            if (next == ',') {
                ended = false;
                if (inObject) {
                    members.back().end = offset();
                    skipSpace();
                    if (!readKey())
                        return;
                }
            } else if (next == (inObject ? '}' : ']')) {
                close();
            } else {
                return;
            }
        }
    }
}

bool Scanner::skipString()
{
    for (;;) {
        const auto* quote = static_cast<const char*>(std::memchr(p, '"', end - p));
        if (quote == nullptr)
            return false;
        // A quote is the string's own when an odd number of backslashes stands before it.
        const char* backslashes = quote;
        while (backslashes > p && backslashes[-1] == '\\')
            --backslashes;
        p = quote + 1;
        if ((quote - backslashes) % 2 == 0)
            return true;
    }
}

// At a key's opening quote: reads the key and its colon, and adds the member. A key that Qt refuses is a fault.
bool Scanner::readKey()
{
    if (p == end || *p != '"')
        return false;
    members.append(Member{}); // In place: a fault ends the scan, and with it the need of a whole member.
    Member& member = members.back();
    member.begin = offset();
    const char* const start = ++p;
    const char* nul = nullptr;
    for (;;) {
        p = std::find_if(p, end, [](char c) { return endsPlainAscii[static_cast<unsigned char>(c)]; });
        if (p == end)
            return false;
        if (*p == '"' || *p == '\\')
            break;
        if (*p == 0) {
            if (nul == nullptr)
                nul = p;
            ++p;
        } else if (char32_t c = 0; !readUtf8(p, end, c)) {
            return false;
        }
    }
    if (*p == '"') {
        member.key = static_cast<int>(start - text);
        member.keyLength = static_cast<int>(p - start);
        member.tag = tagOf({start, static_cast<std::size_t>(p - start)});
        if (nul != nullptr) {
            member.form = KeyForm::PlainWithNul;
            member.exactLength = static_cast<int>(nul + 1 - start);
        }
    } else if (readEscapedKey(start, member)) {
        member.tag = tagOf(keyOf(member));
    } else {
        return false;
    }
    ++p;
    skipSpace();
    if (p == end || *p != ':')
        return false;
    ++p;
    if (!member.comparesByCodePoints())
        open.back().hasOddKeys = true;
    return true;
}

// At the first backslash of a key: reads the rest of it as Qt does, into UTF-16 units, up to its closing quote.
bool Scanner::readEscapedKey(const char* start, Member& member)
{
    units.clear();
    for (const char* plain = start; plain < p;) {
        char32_t c = 0;
        readUtf8(plain, p, c);
        appendAsUnits(units, c);
    }
    while (p < end && *p != '"') {
        char32_t c = 0;
        if (*p != '\\') {
            if (!readUtf8(p, end, c))
                return false;
        } else {
            if (++p == end)
                return false;
            switch (const char escaped = *p++) {
            case 'b':
                c = '\b';
                break;
            case 'f':
                c = '\f';
                break;
            case 'n':
                c = '\n';
                break;
            case 'r':
                c = '\r';
                break;
            case 't':
                c = '\t';
                break;
            case 'u': {
                char16_t unit = 0;
                if (!readHexUnit(unit))
                    return false;
                units += unit; // A surrogate is a unit of its own, even where it makes a pair with the next.
                continue;
            }
            default:
                // Qt takes any other escaped character as itself: a byte from 0x80 as a negative number, which it
                // writes as two units.
                c = static_cast<char32_t>(static_cast<int>(escaped));
            }
        }
        appendAsUnits(units, c);
    }
    if (p == end)
        return false;
    const int exactBegin = static_cast<int>(keys.size());
    const bool hasLone = appendAsUtf8(keys, units, 0);
    member.key = exactBegin;
    if (hasLone) {
        member.form = KeyForm::EscapedLone;
        member.exactLength = static_cast<int>(keys.size()) - exactBegin;
        member.key = static_cast<int>(keys.size());
        appendAsUtf8(keys, units, QChar::ReplacementCharacter);
    } else {
        member.form = KeyForm::Escaped;
    }
    member.keyLength = static_cast<int>(keys.size()) - member.key;
    return true;
}

bool Scanner::readHexUnit(char16_t& unit)
{
    if (end - p < 4)
        return false;
    unit = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = *p++;
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        unit = static_cast<char16_t>(unit << 4 | digit);
    }
    return true;
}

// A literal, or a number as far as Qt takes one to go.
bool Scanner::skipScalar()
{
    switch (*p) {
    case 't':
        return skipLiteral("true");
    case 'f':
        return skipLiteral("false");
    case 'n':
        return skipLiteral("null");
    default:
        break;
    }
    const char* const start = p;
    const auto skipDigits = [this] {
        while (p < end && *p >= '0' && *p <= '9')
            ++p;
    };
    if (p < end && *p == '-')
        ++p;
    if (p < end && *p == '0')
        ++p;
    else
        skipDigits();
    if (p < end && *p == '.') {
        ++p;
        skipDigits();
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < end && (*p == '-' || *p == '+'))
            ++p;
        skipDigits();
    }
    return p != start && p < end;
}

// Ends the innermost container. Of an object's members that Qt takes as having one key, all but the last are noted.
void Scanner::close()
{
    const Container container = open.back();
    open.pop_back();
    if (!container.isObject)
        return;
    const int count = members.size() - container.firstMember;
    const Member* const own = members.data() + container.firstMember;
    if (count > pairwiseLimit || (count > 1 && container.hasOddKeys))
        noteRepeatsByTable(own, count);
    else
        noteRepeatsByPairs(own, count);
    members.resize(container.firstMember);
    keys.resize(container.keysSize);
}

// Keys that all compare by their code points.
void Scanner::noteRepeatsByPairs(const Member* own, int count)
{
    for (int i = 0; i + 1 < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (own[i].tag == own[j].tag && keyOf(own[i]) == keyOf(own[j])) {
                repeated.push_back({own[i].begin, own[i].end});
                break;
            }
        }
    }
}

// Qt takes two keys as one when both are plain and equal byte by byte up to a NUL and in length, when both are
// escaped and equal unit by unit, or when one of each has the same code points. That need not be transitive: keys
// that it links through others are taken as one too, so that no two of those left are one for Qt.
void Scanner::noteRepeatsByTable(const Member* own, int count)
{
    component.resize(count);
    std::iota(component.begin(), component.end(), 0);
    const auto join = [this](int a, int b) { component[root(a)] = root(b); };

    // Of the members with the same code points, `sameCodePoints` names the first, and `hasPlain` tells whether a plain
    // key is among them.
    sameCodePoints.resize(count);
    hasPlain.assign(count, false);
    table.reset(count);
    for (int i = 0; i < count; ++i) {
        const std::string_view key = keyOf(own[i]);
        sameCodePoints[i] = table.add(i, key, [&](int other) { return keyOf(own[other]) == key; });
        if (own[i].isPlain())
            hasPlain[sameCodePoints[i]] = true;
    }
    const auto has = [own, count](KeyForm form) {
        return std::any_of(own, own + count, [form](const Member& member) { return member.form == form; });
    };

    // Of escaped keys with no plain one among them, only those with the very same units. They have the same code
    // points unless a surrogate is lone.
    const bool hasLone = has(KeyForm::EscapedLone);
    if (hasLone)
        table.reset(count);
    for (int i = 0; i < count; ++i) {
        if (hasPlain[sameCodePoints[i]] || !hasLone) {
            join(i, sameCodePoints[i]);
        } else {
            const std::string_view exact = exactKeyOf(own[i]);
            join(i, table.add(i, exact, [&](int other) { return exactKeyOf(own[other]) == exact; }));
        }
    }

    // Plain keys that are equal up to a NUL and in length.
    if (has(KeyForm::PlainWithNul)) {
        table.reset(count);
        for (int i = 0; i < count; ++i) {
            if (own[i].form != KeyForm::PlainWithNul)
                continue;
            const std::string_view exact = exactKeyOf(own[i]);
            join(i, table.add(i, exact, [&](int other) {
                return own[other].form == KeyForm::PlainWithNul && own[other].keyLength == own[i].keyLength &&
                       exactKeyOf(own[other]) == exact;
            }));
        }
    }

    lastSeen.assign(count, false); // By component, from the last member.
    for (int i = count - 1; i >= 0; --i) {
        const int last = root(i);
        if (lastSeen[last])
            repeated.push_back({own[i].begin, own[i].end});
        lastSeen[last] = true;
    }
}

} // namespace

QByteArray withoutRepeatedKeys(const QByteArray& json)
{
    std::vector<Span> repeated = Scanner(json).repeatedMembers();
    if (repeated.empty())
        return json;

    // A member inside another that is blanked out too needs no blanking of its own.
    std::sort(repeated.begin(), repeated.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
    QByteArray blanked = json;
    char* const bytes = blanked.data();
    int done = 0;
    for (const Span& span : repeated) {
        const int from = std::max(span.begin, done);
        if (from < span.end)
            std::memset(bytes + from, ' ', span.end - from);
        done = std::max(done, span.end);
    }
    return blanked;
}

} // namespace quarn::nubeo
