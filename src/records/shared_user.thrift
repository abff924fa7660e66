namespace cpp nubeoapi.clouddoc

/** A user tag or a file tag. */
struct TagInfo {
  1: string tagId
  2: string title
  3: i32 type
  4: i64 rank
  5: i64 cTime
  6: i64 mTime
  7: string attribute
  8: i32 tagType
  9: i64 fileCount
  10: bool enableRecommendAI
  11: map<string, string> extraParam
}

struct UserInfo {
  1: string userId
  2: string email
  3: string companyId
  4: string departmentId
  5: string phoneNumber
  6: string firstName
  7: string lastName
  8: string nickName
  9: string country
  10: string province
  11: string city
  12: string address
  13: string postal
  14: string pic
  15: string status
  16: string sex
  17: string account
  18: string departmentName
  19: string regRegion
  20: i64 regTime
  21: i64 roamingSwitch
  22: set<string> role
  23: map<string, string> extraParam
}
