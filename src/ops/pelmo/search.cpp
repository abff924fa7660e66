#include "ops/common/operation.h"

#include <nubeoapi/records/pelmo_search_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::pelmo;

namespace {

QString recommendationUrl()
{
    return KNubeoApiBase::getDomainByKey("pelmoapiquarn") + "/proxy/recom/recommend";
}

} // namespace

// All of these go to a bare base URL, and the caller learns only whether the request succeeded.

class KCloudDocSearch final : public UnreadReplyOperation<CloudDocSearchArg, CloudDocSearchResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.pelmo.cloudDocSearch";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::PelmoProxy);
    }
};
NUBEO_DEFINE_CREATOR(KCloudDocSearch)

class KGetPelmoTemplate final : public UnreadReplyOperation<GetPelmoTemplateArg, GetPelmoTemplateResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.pelmo.getPelmoTemplate";
        request.method = HttpMethod::Post;
        request.contentType = ContentType::Json;
        request.part.host = getDomainById(Domain::PelmoProxy);
    }
};
NUBEO_DEFINE_CREATOR(KGetPelmoTemplate)

class KPelmoSearch final : public UnreadReplyOperation<PelmoSearchArg, PelmoSearchResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.pelmo.pelmoSearch";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::PelmoProxy);
    }
};
NUBEO_DEFINE_CREATOR(KPelmoSearch)

class KGetPelmoHotSearch final : public UnreadReplyOperation<GetPelmoHotSearchArg, GetPelmoHotSearchResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.pelmo.getPelmoHotSearch";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::PelmoProxy);
    }
};
NUBEO_DEFINE_CREATOR(KGetPelmoHotSearch)

class KGetUserProfession final : public UnreadReplyOperation<GetUserProfessionArg, GetUserProfessionResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.pelmo.getUserProfession";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::PelmoProxy);
    }
};
NUBEO_DEFINE_CREATOR(KGetUserProfession)

class KPelmoSearchRecommend final : public UnreadReplyOperation<PelmoSearchRecommendArg, PelmoSearchRecommendResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.pelmo.pelmoSearchRecommend";
        request.method = HttpMethod::Post;
        request.contentType = ContentType::Json;
        request.part.host = getDomainById(Domain::PelmoProxy);
    }
};
NUBEO_DEFINE_CREATOR(KPelmoSearchRecommend)

class KPelmoSearchWidget final : public UnreadReplyOperation<PelmoSearchWidgetArg, PelmoSearchWidgetResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.pelmo.pelmoSearchWidget";
        request.method = HttpMethod::Post;
        request.contentType = ContentType::Json;
        request.part.host = recommendationUrl();
    }
};
NUBEO_DEFINE_CREATOR(KPelmoSearchWidget)

class KGetPelmoFuncRecommend final : public UnreadReplyOperation<GetPelmoFuncRecommendArg, GetPelmoFuncRecommendResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.pelmo.getPelmoFuncRecommend";
        request.method = HttpMethod::Post;
        request.contentType = ContentType::Json;
        request.part.host = recommendationUrl();
    }
};
NUBEO_DEFINE_CREATOR(KGetPelmoFuncRecommend)

class KGetRecommendList final : public UnreadReplyOperation<GetRecommendListArg, GetRecommendListResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.pelmo.getRecommendList";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::VasApiCdn);
    }
};
NUBEO_DEFINE_CREATOR(KGetRecommendList)

} // namespace quarn::nubeo
