#include "core/support/json_repeats.h"

#include <QChar>
#include <QRandomGenerator>
#include <QVarLengthArray>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <numeric>
#include <string_view>
#include <utility>
#include <vector>

namespace quarn::nubeo {
namespace {

// Up to this many members, an object's keys are compared pair by pair; beyond, they go through a hash table.
constexpr int pairwiseLimit = 32;

// Qt refuses a text whose containers nest deeper than this, as soon as it gets there.
constexpr int qtNestingLimit = 1024;

constexpr std::string_view byteOrderMark = "\xef\xbb\xbf";

// The most that one character takes in UTF-8, and in UTF-16 units.
constexpr std::ptrdiff_t longestUtf8 = 4;
constexpr std::ptrdiff_t longestUtf16 = 2;

// An escaped key is written out, in UTF-8 or in units, this many at a time.
constexpr std::size_t pieceSize = 256;

// Keys hashed at a time before the table looks any of them up.
constexpr int hashBatch = 64;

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
    // Where its key is held: a plain key's bytes in the text, an escaped key's UTF-16 units in Scanner::keys.
    std::size_t key = 0;
    std::size_t keyLength = 0;
    int exactLength = 0; ///< Of PlainWithNul, its bytes up to and with its NUL.
    KeyForm form = KeyForm::Plain;
    std::uint8_t tag = 0; ///< Equal for keys of one form that are the same, and seldom for others.

    bool isPlain() const { return form <= KeyForm::PlainWithNul; }
};

// Of a key's bytes or units: their number, the first and the last.
template <class Key>
std::uint8_t tagOf(Key key)
{
    return static_cast<std::uint8_t>(key.size() * 7 + (key.empty() ? 0 : key.front() + key.back() * 3));
}

constexpr std::uint8_t formBit(KeyForm form)
{
    return static_cast<std::uint8_t>(1 << static_cast<int>(form));
}

struct Container
{
    bool isObject;
    std::uint8_t forms;   ///< Of its keys, a bit for each KeyForm.
    int firstMember;      ///< In Scanner::members.
    std::size_t keysSize; ///< Of Scanner::keys, as it opened.
};

struct Span
{
    int begin;
    int end;
};

char* appendUtf8(char* out, char32_t c)
{
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xc0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xe0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        *out++ = static_cast<char>(0x80 | (c & 0x3f));
    } else {
        *out++ = static_cast<char>(0xf0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3f));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        *out++ = static_cast<char>(0x80 | (c & 0x3f));
    }
    return out;
}

// The code points of a key in UTF-8, a lone surrogate as U+FFFD, as Qt compares a plain key with an escaped one: a
// plain key's own bytes, or an escaped key's units written out a piece at a time.
class Utf8Pieces
{
public:
    explicit Utf8Pieces(std::string_view plain) : plain(plain) {}
    explicit Utf8Pieces(std::u16string_view units) : unit(units.data()), unitsEnd(units.data() + units.size()) {}

    /// The next piece; empty at the end.
    std::string_view next()
    {
        if (!plain.empty())
            return std::exchange(plain, {});
        char* out = buffer.data();
        for (char* const full = out + buffer.size() - longestUtf8; unit != unitsEnd && out <= full;) {
            char32_t c = *unit++;
            if (QChar::isHighSurrogate(c) && unit != unitsEnd && QChar::isLowSurrogate(*unit))
                c = QChar::surrogateToUcs4(static_cast<char16_t>(c), *unit++);
            else if (QChar::isSurrogate(c))
                c = QChar::ReplacementCharacter;
            out = appendUtf8(out, c);
        }
        return {buffer.data(), static_cast<std::size_t>(out - buffer.data())};
    }

private:
    std::string_view plain;
    const char16_t* unit = nullptr;
    const char16_t* unitsEnd = nullptr;
    std::array<char, pieceSize> buffer;
};

bool sameUtf8(Utf8Pieces a, Utf8Pieces b)
{
    std::string_view x;
    std::string_view y;
    for (;;) {
        if (x.empty())
            x = a.next();
        if (y.empty())
            y = b.next();
        if (x.empty() || y.empty())
            return x.empty() && y.empty();
        const std::size_t length = std::min(x.size(), y.size());
        if (x.substr(0, length) != y.substr(0, length))
            return false;
        x.remove_prefix(length);
        y.remove_prefix(length);
    }
}

bool sameUnits(std::u16string_view a, std::u16string_view b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
}

bool hasLoneSurrogate(std::u16string_view units)
{
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (!QChar::isSurrogate(units[i]))
            continue;
        if (!QChar::isHighSurrogate(units[i]) || i + 1 == units.size() || !QChar::isLowSurrogate(units[i + 1]))
            return true;
        ++i;
    }
    return false;
}

char16_t* appendAsUnits(char16_t* out, char32_t c)
{
    if (QChar::requiresSurrogates(c)) {
        *out++ = static_cast<char16_t>(QChar::highSurrogate(c));
        *out++ = static_cast<char16_t>(QChar::lowSurrogate(c));
    } else {
        *out++ = static_cast<char16_t>(c);
    }
    return out;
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

// The first byte from `p` at which a key stops being plain ASCII without a NUL, or ends.
const char* endOfPlainAscii(const char* p, const char* end)
{
    static constexpr auto ends = [] {
        std::array<bool, 256> ends{};
        for (int c = 0x80; c < 0x100; ++c)
            ends[c] = true;
        ends[0] = ends['"'] = ends['\\'] = true;
        return ends;
    }();
    return std::find_if(p, end, [](char c) { return ends[static_cast<unsigned char>(c)]; });
}

// UTF-16 units in one block, which grows in place where it can: a large one without a copy.
class UnitBuffer
{
public:
    UnitBuffer() = default;
    UnitBuffer(const UnitBuffer&) = delete;
    UnitBuffer& operator=(const UnitBuffer&) = delete;
    ~UnitBuffer() { std::free(units); }

    const char16_t* data() const { return units; }
    std::size_t size() const { return used; }
    void shrink(std::size_t size) { used = size; }

    /// Appends units, or ASCII bytes, a unit each.
    template <class Unit>
    void append(const Unit* from, std::size_t count)
    {
        if (capacity - used < count)
            grow(count);
        std::copy(from, from + count, units + used);
        used += count;
    }

private:
    static constexpr std::size_t leastGrowth = 64;

    void grow(std::size_t count)
    {
        const std::size_t wanted = std::max(used + count, 2 * capacity + leastGrowth);
        if (wanted > std::numeric_limits<std::size_t>::max() / sizeof(char16_t))
            throw std::bad_alloc();
        auto* const grown = static_cast<char16_t*>(std::realloc(units, wanted * sizeof(char16_t)));
        if (grown == nullptr)
            throw std::bad_alloc();
        units = grown;
        capacity = wanted;
    }

    char16_t* units = nullptr;
    std::size_t used = 0;
    std::size_t capacity = 0;
};

// SipHash-1-3, keyed once per process, so that a server cannot choose keys that collide; fed a piece at a time.
class Hash
{
public:
    Hash()
    {
        static const std::pair<std::uint64_t, std::uint64_t> seed = [] {
            QRandomGenerator* const random = QRandomGenerator::system();
            return std::pair{random->generate64(), random->generate64()};
        }();
        const auto [k0, k1] = seed;
        // The algorithm's own starting state.
        v0 = k0 ^ 0x736f6d6570736575;
        v1 = k1 ^ 0x646f72616e646f6d;
        v2 = k0 ^ 0x6c7967656e657261;
        v3 = k1 ^ 0x7465646279746573;
    }

    Hash& add(std::string_view bytes)
    {
        const char* p = bytes.data();
        std::size_t left = bytes.size();
        length += left;
        for (; pendingBytes != 0 && left != 0; --left) {
            pending |= static_cast<std::uint64_t>(static_cast<unsigned char>(*p++)) << (8 * pendingBytes);
            if (++pendingBytes == 8) {
                compress(pending);
                pending = 0;
                pendingBytes = 0;
            }
        }
        for (; left >= 8; p += 8, left -= 8)
            compress(qFromLittleEndian<std::uint64_t>(p));
        for (; left != 0; --left)
            pending |= static_cast<std::uint64_t>(static_cast<unsigned char>(*p++)) << (8 * pendingBytes++);
        return *this;
    }

    Hash& add(std::u16string_view units)
    {
        return add({reinterpret_cast<const char*>(units.data()), units.size() * sizeof(char16_t)});
    }

    std::uint64_t value()
    {
        compress(pending | static_cast<std::uint64_t>(length) << 56);
        v2 ^= 0xff;
        for (int i = 0; i < finalizationRounds; ++i)
            round();
        return v0 ^ v1 ^ v2 ^ v3;
    }

private:
    static constexpr int compressionRounds = 1;
    static constexpr int finalizationRounds = 3;

    static std::uint64_t rotate(std::uint64_t x, int bits) { return x << bits | x >> (64 - bits); }

    void round()
    {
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
    }

    void compress(std::uint64_t word)
    {
        v3 ^= word;
        for (int i = 0; i < compressionRounds; ++i)
            round();
        v0 ^= word;
    }

    std::uint64_t v0;
    std::uint64_t v1;
    std::uint64_t v2;
    std::uint64_t v3;
    std::uint64_t pending = 0; ///< The bytes of a word not yet full, the first lowest.
    int pendingBytes = 0;
    std::size_t length = 0;
};

// The probes of this thread's key tables so far.
thread_local std::uint64_t probesSoFar = 0;

// The members of one object by a hash of each, with open addressing.
class KeyTable
{
public:
    ~KeyTable() { probesSoFar += probes; }

    void reset(int count)
    {
        std::size_t size = 16;
        while (size < 2 * static_cast<std::size_t>(count)) // At most half full.
            size *= 2;
        entries.assign(size, Slot{});
    }

    /// The first member added whose hash is `hash` and which `isSame` takes as the same; else `member`, which is added.
    template <class IsSame>
    int add(int member, std::uint64_t hash, IsSame isSame)
    {
        for (std::size_t i = hash & (entries.size() - 1);; i = (i + 1) & (entries.size() - 1)) {
            ++probes;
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
    std::uint64_t probes = 0;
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

    std::string_view plainKeyOf(const Member& member) const { return {text + member.key, member.keyLength}; }
    std::u16string_view unitsOf(const Member& member) const { return {keys.data() + member.key, member.keyLength}; }

    Utf8Pieces codePointsOf(const Member& member) const
    {
        return member.isPlain() ? Utf8Pieces(plainKeyOf(member)) : Utf8Pieces(unitsOf(member));
    }

    std::uint64_t hashOfCodePoints(const Member& member) const;
    bool sameCodePoints(const Member& a, const Member& b) const;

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
    UnitBuffer keys;                     ///< The escaped keys of the open objects.
    KeyTable table;
    std::vector<int> component;
    std::vector<int> firstOfCodePoints;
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
            open.push_back({isObject, 0, members.size(), keys.size()});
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
        p = endOfPlainAscii(p, end);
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
        member.key = static_cast<std::size_t>(start - text);
        member.keyLength = static_cast<std::size_t>(p - start);
        member.tag = tagOf(std::string_view(start, static_cast<std::size_t>(p - start)));
        if (nul != nullptr) {
            member.form = KeyForm::PlainWithNul;
            member.exactLength = static_cast<int>(nul + 1 - start);
        }
    } else if (!readEscapedKey(start, member)) {
        return false;
    }
    ++p;
    skipSpace();
    if (p == end || *p != ':')
        return false;
    ++p;
    open.back().forms |= formBit(member.form);
    return true;
}

// At the first backslash of a key: reads the whole key as Qt does, into UTF-16 units, up to its closing quote.
bool Scanner::readEscapedKey(const char* start, Member& member)
{
    member.key = keys.size();
    // Most units are written first here, and then to the keys a piece at a time.
    std::array<char16_t, pieceSize> piece;
    char16_t* out = piece.data();
    const auto flush = [&] {
        keys.append(piece.data(), static_cast<std::size_t>(out - piece.data()));
        out = piece.data();
    };
    bool hasLone = false;
    bool mayHaveLone = false; ///< An escape gave a surrogate, which may or may not pair with the next unit.
    for (p = start; p < end && *p != '"';) {
        if (piece.data() + piece.size() - out < longestUtf16)
            flush();
        if (*p != '\\') {
            const char* const ascii = endOfPlainAscii(p, end);
            if (ascii - p > piece.data() + piece.size() - out) {
                flush();
                keys.append(p, static_cast<std::size_t>(ascii - p));
                p = ascii;
            } else if (ascii != p) {
                out = std::copy(p, ascii, out);
                p = ascii;
            } else if (char32_t c = 0; readUtf8(p, end, c)) {
                out = appendAsUnits(out, c);
            } else {
                return false;
            }
            continue;
        }
        if (++p == end)
            return false;
        const char escaped = *p++;
        if (escaped == 'u') {
            if (!readHexUnit(*out))
                return false;
            mayHaveLone = mayHaveLone || QChar::isSurrogate(*out);
            ++out; // A unit of its own, even where it pairs.
            continue;
        }
        switch (escaped) {
        case 'b':
            *out++ = u'\b';
            break;
        case 'f':
            *out++ = u'\f';
            break;
        case 'n':
            *out++ = u'\n';
            break;
        case 'r':
            *out++ = u'\r';
            break;
        case 't':
            *out++ = u'\t';
            break;
        default: {
            // Qt takes any other escaped character as itself: a byte from 0x80 as a negative number, which it writes
            // as two units, the second a low surrogate that follows no high one.
            const auto c = static_cast<char32_t>(static_cast<int>(escaped));
            hasLone = hasLone || QChar::requiresSurrogates(c);
            out = appendAsUnits(out, c);
        }
        }
    }
    if (p == end)
        return false;
    flush();
    member.keyLength = keys.size() - member.key;
    const std::u16string_view units = unitsOf(member);
    member.form = hasLone || (mayHaveLone && hasLoneSurrogate(units)) ? KeyForm::EscapedLone : KeyForm::Escaped;
    member.tag = tagOf(units);
    return true;
}

bool Scanner::readHexUnit(char16_t& unit)
{
    static constexpr unsigned notDigit = 0x10;
    static constexpr auto digits = [] {
        std::array<std::uint8_t, 256> digits{};
        for (std::uint8_t& digit : digits)
            digit = notDigit;
        for (std::uint8_t i = 0; i < 10; ++i)
            digits['0' + i] = i;
        for (std::uint8_t i = 0; i < 6; ++i)
            digits['a' + i] = digits['A' + i] = static_cast<std::uint8_t>(10 + i);
        return digits;
    }();
    if (end - p < 4)
        return false;
    const auto digit = [this](int i) -> unsigned { return digits[static_cast<unsigned char>(p[i])]; };
    const unsigned d0 = digit(0);
    const unsigned d1 = digit(1);
    const unsigned d2 = digit(2);
    const unsigned d3 = digit(3);
    if (((d0 | d1 | d2 | d3) & notDigit) != 0)
        return false;
    unit = static_cast<char16_t>(d0 << 12 | d1 << 8 | d2 << 4 | d3);
    p += 4;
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
    // Pair by pair, only keys that are all plain without a NUL or all escaped without a lone surrogate, which compare
    // byte by byte or unit by unit. Other keys go through the table, which writes each escaped one out once.
    const bool ofOneSimpleForm =
        container.forms == formBit(KeyForm::Plain) || container.forms == formBit(KeyForm::Escaped);
    if (count > pairwiseLimit || (count > 1 && !ofOneSimpleForm))
        noteRepeatsByTable(own, count);
    else
        noteRepeatsByPairs(own, count);
    members.resize(container.firstMember);
    keys.shrink(container.keysSize);
}

std::uint64_t Scanner::hashOfCodePoints(const Member& member) const
{
    Hash hash;
    Utf8Pieces pieces = codePointsOf(member);
    for (std::string_view piece = pieces.next(); !piece.empty(); piece = pieces.next())
        hash.add(piece);
    return hash.value();
}

bool Scanner::sameCodePoints(const Member& a, const Member& b) const
{
    if (a.isPlain() && b.isPlain())
        return plainKeyOf(a) == plainKeyOf(b);
    if (!a.isPlain() && !b.isPlain()) {
        if (sameUnits(unitsOf(a), unitsOf(b)))
            return true;
        if (a.form == KeyForm::Escaped && b.form == KeyForm::Escaped) // Other units without a lone surrogate.
            return false;
    }
    return sameUtf8(codePointsOf(a), codePointsOf(b));
}

// Keys that are all plain without a NUL, or all escaped without a lone surrogate: the same byte by byte or unit by
// unit.
void Scanner::noteRepeatsByPairs(const Member* own, int count)
{
    std::array<std::uint64_t, 4> laterTags{}; // Those of the members after the one at hand: most need no comparison.
    for (int i = count - 1; i >= 0; --i) {
        const std::uint8_t tag = own[i].tag;
        std::uint64_t& tags = laterTags[tag / 64];
        const std::uint64_t bit = std::uint64_t{1} << tag % 64;
        if ((tags & bit) != 0) {
            for (int j = i + 1; j < count; ++j) {
                if (own[j].tag == tag && (own[i].isPlain() ? plainKeyOf(own[i]) == plainKeyOf(own[j])
                                                           : sameUnits(unitsOf(own[i]), unitsOf(own[j])))) {
                    repeated.push_back({own[i].begin, own[i].end});
                    break;
                }
            }
        }
        tags |= bit;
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

    const auto has = [own, count](KeyForm form) {
        return std::any_of(own, own + count, [form](const Member& member) { return member.form == form; });
    };
    const auto hashOfUnits = [&](int i) { return Hash().add(unitsOf(own[i])).value(); };
    const auto sameUnitsAs = [&](int i) {
        return [&, i](int other) { return sameUnits(unitsOf(own[other]), unitsOf(own[i])); };
    };

    // Of the members with the same code points, `firstOfCodePoints` names the first, and `hasPlain` tells whether a
    // plain key is among them. Only a plain key links escaped keys by their code points: without one, their units
    // decide.
    const bool byCodePoints = has(KeyForm::Plain) || has(KeyForm::PlainWithNul);
    firstOfCodePoints.resize(count);
    hasPlain.assign(count, false);
    table.reset(count);
    // The hashes of a batch first, and then their lookups, which mostly miss the cache and so wait for memory together.
    std::array<std::uint64_t, hashBatch> hashes;
    for (int batch = 0; batch < count; batch += hashBatch) {
        const int batchEnd = std::min(count, batch + hashBatch);
        for (int i = batch; i < batchEnd; ++i)
            hashes[i - batch] = byCodePoints ? hashOfCodePoints(own[i]) : hashOfUnits(i);
        for (int i = batch; i < batchEnd; ++i) {
            if (!byCodePoints) {
                firstOfCodePoints[i] = table.add(i, hashes[i - batch], sameUnitsAs(i));
                continue;
            }
            const auto isSame = [&](int other) { return sameCodePoints(own[other], own[i]); };
            firstOfCodePoints[i] = table.add(i, hashes[i - batch], isSame);
            if (own[i].isPlain())
                hasPlain[firstOfCodePoints[i]] = true;
        }
    }

    // Of escaped keys with no plain one among them, only those with the very same units. They have the same code
    // points unless a surrogate is lone.
    const bool hasLone = byCodePoints && has(KeyForm::EscapedLone);
    if (hasLone)
        table.reset(count);
    for (int i = 0; i < count; ++i)
        join(i, hasPlain[firstOfCodePoints[i]] || !hasLone ? firstOfCodePoints[i]
                                                           : table.add(i, hashOfUnits(i), sameUnitsAs(i)));

    // Plain keys that are equal up to a NUL and in length.
    if (has(KeyForm::PlainWithNul)) {
        table.reset(count);
        for (int i = 0; i < count; ++i) {
            if (own[i].form != KeyForm::PlainWithNul)
                continue;
            const std::size_t length = own[i].keyLength;
            const std::string_view exact = plainKeyOf(own[i]).substr(0, own[i].exactLength);
            const std::uint64_t hash =
                Hash().add(exact).add({reinterpret_cast<const char*>(&length), sizeof length}).value();
            join(i, table.add(i, hash, [&](int other) {
                return own[other].form == KeyForm::PlainWithNul && own[other].keyLength == length &&
                       plainKeyOf(own[other]).substr(0, own[other].exactLength) == exact;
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

std::uint64_t keyTableProbes()
{
    return probesSoFar;
}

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
