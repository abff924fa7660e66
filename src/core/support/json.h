// Reading the service's JSON. Nothing here fails: a member that is missing or of another type reads as empty, false or
// 0, and `byDefault` applies only when `enclosing` is not an object.
#pragma once

#include "core/support/text.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariantMap>

#include <cstdint>
#include <set>

namespace quarn::nubeo {

/// False, with `out` unchanged, unless `body` is a JSON object.
bool parseJsonObject(QJsonObject& out, const QByteArray& body);

/// A string itself, a bool or a number as text, an object as compact JSON; `byDefault` for anything else.
QString jsonValueText(const QJsonValue& value, const QString& byDefault = {});
void readJsonValueText(const QJsonValue& value, std::string& out, const QString& byDefault = {});

/// For the few replies in which only a string counts as text.
std::string stringOrEmpty(const QJsonValue& value);
void readStringOrEmpty(const QJsonValue& value, std::string& out);

void readJsonString(const QJsonValue& enclosing, const char* key, QString& out, const QString& byDefault = {});
std::string jsonStdString(const QJsonValue& enclosing, const char* key, const QString& byDefault = {});
void readJsonStdString(const QJsonValue& enclosing, const char* key, std::string& out, const QString& byDefault = {});

/// True only for the JSON value true.
bool jsonBool(const QJsonValue& enclosing, const char* key, bool byDefault = false);
void readJsonBool(const QJsonValue& enclosing, const char* key, bool& out, bool byDefault = false);

/// A number, truncated, or a decimal string. Negative values read as 0; the signed forms keep the low bits.
quint64 jsonUInt64(const QJsonValue& enclosing, const char* key, quint64 byDefault = 0);
void readJsonInt32(const QJsonValue& enclosing, const char* key, int32_t& out, qint64 byDefault = 0);
void readJsonInt64(const QJsonValue& enclosing, const char* key, int64_t& out, qint64 byDefault = 0);

/// The string elements of an array.
std::set<std::string> jsonStringSet(const QJsonValue& enclosing, const char* key);
void readJsonStringSet(const QJsonValue& enclosing, const char* key, std::set<std::string>& out);

/// Appends one item to `out` for each element of the array, filled by `read(element, item)`.
template <class Item, class Read>
void readJsonList(const QJsonValue& enclosing, const char* key, std::vector<Item>& out, Read read)
{
    const QJsonArray elements = enclosing[QLatin1String(key)].toArray();
    for (const QJsonValue& element : elements)
        read(element, out.emplace_back());
}

/// As readJsonList(), but elements that are not objects are passed over.
template <class Item, class Read>
void readJsonObjectList(const QJsonValue& enclosing, const char* key, std::vector<Item>& out, Read read)
{
    const QJsonArray elements = enclosing[QLatin1String(key)].toArray();
    for (const QJsonValue& element : elements) {
        if (element.isObject())
            read(element.toObject(), out.emplace_back());
    }
}

/// Appends the jsonValueText() of each element of the array.
void readJsonTextList(const QJsonValue& enclosing, const char* key, std::vector<std::string>& out);

/// Reads "result" and, unless that is empty or "ok", "msg" or else "e". A body that is no object changes nothing.
void parseResultAndMsg(const QByteArray& body, QString& result, QString& msg);

/// Inserts every pair of `in` as texts.
void stdMapToVariantMap(QVariantMap& out, const StringMap& in);

} // namespace quarn::nubeo
