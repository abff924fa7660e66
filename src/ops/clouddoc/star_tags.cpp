#include "ops/clouddoc/star_item.h"
#include "ops/common/operation.h"

#include <nubeoapi/records/clouddoc_star_tags_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

/// The service's fixed ids of the two marks.
enum class Mark { Star = 1, Todo = 2 };

void useMark(KNubeoapiHttpRequest& request, HttpMethod method, Mark mark, const QString& path)
{
    request.method = method;
    request.part.host = KNubeoApiBase::getDomainById(Domain::Drive);
    request.part.path = fillPath("/api/v3/tags/%1", mark) + path;
}

template <class Arg>
void addListOptions(KNubeoapiHttpRequest& request, Mark mark, const Arg& arg)
{
    addQuery(request, "with_corp=true");
    if (!arg.orderby.empty())
        addQuery(request, "orderby=%1&order=%2", arg.orderby, arg.orderAsc ? "asc" : "desc");
    addQueryIfPresent(request, "with_link=%1", arg.extraParam, "withLink");
    addQueryIfPresent(request, "exts=%1", arg.extraParam, "exts");
    if (mark == Mark::Star)
        addQueryIfPresent(request, "exclude_exts=%1", arg.extraParam, "excludeExts");
    addQueryIfPresent(request, "with_sharefolder_type=%1", arg.extraParam, "withShareFolderType");
}

template <class Arg>
void buildMarking(KNubeoapiHttpRequest& request, Mark mark, const Arg& arg)
{
    useMark(request, HttpMethod::Post, mark, "/items");
    setJsonBody(request, {{"tagid", text(mark)},
                          {"fileid", textBeforeNul(arg.fileId)},
                          {"groupid", textBeforeNul(arg.groupId)},
                          {"source", textBeforeNul(arg.source)}});
}

template <class Arg>
void buildUnmarking(KNubeoapiHttpRequest& request, Mark mark, const Arg& arg)
{
    useMark(request, HttpMethod::Delete, mark,
            arg.isGroup ? fillPath("/groups/%1", arg.groupId) : fillPath("/files/%1", arg.fileId));
}

template <class Result>
bool parseStarItemReply(const QJsonObject& reply, Result& out)
{
    readJsonStdString(reply, "result", out.result);
    parseStarItemJson(reply["item"], out.starItem, false);
    return true;
}

void parseCommonTagInfoJson(const QJsonValue& tag, CommonTagInfo& out)
{
    readJsonStdString(tag, "id", out.id);
    readJsonStdString(tag, "name", out.name);
    readJsonStdString(tag, "type", out.type);
    readJsonStdString(tag, "userid", out.userId);
    readJsonInt32(tag, "ctime", out.createTime);
}

template <class Info>
void parseMarkInfoJson(const QJsonValue& item, Info& out)
{
    readJsonStdString(item, "fileid", out.fileId);
    readJsonStdString(item, "groupid", out.groupId);
    readJsonStdString(item, "source", out.source);
    readJsonStdString(item, "group_source", out.groupSource);
    readJsonStdString(item, "userid", out.userId);
    readJsonStdString(item, "id", out.id);
    readJsonStdString(item, "desc", out.desc);
    readJsonStdString(item, "corpid", out.corpId);
    readJsonInt32(item, "atime", out.addTime);
    readJsonInt32(item, "ctime", out.createTime);
    parseCommonTagInfoJson(item["tag"], out.tagInfo);
}

/// "item_map" holds an array of marks for each id, of which the first counts.
template <class Info>
bool parseBatchMarkInfoReply(const QJsonObject& reply, std::string& result, std::vector<Info>& infoList)
{
    readJsonStdString(reply, "result", result);
    const QJsonValue member = reply["item_map"];
    const QJsonObject marksById = member.toObject();
    for (const QJsonValue& entry : marksById) {
        if (const QJsonArray marks = entry.toArray(); !marks.isEmpty())
            parseMarkInfoJson(marks.first(), infoList.emplace_back());
    }
    return member.isObject();
}

} // namespace

class KGetStarTagList final : public DirectJsonOperation<GetStarTagListArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getStarTagList";
        useMark(request, HttpMethod::Get, Mark::Star, "/items");
        request.part.query = fillQuery("offset=%1&count=%2&source=%3&include_folders=%4&locations=%5", arg.offset,
                                       arg.count, arg.source, arg.includeFolders, arg.locations);
        addListOptions(request, Mark::Star, arg);
    }
};
NUBEO_DEFINE_CREATOR(KGetStarTagList)

class KGetTodoTagList final : public DirectJsonOperation<GetTodoTagListArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getTodoTagList";
        useMark(request, HttpMethod::Get, Mark::Todo, "/items");
        request.part.query = fillQuery("offset=%1&count=%2&source=%3", arg.offset, arg.count, arg.source);
        addListOptions(request, Mark::Todo, arg);
    }
};
NUBEO_DEFINE_CREATOR(KGetTodoTagList)

class KSetStarTag final : public JsonOperation<SetStarTagArg, SetStarTagResult, ReplyText::UnlessMalformed>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.setStarTag";
        buildMarking(request, Mark::Star, arg);
    }

    bool readReply(const QJsonObject& reply) override { return parseStarItemReply(reply, result); }
};
NUBEO_DEFINE_CREATOR(KSetStarTag)

class KSetTodoTag final : public JsonOperation<SetTodoTagArg, SetTodoTagResult, ReplyText::UnlessMalformed>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.setTodoTag";
        buildMarking(request, Mark::Todo, arg);
    }

    bool readReply(const QJsonObject& reply) override { return parseStarItemReply(reply, result); }
};
NUBEO_DEFINE_CREATOR(KSetTodoTag)

class KCancelStarTag final : public ResultMsgOperation<CancelStarTagArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.cancelStarTag";
        buildUnmarking(request, Mark::Star, arg);
    }
};
NUBEO_DEFINE_CREATOR(KCancelStarTag)

class KCancelTodoTag final : public ResultMsgOperation<CancelTodoTagArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.cancelTodoTag";
        buildUnmarking(request, Mark::Todo, arg);
    }
};
NUBEO_DEFINE_CREATOR(KCancelTodoTag)

/// Goes to the bare base URL for a type that it does not know.
class KGetBatchStarInfo final : public JsonOperation<GetBatchStarInfoArg, GetBatchStarInfoResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getBatchStarInfo";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        if (arg.type.empty() || arg.type == "file") {
            request.part.path = fillPath("/api/v3/tags/%1/files", Mark::Star);
            request.part.query = fillQuery("fileids=%1", arg.ids);
        } else if (arg.type == "group") {
            request.part.path = fillPath("/api/v3/tags/%1/groups", Mark::Star);
            request.part.query = fillQuery("groupids=%1", arg.ids);
        }
    }

    bool readReply(const QJsonObject& reply) override
    {
        return parseBatchMarkInfoReply(reply, result.result, result.starInfoList);
    }
};
NUBEO_DEFINE_CREATOR(KGetBatchStarInfo)

class KGetBatchTodoInfo final : public JsonOperation<GetBatchTodoInfoArg, GetBatchTodoInfoResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getBatchTodoInfo";
        useMark(request, HttpMethod::Get, Mark::Todo, "/files");
        request.part.query = fillQuery("fileids=%1", arg.ids);
    }

    bool readReply(const QJsonObject& reply) override
    {
        return parseBatchMarkInfoReply(reply, result.result, result.todoInfoList);
    }
};
NUBEO_DEFINE_CREATOR(KGetBatchTodoInfo)

/// Goes to the bare base URL.
class KGetStarItemInfo final : public DirectJsonOperation<GetStarItemInfoArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getStarItemInfo";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
    }
};
NUBEO_DEFINE_CREATOR(KGetStarItemInfo)

/// Goes to the bare base URL.
class KGetTagItemsCount final : public UnreadReplyOperation<GetTagItemsCountArg, GetTagItemsCountResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getTagItemsCount";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
    }
};
NUBEO_DEFINE_CREATOR(KGetTagItemsCount)

} // namespace quarn::nubeo
