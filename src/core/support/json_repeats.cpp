#include "core/support/json_repeats.h"

#include <QChar>
#include <QVarLengthArray>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <forward_list>
#include <string>
#include <string_view>
#include <vector>

namespace quarn::nubeo {
namespace {

// Up to this many members, an object's keys are compared pair by pair; beyond, they are sorted.
constexpr int pairwiseLimit = 32;

constexpr std::string_view byteOrderMark = "\xef\xbb\xbf";

struct Member
{
    std::string_view key; ///< With its escapes undone.
    int begin = 0;        ///< Its key's opening quote.
    int end = 0;          ///< Just after the comma that follows it; 0 while none has.
    std::uint8_t tag = 0; ///< Equal for equal keys, and seldom for others.
};

std::uint8_t tagOf(std::string_view key)
{
    return static_cast<std::uint8_t>(key.size() * 7 + (key.empty() ? 0 : key.front() + key.back() * 3));
}

struct Container
{
    bool isObject;
    int firstMember; ///< In Scanner::members.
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
    bool readHexUnit(char16_t& unit);
    bool skipScalar();

    bool skipLiteral(std::string_view literal)
    {
        if (end - p <= static_cast<std::ptrdiff_t>(literal.size()) || std::string_view(p, literal.size()) != literal)
            return false;
        p += literal.size();
        return true;
    }

    void close();

    const char* const text;
    const char* p;
    const char* const end;
    // Most texts fit in place.
    QVarLengthArray<Container, 32> open;
    QVarLengthArray<Member, 64> members; ///< Those of the open objects, outermost first.
    std::forward_list<std::string> unescapedKeys;
    std::vector<int> order;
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
            const bool isObject = *p++ == '{';
            open.push_back({isObject, members.size()});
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

// At a key's opening quote: reads the key and its colon, and adds the member.
bool Scanner::readKey()
{
    if (p == end || *p != '"')
        return false;
    Member member;
    member.begin = offset();
    const char* const start = ++p;
    while (p < end && *p != '"' && *p != '\\')
        ++p;
    if (p == end)
        return false;
    if (*p == '"') {
        member.key = std::string_view(start, p - start);
    } else {
        std::string& key = unescapedKeys.emplace_front(start, p - start);
        while (p < end && *p != '"') {
            if (*p != '\\') {
                key += *p++;
                continue;
            }
            if (++p == end)
                return false;
            switch (const char escaped = *p++) {
            case 'b':
                key += '\b';
                break;
            case 'f':
                key += '\f';
                break;
            case 'n':
                key += '\n';
                break;
            case 'r':
                key += '\r';
                break;
            case 't':
                key += '\t';
                break;
            case 'u': {
                char16_t unit = 0;
                if (!readHexUnit(unit))
                    return false;
                char32_t c = unit;
                if (QChar::isHighSurrogate(unit) && end - p >= 6 && p[0] == '\\' && p[1] == 'u') {
                    const char* const low = p;
                    p += 2;
                    char16_t second = 0;
                    if (readHexUnit(second) && QChar::isLowSurrogate(second))
                        c = QChar::surrogateToUcs4(unit, second);
                    else
                        p = low;
                }
                appendUtf8(key, c);
                break;
            }
            default: // Qt takes any other escaped character as itself.
                key += escaped;
            }
        }
        if (p == end)
            return false;
        member.key = key;
    }
    ++p;
    skipSpace();
    if (p == end || *p != ':')
        return false;
    ++p;
    member.tag = tagOf(member.key);
    members.push_back(member);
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

// Ends the innermost container. Of an object's members with one key, all but the last are noted.
void Scanner::close()
{
    const int first = open.back().firstMember;
    const bool isObject = open.back().isObject;
    open.pop_back();
    if (!isObject)
        return;
    const int count = members.size() - first;
    const Member* const own = members.data() + first;
    if (count <= pairwiseLimit) {
        for (int i = 0; i + 1 < count; ++i) {
            for (int j = i + 1; j < count; ++j) {
                if (own[i].tag == own[j].tag && own[i].key == own[j].key) {
                    repeated.push_back({own[i].begin, own[i].end});
                    break;
                }
            }
        }
    } else {
        order.resize(count);
        for (int i = 0; i < count; ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(),
                  [own](int a, int b) { return own[a].key < own[b].key || (own[a].key == own[b].key && a < b); });
        for (int i = 0; i + 1 < count; ++i) {
            const Member& member = own[order[i]];
            if (member.key == own[order[i + 1]].key)
                repeated.push_back({member.begin, member.end});
        }
    }
    members.resize(first);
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
