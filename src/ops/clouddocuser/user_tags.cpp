#include "host/services.h"
#include "ops/common/operation.h"

#include <nubeoapi/records/user_tags_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

/// Asked at each call, since the host's answer may change.
bool areTagsOnDrive()
{
    constexpr quint64 driveTagsCapability = 8;
    return hostIsSupported(driveTagsCapability);
}

/// The office service knows only GET and POST, and takes the action from the path.
void routeTagRequest(KNubeoapiHttpRequest& request, HttpMethod driveMethod, std::string_view drivePath,
                     std::string_view officePath, const std::string& tagId = {})
{
    const bool onDrive = areTagsOnDrive();
    request.method = onDrive || driveMethod == HttpMethod::Get ? driveMethod : HttpMethod::Post;
    request.authType = AuthKind::Account;
    request.part.host = KNubeoApiBase::getDomainById(onDrive ? Domain::Drive : Domain::RanvaApiSpec);
    request.part.path = fillPath(onDrive ? drivePath : officePath, percentEncode(tagId));
}

template <class Arg>
JsonObject tagBody(const Arg& arg)
{
    return {{"title", text(arg.title)}, {"attr", text(arg.attr)}, {"rank", jsonNumber(arg.rank)}};
}

void parseTag(const QJsonValue& tag, TagInfo& out)
{
    readJsonStdString(tag, "tag_id", out.tagId);
    readJsonStdString(tag, "title", out.title);
    readJsonStdString(tag, "attr", out.attribute);
    readJsonInt64(tag, "rank", out.rank);
    readJsonInt64(tag, "ctime", out.cTime);
    readJsonInt64(tag, "mtime", out.mTime);
    readJsonInt32(tag, "own_type", out.type);
}

void parseTagWithOwner(const QJsonValue& tag, TagInfo& out)
{
    parseTag(tag, out);
    if (const auto owner = static_cast<qint64>(jsonUInt64(tag, "own_id")); owner > 0)
        out.extraParam["userId"] = std::to_string(owner);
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
        routeTagRequest(request, HttpMethod::Put, "/api/v5/utags/%1", "/office/v5/filetag/utags/%1/update", arg.tagId);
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
                        arg.tagId);
    }
};
NUBEO_DEFINE_CREATOR(KDeleteUserTag)

class KQueryUserTag final : public JsonOperation<QueryUserTagArg, QueryUserTagResult, ReplyText::UnlessMalformed>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.queryUserTag";
        routeTagRequest(request, HttpMethod::Get, "/api/v5/utags/%1", "/office/v5/filetag/utags/%1/get", arg.tagId);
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
