#include "ops/common/operation.h"

#include <nubeoapi/records/others_contacts_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::others;

class KGetContact final : public DirectJsonOperation<GetContactArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getContact";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v6/search/group_contact";
        request.part.query = fillQuery("count=%1&offset=%2", arg.count, arg.offset);
        addQueryUnlessEmpty(request, "dept_id=%1", arg.deptIds);
        addQueryUnlessEmpty(request, "groupid=%1", arg.groupId);
        for (const std::string key :
             {"searchname", "user_ids", "highlight_len", "order", "search_operator_scope", "sort_by"})
            addQueryIfPresent(request, key + "=%1", arg.extraParam, key);
    }
};
NUBEO_DEFINE_CREATOR(KGetContact)

class KGetWVRecentUnreadCnt final : public DirectJsonOperation<GetWVRecentUnreadArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getWVRecentUnreadCnt";
        request.method = HttpMethod::Get;
        request.part.host = getDomainByKey("api");
        request.part.path = "/v7/recent_chats/unread_count";
    }
};
NUBEO_DEFINE_CREATOR(KGetWVRecentUnreadCnt)

class KGetWVRecentChats final : public DirectJsonOperation<GetWVRecentChatsArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getWVRecentChats";
        request.method = HttpMethod::Get;
        request.part.host = getDomainByKey("api");
        request.part.path = "/v7/recent_chats";
        request.part.query = fillQuery("page_size=%1", arg.page_size);
    }
};
NUBEO_DEFINE_CREATOR(KGetWVRecentChats)

} // namespace quarn::nubeo
