// How argument values get into a request. Patterns take whatever text() takes. Only a field that is by design a whole
// URL, path or query may reach the request in another way.
#pragma once

#include "core/support/http_request.h"
#include "core/support/json_writer.h"
#include "core/support/text.h"

namespace quarn::nubeo {

// Both encode what would end the value at its place, and a stray "%". A valid %XX stays, so values that were encoded
// beforehand pass unchanged.
QString escapePathValue(const QString& value, std::string_view before);
QString escapeQueryValue(const QString& value, std::string_view before = {});

/// Values after a "?" in the pattern are escaped as query values.
template <class... Values>
QString fillPath(std::string_view pattern, const Values&... values)
{
    return fillPattern(pattern, {text(values)...}, escapePathValue);
}

/// Also for bodies of the form key=value&key=value.
template <class... Values>
QString fillQuery(std::string_view pattern, const Values&... values)
{
    return fillPattern(pattern, {text(values)...}, escapeQueryValue);
}

/// Appends to the request's query, after a "&" unless it is empty.
template <class... Values>
void addQuery(KNubeoapiHttpRequest& request, std::string_view pattern, const Values&... values)
{
    if (!request.part.query.isEmpty())
        request.part.query += '&';
    request.part.query += fillQuery(pattern, values...);
}

/// addQuery() with one value, unless that is empty.
void addQueryUnlessEmpty(KNubeoapiHttpRequest& request, std::string_view pattern, const std::string& value);

/// addQuery() with one number, unless that is 0.
void addQueryUnlessZero(KNubeoapiHttpRequest& request, std::string_view pattern, int64_t value);

/// addQuery() with the value under `key`, if there is one, be it empty.
void addQueryIfPresent(KNubeoapiHttpRequest& request, std::string_view pattern, const StringMap& options,
                       const std::string& key);

/// addQueryIfPresent() with the value percentEncode()d.
void addEncodedQueryIfPresent(KNubeoapiHttpRequest& request, std::string_view pattern, const StringMap& options,
                              const std::string& key);

/// The URL up to its path, for an "Origin" header.
QString originOf(const QString& url);

/// Sets the body and the content type "application/json".
void setJsonBody(KNubeoapiHttpRequest& request, const JsonObject& body, JsonLayout layout = JsonLayout::Indented);

/// For the services that expect their JSON under the content type "text".
void setJsonBodyAsText(KNubeoapiHttpRequest& request, const JsonObject& body, JsonLayout layout = JsonLayout::Indented);

/// Sets a string member, unless the value is empty.
void insertUnlessEmpty(JsonObject& body, const char* key, const std::string& value);

/// An integer of any type as a JSON number.
template <class Integer>
QVariant jsonNumber(Integer value)
{
    return std::conditional_t<std::is_unsigned_v<Integer>, quint64, qint64>{value};
}

// A decimal text as a JSON number; 0 when it is not one or does not fit.
QVariant unsignedId(const std::string& decimal);
QVariant signedId(const std::string& decimal);
QVariant int32Id(const std::string& decimal);

/// Read as unsigned, then stored in signed 64 bits.
QVariant wrappedId(const std::string& decimal);

/// The array of `convert(item)` for each item.
template <class Items, class Convert>
JsonArray jsonArray(const Items& items, Convert convert)
{
    JsonArray array;
    for (const auto& item : items)
        array.append(QVariant(convert(item)));
    return array;
}

JsonArray jsonArray(const std::vector<std::string>& strings);

} // namespace quarn::nubeo
