#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quarn::nubeo {

/// Every map field of a record, `extraParam` above all.
using StringMap = std::map<std::string, std::string>;

// text(): a value as it is written into a URL, a header or a log line.

inline QString text(const QString& value)
{
    return value;
}

inline QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

inline QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

/// The items joined with ",".
QString text(const std::vector<std::string>& items);

/// A number in decimal; a bool as "true" or "false".
template <class Integer, std::enable_if_t<std::is_integral_v<Integer> || std::is_enum_v<Integer>, int> = 0>
QString text(Integer value)
{
    if constexpr (std::is_same_v<Integer, bool>)
        return value ? QStringLiteral("true") : QStringLiteral("false");
    else if constexpr (std::is_enum_v<Integer>)
        return QString::number(static_cast<int>(value));
    else
        return QString::number(value);
}

inline QString textOr(const std::string& utf8, const char* whenEmpty)
{
    return utf8.empty() ? text(whenEmpty) : text(utf8);
}

inline QString textBeforeNul(const std::string& utf8)
{
    return QString::fromUtf8(utf8.c_str());
}

inline std::string bytesBeforeNul(const QByteArray& bytes)
{
    return {bytes.constData(), qstrnlen(bytes.constData(), bytes.size())};
}

/// Turns a value into the form that it takes at its place; `before` is the pattern up to that place.
using ValueEscaper = QString (*)(const QString& value, std::string_view before);

/// Replaces %1, %2, ... of an ASCII pattern in one pass, so a value that looks like a placeholder stays as it is.
QString fillPattern(std::string_view pattern, std::initializer_list<QString> values, ValueEscaper escape = nullptr);

template <class... Values>
QString fillText(std::string_view pattern, const Values&... values)
{
    return fillPattern(pattern, {text(values)...});
}

/// Encodes every byte but the unreserved characters of RFC 3986.
std::string percentEncode(const std::string& in);

/// The 32 lower-case hexadecimal digits of a new random UUID.
QString randomHexId();

/// The value under `key`; empty when there is none.
const std::string& stdMapValue(const StringMap& map, const std::string& key);

/// The value under `key` as a decimal number; `byDefault` when it is missing or not one.
int stdMapInt(const StringMap& map, const std::string& key, int byDefault);

} // namespace quarn::nubeo
