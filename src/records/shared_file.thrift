namespace cpp nubeoapi.clouddoc

/** The user's rights on a file: 1 grants the action. */
struct UserAcl {
  1: i64 val
  2: i64 isRead
  3: i64 newEmpty
  4: i64 upload
  5: i64 update
  6: i64 rename
  7: i64 move
  8: i64 copy
  9: i64 share
  10: i64 remove
  11: i64 download
  12: i64 history
  13: i64 secret
}

/** A file or a folder. */
struct FileInfo {
  1: i64 size
  2: i64 cTime
  3: i64 mTime
  4: i64 version
  5: i64 deleted
  6: string fileId
  7: string groupId
  8: string linkGroupId
  9: string parentId
  10: string creatorId
  11: string modifierId
  12: string fileName
  13: string type
  14: string sha
  15: string creatorName
  16: string modifierName
  17: string sId
  18: string roamingPath
  19: UserAcl userAcl
  20: map<string, string> extraParam
}

/** A creator, modifier, owner or member. */
struct CreatorInfo {
  1: string id
  2: string name
  3: string avatar
  4: string corpId
  5: map<string, string> extraParam
}
