#include "ops/common/operation.h"

#include <nubeoapi/records/link_lists_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

/// What the lists of versions 5 and 6 have in common; each adds options of its own after these.
template <class Arg>
void listLinks(KNubeoapiHttpRequest& request, const char* path, const Arg& arg)
{
    request.method = HttpMethod::Get;
    request.authType = AuthKind::Account;
    request.part.host = KNubeoApiBase::getDomainById(Domain::Drive);
    request.part.path = path;
    request.part.query = fillQuery("filter=%1&offset=%2&count=%3", arg.filter, arg.offset, arg.count);
    addQueryIfPresent(request, "orderby=%1", arg.extraParam, "orderBy");
    addQueryIfPresent(request, "order=%1", arg.extraParam, "order");
    addQueryIfPresent(request, "ignore=%1", arg.extraParam, "ignore");
}

} // namespace

class KGetLinks final : public JsonOperation<GetLinksArg, GetLinksResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getLinks";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v3/links";
        request.part.query = fillQuery("offset=%1&count=%2", arg.offset, arg.count);
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonList(reply, "links", result.linkList,
                     [](const QJsonValue& link, Link& out) { readJsonValueText(link, out.linkValue); });
        return reply["links"].isArray();
    }
};
NUBEO_DEFINE_CREATOR(KGetLinks)

class KGetLinks_V5 final : public DirectJsonOperation<GetLinks_V5Arg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getLinks_V5";
        listLinks(request, "/api/v5/links", arg);
        addQueryIfPresent(request, "with_link=%1", arg.extraParam, "withLink");
        addQueryIfPresent(request, "filter=%1", arg.extraParam, "filter");
        addQueryIfPresent(request, "filter_ext_type=%1", arg.extraParam, "filter_ext_type");
        addQueryIfPresent(request, "filter_ext_list=%1", arg.extraParam, "filter_ext_list");
        addQueryIfPresent(request, "filter_creator_list=%1", arg.extraParam, "filter_creator_list");
        addQueryIfPresent(request, "filter_creator_type=%1", arg.extraParam, "filter_creator_type");
    }
};
NUBEO_DEFINE_CREATOR(KGetLinks_V5)

class KGetMyLinks final : public DirectJsonOperation<GetMyLinksArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getMyLinks";
        listLinks(request, "/api/v5/links/mine", arg);
        addQueryIfPresent(request, "with_link=%1", arg.extraParam, "withLink");
        addQueryIfPresent(request, "filter=%1", arg.extraParam, "filter");
    }
};
NUBEO_DEFINE_CREATOR(KGetMyLinks)

class KGetMyLinksV6 final : public DirectJsonOperation<GetMyLinksV6Arg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getMyLinksV6";
        listLinks(request, "/api/v6/links/mine", arg);
        addQueryIfPresent(request, "filter_ext_type=%1", arg.extraParam, "filter_ext_type");
        addQueryIfPresent(request, "filter_ext_list=%1", arg.extraParam, "filter_ext_list");
    }
};
NUBEO_DEFINE_CREATOR(KGetMyLinksV6)

class KGetLinksSharedTo final : public DirectJsonOperation<GetLinksSharedToArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getLinksSharedTo";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v3/links";
        request.part.query = fillQuery("offset=%1&count=%2&filter=sent", arg.offset, arg.count);
    }
};
NUBEO_DEFINE_CREATOR(KGetLinksSharedTo)

} // namespace quarn::nubeo
