#include "core/support/text.h"

#include <QStringList>
#include <QUuid>

#include <charconv>

namespace quarn::nubeo {

QString text(const std::vector<std::string>& items)
{
    QStringList texts;
    for (const std::string& item : items)
        texts.append(text(item));
    return texts.join(',');
}

QString fillPattern(std::string_view pattern, std::initializer_list<QString> values, ValueEscaper escape)
{
    QString filled;
    const auto appendLiteral = [&](std::string_view literal) {
        filled += QLatin1String(literal.data(), static_cast<int>(literal.size()));
    };

    size_t done = 0;
    for (size_t mark = pattern.find('%'); mark != std::string_view::npos; mark = pattern.find('%', mark + 1)) {
        size_t number = 0;
        const char* end = std::from_chars(pattern.data() + mark + 1, pattern.data() + pattern.size(), number).ptr;
        if (number < 1 || number > values.size())
            continue;
        const QString& value = values.begin()[number - 1];
        appendLiteral(pattern.substr(done, mark - done));
        filled += escape ? escape(value, pattern.substr(0, mark)) : value;
        done = end - pattern.data();
    }
    appendLiteral(pattern.substr(done));
    return filled;
}

std::string percentEncode(const std::string& in)
{
    return QByteArray::fromStdString(in).toPercentEncoding().toStdString();
}

QString randomHexId()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

const std::string& stdMapValue(const StringMap& map, const std::string& key)
{
    static const std::string none;
    const auto entry = map.find(key);
    return entry == map.end() ? none : entry->second;
}

int stdMapInt(const StringMap& map, const std::string& key, int byDefault)
{
    bool ok = false;
    const int number = text(stdMapValue(map, key)).toInt(&ok);
    return ok ? number : byDefault;
}

} // namespace quarn::nubeo
