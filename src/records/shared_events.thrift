namespace cpp nubeoapi.clouddoc

/** Who caused an event. */
struct DriveEventsOperator {
  1: string id
  2: string name
  3: string avatar
  4: string corpId
  5: map<string, string> extraParam
}

/** What an event changed. */
struct DriveEventsData {
  1: string fName
  2: i64 fVer
  3: i64 fSize
  4: i64 ext
  5: string parentId
  6: string parentName
  7: string oldFName
  8: string commentContent
  9: string userId
  10: string avatar
  11: string role
  12: string oldRole
  13: string oldName
  14: string userName
  15: map<string, string> extraParam
}

/** A change to a file, a comment or a membership. */
struct DriveEventsInfo {
  1: string id
  2: string groupId
  3: string fileId
  4: string commentId
  5: string groupName
  6: string type
  7: DriveEventsOperator eventsOperator
  8: i64 dataVersion
  9: DriveEventsData eventsData
  10: i64 cTime
  11: i64 mTime
  12: map<string, string> extraParam
}
