#include "ops/common/operation.h"

#include <nubeoapi/records/clouddoc_search_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

template <class Arg>
void beginSearch(KNubeoapiHttpRequest& request, const Arg& arg)
{
    request.requestKey = "nubeoapi.clouddoc.search";
    request.method = HttpMethod::Get;
    request.part.host = KNubeoApiBase::getDomainById(Domain::Drive);
    request.part.path = "/api/v3/search/files";
    request.part.query = fillQuery("searchname=%1&offset=%2&count=%3", arg.searchName, arg.offset, arg.count);
}

template <class Arg>
void addFilterAndOrder(KNubeoapiHttpRequest& request, const Arg& arg)
{
    addQueryUnlessEmpty(request, "include_exts=%1", arg.exts);
    addQueryUnlessEmpty(request, "sort_by=%1", arg.orderBy);
    addQueryUnlessEmpty(request, "order=%1", arg.order);
    addQuery(request, "include_folder=%1", arg.includeFolder);
}

} // namespace

class KSearch final : public DirectJsonOperation<SearchArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        beginSearch(request, arg);
        addQuery(request, "search_file_name=true&search_file_content=false");
        addFilterAndOrder(request, arg);
        if (arg.includeGroupFile)
            addQuery(request, "search_group_info=true");
    }
};
NUBEO_DEFINE_CREATOR(KSearch)

class KContentSearch final : public DirectJsonOperation<ContentSearchArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        beginSearch(request, arg);
        if (arg.folderId != "teams") {
            addQueryUnlessEmpty(request, "parentid=%1", arg.folderId);
            addQueryUnlessEmpty(request, "groupid=%1", arg.groupId);
        }
        addFilterAndOrder(request, arg);
        addQuery(request, "search_file_name=%1&search_file_content=%2&highlight_len=%3", arg.searchFileName,
                 arg.searchFileContent, arg.highlightLen);
    }
};
NUBEO_DEFINE_CREATOR(KContentSearch)

class KCloudFileSearch final : public DirectJsonOperation<CloudFileSearchArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.cloudFileSearch";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/search/files";
        addQueryUnlessEmpty(request, "searchname=%1", percentEncode(arg.searchName));
        request.part.query += fillQuery("&offset=%1&count=%2", arg.offset, arg.count); // The "&" also when it leads.
        addQueryUnlessEmpty(request, "parentid=%1", arg.parentId);
        addQueryUnlessEmpty(request, "groupid=%1", arg.groupId);
        addQueryUnlessEmpty(request, "sort_by=%1", arg.orderBy);
        addQueryUnlessEmpty(request, "order=%1", arg.order);
        addQueryUnlessEmpty(request, "include_exts=%1", arg.exts);
        addQueryUnlessEmpty(request, "channel=%1", arg.channel);
        addQueryUnlessEmpty(request, "device_id=%1", arg.deviceId);
        addQuery(request, "search_file_content=%1&include_folder=%2", arg.searchFileContent, arg.includeFolder);
    }
};
NUBEO_DEFINE_CREATOR(KCloudFileSearch)

class KChangeContentSearchStatus final
    : public JsonOperation<ChangeContentSearchStatusArg, ChangeContentSearchStatusResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.changeContentSearchStatus";
        request.method = HttpMethod::Put;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v3/search/files/switch";
        request.part.body = fillQuery("status=%1", arg.status).toUtf8();
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonStdString(reply, "result", result.result);
        const QJsonValue user = reply["user"];
        readJsonStdString(user, "userid", result.userId);
        readJsonInt64(user, "ctime", result.cTime);
        readJsonInt64(user, "mtime", result.mTime);
        readJsonInt64(user, "etime", result.eTime);
        readJsonInt64(user, "status", result.status);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KChangeContentSearchStatus)

class KGetContentSearchStatus final : public JsonOperation<GetContentSearchStatusArg, GetContentSearchStatusResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getContentSearchStatus";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v3/search/index/status";
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonStdString(reply, "result", result.result);
        readJsonInt64(reply, "status", result.status);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetContentSearchStatus)

} // namespace quarn::nubeo
