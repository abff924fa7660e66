#include "ops/common/operation.h"

#include <nubeoapi/records/folder_account_nickname_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

class KGetMultiAccountNickName final : public JsonOperation<GetMultiAccountNickNameArg, GetMultiAccountNickNameResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getMultiAccountNickName";
        request.method = HttpMethod::Get;
        request.contentType = ContentType::Json;
        request.part.host = getDomainById(Domain::AccountUrl);
        request.part.path = "/p/bind/status";
    }

    /// Each member that is an object is a bound account. Of those with a name, the last in key order wins.
    bool readReply(const QJsonObject& reply) override
    {
        readJsonStdString(reply, "result", result.result);
        if (result.result != "ok")
            return true;
        for (auto account = reply.begin(); account != reply.end(); ++account) {
            const QString kind = account.key();
            const QString name = account.value()[kind == "phone" || kind == "email" ? "value" : "nickname"].toString();
            if (!kind.isEmpty() && !name.isEmpty())
                result.nickName = name.toStdString();
        }
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetMultiAccountNickName)

} // namespace quarn::nubeo
