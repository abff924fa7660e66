#include "ops/common/operation.h"
#include "transport/domains.h"

#include <nubeoapi/records/group_teams_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

QString teamServiceUrl()
{
    return domainUrl("ranva");
}

void aimAtPersonalTeams(KNubeoapiHttpRequest& request, HttpMethod method, const QString& path)
{
    request.method = method;
    request.authType = AuthKind::Account;
    if (method != HttpMethod::Get) // Although none of the requests has a JSON body.
        request.contentType = ContentType::Json;
    request.part.host = teamServiceUrl();
    request.part.path = path;
    request.part.headers["Origin"] = originOf(request.part.host);
}

void aimAtCompanyPins(KNubeoapiHttpRequest& request, HttpMethod method, const QString& path)
{
    request.method = method;
    request.authType = AuthKind::Cookies;
    request.part.host = KNubeoApiBase::getDomainById(Domain::Drive);
    request.part.path = path;
    request.part.headers["Origin"] = teamServiceUrl(); // Here with its path, if it has one.
}

} // namespace

class KGetPersonalGroupInfoList final : public DirectJsonOperation<GetPersonalGroupInfoListArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getPerInfoList";
        aimAtPersonalTeams(request, HttpMethod::Get, "/2c/rvteam_pc/api/v1/teams");
        request.part.query = fillQuery("offset=%1&count=%2", arg.offset, arg.count);
    }
};
NUBEO_DEFINE_CREATOR(KGetPersonalGroupInfoList)

class KGetPersonalPinnedGroupInfoList final : public DirectJsonOperation<GetPersonalPinnedGroupInfoListArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getPerPinnedInfoList";
        aimAtPersonalTeams(request, HttpMethod::Get, "/2c/rvteam_pc/api/v1/teams/top");
    }
};
NUBEO_DEFINE_CREATOR(KGetPersonalPinnedGroupInfoList)

class KRecoverGroup final : public DirectJsonOperation<RecoverGroupArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.recoverGroup";
        aimAtPersonalTeams(request, HttpMethod::Put, fillPath("/2c/rvteam_pc/api/v1/team/%1/recycle", arg.groupId));
    }
};
NUBEO_DEFINE_CREATOR(KRecoverGroup)

class KDestroyGroup final : public DirectJsonOperation<DestroyGroupArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.destroyGroup";
        aimAtPersonalTeams(request, HttpMethod::Delete, fillPath("/2c/rvteam_pc/api/v1/team/%1/recycle", arg.groupId));
    }
};
NUBEO_DEFINE_CREATOR(KDestroyGroup)

class KPinnedPersonalTeam final : public DirectJsonOperation<PinnedPersonalTeamArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.pinnedPersonalTeam";
        aimAtPersonalTeams(request, HttpMethod::Post, fillPath("/2c/rvteam_pc/api/v1/team/%1/top", arg.groupId));
    }
};
NUBEO_DEFINE_CREATOR(KPinnedPersonalTeam)

class KUnPinnedPersonalTeam final : public DirectJsonOperation<UnPinnedPersonalTeamArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.unPinnedPersonalTeam";
        aimAtPersonalTeams(request, HttpMethod::Delete, fillPath("/2c/rvteam_pc/api/v1/team/%1/top", arg.groupId));
    }
};
NUBEO_DEFINE_CREATOR(KUnPinnedPersonalTeam)

class KPinnedCompanyTeam final : public DirectJsonOperation<PinnedCompanyTeamArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.pinnedCompanyTeam";
        aimAtCompanyPins(request, HttpMethod::Post, "/api/v5/sticky_top");
        setJsonBody(request, {{"groupid", text(arg.groupId)}, {"fileid", text(arg.fileId)}, {"type", text(arg.type)}});
    }
};
NUBEO_DEFINE_CREATOR(KPinnedCompanyTeam)

class KUnPinnedCompanyTeam final : public DirectJsonOperation<UnPinnedCompanyTeamArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.unPinnedCompanyTeam";
        aimAtCompanyPins(request, HttpMethod::Delete,
                         fillPath("/api/v5/sticky_top/%1/%2/%3", arg.groupId, arg.fileId, arg.type));
    }
};
NUBEO_DEFINE_CREATOR(KUnPinnedCompanyTeam)

} // namespace quarn::nubeo
