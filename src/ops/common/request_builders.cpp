#include "ops/common/request_builders.h"

namespace quarn::nubeo {
namespace {

bool isHexDigit(QChar c)
{
    return c.unicode() < 128 && std::isxdigit(c.unicode());
}

QString escape(const QString& value, QLatin1String delimiters)
{
    QString escaped;
    escaped.reserve(value.size());
    for (int at = 0; at < value.size(); ++at) {
        const QChar c = value[at];
        const bool isStray =
            c == '%' && !(at + 2 < value.size() && isHexDigit(value[at + 1]) && isHexDigit(value[at + 2]));
        if (isStray || delimiters.contains(c))
            escaped += '%' + QString::number(c.unicode(), 16).toUpper();
        else
            escaped += c;
    }
    return escaped;
}

} // namespace

QString escapePathValue(const QString& value, std::string_view before)
{
    const bool isInQuery = before.find('?') != std::string_view::npos;
    return isInQuery ? escapeQueryValue(value) : escape(value, QLatin1String("/?#\\"));
}

QString escapeQueryValue(const QString& value, std::string_view /*before*/)
{
    return escape(value, QLatin1String("&#+"));
}

void addQueryUnlessEmpty(KNubeoapiHttpRequest& request, std::string_view pattern, const std::string& value)
{
    if (!value.empty())
        addQuery(request, pattern, value);
}

void addQueryUnlessZero(KNubeoapiHttpRequest& request, std::string_view pattern, int64_t value)
{
    if (value != 0)
        addQuery(request, pattern, value);
}

void addQueryIfPresent(KNubeoapiHttpRequest& request, std::string_view pattern, const StringMap& options,
                       const std::string& key)
{
    if (const auto option = options.find(key); option != options.end())
        addQuery(request, pattern, option->second);
}

void addEncodedQueryIfPresent(KNubeoapiHttpRequest& request, std::string_view pattern, const StringMap& options,
                              const std::string& key)
{
    if (const auto option = options.find(key); option != options.end())
        addQuery(request, pattern, percentEncode(option->second));
}

QString originOf(const QString& url)
{
    const QLatin1String separator("://");
    const int schemeEnd = url.indexOf(separator);
    const int pathStart = schemeEnd < 0 ? -1 : url.indexOf('/', schemeEnd + separator.size());
    return pathStart < 0 ? url : url.left(pathStart);
}

void setJsonBody(KNubeoapiHttpRequest& request, const JsonObject& body, JsonLayout layout)
{
    request.contentType = ContentType::Json;
    request.part.body = writeJson(body, layout);
}

void setJsonBodyAsText(KNubeoapiHttpRequest& request, const JsonObject& body, JsonLayout layout)
{
    request.contentType = ContentType::Text;
    request.part.body = writeJson(body, layout);
}

void insertUnlessEmpty(JsonObject& body, const char* key, const std::string& value)
{
    if (!value.empty())
        body[key] = text(value);
}

QVariant unsignedId(const std::string& decimal)
{
    return text(decimal).toULongLong();
}

QVariant signedId(const std::string& decimal)
{
    return text(decimal).toLongLong();
}

QVariant int32Id(const std::string& decimal)
{
    return text(decimal).toInt();
}

QVariant wrappedId(const std::string& decimal)
{
    return static_cast<qint64>(text(decimal).toULongLong());
}

JsonArray jsonArray(const std::vector<std::string>& strings)
{
    return jsonArray(strings, QString::fromStdString);
}

} // namespace quarn::nubeo
