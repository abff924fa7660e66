#include "host/runtime.h"
#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/group_files_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

void addListingOptions(KNubeoapiHttpRequest& request, const StringMap& options)
{
    addQueryIfPresent(request, "orderby=%1", options, "orderBy");
    addQueryIfPresent(request, "order=%1", options, "order");
    addQueryIfPresent(request, "include_exts=%1", options, "exts");
    addQueryIfPresent(request, "exclude_exts=%1", options, "excludeExts");
    addQueryIfPresent(request, "ignore=%1", options, "ignore");
}

/// Lists the entries of one kind in one folder.
template <class Arg, class Result>
class FileInfoListOperation : public JsonOperation<Arg, Result, ReplyText::Always>
{
protected:
    void listEntries(KNubeoapiHttpRequest& request, const char* kind) const
    {
        request.method = HttpMethod::Get;
        request.part.host = KNubeoApiBase::getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/groups/%1/files", this->arg.groupId);
        request.part.query = fillQuery("filter=%1", kind);
        if (this->arg.parentId != "0")
            addQuery(request, "parentid=%1", this->arg.parentId);
    }

private:
    bool readReply(const QJsonObject& reply) final
    {
        readJsonObjectList(reply, "files", this->result.FileInfoList, parseFileInfoJson);
        return reply["files"].isArray();
    }
};

} // namespace

class KGetInfoList final : public DirectJsonOperation<GetInfoListArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        const GetInfoListParam& param = arg.getInfoListParam;
        if (hostManagedConfigSupport("IntranetVersion")) {
            request.requestKey = "nubeoapi.clouddoc.getInfoList";
            request.part.path = fillPath("/api/v3/groups/%1/files", param.groupId);
        } else {
            request.requestKey = "nubeoapi.clouddoc.getInfoListV5";
            request.authType = AuthKind::Account;
            request.part.path = fillPath("/api/v5/groups/%1/files", param.groupId);
        }
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        if (param.isCrond)
            request.part.path += "/crond";
        request.part.query = fillQuery("linkgroup=true&offset=%1&count=%2&include_folders=%3", param.offset,
                                       param.count, param.includeFolders);
        addQueryUnlessEmpty(request, "parentid=%1", param.parentId);
        addQueryUnlessEmpty(request, "filter=%1", param.filter);
        addListingOptions(request, arg.extraParam);
        addQueryIfPresent(request, "filter=%1", arg.extraParam, "filter");
        addQueryIfPresent(request, "with_link=%1", arg.extraParam, "withLink");
    }
};
NUBEO_DEFINE_CREATOR(KGetInfoList)

class KGetInfoListQuick final : public DirectJsonOperation<GetInfoListQuickArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getInfoListQuick";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/groups/%1/files/quick", arg.groupId);
        if (arg.isBackGround)
            request.part.path += "/background";
        request.part.query = fillQuery("include_linkfolder=%1&count=%2", arg.isOverseaVersion ? 0 : 1, arg.count);
        addQueryUnlessEmpty(request, "parentid=%1", arg.parentId);
        addQueryUnlessEmpty(request, "minfileid=%1", arg.nextMinFileId);
        addQueryUnlessEmpty(request, "filter=%1", arg.filter);
        addQueryIfPresent(request, "order=%1", arg.extraParam, "order");
        addQueryIfPresent(request, "orderby=%1", arg.extraParam, "orderBy");
        addQueryIfPresent(request, "include_exts=%1", arg.extraParam, "exts");
        addQueryIfPresent(request, "offset=%1", arg.extraParam, "offset");
        addQueryIfPresent(request, "with_link=%1", arg.extraParam, "withLink");
        addQueryIfPresent(request, "with_sharefolder_type=%1", arg.extraParam, "withShareFolderType");
    }
};
NUBEO_DEFINE_CREATOR(KGetInfoListQuick)

class KGetSpecialInfoList final : public ReplyTextOperation<GetSpecialInfoListArg, GetSpecialInfoListResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getSpecialInfoList";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/groups/special/files";
        request.part.query = fillQuery("offset=%1&count=%2&linkgroup=%3&include=%4&include_folders=%5", arg.offset,
                                       arg.count, arg.linkGroup ? 1 : 0, arg.includeSize ? 1 : 0, arg.includeFolders);
        addQueryUnlessEmpty(request, "filter=%1", arg.filter);
        addListingOptions(request, arg.extraParam);
    }
};
NUBEO_DEFINE_CREATOR(KGetSpecialInfoList)

class KGetGroupFileList final : public FileInfoListOperation<GetGroupFileListArg, GetGroupFileListResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getGroupFileList";
        listEntries(request, "file");
    }
};
NUBEO_DEFINE_CREATOR(KGetGroupFileList)

class KGetGroupFolderList final : public FileInfoListOperation<GetGroupFolderListArg, GetGroupFolderListResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getGroupFolderList";
        listEntries(request, "folder");
    }
};
NUBEO_DEFINE_CREATOR(KGetGroupFolderList)

class KGetGroupFileId final : public JsonOperation<GetGroupFileIdArg, GetGroupFileIdsResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getGroupFileId";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/groups/linkfolders";
        request.part.query = fillQuery("groupids=%1", arg.groupIds);
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonStdString(reply, "result", result.result);
        const QJsonValue fileIds = reply["info"];
        for (const std::string& groupId : arg.groupIds)
            readJsonValueText(fileIds[text(groupId)], result.groupFileIds[groupId]);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetGroupFileId)

class KNameRecommend final : public JsonOperation<NameRecommendArg, NameRecommendResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.nameRecommend";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/groups/%1/files/name_recommend", arg.groupId);
        request.part.query = fillQuery("parentid=%1&name=%2", arg.parentId, arg.fileName);
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonStdString(reply, "result", result.result);
        readJsonStdString(reply, "recommend_name", result.recommendName);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KNameRecommend)

} // namespace quarn::nubeo
