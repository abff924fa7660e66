#include "ops/common/operation.h"

#include <nubeoapi/records/clouddoc_smart_tags_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

/// False, with nothing read, unless the member `verdictKey` is "ok" and the member `listKey` an array.
template <class Tag, class Read>
bool readTagList(const QJsonObject& reply, const char* verdictKey, const char* listKey, std::vector<Tag>& out,
                 Read read)
{
    if (reply[verdictKey].toString() != "ok" || !reply[listKey].isArray())
        return false;
    readJsonList(reply, listKey, out, read);
    return true;
}

bool parseIntelligentTagsReply(const QJsonObject& reply, GetFilesIntelligentTagsResult& out)
{
    return readTagList(reply, "result", "file_ext_infos", out.tagList, [](const QJsonValue& file, IntelligentTag& tag) {
        tag.fileId = stringOrEmpty(file["file_id"]);
        tag.deviceId = stringOrEmpty(file["device_id"]);
        tag.deviceName = stringOrEmpty(file["device_name"]);
        tag.requestChannel = stringOrEmpty(file["request_channel"]);
    });
}

bool parseUserDeviceTagsReply(const QJsonObject& reply, GetUserDeviceTagsResult& out)
{
    return readTagList(reply, "msg", "deviceinfos", out.tagList, [](const QJsonValue& device, DeviceTag& tag) {
        tag.deviceId = stringOrEmpty(device["deviceid"]);
        tag.deviceName = stringOrEmpty(device["devicename"]);
    });
}

bool parseUserAppTagsReply(const QJsonObject& reply, GetUserAppTagsResult& out)
{
    return readTagList(reply, "msg", "appinfos", out.tagList,
                       [](const QJsonValue& name, AppTag& tag) { tag.appName = stringOrEmpty(name); });
}

/// ReplyText::UnlessMalformed for the results that keep the text under another name than `jsonValue`.
template <class Result, class Read>
bool readKeepingText(int state, const QByteArray& body, Result& out, std::string& replyText, Read read)
{
    QJsonObject reply;
    if (isResultStateOk(state) && !parseJsonObject(reply, body))
        return false;
    replyText = bytesBeforeNul(body);
    return !isResultStateOk(state) || read(reply, out);
}

} // namespace

class KGetIntelligentTag final : public Operation<GetFilesIntelligentTagsArg, GetFilesIntelligentTagsResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getFilesIntelligentTags";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/profiles/files/batch/ext_info";
        request.part.query = fillQuery("user_id=%1&file_ids=%2", arg.userId, arg.fileIdList);
    }

    bool parseResponseData(int state, const QByteArray& body) override
    {
        return readKeepingText(state, body, result, result.resultJsonStr, parseIntelligentTagsReply);
    }
};
NUBEO_DEFINE_CREATOR(KGetIntelligentTag)

class KGetUserDeviceTags final : public Operation<GetUserDeviceTagsArg, GetUserDeviceTagsResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getUserDeviceTags";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::CloudNotify;
        request.part.host = getDomainById(Domain::CloudNotify);
        request.part.path = "/searchtag/taginfo/v1/deviceinfo";
    }

    bool parseResponseData(int state, const QByteArray& body) override
    {
        return readKeepingText(state, body, result, result.resultStr, parseUserDeviceTagsReply);
    }
};
NUBEO_DEFINE_CREATOR(KGetUserDeviceTags)

class KGetUserAppTags final : public Operation<GetUserAppTagsArg, GetUserAppTagsResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getUserAppTags";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::CloudNotify;
        request.part.host = getDomainById(Domain::CloudNotify);
        request.part.path = "/searchtag/taginfo/v1/appinfo";
    }

    bool parseResponseData(int state, const QByteArray& body) override
    {
        return readKeepingText(state, body, result, result.resultStr, parseUserAppTagsReply);
    }
};
NUBEO_DEFINE_CREATOR(KGetUserAppTags)

// The four smart-label operations go to the bare base URL.

class KGetSmartLabelsByParentId final
    : public UnreadReplyOperation<GetSmartLabelsByParentIdArg, GetSmartLabelsByParentIdResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getSmartLabelsByParentId";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
    }
};
NUBEO_DEFINE_CREATOR(KGetSmartLabelsByParentId)

class KGetSmartLabelsByFileId final
    : public UnreadReplyOperation<GetSmartLabelsByFileIdArg, GetSmartLabelsByFileIdResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getSmartLabelsByFileId";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
    }
};
NUBEO_DEFINE_CREATOR(KGetSmartLabelsByFileId)

class KGetSmartLabelsByUserId final
    : public UnreadReplyOperation<GetSmartLabelsByUserIdArg, GetSmartLabelsByUserIdResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getSmartLabelsByUserId";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
    }
};
NUBEO_DEFINE_CREATOR(KGetSmartLabelsByUserId)

class KSetCustomSmartLabels final : public UnreadReplyOperation<SetCustomSmartLabelsArg, SetCustomSmartLabelsResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.setCustomSmartLabels";
        request.method = HttpMethod::Put;
        request.contentType = ContentType::Json;
        request.part.host = getDomainById(Domain::Drive);
    }
};
NUBEO_DEFINE_CREATOR(KSetCustomSmartLabels)

} // namespace quarn::nubeo
