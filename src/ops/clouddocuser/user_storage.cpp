#include "host/services.h"
#include "ops/common/operation.h"

#include <nubeoapi/records/user_storage_types.h>

#include <QCoreApplication>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

/// The host takes the figures on the application's thread, and the call does not wait for that.
void forwardStorageReplyToHost(const CloudSpaceInfo& info, const QByteArray& body)
{
    constexpr int excerptSize = 512;
    auto update = [info, excerpt = QString::fromUtf8(body.left(excerptSize))] {
        if (ICloudSpaceInfoManager* manager = hostCloudSpaceInfoManager())
            manager->updateCloudSpaceInfo(info, "nubeoParseResponse", excerpt);
    };
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, std::move(update), Qt::QueuedConnection);
}

void parseMembership(const QJsonValue& user, Membership& out)
{
    readJsonStdString(user, "user_id", out.userId);
    readJsonStdString(user, "member_type", out.membership);
}

} // namespace

class KGetStorageInfo final : public JsonOperation<GetStorageInfoArg, GetStorageInfoResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getStorageInfo";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v3/spaces";
    }

    bool readReply(const QJsonObject& reply) override
    {
        constexpr int builtInGroups = 2;
        readJsonStdString(reply, "name", result.name);
        readJsonInt64(reply, "id", result.id);
        readJsonInt64(reply, "total", result.total);
        readJsonInt64(reply, "used", result.used);
        if (const QJsonValue groups = reply["groups"]; groups.isArray())
            result.createdGroupNum = groups.toArray().size() - builtInGroups;
        return true;
    }

    bool parseResponseData(int state, const QByteArray& body) override
    {
        if (!JsonOperation::parseResponseData(state, body))
            return false;
        if (isResultStateOk(state))
            forwardStorageReplyToHost({result.total, result.used, {}, true}, body);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetStorageInfo)

class KGetBatchMembership final
    : public JsonOperation<GetBatchMembershipArg, GetBatchMembershipResult, ReplyText::InExtraParam>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getBatchMembership";
        request.method = HttpMethod::Get;
        request.part.host = getDomainByKey("personalbus");
        request.part.path = "/activity/member_badges/v1/getMemberInfo";
        request.part.query = fillQuery("count=%1", arg.count);
        if (arg.offset > 0)
            addQuery(request, "offset=%1", arg.offset);
        addEncodedQueryIfPresent(request, "type=%1", arg.extraParam, "type");
        addEncodedQueryIfPresent(request, "filter_creator_list=%1", arg.extraParam, "filter_creator_list");
        addEncodedQueryIfPresent(request, "filter_creator_type=%1", arg.extraParam, "filter_creator_type");
        addEncodedQueryIfPresent(request, "ignore=%1", arg.extraParam, "ignore");
        addEncodedQueryIfPresent(request, "order=%1", arg.extraParam, "order");
        addEncodedQueryIfPresent(request, "orderby=%1", arg.extraParam, "orderBy");
        addEncodedQueryIfPresent(request, "exts=%1", arg.extraParam, "exts");
        addEncodedQueryIfPresent(request, "filter=%1", arg.extraParam, "filter");
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonObjectList(reply, "data", result.membershipList, parseMembership);
        return reply["data"].isArray();
    }
};
NUBEO_DEFINE_CREATOR(KGetBatchMembership)

class KGetFileVersionRetentionPolicy final : public DirectJsonOperation<GetFileVersionRetentionPolicyArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getFileVersionRetentionPolicy";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Api);
        request.part.path = "/v7/files/versions/retention_policy";
    }
};
NUBEO_DEFINE_CREATOR(KGetFileVersionRetentionPolicy)

} // namespace quarn::nubeo
