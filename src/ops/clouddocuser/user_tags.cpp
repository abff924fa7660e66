#include "ops/common/operation.h"
#include "ops/common/tag_service.h"

#include <nubeoapi/records/user_tags_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

template <class Arg>
JsonObject tagBody(const Arg& arg)
{
    return {{"title", text(arg.title)}, {"attr", text(arg.attr)}, {"rank", jsonNumber(arg.rank)}};
}

/// The reply's "result" is the tag as it now stands.
template <class Arg, class Result>
class TagChangeOperation : public JsonOperation<Arg, Result, ReplyText::UnlessMalformed>
{
    bool readReply(const QJsonObject& reply) final
    {
        parseTagWithOwner(reply["result"], this->result.tagInfo);
        return true;
    }
};

} // namespace

class KCreateUserTag final : public TagChangeOperation<CreateUserTagArg, CreateUserTagResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.createUtag";
        routeTagRequest(request, HttpMethod::Post, "/api/v5/utags", "/office/v5/filetag/utags/create");
        setJsonBody(request, tagBody(arg));
    }
};
NUBEO_DEFINE_CREATOR(KCreateUserTag)

class KModifyUserTag final : public JsonOperation<ModifyUserTagArg, ModifyUserTagResult, ReplyText::Always>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.updateUtag";
        routeTagRequest(request, HttpMethod::Put, "/api/v5/utags/%1", "/office/v5/filetag/utags/%1/update",
                        percentEncode(arg.tagId));
        setJsonBody(request, tagBody(arg));
    }

    bool readReply(const QJsonObject& reply) override
    {
        if (const QJsonObject tag = reply["result"].toObject(); !tag.isEmpty())
            parseTagWithOwner(tag, result.tagInfoList.emplace_back());
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KModifyUserTag)

class KDeleteUserTag final : public DirectJsonOperation<DeleteUserTagArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.delUtag";
        routeTagRequest(request, HttpMethod::Delete, "/api/v5/utags/%1", "/office/v5/filetag/utags/%1/delete",
                        percentEncode(arg.tagId));
    }
};
NUBEO_DEFINE_CREATOR(KDeleteUserTag)

class KQueryUserTag final : public JsonOperation<QueryUserTagArg, QueryUserTagResult, ReplyText::UnlessMalformed>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.queryUserTag";
        routeTagRequest(request, HttpMethod::Get, "/api/v5/utags/%1", "/office/v5/filetag/utags/%1/get",
                        percentEncode(arg.tagId));
    }

    bool readReply(const QJsonObject& reply) override
    {
        const QJsonValue tag = reply["result"];
        parseTag(tag, result.tagInfo);
        readJsonInt64(tag, "file_count", result.tagInfo.fileCount);
        readJsonBool(tag, "enable_recommend_ai", result.tagInfo.enableRecommendAI);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KQueryUserTag)

class KQueryUserTags final : public JsonOperation<QueryUserTagsArg, QueryUserTagsResult, ReplyText::UnlessMalformed>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getUtagList";
        routeTagRequest(request, HttpMethod::Get, "/api/v5/utags", "/office/v5/filetag/utags/batch_get");
        request.part.query = fillQuery("start=%1&size=%2", arg.start, arg.size);
        addEncodedQueryIfPresent(request, "with_sharefolder_type=%1", arg.extraParam, "withShareFolderType");
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonList(reply, "result", result.tagInfoList, [](const QJsonValue& tag, TagInfo& out) {
            parseTagWithOwner(tag, out);
            readJsonInt32(tag, "tag_type", out.tagType);
        });
        readJsonInt32(reply, "total", result.count);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KQueryUserTags)

/// Only the drive service has this one.
class KUpdateUserTagRank final : public TagChangeOperation<UpdateUserTagRankArg, UpdateUserTagRankResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.updateUTagRank";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/utags/rank";
        setJsonBody(request, {{"tag_id", text(arg.tagId)},
                              {"prev_rank", jsonNumber(arg.prevRank)},
                              {"next_rank", jsonNumber(arg.nextRank)}});
    }
};
NUBEO_DEFINE_CREATOR(KUpdateUserTagRank)

} // namespace quarn::nubeo
