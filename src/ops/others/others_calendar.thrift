include "base.thrift"

namespace cpp nubeoapi.others

/** `data` is the reply's "data": an object as JSON text, and empty for an array. */
struct CalendarResult {
  1: string result
  2: string data
  3: map<string, string> extraParam
}

/** `source` names the calling product: "lintop" when it holds that word, else "ombrel". */
struct GetCalendarScheduleColorArg {
  1: required base.RequestBaseInfo baseInfo
  2: string source
  3: map<string, string> extraParam
}

struct GetCalendarScheduleColorResult {
  1: CalendarResult calendarResult
  2: map<string, string> extraParam
}

/** `source`: as in GetCalendarScheduleColorArg. */
struct GetCalendarScheduleListArg {
  1: required base.RequestBaseInfo baseInfo
  2: string beginTime
  3: string endTime
  4: string source
  5: map<string, string> extraParam
}

struct GetCalendarScheduleListResult {
  1: CalendarResult calendarResult
  2: map<string, string> extraParam
}

struct GetCalendarTodoListArg {
  1: required base.RequestBaseInfo baseInfo
  2: string beginTime
  3: string endTime
  4: map<string, string> extraParam
}

struct GetCalendarTodoListResult {
  1: CalendarResult calendarResult
  2: map<string, string> extraParam
}
