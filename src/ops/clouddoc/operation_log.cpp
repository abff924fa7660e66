#include "core/support/settings.h"
#include "ops/common/operation.h"
#include "transport/headers.h"

#include <nubeoapi/records/clouddoc_operation_log_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

bool isIntranetTextSwitchOn()
{
    static const bool on =
        KNubeoApiQUARNCloudSettings().value("usercenter/syncAssistant/intranetTextSwitch", false).toBool();
    return on;
}

void useOperationLog(KNubeoapiHttpRequest& request, HttpMethod method, const char* endpoint)
{
    request.method = method;
    request.authType = AuthKind::Account;
    request.part.host = KNubeoApiBase::getDomainById(Domain::Drive);
    request.part.path = fillPath("/api/v5/developer/fileoplog/%1", endpoint);
}

/// The log expects a signature made with an empty id and key. As the request's own header it replaces the usual one.
void signWithEmptyKey(KNubeoapiHttpRequest& request)
{
    for (const auto& [name, value] :
         hostRpcAuthHeaderByKey({}, {}, signingBody(request), signatureScheme, request.contentType))
        request.part.headers[text(name)] = QByteArray::fromStdString(value);
}

JsonObject versionCheckJson(const CheckFileoplogVersionParam& check)
{
    return {{"groupid", unsignedId(check.groupId)},
            {"parentid", unsignedId(check.parentId)},
            {"pullflag", check.pullflag},
            {"opversion", jsonNumber(check.opversion)},
            {"lastsynctime", jsonNumber(check.lastsynctime)}};
}

JsonObject checksumJson(const ChecksumFileoplogParam& window)
{
    return {{"groupid", unsignedId(window.groupId)},       {"parentid", unsignedId(window.parentId)},
            {"deviceid", text(window.deviceId)},           {"checktype", window.checktype},
            {"minversion", jsonNumber(window.minversion)}, {"maxversion", jsonNumber(window.maxversion)},
            {"count", jsonNumber(window.count)},           {"minsynctime", jsonNumber(window.minsynctime)}};
}

JsonObject versionQueryJson(const GetVersionFileoplogParam& query)
{
    return {{"groupid", unsignedId(query.groupId)},
            {"parentid", unsignedId(query.parentId)},
            {"m_pullflag", query.pullflag}, // The service spells it this way here.
            {"days", jsonNumber(query.day)}};
}

} // namespace

class KQueryFileoplogList final : public DirectJsonOperation<QueryFileoplogListArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.queryFileoplogList";
        useOperationLog(request, HttpMethod::Get, "query");
        request.part.query = fillQuery("groupid=%1&pullflag=%2&minversion=%3&maxversion=%4&count=%5", arg.groupId,
                                       arg.pullflag, arg.minversion, arg.maxversion, arg.count);
        addQueryUnlessEmpty(request, "parentid=%1", arg.parentId);
        addQueryUnlessEmpty(request, "deviceid=%1", arg.deviceId);
        if (!isIntranetTextSwitchOn())
            signWithEmptyKey(request);
    }
};
NUBEO_DEFINE_CREATOR(KQueryFileoplogList)

class KCheckFileoplogVersion final : public DirectJsonOperation<CheckFileoplogVersionArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.checkFileoplogVersion";
        useOperationLog(request, HttpMethod::Post, "batchcheck");
        setJsonBody(request, {{"checklist", jsonArray(arg.checkList, versionCheckJson)}});
        if (!isIntranetTextSwitchOn())
            signWithEmptyKey(request);
    }
};
NUBEO_DEFINE_CREATOR(KCheckFileoplogVersion)

class KChecksumFileoplog final : public DirectJsonOperation<ChecksumFileoplogArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.checksumFileoplog";
        useOperationLog(request, HttpMethod::Post, "checksum");
        setJsonBody(request, {{"checklist", jsonArray(arg.verifyList, checksumJson)}});
        if (!isIntranetTextSwitchOn())
            signWithEmptyKey(request);
    }
};
NUBEO_DEFINE_CREATOR(KChecksumFileoplog)

class KGetVersionFileoplog final : public DirectJsonOperation<GetVersionFileoplogArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getVersionFileoplog";
        useOperationLog(request, HttpMethod::Post, "getversion");
        setJsonBody(request, {{"paramlist", jsonArray(arg.versionList, versionQueryJson)}});
        signWithEmptyKey(request); // Unlike the others, whatever the intranet switch says.
    }
};
NUBEO_DEFINE_CREATOR(KGetVersionFileoplog)

} // namespace quarn::nubeo
