#include "ops/common/operation.h"

#include <nubeoapi/records/others_service_space_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::others;

class KCompanyServiceSpace final : public DirectJsonOperation<GetCompanyServiceSpaceArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        if (arg.companyIds.empty())
            return;
        request.requestKey = "nubeoapi.others.getCompanyServiceSpace";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::PlusSvr);
        request.part.path = "/compose/v1/u/companies/batch/service-space";
        request.part.query = fillQuery("comp_ids=%1", arg.companyIds);
    }
};
NUBEO_DEFINE_CREATOR(KCompanyServiceSpace)

class KCompanyUserAllocatedSpaceInfo final : public DirectJsonOperation<GetCompanyUserAllocatedSpaceInfoArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        if (arg.companyId.empty())
            return;
        request.requestKey = "nubeoapi.others.getCompanyUserAllocatedSpaceInfo";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::PlusSvr);
        request.part.path = fillPath("/spaces/v2/user/spaces/usage/companies/%1", arg.companyId);
    }
};
NUBEO_DEFINE_CREATOR(KCompanyUserAllocatedSpaceInfo)

class KCompanyServiceOverdueSpace final : public DirectJsonOperation<GetCompanyServiceOverdueSpaceArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        if (arg.companyId.empty())
            return;
        request.requestKey = "nubeoapi.others.getCompanyServiceOverdueSpace";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = fillPath("/orderadm/api/v1/adm/companies/%1/priv/due_soon", arg.companyId);
        request.part.query = fillQuery("priv_name=%1", arg.privName);
    }
};
NUBEO_DEFINE_CREATOR(KCompanyServiceOverdueSpace)

class KCompanyPackageUpgradable final : public DirectJsonOperation<GetCompanyPackageUpgradableArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        if (arg.spkgName.empty() || arg.privName.empty())
            return;
        request.requestKey = "nubeoapi.others.getCompanyPackageUpgradable";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = "/privilege/api/v1/spackages/upgradable";
        request.part.query = fillQuery("spkg_name=%1&priv_name=%2", arg.spkgName, arg.privName);
    }
};
NUBEO_DEFINE_CREATOR(KCompanyPackageUpgradable)

class KCompanySpackagesPrivilege final : public DirectJsonOperation<GetCompanySpackagesPrivilegeArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        if (arg.spkgName.empty())
            return;
        request.requestKey = "nubeoapi.others.getCompanySpackagesPrivilege";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = fillPath("/privilege/api/v1/spackages/%1", arg.spkgName);
    }
};
NUBEO_DEFINE_CREATOR(KCompanySpackagesPrivilege)

class KGetCompanySpacesUsage final : public DirectJsonOperation<GetCompanySpacesUsageArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        if (arg.companyId.empty())
            return;
        request.requestKey = "nubeoapi.others.getCompanySpacesUsage";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::PlusSvr);
        request.part.path = fillPath("/spaces/v1/adm/companies/%1/spaces", arg.companyId);
        for (const std::string& field : arg.fields) {
            if (!field.empty())
                request.part.query += fillQuery(request.part.query.isEmpty() ? "fields=%1" : ",%1", field);
        }
    }
};
NUBEO_DEFINE_CREATOR(KGetCompanySpacesUsage)

class KQueryCloudStorageUsage final : public DirectJsonOperation<QueryCloudStorageUsageArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.queryCloudStorageUsage";
        request.method = HttpMethod::Post;
        request.part.host = getDomainByKey("api");
        request.part.path = "/v7/drive_space/statistics";
        setJsonBody(request, {{"subject_type", text(arg.type)}, {"subject_ids", jsonArray(arg.fileIds)}},
                    JsonLayout::Compact);
    }
};
NUBEO_DEFINE_CREATOR(KQueryCloudStorageUsage)

class KNotifyGroupCreatorSpaceFull final
    : public JsonOperation<NotifyGroupCreatorSpaceFullArg, NotifyGroupCreatorSpaceFullResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.notifyGroupCreatorSpaceFull";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::SpaceNotify;
        request.part.host = getDomainByKey("sharefolder");
        request.part.path = "/api/v1/space/notify/owner";
        setJsonBodyAsText(request, {{"space_owner_id", signedId(arg.spaceOwnerId)}});
        stdMapToVariantMap(request.part.headers, arg.headers);
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonInt32(reply, "code", result.code);
        readJsonBool(reply, "isOk", result.isOk);
        readJsonStdString(reply, "msg", result.msg);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KNotifyGroupCreatorSpaceFull)

} // namespace quarn::nubeo
