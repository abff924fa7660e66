include "base.thrift"

namespace cpp nubeoapi.clouddoc

/** A `count` of 0 stands for 30. `extraParam` may hold "orderBy", "order", "filter", "exts" and "ignore". */
struct GetMyDeviceListArg {
  1: required base.RequestBaseInfo baseInfo
  2: string deviceId
  3: i64 offset
  4: i64 count
  5: bool getSerial = true
  6: map<string, string> extraParam
}

/** A `count` of 0 stands for 30. `extraParam` may hold "orderBy", "order", "filter", "exts" and "ignore". */
struct GetCompanyDeviceListArg {
  1: required base.RequestBaseInfo baseInfo
  2: string companyId
  3: string groupId
  4: string deviceId
  5: i64 offset
  6: i64 count
  7: bool getSerial
  8: map<string, string> extraParam
}

/** A `count` of 0 stands for 30. `extraParam` may hold "orderBy", "order", "filter", "exts" and "ignore". */
struct GetFileListByDeviceIdArg {
  1: required base.RequestBaseInfo baseInfo
  2: string deviceId
  3: i64 offset
  4: i64 count
  5: map<string, string> extraParam
}

struct DeleteDeviceArg {
  1: required base.RequestBaseInfo baseInfo
  2: string deviceId
  3: map<string, string> extraParam
}

/** A company device is a file of the company's group. */
struct DeleteCompanyDeviceArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string fileId
  4: map<string, string> extraParam
}
