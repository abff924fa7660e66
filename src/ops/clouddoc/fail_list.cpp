#include "ops/clouddoc/fail_list.h"

namespace quarn::nubeo {
namespace {

void readEntry(const QJsonValue& entry, nubeoapi::ResultMsgResult& out)
{
    readJsonStdString(entry, "result", out.resultMsg);
    readJsonStdString(entry, "msg", out.errMsg);
}

} // namespace

void parseFailListJson(const QJsonObject& reply, StringMap& failList)
{
    const QJsonArray entries = reply["faillist"].toArray();
    for (const QJsonValue& entry : entries) {
        std::string fileId = jsonStdString(entry, "fileid");
        std::string message = jsonStdString(entry, "msg");
        if (!fileId.empty() && !message.empty())
            failList.emplace(std::move(fileId), std::move(message));
    }
}

void parseFailListEntryJson(const QJsonObject& reply, nubeoapi::ResultMsgResult& out, const QString& fileId)
{
    const QJsonArray entries = reply["faillist"].toArray();
    for (const QJsonValue& entry : entries) {
        if (jsonValueText(entry["fileid"]).compare(fileId, Qt::CaseInsensitive) == 0) {
            readEntry(entry, out);
            return;
        }
    }
}

void parseLastFailListEntryJson(const QJsonObject& reply, nubeoapi::ResultMsgResult& out)
{
    if (const QJsonArray entries = reply["faillist"].toArray(); !entries.isEmpty())
        readEntry(entries.last(), out);
}

} // namespace quarn::nubeo
