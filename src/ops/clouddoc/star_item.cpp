#include "ops/clouddoc/star_item.h"

namespace quarn::nubeo {

void parseStarItemJson(const QJsonValue& item, nubeoapi::clouddoc::StarItem& out, bool nameFromTarget)
{
    readJsonStdString(item, "id", out.id);
    readJsonStdString(item, "groupid", out.groupId);
    readJsonStdString(item, "fileid", out.fileId);
    readJsonStdString(item, "userid", out.userId);
    readJsonInt64(item, "ctime", out.ctime);
    readJsonStdString(item, "source", out.source);
    readJsonStdString(item, "desc", out.desc);

    const QJsonValue tag = item["tag"];
    readJsonStdString(tag, "id", out.tagId);
    readJsonStdString(tag, "userid", out.tagUserId);
    readJsonInt64(tag, "ctime", out.tagCtime);
    readJsonStdString(tag, "type", out.tagType);
    readJsonStdString(tag, "name", out.tagName);

    const QJsonValue file = item["file"];
    readJsonStdString(file, "fileid", out.fileFileId);
    readJsonStdString(file, "groupid", out.fileGroupId);
    readJsonStdString(file, "parent", out.fileParent);
    readJsonStdString(file, "fname", out.fileFname);
    readJsonStdString(file, "fsize", out.fileFsize);
    readJsonStdString(file, "ftype", out.fileFtype);
    readJsonStdString(file, "mtime", out.fileMtime);
    readJsonStdString(file, "path", out.filePath);
    if (file.isObject() && out.fileGroupId != "0")
        out.groupId = out.fileGroupId;

    const QJsonValue link = item["link"];
    readJsonStdString(link, "sid", out.linkSid);
    readJsonStdString(link, "creator", out.linkCreator);

    const QJsonValue group = item["group"];
    readJsonStdString(group, "groupid", out.groupGroupId);
    readJsonStdString(group, "type", out.groupType);
    readJsonStdString(group, "name", out.groupName);
    readJsonStdString(group, "mtime", out.groupMtime);

    if (nameFromTarget && group.isObject())
        out.descName = out.groupName;
    else if (nameFromTarget && file.isObject())
        out.descName = out.fileFname;
    else
        out.descName = out.desc;
}

} // namespace quarn::nubeo
