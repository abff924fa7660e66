#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/others_company_notices_types.h>

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace quarn::nubeo {

using namespace nubeoapi::others;

namespace {

/// "2024-01-02T03:04:05+08:00", also with a blank for the "T", as unsigned 32-bit seconds since 1970. Without a zone it
/// is local time. Any other text gives 0.
qint64 dateTimeToSeconds(const QString& dateTime)
{
    static const QRegularExpression form(R"(^(\d{4}-\d\d-\d\d)[T ](\d\d:\d\d:\d\d)(?: ?(Z|[+-][\d:]+))?$)");
    const QRegularExpressionMatch match = form.match(dateTime);
    const QDateTime time =
        QDateTime::fromString(match.captured(1) + 'T' + match.captured(2) + match.captured(3), Qt::ISODate);
    return time.isValid() ? std::clamp<qint64>(time.toSecsSinceEpoch(), 0, std::numeric_limits<quint32>::max()) : 0;
}

/// The service gives a time either in seconds or as a date and time.
void readTime(const QJsonValue& policy, const char* key, int64_t& out)
{
    readJsonInt64(policy, key, out);
    if (out <= 0)
        out = dateTimeToSeconds(policy[key].toString());
}

void parsePolicy(const QJsonValue& json, PolicyInfo& out)
{
    readJsonStdString(json, "id", out.id);
    readJsonStdString(json, "name", out.name);
    readJsonStdString(json, "position", out.position);
    readJsonStdString(json, "button_copy", out.buttonCopy);
    readJsonStdString(json, "guide_page_url", out.guidePageUrl);
    readJsonStdString(json, "button_icon", out.guidePageImageUrl);
    readJsonStdString(json, "guide_page_button_copy", out.guidePageButtonCopy);
    readJsonStdString(json, "guide_page_guide_copy_under_button", out.guidePageGuideCopyUnderButton);
    readJsonBool(json, "red_dot", out.redPoint);
    readTime(json, "time_begin", out.startTime);
    readTime(json, "time_end", out.endTime);
    out.title = out.buttonCopy;

    readJsonStdString(json, "button_url", out.url);
    if (out.url.empty())
        out.url = out.guidePageUrl;
    if (out.url.empty())
        readJsonStdString(json, "url", out.url);
}

} // namespace

class KGetCompanyIntroPolicy final : public JsonOperation<GetCompanyIntroPolicyArg, GetCompanyIntroPolicyResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getCompanyIntroPolicy";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = "/sysadmin/api/v1/me/operations/strategies";
        for (const std::string& position : arg.positions)
            addQueryUnlessEmpty(request, "positions=%1", position);
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsg);
        readJsonList(reply, "data", result.policyInfoList, parsePolicy);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetCompanyIntroPolicy)

class KGetCompanyNotifyCounts final : public JsonOperation<GetCompanyNotifyCountsArg, GetCompanyNotifyCountsResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getCompanyNotifyCounts";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainByKey("plussvr");
        request.part.path = fillPath("/api/%1/user/getapplylisttotal", arg.companyId);
        request.part.query = "status=apply";
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonStdString(reply, "result", result.resultMsg);
        readJsonInt32(reply, "total", result.total);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetCompanyNotifyCounts)

} // namespace quarn::nubeo
