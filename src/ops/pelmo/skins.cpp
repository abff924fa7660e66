#include "ops/common/operation.h"

#include <nubeoapi/records/pelmo_skins_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::pelmo;

namespace {

constexpr auto noSkinId = "0";

void parseSkin(const QJsonValue& json, CheckSkinStatusItem& out)
{
    readJsonStdString(json, "id", out.skinId);
    if (out.skinId == noSkinId)
        out.skinId.clear();
    out.isValid = jsonUInt64(json, "is_valid") == 1;
    readJsonStdString(json, "md5", out.md5);
    readJsonStdString(json, "url", out.url);

    QStringList limits;
    const QJsonArray elements = json["limit"].toArray();
    for (const QJsonValue& element : elements) {
        if (element.isString())
            limits.append(element.toString());
    }
    out.limits = limits.join(',').toStdString();
}

} // namespace

class KCheckSkinStatus final : public JsonOperation<CheckSkinStatusArg, CheckSkinStatusResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.pelmo.checkSkinStatus";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::SkinProxy);
        request.part.path = "/skin/v1/new_version_skin"; // The base URL ends in "/skin" too.
        request.part.query = fillQuery("mb_id=%1&skin_name=%2&client_version=%3&client_type=%4",
                                       textOr(arg.skinId, noSkinId), arg.skinName, arg.clientVersion, arg.clientType);
        addQuery(request, "rmsp=pc_skin_app_%1_%2_%3", textOr(arg.quarnVersion, "null"),
                 textOr(arg.quarnDistSrc, "null"), textOr(arg.quarnHDID, "null"));
        for (const auto& [key, value] : arg.extraParam) {
            if (!key.empty() && !value.empty())
                addQuery(request, "%1=%2", key, value);
        }
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonStdString(reply, "result", result.result);
        parseSkin(reply["data"], result.item);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KCheckSkinStatus)

} // namespace quarn::nubeo
