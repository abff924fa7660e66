#include "ops/common/creation_event.h"

#include "core/support/settings.h"
#include "host/services.h"
#include "ops/common/request_builders.h"

#include <QLocale>
#include <QUuid>

namespace quarn::nubeo {
namespace {

constexpr auto eventTemplate = R"({
    "_p": 10, "_st": "js", "_sv": "3.0.20", "_app": "0a1b2c3d4e5f6a7b", "_gid": "", "_did": "", "_rid": "",
    "_av": "docsweb", "_ch": "", "_dbg": false,
    "_add": {"_brand": "", "_os": "", "_model": "", "_screen": "", "_os_ver": "", "_carrier": "", "_network": "",
             "_language": "", "_gps": ""},
    "_nestchannel": "", "_nestproject": "appreciation", "_platform": "quarn", "_sub_web_version": "",
    "_channels": "quarndrive", "_device": "windows"
})";

constexpr auto propertiesTemplate = R"({
    "page_name": "", "moban_type": "fp", "moban_id": 0, "moban_title": "", "_session_id": "", "_abtest_name": "",
    "_abtest_group_id": ""
})";

QString componentOf(const std::string& fileType)
{
    static const StringMap components{{"flexpaper", "otl"}, {"gridlet", "gridlet"}, {"dbsheet", "dbt"}};
    return text(stdMapValue(components, fileType));
}

const QString& telemetryAesKey()
{
    static const QString key = [] {
        constexpr int length = 16;
        QString generated;
        HostAesEncrypt::generateAesKey(generated, length);
        return generated;
    }();
    return key;
}

} // namespace

void addEncryptedCreationEvent(JsonObject& body, const CreationEvent& creation)
{
    const QString component = componentOf(creation.fileType);
    if (component.isEmpty())
        return;

    const QString time = currentLocalTimeText();
    JsonObject properties = hostStringToJson(propertiesTemplate).toVariantMap();
    properties["_event_id"] = QUuid::createUuid().toString(QUuid::WithoutBraces);
    properties["_time"] = time;

    JsonObject event = hostStringToJson(eventTemplate).toVariantMap();
    event["_events"] = JsonArray{JsonObject{{"type", "general"}, {"moban_download", properties}}};
    event["_aid"] = unsignedId(creation.userId);
    event["_corp_id"] = text(creation.companyId);
    event["_ut"] = time;
    event["_entrance"] = text(creation.entrance);
    event["_component"] = component;

    const QByteArray constant = KNubeoApiSetting().value("telemetryConstant").toString().toUtf8();
    QString encrypted;
    if (HostAesEncrypt::aesEncrypt(constant, telemetryAesKey().toUtf8(), writeJson(event, JsonLayout::Compact),
                                   encrypted))
        body["dw_str"] = encrypted.remove('\n').remove('\r');
}

QString currentLocalTimeText(const QDateTime& now)
{
    const int minutes = std::abs(now.offsetFromUtc()) / 60;
    return QLocale::c().toString(now, "yyyy-MM-dd HH:mm:ss.zzz") +
           QString::asprintf(" %c%02d%02d", now.offsetFromUtc() < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

} // namespace quarn::nubeo
