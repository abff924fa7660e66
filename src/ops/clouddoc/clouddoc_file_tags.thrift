include "base.thrift"
include "shared_user.thrift"

namespace cpp nubeoapi.clouddoc

/** One tag on one object. `docId` and `type` are the object's. */
struct FileTagInfo {
  1: string tagId
  2: string tagType
  3: string docId
  4: i32 type
  5: i64 rank
  6: i64 cTime
  7: i64 mTime
  8: i64 source
  9: string attribute
  10: map<string, string> extraParam
}

struct AddFileTagArg {
  1: required base.RequestBaseInfo baseInfo
  2: string docId
  3: string tagId
  4: i32 docType
  5: map<string, string> extraParam
}

struct AddFileTagResult {
  1: FileTagInfo fileTagInfo
  2: string jsonValue
  3: map<string, string> extraParam
}

struct DeleteFileTagArg {
  1: required base.RequestBaseInfo baseInfo
  2: string docId
  3: string tagId
  4: i32 docType
  5: map<string, string> extraParam
}

/** Only `tagId` and `docId` of `fileTagInfo` are filled. */
struct DeleteFileTagResult {
  1: FileTagInfo fileTagInfo
  2: string jsonValue
  3: map<string, string> extraParam
}

struct ChangeFileTagsArg {
  1: required base.RequestBaseInfo baseInfo
  2: list<FileTagInfo> createList
  3: list<FileTagInfo> deleteList
  4: map<string, string> extraParam
}

struct ChangeFileTagsResult {
  1: string jsonValue
  2: list<FileTagInfo> createList
  3: list<FileTagInfo> deleteList
  4: map<string, string> extraParam
}

/** `extraParam` may hold "ownTypes", numbers joined with commas. `userId` and `userType` are not sent. */
struct GetFileTagsArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: i32 fileType
  4: string userId
  5: i32 userType
  6: map<string, string> extraParam
}

/** A tag that has an owner holds it as "userId" in its `extraParam`. */
struct GetFileTagsResult {
  1: list<shared_user.TagInfo> tagInfoList
  2: string jsonValue
  3: map<string, string> extraParam
}

/** `fileTypeMap` holds the type of each object by its id. */
struct GetBatchTagInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, i32> fileTypeMap
  3: bool enableRecommend
  4: string recommendPostion
  5: map<string, string> extraParam
}

/** `extraParam` may hold "exts", "excludeExts" and "withShareFolderType". */
struct QueryTagFileListArg {
  1: required base.RequestBaseInfo baseInfo
  2: string tagId
  3: i64 start
  4: i64 size
  5: map<string, string> extraParam
}
