#include "ops/common/operation.h"

#include <nubeoapi/records/others_company_directory_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::others;

class KGetCompanies final : public DirectJsonOperation<GetCompaniesArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getCompanies";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainByKey("plussvr");
        request.part.path = "/compose/v1/u/user-companies";
        request.part.query = fillQuery("status=%1&fields=%2", arg.status, arg.fields);
    }
};
NUBEO_DEFINE_CREATOR(KGetCompanies)

class KGetCompanyDetail final : public DirectJsonOperation<GetCompanyDetailArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getCompanyDetail";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainByKey("plussvr");
        request.part.path = fillPath("/api/company/%1/detail", arg.companyId);
    }
};
NUBEO_DEFINE_CREATOR(KGetCompanyDetail)

class KGetCompanySelfInfo final : public DirectJsonOperation<GetCompanySelfInfoArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        if (arg.companyId.empty())
            return;
        request.requestKey = "nubeoapi.others.getCompanySelfInfo";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::PlusSvr);
        request.part.path = fillPath("/svr/v1/companies/%1/users/self", arg.companyId);
    }
};
NUBEO_DEFINE_CREATOR(KGetCompanySelfInfo)

class KGetCompanySuperAdmin final : public DirectJsonOperation<GetCompanySuperAdminArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        if (arg.companyId.empty())
            return;
        request.requestKey = "nubeoapi.others.getCompanySuperAdmin";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::PlusSvr);
        request.part.path = fillPath("/svr/v1/companies/%1/super-admin", arg.companyId);
    }
};
NUBEO_DEFINE_CREATOR(KGetCompanySuperAdmin)

class KGetCompanyUserPlatformInfo final : public DirectJsonOperation<GetCompanyUserPlatformInfoArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        if (arg.companyId.empty())
            return;
        request.requestKey = "nubeoapi.others.getCompanyUserPlatformInfo";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::PlusSvr);
        request.part.path = "/compose/v1/companies/self";
        request.part.query = fillQuery("cid=%1", arg.companyId);
    }
};
NUBEO_DEFINE_CREATOR(KGetCompanyUserPlatformInfo)

class KGetAccountCompanyUserRelated final : public DirectJsonOperation<GetAccountCompanyUserRelatedArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getAccountCompanyUserRelated";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainById(Domain::PlusSvr);
        request.part.path = "/compose/v1/u/related_users";
        addQueryUnlessEmpty(request, "mode=%1", arg.mode);
        for (const std::string& role : arg.roleIdList)
            request.part.query += fillQuery("&role_ids=%1", role);
        for (const std::string& status : arg.userStatusList)
            request.part.query += fillQuery("&user_status=%1", status);
        for (const std::string& status : arg.companyStatusList)
            request.part.query += fillQuery("&comp_status=%1", status);
    }
};
NUBEO_DEFINE_CREATOR(KGetAccountCompanyUserRelated)

} // namespace quarn::nubeo
