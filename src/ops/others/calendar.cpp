#include "ops/common/operation.h"

#include <nubeoapi/records/others_calendar_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::others;

namespace {

constexpr auto timeRangeQuery = "startQueryTime=%1&endQueryTime=%2&isNeedLocation=true";

const char* productOf(const std::string& source)
{
    return source.find("lintop") != std::string::npos ? "lintop" : "ombrel";
}

void parseCalendarReply(const QJsonObject& reply, CalendarResult& out)
{
    readJsonStdString(reply, "result", out.result);
    readJsonStdString(reply, "data", out.data);
}

template <class Arg, class Result>
class CalendarOperation : public JsonOperation<Arg, Result>
{
    bool readReply(const QJsonObject& reply) final
    {
        parseCalendarReply(reply, this->result.calendarResult);
        return true;
    }
};

} // namespace

class KGetCalendarScheduleColor final
    : public CalendarOperation<GetCalendarScheduleColorArg, GetCalendarScheduleColorResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = fillText("nubeoapi.others.getRiliSettings_%1", productOf(arg.source));
        request.method = HttpMethod::Get;
        request.contentType = ContentType::Json;
        request.part.host = getDomainByKey("rili");
        request.part.path = "/g-api/v4/setting";
    }
};
NUBEO_DEFINE_CREATOR(KGetCalendarScheduleColor)

class KGetCalendarScheduleList final
    : public CalendarOperation<GetCalendarScheduleListArg, GetCalendarScheduleListResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = fillText("nubeoapi.others.getRiliTimeRange_%1", productOf(arg.source));
        request.method = HttpMethod::Get;
        request.part.host = getDomainByKey("rili");
        request.part.path = "/g-api/v4/widget/time_range";
        request.part.query = fillQuery(timeRangeQuery, arg.beginTime, arg.endTime);
    }
};
NUBEO_DEFINE_CREATOR(KGetCalendarScheduleList)

class KGetCalendarTodoList final : public CalendarOperation<GetCalendarTodoListArg, GetCalendarTodoListResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getRiliTodos_ombrel";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainByKey("rili");
        request.part.path = "/g-api/v1/widget/todos";
        request.part.query = fillQuery(timeRangeQuery, arg.beginTime, arg.endTime);
    }
};
NUBEO_DEFINE_CREATOR(KGetCalendarTodoList)

} // namespace quarn::nubeo
