#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/link_creation_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

class KMakeLinks final : public DirectJsonOperation<MakeLinksArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.makeLinks";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v3/links";
        JsonObject body{{"fileid", text(arg.fileId)},
                        {"reset", arg.reset},
                        {"period", arg.period.empty() ? QVariant(0) : text(arg.period)}};
        if (arg.bCLink)
            body["clink"] = true;
        setJsonBody(request, body);
    }
};
NUBEO_DEFINE_CREATOR(KMakeLinks)

class KMakeLinksV5 final : public DirectJsonOperation<MakeLinksV5Arg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.makeLinks_V5";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/links";
        setJsonBody(request, {{"fileid", text(arg.fileId)},
                              {"reset", arg.reset},
                              {"clink", arg.bCLink},
                              {"period", arg.period},
                              {"download_perm", arg.downloadPerm},
                              {"status", textOr(arg.status, "close")},
                              {"range", textOr(arg.range, "anyone")},
                              {"permission", textOr(arg.permission, "write")}});
    }
};
NUBEO_DEFINE_CREATOR(KMakeLinksV5)

class KOperationShareLink_V5 final : public DirectJsonOperation<OperationShareLink_V5Arg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.operationShareLink_V5";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/links";
        setJsonBody(request, {{"fileid", text(arg.fileId)},
                              {"reset", arg.reset},
                              {"status", text(arg.status)},
                              {"period", jsonNumber(arg.period)},
                              {"permission", text(arg.permission)},
                              {"download_perm", arg.download_perm},
                              {"ext_perm_list", jsonArray(arg.ext_perm_list)},
                              {"range", text(arg.range)},
                              {"clink", arg.clink}});
    }
};
NUBEO_DEFINE_CREATOR(KOperationShareLink_V5)

class KMakeLinkByLocalFile final : public JsonOperation<MakeLinkByLocalFileArg, MakeLinkByLocalFileResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.makeLinkByLocalFile";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v3/links/notupload";
        setJsonBody(request, {{"groupid", text(arg.groupId)},
                              {"parentid", text(arg.parentId)},
                              {"name", text(arg.name)},
                              {"size", jsonNumber(arg.size)},
                              {"permission", arg.permission ? "write" : "read"},
                              {"unlimited_size", arg.unlimitedSize},
                              {"must_create", arg.mustCreate},
                              {"parent_path", jsonArray(arg.parentPathList)},
                              {"store", text(arg.store)}});
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsg);
        readJsonStdString(reply, "id", result.fileId);
        readJsonStdString(reply, "groupid", result.groupId);
        readJsonStdString(reply, "parentid", result.parentId);
        readJsonStdString(reply, "fname", result.linkFileName);
        readJsonStdString(reply, "link_url", result.linkUrl);
        readJsonStdString(reply["link"], "chkcode", result.chkCode);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KMakeLinkByLocalFile)

} // namespace quarn::nubeo
