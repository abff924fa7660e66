#include "core/support/json.h"

#include "core/support/json_repeats.h"
#include "core/support/json_writer.h"

#include <QJsonDocument>

#include <limits>

namespace quarn::nubeo {
namespace {

QString memberText(const QJsonValue& enclosing, const char* key, const QString& byDefault)
{
    return enclosing.isObject() ? jsonValueText(enclosing[QLatin1String(key)]) : byDefault;
}

quint64 unsignedNumber(const QJsonValue& number)
{
    const double value = number.toDouble();
    if (!(value > 0))
        return 0;
    if (const QVariant exact = number.toVariant(); exact.userType() == QMetaType::LongLong)
        return exact.toULongLong();
    return value < beyond64Bits ? static_cast<quint64>(value) : std::numeric_limits<quint64>::max();
}

} // namespace

bool parseJsonObject(QJsonObject& out, const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(withoutRepeatedKeys(body));
    if (document.isObject())
        out = document.object();
    return document.isObject();
}

QString jsonValueText(const QJsonValue& value, const QString& byDefault)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return text(value.toBool());
    case QJsonValue::Double:
        return QString::fromLatin1(jsonNumberText(value.toVariant()));
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Object:
        return QString::fromUtf8(writeJson(value.toVariant(), JsonLayout::Compact));
    default:
        return byDefault;
    }
}

void readJsonValueText(const QJsonValue& value, std::string& out, const QString& byDefault)
{
    out = jsonValueText(value, byDefault).toStdString();
}

std::string stringOrEmpty(const QJsonValue& value)
{
    return value.toString().toStdString();
}

void readStringOrEmpty(const QJsonValue& value, std::string& out)
{
    out = stringOrEmpty(value);
}

void readJsonString(const QJsonValue& enclosing, const char* key, QString& out, const QString& byDefault)
{
    out = memberText(enclosing, key, byDefault);
}

std::string jsonStdString(const QJsonValue& enclosing, const char* key, const QString& byDefault)
{
    return memberText(enclosing, key, byDefault).toStdString();
}

void readJsonStdString(const QJsonValue& enclosing, const char* key, std::string& out, const QString& byDefault)
{
    out = jsonStdString(enclosing, key, byDefault);
}

bool jsonBool(const QJsonValue& enclosing, const char* key, bool byDefault)
{
    return enclosing.isObject() ? enclosing[QLatin1String(key)].toBool() : byDefault;
}

void readJsonBool(const QJsonValue& enclosing, const char* key, bool& out, bool byDefault)
{
    out = jsonBool(enclosing, key, byDefault);
}

quint64 jsonUInt64(const QJsonValue& enclosing, const char* key, quint64 byDefault)
{
    if (!enclosing.isObject())
        return byDefault;
    const QJsonValue member = enclosing[QLatin1String(key)];
    return member.isString() ? member.toString().toULongLong() : unsignedNumber(member);
}

void readJsonInt32(const QJsonValue& enclosing, const char* key, int32_t& out, qint64 byDefault)
{
    out = static_cast<int32_t>(jsonUInt64(enclosing, key, byDefault));
}

void readJsonInt64(const QJsonValue& enclosing, const char* key, int64_t& out, qint64 byDefault)
{
    out = static_cast<int64_t>(jsonUInt64(enclosing, key, byDefault));
}

std::set<std::string> jsonStringSet(const QJsonValue& enclosing, const char* key)
{
    std::set<std::string> strings;
    const QJsonArray elements = enclosing[QLatin1String(key)].toArray();
    for (const QJsonValue& element : elements) {
        if (element.isString())
            strings.insert(element.toString().toStdString());
    }
    return strings;
}

void readJsonStringSet(const QJsonValue& enclosing, const char* key, std::set<std::string>& out)
{
    out = jsonStringSet(enclosing, key);
}

void readJsonTextList(const QJsonValue& enclosing, const char* key, std::vector<std::string>& out)
{
    readJsonList(enclosing, key, out,
                 [](const QJsonValue& element, std::string& item) { readJsonValueText(element, item); });
}

void parseResultAndMsg(const QByteArray& body, QString& result, QString& msg)
{
    QJsonObject reply;
    if (!parseJsonObject(reply, body))
        return;
    readJsonString(reply, "result", result);
    if (result.isEmpty() || result.toLower() == "ok")
        return;
    readJsonString(reply, "msg", msg);
    if (msg.isEmpty())
        readJsonString(reply, "e", msg);
}

void stdMapToVariantMap(QVariantMap& out, const StringMap& in)
{
    for (const auto& [key, value] : in)
        out.insert(text(key), text(value));
}

} // namespace quarn::nubeo
