#include "core/support/json_writer.h"

#include <QJsonValue>
#include <QLocale>

#include <cmath>
#include <string_view>

namespace quarn::nubeo {
namespace {

class Writer
{
public:
    explicit Writer(JsonLayout layout) : indented(layout == JsonLayout::Indented) {}

    QByteArray document(const QVariant& root)
    {
        value(root);
        newLine();
        return std::move(out);
    }

private:
    void value(const QVariant& json)
    {
        switch (json.userType()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            out += "null";
            break;
        case QMetaType::Bool:
            out += json.toBool() ? "true" : "false";
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
            out += std::isfinite(json.toDouble()) ? jsonNumberText(json) : "null";
            break;
        case QMetaType::QVariantList:
        case QMetaType::QStringList:
        case QMetaType::QJsonArray:
            container('[', json.toList(), ']', [this](auto element) { value(*element); });
            break;
        case QMetaType::QVariantMap:
        case QMetaType::QJsonObject:
            container('{', json.toMap(), '}', [this](auto member) {
                string(member.key());
                out += indented ? ": " : ":";
                value(*member);
            });
            break;
        case QMetaType::QJsonValue:
            value(json.toJsonValue().toVariant());
            break;
        default:
            string(json.toString());
        }
    }

    template <class Container, class WriteEntry>
    void container(char open, const Container& entries, char close, WriteEntry writeEntry)
    {
        out += open;
        ++depth;
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            if (entry != entries.begin())
                out += ',';
            newLine();
            writeEntry(entry);
        }
        --depth;
        newLine();
        out += close;
    }

    void string(const QString& content)
    {
        constexpr std::string_view special = "\"\\\b\f\n\r\t";
        constexpr std::string_view letters = "\"\\bfnrt";
        out += '"';
        const QByteArray utf8 = content.toUtf8();
        for (const char c : utf8) {
            if (c != '"' && c != '\\' && static_cast<uchar>(c) >= ' ')
                out += c;
            else if (const size_t at = special.find(c); at != std::string_view::npos)
                out.append('\\').append(letters[at]);
            else
                out.append("\\u00").append(QByteArray(1, c).toHex());
        }
        out += '"';
    }

    void newLine()
    {
        constexpr int indentWidth = 4;
        if (indented)
            out.append('\n').append(depth * indentWidth, ' ');
    }

    const bool indented;
    int depth = 0;
    QByteArray out;
};

} // namespace

QByteArray writeJson(const QVariant& document, JsonLayout layout)
{
    return Writer(layout).document(document);
}

QByteArray jsonNumberText(const QVariant& number)
{
    if (number.userType() != QMetaType::Double)
        return number.toByteArray();
    // Beyond 64 bits, Qt's writer gives the shorter of the plain and the exponent form, as in "1e+300".
    const double value = number.toDouble();
    const bool plainDigits = value == std::trunc(value) && std::abs(value) < beyond64Bits;
    return QByteArray::number(value, plainDigits ? 'f' : 'g', QLocale::FloatingPointShortest);
}

} // namespace quarn::nubeo
