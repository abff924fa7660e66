#include "ops/common/operation.h"

#include <nubeoapi/records/others_sync_limits_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::others;

// None of these has an endpoint, so they end with an engine error.

class KQuerySmartSyncLimitFree final
    : public UnreadReplyOperation<QuerySmartSyncLimitFreeArg, QuerySmartSyncLimitFreeResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.querySmartSyncLimitFree";
        request.method = HttpMethod::Get;
    }
};
NUBEO_DEFINE_CREATOR(KQuerySmartSyncLimitFree)

class KOpenSmartSyncLimitFree final
    : public UnreadReplyOperation<OpenSmartSyncLimitFreeArg, OpenSmartSyncLimitFreeResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.openSmartSyncLimitFree";
        request.method = HttpMethod::Put;
        request.contentType = ContentType::Json;
    }
};
NUBEO_DEFINE_CREATOR(KOpenSmartSyncLimitFree)

class KGetLocalFolderSyncLimitFree final
    : public UnreadReplyOperation<GetLocalFolderSyncLimitFreeArg, GetLocalFolderSyncLimitFreeResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getLocalFolderSyncLimitFree";
        request.method = HttpMethod::Get;
    }
};
NUBEO_DEFINE_CREATOR(KGetLocalFolderSyncLimitFree)

class KSetLocalFolderSyncLimitFree final
    : public UnreadReplyOperation<SetLocalFolderSyncLimitFreeArg, SetLocalFolderSyncLimitFreeResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.setLocalFolderSyncLimitFree";
        request.method = HttpMethod::Put;
    }
};
NUBEO_DEFINE_CREATOR(KSetLocalFolderSyncLimitFree)

} // namespace quarn::nubeo
