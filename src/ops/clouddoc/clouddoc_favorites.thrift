include "base.thrift"

namespace cpp nubeoapi.clouddoc

/** Its `id`, not `fileId`, names it when it is moved, removed or given as a neighbour. */
struct FavoriteTag {
  1: string id
  2: string groupId
  3: string fileId
  4: i64 pos
  5: i64 ctime
  6: string gname
  7: string fname
  8: string corpId
  9: string linkGroupId
  10: string ftype
  11: map<string, string> extraParam
}

/** `extraParam` may hold "withShareFolderType". */
struct GetFavoriteTagListArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

/** `extraParam` holds the reply text as "jsonValue". */
struct GetFavoriteTagListResult {
  1: required list<FavoriteTag> favoriteTagList
  2: string result
  3: map<string, string> extraParam
}

/** The new favorite goes between `dstLowId` and `dstHighId`. */
struct SetFavoriteTagArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string groupId
  4: bool isShareToMe
  5: string dstLowId
  6: string dstHighId
  7: map<string, string> extraParam
}

struct SetFavoriteTagResult {
  1: base.ResultMsgResult resultMsg
  2: FavoriteTag favoriteTag
  3: map<string, string> extraParam
}

struct CancelFavoriteTagArg {
  1: required base.RequestBaseInfo baseInfo
  2: string itemId
  3: map<string, string> extraParam
}

struct DragDropFavoriteTagArg {
  1: required base.RequestBaseInfo baseInfo
  2: string dragFavId
  3: string dropPrevFavId
  4: string dropNextFavId
  5: map<string, string> extraParam
}
