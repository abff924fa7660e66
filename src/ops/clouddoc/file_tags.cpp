#include "ops/common/operation.h"
#include "ops/common/tag_service.h"

#include <nubeoapi/records/clouddoc_file_tags_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

JsonObject objectJson(const std::string& id, int32_t type)
{
    return {{"obj_id", unsignedId(id)}, {"obj_type", type}};
}

template <class Arg>
void setTaggedObjectBody(KNubeoapiHttpRequest& request, const Arg& arg)
{
    JsonObject body = objectJson(arg.docId, arg.docType);
    body["tag_id"] = unsignedId(arg.tagId);
    setJsonBody(request, body, JsonLayout::Compact);
}

JsonObject changeJson(const FileTagInfo& change)
{
    return {{"tag_id", signedId(change.tagId)}, {"obj_id", signedId(change.docId)}, {"obj_type", change.type}};
}

void buildLookup(KNubeoapiHttpRequest& request, const std::string& bizSource, JsonObject body)
{
    routeTagRequest(request, HttpMethod::Post, "/api/v5/utags/objs/tags", "/office/v5/filetag/objs/utags/batch_get");
    body["position"] = bizSource.empty() ? "nubeoapi_unknown" : text(bizSource);
    setJsonBody(request, body, JsonLayout::Compact);
}

void parseFileTagJson(const QJsonValue& tag, FileTagInfo& out)
{
    parseTagBasics(tag, out);
    readJsonStdString(tag, "obj_id", out.docId);
    readJsonInt64(tag, "source", out.source);
}

void parseChangedFileTagJson(const QJsonValue& tag, FileTagInfo& out)
{
    parseFileTagJson(tag, out);
    readJsonInt32(tag, "obj_type", out.type);
}

void parseTagOfFileJson(const QJsonValue& tag, TagInfo& out)
{
    parseTagWithOwner(tag, out);
    readJsonInt32(tag, "tag_type", out.tagType);
}

/// "result" holds an array of tags for each object asked about.
bool parseGetFileTagsReply(const QJsonObject& reply, GetFileTagsResult& out)
{
    const QJsonValue member = reply["result"];
    const QJsonArray objects = member.toArray();
    for (const QJsonValue& object : objects) {
        const QJsonArray tags = object.toArray();
        for (const QJsonValue& tag : tags)
            parseTagOfFileJson(tag, out.tagInfoList.emplace_back());
    }
    return member.isArray();
}

} // namespace

class KAddFileTag final : public JsonOperation<AddFileTagArg, AddFileTagResult, ReplyText::UnlessMalformed>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.addFileTag";
        routeTagRequest(request, HttpMethod::Put, "/api/v5/utags/%1/objs",
                        "/office/v5/filetag/utags/%1/objs/add_update", arg.tagId);
        setTaggedObjectBody(request, arg);
    }

    bool readReply(const QJsonObject& reply) override
    {
        const QJsonValue tag = reply["result"];
        parseFileTagJson(tag, result.fileTagInfo);
        readJsonStdString(tag, "tag_type", result.fileTagInfo.tagType);
        return tag.isObject();
    }
};
NUBEO_DEFINE_CREATOR(KAddFileTag)

class KDeleteFileTag final : public JsonOperation<DeleteFileTagArg, DeleteFileTagResult, ReplyText::UnlessRejected>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.deleteFileTag";
        routeTagRequest(request, HttpMethod::Delete, "/api/v5/utags/%1/objs", "/office/v5/filetag/utags/%1/objs/delete",
                        arg.tagId);
        if (request.method == HttpMethod::Delete)
            request.part.query = fillQuery("tag_id=%1&obj_id=%2&obj_type=%3", arg.tagId, arg.docId, arg.docType);
        else
            setTaggedObjectBody(request, arg);
    }

    bool readReply(const QJsonObject& reply) override
    {
        const QJsonValue tag = reply["result"];
        readJsonStdString(tag, "tag_id", result.fileTagInfo.tagId);
        readJsonStdString(tag, "obj_id", result.fileTagInfo.docId);
        return tag.isObject();
    }
};
NUBEO_DEFINE_CREATOR(KDeleteFileTag)

class KChangeFileTags final
    : public JsonOperation<ChangeFileTagsArg, ChangeFileTagsResult, ReplyText::WhenObject, OnFailure::ReadAnyway>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.changeFileTags";
        routeTagRequest(request, HttpMethod::Post, "/api/v5/utags/objs/batch",
                        "/office/v5/filetag/utags/objs/batch_delete_update");
        JsonObject body;
        if (!arg.createList.empty())
            body["update"] = jsonArray(arg.createList, changeJson);
        if (!arg.deleteList.empty())
            body["delete"] = jsonArray(arg.deleteList, changeJson);
        setJsonBody(request, body, JsonLayout::Compact);
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonList(reply, "update", result.createList, parseChangedFileTagJson);
        readJsonList(reply, "delete", result.deleteList, parseChangedFileTagJson);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KChangeFileTags)

class KGetFileTags final : public JsonOperation<GetFileTagsArg, GetFileTagsResult, ReplyText::UnlessMalformed>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getFileTags";
        JsonObject body{{"objs", JsonArray{objectJson(arg.fileId, arg.fileType)}}};
        if (const QString ownTypes = text(stdMapValue(arg.extraParam, "ownTypes")); !ownTypes.isEmpty()) {
            body["owns"] = jsonArray(ownTypes.split(','), [](const QString& type) {
                return JsonObject{{"own_type", type.toLongLong()}};
            });
        }
        buildLookup(request, arg.baseInfo.bizSource, body);
    }

    bool readReply(const QJsonObject& reply) override { return parseGetFileTagsReply(reply, result); }
};
NUBEO_DEFINE_CREATOR(KGetFileTags)

class KGetBatchTagInfo final : public DirectJsonOperation<GetBatchTagInfoArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getFilesTagList";
        JsonObject body;
        body["objs"] = jsonArray(arg.fileTypeMap, [](const auto& file) { return objectJson(file.first, file.second); });
        if (arg.enableRecommend) {
            body["enable_recommend"] = true;
            body["recommend_position"] = text(arg.recommendPostion);
        }
        buildLookup(request, arg.baseInfo.bizSource, body);
    }
};
NUBEO_DEFINE_CREATOR(KGetBatchTagInfo)

class KQueryTagFileList final : public DirectJsonOperation<QueryTagFileListArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.queryTagFileList";
        routeTagRequest(request, HttpMethod::Get, "/api/v5/utags/%1/objs", "/office/v5/filetag/utags/%1/objs/batch_get",
                        arg.tagId);
        request.part.query = fillQuery("start=%1&size=%2", arg.start, arg.size);
        addQueryIfPresent(request, "exts=%1", arg.extraParam, "exts");
        addQueryIfPresent(request, "exclude_exts=%1", arg.extraParam, "excludeExts");
        addQueryIfPresent(request, "with_sharefolder_type=%1", arg.extraParam, "withShareFolderType");
    }
};
NUBEO_DEFINE_CREATOR(KQueryTagFileList)

} // namespace quarn::nubeo
