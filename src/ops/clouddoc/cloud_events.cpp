#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/clouddoc_cloud_events_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

bool parseUnreadCloudEventsReply(const QJsonObject& reply, GetUnreadCloudEventsCountResult& out)
{
    readJsonList(reply, "groups", out.unreadCloudEventsList, [](const QJsonValue& group, UnreadCloudEvents& events) {
        readJsonStdString(group, "id", events.groupId);
        readJsonInt64(group, "unread", events.unread);
    });
    return true;
}

} // namespace

class KGetCloudEvents final : public JsonOperation<GetCloudEventsArg, GetCloudEventsResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getCloudEvents";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v3/events";
        request.part.query = fillQuery("offset=%1&count=%2", arg.offset, arg.count);
        addQueryUnlessEmpty(request, "lastid=%1", arg.lastEventId);
        if (arg.groupOnly)
            addQuery(request, "group_only=true");
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonList(reply, "events", result.driveEventsInfoList, parseDriveEventsJson);
        result.eventSize = static_cast<int32_t>(result.driveEventsInfoList.size());
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetCloudEvents)

class KGetUnreadCloudEventsCount final
    : public JsonOperation<GetUnreadCloudEventsCountArg, GetUnreadCloudEventsCountResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getUnreadCloudEventsCount";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v3/events/status_info";
    }

    bool readReply(const QJsonObject& reply) override { return parseUnreadCloudEventsReply(reply, result); }
};
NUBEO_DEFINE_CREATOR(KGetUnreadCloudEventsCount)

} // namespace quarn::nubeo
