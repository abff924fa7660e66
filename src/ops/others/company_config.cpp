#include "ops/common/operation.h"

#include <nubeoapi/records/others_company_config_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::others;

class KGetCompanyConfig final : public DirectJsonOperation<GetCompanyConfigArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        if (arg.companyId.empty())
            return;
        request.requestKey = "nubeoapi.others.getCompanyConfig";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::PlusSvr);
        request.part.path = fillPath("/cmgr/v1/companies/%1/configs", arg.companyId);
        addQueryUnlessEmpty(request, "group_key=%1", arg.groupKey);
        addQueryUnlessEmpty(request, "key=%1", arg.key);
        request.bizSource = arg.groupKey.empty() ? text(arg.key) : fillText("g-%1", arg.groupKey);
    }
};
NUBEO_DEFINE_CREATOR(KGetCompanyConfig)

class KGetCompanySetting final : public DirectJsonOperation<GetCompanySettingArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getCompanySetting";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Api);
        request.part.path = "/v7/access/users/current/setting";
        addQueryUnlessEmpty(request, "names=%1", arg.key);
    }
};
NUBEO_DEFINE_CREATOR(KGetCompanySetting)

class KCompanyNavConfig final : public DirectJsonOperation<GetCompanyNavConfigArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        if (arg.companyId.empty())
            return;
        request.requestKey = "nubeoapi.others.getCompanyNavConfig";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::PlusSvr);
        request.part.path = fillPath("/cmgr/v1/companies/%1/configs/navigationbar", arg.companyId);
        request.part.query = "group_key=quarn_pc_navigationbar";
    }
};
NUBEO_DEFINE_CREATOR(KCompanyNavConfig)

class KCompanySplashScreenConfig final : public DirectJsonOperation<GetCompanySplashScreenConfigArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        if (arg.companyId.empty())
            return;
        request.requestKey = "nubeoapi.others.getCompanySplashScreenConfig";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::PlusSvr);
        request.part.path = fillPath("/cmgr/v1/companies/%1/screens/current", arg.companyId);
        request.part.query = fillQuery("comp_id=%1", arg.companyId);
        stdMapToVariantMap(request.part.headers, arg.extHeader);
    }
};
NUBEO_DEFINE_CREATOR(KCompanySplashScreenConfig)

class KGetEntCloudConfig final : public DirectJsonOperation<GetEntCloudConfigArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getEntCloudConfig";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::PlusSvr);
        request.part.path = "/cmgr/v1/companies/cloud-configs";
        addQueryUnlessEmpty(request, "id=%1", arg.companyId);
    }
};
NUBEO_DEFINE_CREATOR(KGetEntCloudConfig)

class KGetUnLoginEntCloudConfig final : public DirectJsonOperation<GetUnLoginEntCloudConfigArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getUnLoginEntCloudConfig";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::PlusSvr);
        request.part.path = "/cmgr/v1/companies/public/cloud-configs";
        setJsonBody(request, {{"initial_encrypt", text(arg.data)}}, JsonLayout::Compact);
    }
};
NUBEO_DEFINE_CREATOR(KGetUnLoginEntCloudConfig)

class KGetEntAiConfig final : public DirectJsonOperation<GetEntAiConfigArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getEntAiConfig";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Api);
        request.part.path = "/v7/brands/ai/settings";
    }
};
NUBEO_DEFINE_CREATOR(KGetEntAiConfig)

} // namespace quarn::nubeo
