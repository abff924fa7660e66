/*
 * Copies JSON objects from service replies, field by field, into the nubeoapi record structs.
 * Bigger records are put together from smaller readers: a drive event hands its operator to
 * parsePersonJson and its payload to parseEventData, a file hands its rights to parseFileRights,
 * and a group reads its creator and, on request, its recent members. The functions share no state
 * and return nothing, so a caller can't learn from them that a part was absent. A few values are
 * derived rather than copied, such as the rights flags, the link group, the roaming path and a
 * group's extra parameters.
 */
#include "records/reply_parsers.h"

#include <QDir>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

void parseEventData(const QJsonValue& data, DriveEventsData& out)
{
    // An event without a payload object keeps its other fields, because parseDriveEventsJson
    // carries on after this early return.
    if (!data.isObject())
        return;
    readJsonStdString(data, "fname", out.fName);
    readJsonInt64(data, "fver", out.fVer);
    readJsonInt64(data, "fsize", out.fSize);
    readJsonInt64(data, "ext", out.ext);
    readJsonStdString(data, "parentid", out.parentId);
    readJsonStdString(data, "parent_name", out.parentName);
    readJsonStdString(data, "old_fname", out.oldFName);
    readJsonStdString(data, "comment_content", out.commentContent);
    readJsonStdString(data, "userid", out.userId);
    readJsonStdString(data, "user_name", out.userName);
    readJsonStdString(data, "avatar", out.avatar);
    readJsonStdString(data, "role", out.role);
    readJsonStdString(data, "old_role", out.oldRole);
    readJsonStdString(data, "old_name", out.oldName);
}

void parseFileRights(const QJsonValue& acl, UserAcl& out)
{
    // A right is granted by the exact text "1", so "0", "true" and an empty text all count as
    // refused. There is no object check here, so each call overwrites every flag below.
    const auto grants = [&](const char* action) { return jsonStdString(acl, action) == "1"; };
    out.isRead = grants("read");
    out.newEmpty = grants("new_empty");
    out.upload = grants("upload");
    out.update = grants("update");
    out.rename = grants("rename");
    out.copy = grants("copy");
    out.share = grants("share");
    out.remove = grants("remove");
    out.download = grants("download");
    out.history = grants("history");
    out.secret = grants("secret");
}

} // namespace

void parseCreatorInfoJson(const QJsonValue& json, CreatorInfo& out)
{
    // CreatorInfo has just the four fields of the shared person reader, which also makes the check
    // for an object.
    parsePersonJson(json, out);
}

void parseDriveEventsJson(const QJsonValue& event, DriveEventsInfo& out)
{
    if (!event.isObject())
        return;
    readJsonStdString(event, "id", out.id);
    readJsonStdString(event, "groupid", out.groupId);
    readJsonStdString(event, "group_name", out.groupName);
    readJsonStdString(event, "fileid", out.fileId);
    readJsonStdString(event, "commentid", out.commentId);
    readJsonStdString(event, "type", out.type);
    // The nested readers check their own part, so an event that lacks "operator" or "data" still
    // gets its ids and times.
    parsePersonJson(event["operator"], out.eventsOperator);
    readJsonInt64(event, "data_version", out.dataVersion);
    parseEventData(event["data"], out.eventsData);
    readJsonInt64(event, "ctime", out.cTime);
    readJsonInt64(event, "mtime", out.mTime);
}

void parseFileInfoJson(const QJsonObject& file, FileInfo& out)
{
    // The helpers take a QJsonValue, and indexing one gives Undefined for a missing key, so the
    // chained lookups below need no checks of their own.
    const QJsonValue json = file;
    readJsonInt64(json, "fsize", out.size);
    readJsonInt64(json, "ctime", out.cTime);
    readJsonInt64(json, "mtime", out.mTime);
    readJsonInt64(json, "fver", out.version);
    readJsonInt64(json, "deleted", out.deleted);
    readJsonStdString(json, "id", out.fileId);
    // The id can come under either key. With "id" empty, a "fileid" of "42" gives "42"; when both
    // are filled, "id" wins.
    if (out.fileId.empty())
        readJsonStdString(json, "fileid", out.fileId);
    readJsonStdString(json, "groupid", out.groupId);
    readJsonStdString(json, "parentid", out.parentId);
    readJsonStdString(json, "fname", out.fileName);
    readJsonStdString(json, "ftype", out.type);
    readJsonStdString(json, "fsha", out.sha);
    readJsonStdString(json, "linkgroupid", out.linkGroupId);
    // The text "0" stands for no link group and is turned into an empty one, so callers can test
    // with empty() alone. An id such as "57" is kept.
    if (out.linkGroupId == "0")
        out.linkGroupId.clear();

    const QJsonValue creator = json["creator"];
    readJsonStdString(creator, "id", out.creatorId);
    readJsonStdString(creator, "name", out.creatorName);
    const QJsonValue modifier = json["modifier"];
    readJsonStdString(modifier, "id", out.modifierId);
    readJsonStdString(modifier, "name", out.modifierName);
    readJsonStdString(json["link"], "sid", out.sId);
    // On Windows "team/docs" becomes "team\docs"; elsewhere the path stays as it came. A missing
    // "roaming_info" makes the second lookup Undefined instead of failing.
    out.roamingPath = QDir::toNativeSeparators(jsonValueText(json["roaming_info"]["path"])).toStdString();
    parseFileRights(json["user_acl"], out.userAcl);
}

void parseGroupMemberJson(const QJsonValue& json, GroupMemberInfo& out)
{
    if (!json.isObject())
        return;
    readJsonStdString(json, "id", out.id);
    readJsonStdString(json, "name", out.name);
    readJsonStdString(json, "avatar", out.avatar);
    readJsonStdString(json, "role", out.role);
}

void parseGroupInfoJson(const QJsonValue& json, GroupInfo& out, bool withRecentMembers)
{
    if (!json.isObject())
        return;
    readJsonStdString(json, "id", out.id);
    readJsonStdString(json, "applyid", out.applyId);
    readJsonStdString(json, "corpid", out.corpId);
    readJsonStdString(json, "name", out.name);
    readJsonStdString(json, "type", out.type);
    readJsonStdString(json, "default_type", out.defaultType);
    readJsonInt64(json, "ctime", out.ctime);
    readJsonInt64(json, "mtime", out.mtime);
    readJsonInt64(json, "member_count", out.memberCount);
    readJsonInt64(json, "member_count_limit", out.memberCountLimit);
    readJsonStdString(json, "user_role", out.userRole);
    readJsonInt64(json, "event_alert", out.eventAlert);
    readJsonBool(json, "secure", out.secure);
    readJsonStdString(json, "group_type", out.groupType);
    parseCreatorInfoJson(json["creator"], out.creatorInfo);
    // When the flag is false, recentMembers isn't touched, so whatever the caller had in it
    // remains.
    if (withRecentMembers)
        readJsonList(json, "recent_members", out.recentMembers, parseGroupMemberJson);
    // These two travel as text: the flag is spelled out as "true" or "false", and an external_type
    // of 3 becomes "3". Both keys are set whenever the group is an object.
    out.extraParam["forbid_flag"] = jsonBool(json, "forbid_flag") ? "true" : "false";
    out.extraParam["externalType"] = std::to_string(jsonUInt64(json, "external_type"));
}

void fillResultMsgFromJson(const QJsonValue& reply, nubeoapi::ResultMsgResult& out)
{
    readJsonStdString(reply, "result", out.resultMsg);
    readJsonStdString(reply, "msg", out.errMsg);
    // The text under "e" counts only when "msg" gave nothing. A reply with "e" set to "denied" and
    // no "msg" ends with errMsg "denied".
    if (out.errMsg.empty())
        readJsonStdString(reply, "e", out.errMsg);
}

} // namespace quarn::nubeo
