#include "ops/common/operation.h"

#include <nubeoapi/records/fileoprate_info_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::fileoprate;

class KGetFileOperateInfo final : public ResultMsgOperation<GetFileOperateInfoArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.fileoprate.getFileOperateInfo";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainById(Domain::FileOperate);
        request.part.path = "/p/fileoperate/rpull";
        request.part.query = fillQuery("file_id=%1", arg.fileId);
        addQueryUnlessEmpty(request, "op_type=%1", arg.operateType);
        addQueryUnlessEmpty(request, "cur_pos=%1", arg.cursorPos);
        if (arg.limit > 0)
            addQuery(request, "limit=%1", arg.limit);
        if (arg.mergeTime > 0)
            addQuery(request, "merge_time=%1", arg.mergeTime);
        // Headers everywhere else, but this service reads them from the query.
        addQuery(request, "Account-Deviceid=%1&Account-Devicename=%2", arg.accountDeviceId, arg.accountDeviceName);
    }
};
NUBEO_DEFINE_CREATOR(KGetFileOperateInfo)

} // namespace quarn::nubeo
