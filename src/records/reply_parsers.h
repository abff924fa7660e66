// Readers of the records that several groups share. Those that take a QJsonValue leave `out` alone unless it is an
// object.
#pragma once

#include "core/support/json.h"

#include <nubeoapi/records/base_types.h>
#include <nubeoapi/records/shared_events_types.h>
#include <nubeoapi/records/shared_file_types.h>
#include <nubeoapi/records/shared_group_types.h>

namespace quarn::nubeo {

/// Reads a CreatorInfo, or any record with the same four fields.
template <class Person>
void parsePersonJson(const QJsonValue& json, Person& out)
{
    if (!json.isObject())
        return;
    readJsonStdString(json, "id", out.id);
    readJsonStdString(json, "name", out.name);
    readJsonStdString(json, "avatar", out.avatar);
    readJsonStdString(json, "corpid", out.corpId);
}

void parseCreatorInfoJson(const QJsonValue& json, nubeoapi::clouddoc::CreatorInfo& out);
void parseDriveEventsJson(const QJsonValue& event, nubeoapi::clouddoc::DriveEventsInfo& out);
void parseFileInfoJson(const QJsonObject& file, nubeoapi::clouddoc::FileInfo& out);
void parseGroupMemberJson(const QJsonValue& json, nubeoapi::clouddoc::GroupMemberInfo& out);
void parseGroupInfoJson(const QJsonValue& json, nubeoapi::clouddoc::GroupInfo& out, bool withRecentMembers);

/// Reads "result", and "msg" or else "e". Both end up empty when `reply` is no object.
void fillResultMsgFromJson(const QJsonValue& reply, nubeoapi::ResultMsgResult& out);

} // namespace quarn::nubeo
