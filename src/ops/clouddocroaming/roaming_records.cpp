#include "core/support/settings.h"
#include "ops/common/operation.h"
#include "transport/login_manager.h"

#include <nubeoapi/records/roaming_records_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

/// The status as the service spells it.
QString getRoamingStatus(const QString& status)
{
    for (const char* known : {"ok", "toupload", "uploading", "uploadfail", "overSizeLimit", "fileSizeLimit",
                              "nameLengthExceed", "illegalName", "haveKeywords", "emptyfile", "unknown"}) {
        if (status.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return known;
    }
    return "uploadfail";
}

bool isZeroIdText(const std::string& id)
{
    return text(id).toULongLong() == 0;
}

/// Without a file id it begins with "&".
QString recordForm(const AddRoamingRecordParam& record)
{
    const auto idPair = [](std::string_view pattern, const std::string& id) {
        return isZeroIdText(id) ? QString() : fillQuery(pattern, id);
    };
    return idPair("fileid=%1", record.fileId) + idPair("&groupid=%1", record.groupId) +
           idPair("&parentid=%1", record.parentId) +
           fillQuery("&name=%1&app_type=%2&operation=%3", record.fileName, record.appType, record.operation) +
           fillQuery("&current_device_name=%1&current_device_id=%2&current_device_type=%3", record.deviceName,
                     record.deviceId, record.deviceType) +
           fillQuery("&size=%1&file_ctime=%2&status=%3&path=%4", record.fileSize, record.createTime,
                     getRoamingStatus(text(record.status)), record.filePath);
}

void parseRecentFileItemJson(const QJsonValue& json, RecentFileItem& out)
{
    const auto isOne = [&](const char* key) { return static_cast<int32_t>(jsonUInt64(json, key)) == 1; };
    out.deleted = isOne("deleted");
    out.isTmp = isOne("is_tmp");
    readJsonInt64(json, "collection_time", out.collectTime);
    readJsonInt64(json, "ctime", out.cTime);
    readJsonInt64(json, "mtime", out.mTime);
    readJsonInt64(json, "file_ctime", out.fileTime);
    readJsonInt64(json, "size", out.size);
    readJsonStdString(json, "app_type", out.appType);
    readJsonStdString(json, "b64fname", out.b64fName);
    readJsonStdString(json, "current_device_id", out.curDeviceId);
    readJsonStdString(json, "current_device_name", out.curDeviceName);
    readJsonStdString(json, "current_device_type", out.curDeviceType);
    readJsonStdString(json, "file_src", out.fileSrc);
    readJsonStdString(json, "file_src_type", out.fileSrcType);
    readJsonStdString(json, "fileid", out.fileId);
    readJsonStdString(json, "groupid", out.groupId);
    readJsonStdString(json, "name", out.name);
    readJsonStdString(json, "operation", out.operation);
    readJsonStdString(json, "opv", out.opv);
    readJsonStdString(json, "original_device_id", out.oriDevId);
    readJsonStdString(json, "original_device_name", out.oriDevName);
    readJsonStdString(json, "original_device_type", out.oriDevType);
    readJsonStdString(json, "path", out.path);
    readJsonStdString(json, "roamingid", out.roamingId);
    readJsonStdString(json, "status", out.status);
    readJsonStdString(json, "summary", out.summary);
    readJsonStdString(json, "thumbnail", out.thumbnail);
    readJsonStdString(json, "userid", out.userId);
    readJsonStdString(json, "external", out.external);
}

void parseRecentFileJson(const QJsonValue& json, RecentFile& out)
{
    readJsonInt64(json, "fileid", out.fileId);
    readJsonInt64(json, "groupid", out.groupId);
    readJsonInt64(json, "userid", out.userId);
    readJsonInt64(json, "fver", out.fVer);
    readJsonInt64(json, "mtime", out.mTime);
    readJsonStdString(json, "sha1", out.sha1);
    readJsonStdString(json, "ftype", out.fType);
    readJsonInt64(json, "tagid", out.tagId);
}

/// False unless the reply has a list.
bool readRoamingRecords(const QJsonObject& reply, std::vector<RoamingRecord>& out)
{
    readJsonList(reply, "list", out, [](const QJsonValue& element, RoamingRecord& record) {
        parseRecentFileItemJson(element["roaming"], record.recentFileItem);
        parseRecentFileJson(element["file"], record.recentFile);
    });
    return reply["list"].isArray();
}

} // namespace

class KAddRoamingFileRecord final : public JsonOperation<AddRoamingFileRecordArg, AddRoamingFileRecordResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.addRoamingFileRecord";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::Drive, /*roaming=*/true);
        request.part.path = "/api/roaminginfos";
        request.part.body = recordForm(arg.param).toUtf8(); // A form, yet of the content type "text".
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonStdString(reply, "result", result.result);
        parseRecentFileItemJson(reply["roaminginfo"], result.roamingRecord.recentFileItem);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KAddRoamingFileRecord)

class KGetRecentRoamingFiles final
    : public JsonOperation<GetRecentRoamingFilesArg, GetRecentRoamingFilesResult, ReplyText::InExtraParam>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getRecentRoamingFiles";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive, /*roaming=*/true);
        if (!arg.supportV5) {
            request.part.path = "/api/v3/roaming";
            request.part.query = fillQuery("count=%1&offset=%2", arg.count, arg.offset);
            return;
        }
        request.part.path = "/api/v5/roaming";
        request.part.query = fillQuery("count=%1", arg.count);
        if (arg.offset > 0)
            addQuery(request, "max_mtime=%1", arg.offset);
        addQuery(request, "locations=%1", arg.locations);
        addQueryIfPresent(request, "exts=%1", arg.extraParam, "exts");
        addQueryIfPresent(request, "exclude_exts=%1", arg.extraParam, "excludeExts");
        addQueryIfPresent(request, "filter_creator_type=%1", arg.extraParam, "filter_creator_type");
        addQueryIfPresent(request, "filter_creator_list=%1", arg.extraParam, "filter_creator_list");
        if (const auto option = arg.extraParam.find("enableFromLastLogin"); option != arg.extraParam.end())
            KNubeoapiLoginMgr::instance().setEnableFromLastLogin(option->second == "true");
    }

    bool readReply(const QJsonObject& reply) override
    {
        const QJsonValue next = reply["next"];
        if (next.isBool())
            readJsonValueText(next, result.extraParam["next"]);
        if (next.toBool())
            readJsonInt64(reply, "next_mtime", result.nextRecordTime);
        return readRoamingRecords(reply, result.roamingRecordList);
    }
};
NUBEO_DEFINE_CREATOR(KGetRecentRoamingFiles)

class KGetRoamingRecordList_v5 final : public JsonOperation<GetRoamingRecordList_v5Arg, GetRoamingRecordList_v5Result>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getRoamingFileList";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive, /*roaming=*/true);
        request.part.path = "/api/v5/roaming";
        request.part.query = fillQuery("count=%1", arg.count);
        addQueryUnlessZero(request, "max_mtime=%1", arg.timeline);
    }

    bool readReply(const QJsonObject& reply) override { return readRoamingRecords(reply, result.roamingRecordList); }
};
NUBEO_DEFINE_CREATOR(KGetRoamingRecordList_v5)

class KGetRoamingFileInfo final : public DirectJsonOperation<GetRoamingFileInfoArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getRoamingFileInfo";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive, /*roaming=*/true);
        request.part.path = fillPath("/api/files/%1/roaminginfo", arg.fileId);
    }
};
NUBEO_DEFINE_CREATOR(KGetRoamingFileInfo)

class KUpdateRoamingPath final : public ResultMsgOperation<UpdateRoamingPathArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.updateRoamingPath";
        request.method = HttpMethod::Put;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive, /*roaming=*/true);
        request.part.path = fillPath("/api/v5/roaming/%1/path", arg.fileId);
        setJsonBody(request, {{"fileid", signedId(arg.fileId)}, {"path", text(arg.filePath)}});
    }
};
NUBEO_DEFINE_CREATOR(KUpdateRoamingPath)

class KGetRoamingMaxOpversion final : public JsonOperation<GetRoamingMaxOpversionArg, GetRoamingMaxOpversionResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getRoamingMaxOpversion";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(isSupportDriveReplaceZorq() ? Domain::Drive : Domain::Zorq, /*roaming=*/true);
        request.part.path = "/api/roaminginfos/max_opversion";
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonStdString(reply, "result", result.result);
        readJsonInt64(reply, "opversion", result.opversion);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetRoamingMaxOpversion)

/// Has no URL, so it ends with an engine error.
class KGetRoamingFileList final : public UnreadReplyOperation<GetRoamingFileListArg, GetRoamingFileListResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getRoamingFileList";
        request.method = HttpMethod::Get;
    }
};
NUBEO_DEFINE_CREATOR(KGetRoamingFileList)

} // namespace quarn::nubeo
