// Signatures, cookies and the login behind them, as a server sees them.
#include "host/application.h"
#include "standin/profile.h"
#include "transport/login_manager.h"
#include "transport_fixture.h"

#include <QMessageAuthenticationCode>

namespace test {
namespace {

const QByteArray baseCookie = "hl=en_US;quarnclient=true;oversea=0;";

QByteArray authorization(const QByteArray& id, const QByteArray& key, const QByteArray& contentType,
                         const QByteArray& body)
{
    return "QUARN-2:" + id + ':' +
           QMessageAuthenticationCode::hash(contentType + '\n' + body, key, QCryptographicHash::Sha256).toHex();
}

QByteArray sidsCookie(const QByteArray& skey, const QByteArray& sids)
{
    return baseCookie + "quarn_sid=" + skey + ";quarnua=" + hostBase64UserAgent().toUtf8() + ";quarn_sids=" + sids +
           ';';
}

using RequestHeaders = TransportTest;

TEST_F(RequestHeaders, FollowTheAuthorizationKind)
{
    setProfile(R"({"applicationKeys": {"aa-tqmwet.zorq": "k1", "aa-tqmwet.account": "k2", "aa-tqmwet.pelmoapi": "k4",
                                       "aa-tqmwet.cloudnotify": "k10", "aa-tqmwet.gjam-svqyusxvu": "k12"}})");
    setSetting("contactAccessId", "contact-id");
    setSetting("contactSecretKey", "contact-secret");
    request.method = HttpMethod::Post;
    request.contentType = ContentType::Json;
    request.part.body = "{}";
    const auto signedBy = [](const char* id, const char* key) {
        return authorization(id, key, ContentType::Json, "{}");
    };

    enum Added { Nothing, Cookies, CookiesAndClient };
    const struct
    {
        int kind;
        Added added;
        QByteArray authorization;
    } cases[] = {
        {0, CookiesAndClient, signedBy("login-id", "login-secret")},
        {1, CookiesAndClient, signedBy("aa-tqmwet.zorq", "k1")},
        {2, CookiesAndClient, signedBy("aa-tqmwet.account", "k2")},
        {3, CookiesAndClient, {}},
        {4, CookiesAndClient, signedBy("aa-tqmwet.pelmoapi", "k4")},
        {5, Cookies, {}},
        {6, Cookies, {}},
        {7, CookiesAndClient, signedBy("login-id", "login-secret")},
        {8, Cookies, {}},
        {9, Cookies, {}},
        {10, CookiesAndClient, signedBy("aa-tqmwet.cloudnotify", "k10")},
        {11, CookiesAndClient, authorization("contact-id", "contact-secret", "text", "{}")},
        {12, CookiesAndClient, signedBy("aa-tqmwet.gjam-svqyusxvu", "k12")},
        {13, Nothing, {}},
        {20, CookiesAndClient, signedBy("login-id", "login-secret")},
        {-1, CookiesAndClient, signedBy("login-id", "login-secret")},
    };
    setProfile(R"({"identity": {"osVersion": "OS %1"}, "settings": {"Office/6.0/Common/Version": "9.1"}})");
    const QByteArray userAgent = "nubeo/1.0.0.1 (OS %1;U;en_US) Version/9.1 (standard)";
    for (const auto& [kind, added, signature] : cases) {
        QMap<QByteArray, QByteArray> expected{
            {"host", server.url().mid(7).toUtf8()}, {"content-type", ContentType::Json}, {"content-length", "2"}};
        if (added != Nothing)
            expected.insert({{"cookie", baseCookie}, {"x-cookie", baseCookie}});
        if (added == CookiesAndClient) {
            expected.insert({{"user-agent", userAgent},
                             {"quarn-dist", userAgent},
                             {"x-client-ver", "quarn-9.1"},
                             {"client-ver", "9.1"},
                             {"client-type", "quarn-pc"},
                             {"client-chan", ""}});
        }
        if (!signature.isEmpty())
            expected["authorization"] = signature;
        if (kind == 3)
            expected["x-content-sha256"] = QCryptographicHash::hash("{}", QCryptographicHash::Sha256).toHex();
        if (kind == 12)
            expected["client-credit"] = "true";

        request.authType = static_cast<AuthKind>(kind);
        EXPECT_EQ(sendAndSee().headers.toStdMap(), expected.toStdMap()) << "kind " << kind;
    }
}

TEST_F(RequestHeaders, PathAndQueryStandInForAnEmptyBody)
{
    const struct
    {
        HttpMethod method;
        const char *body, *sent, *signedBytes;
    } cases[] = {
        {HttpMethod::Post, "", "/a?b=1", "/a?b=1"},
        {HttpMethod::Put, "", "/a?b=1", "/a?b=1"},
        {HttpMethod::Get, "", "", "/a?b=1"},
        {HttpMethod::Head, "", "", "/a?b=1"},
        {HttpMethod::Get, "x", "", "x"},
        {HttpMethod::Delete, "", "", ""},
        {HttpMethod::Delete, "x", "x", "x"},
    };
    request.part.query = "b=1";
    for (const auto& [method, body, sent, signedBytes] : cases) {
        request.method = method;
        request.part.body = body;
        const HttpRequest seen = sendAndSee();
        EXPECT_EQ(seen.method, httpMethodName(method));
        EXPECT_EQ(seen.target, "/a?b=1");
        EXPECT_EQ(seen.body, sent);
        EXPECT_EQ(seen.headers["authorization"], authorization("login-id", "login-secret", "text", signedBytes));
    }
}

TEST_F(RequestHeaders, OwnHeadersWinInAnyLetterCase)
{
    request.method = HttpMethod::Post;
    request.part.body = "x";
    request.part.headers = {{"user-agent", "mine"}, {"COOKIE", "a=1"}, {"content-type", "image/png"}};
    expectEntries(sendAndSee().headers, {{"user-agent", "mine"},
                                         {"cookie", "a=1"},
                                         {"x-cookie", baseCookie},
                                         {"content-type", "image/png"},
                                         {"authorization", authorization("login-id", "login-secret", "text", "x")}});

    request.authType = AuthKind::Transfer;
    request.part.headers = {{"Cookie", "a=1"}};
    expectEntries(sendAndSee().headers, {{"cookie", "a=1"}, {"x-cookie", "(missing)"}});
}

TEST_F(RequestHeaders, CookieGrowsByTokenTestBranchAndAuthProvider)
{
    setProfile(R"({"configCache": {"nubeoapi/smartFolderTest": true},
                   "authProvider": {"cookie": "host=1;", "headers": {"X-Host": "2"}}})");
    request.isUsedQuarnSids = true;
    request.part.headers = {{"X-CSRFToken", "t"}};
    const QByteArray cookie = sidsCookie("sid-1", "sids-1") + "csrf=t;ranva-ai-branch=aifolder;";
    expectEntries(sendAndSee().headers,
                  {{"x-cookie", cookie}, {"cookie", cookie + "host=1;"}, {"x-csrftoken", "t"}, {"x-host", "2"}});
}

TEST_F(RequestHeaders, WithoutCredentialsTheRequestIsSignedWithEmptyOnes)
{
    setProfile(R"({"account": null})");
    request.isUsedQuarnSids = true;
    for (const AuthKind kind : {AuthKind::QuarnSid, AuthKind::Contact}) {
        request.authType = kind;
        expectEntries(sendAndSee().headers, {{"authorization", authorization("", "", "text", "/a")},
                                             {"cookie", "quarnua=" + hostBase64UserAgent().toUtf8() + ';'}});
    }
}

TEST_F(RequestHeaders, CreditNeedsALoginInGoodStanding)
{
    request.authType = AuthKind::MsgCenter;
    for (const QString account : {"null", R"({"loggedIn": false})", R"({"statusCode": 1})"}) {
        setProfile(R"({"account": )" + account + '}');
        EXPECT_EQ(sendAndSee().headers["client-credit"], "false") << account.toStdString();
    }
}

class Login : public TransportTest
{
protected:
    Login() { request.isUsedQuarnSids = true; }

    /// Changes the login in both of the host's sources, without a signal.
    static void logInSilently(const QString& sdkUser, const QString& cloudUser)
    {
        standin::mergeProfile(json(QString(R"({
            "account": {"userId": "%1", "accessId": "%1-id", "secretKey": "%1-key", "skey": "%1-sid",
                        "sids": "%1-sids"},
            "cloudService": {"userId": "%2", "accessID": "%2-id", "secretKey": "%2-key", "quarnskey": "%2-sid",
                             "quarnSids": "%2-sids"}})")
                                       .arg(sdkUser, cloudUser)));
    }

    void expectLogin(const QByteArray& user)
    {
        request.userId = user;
        expectEntries(sendAndSee().headers,
                      {{"authorization", authorization(user + "-id", user + "-key", "text", "/a")},
                       {"cookie", sidsCookie(user + "-sid", user + "-sids")}});
    }
};

TEST_F(Login, DirectModeAsksTheAccountSdkEachTime)
{
    for (const char* user : {"ann", "bob"}) {
        logInSilently(user, "other");
        expectLogin(user);
    }
}

TEST_F(Login, DirectModeAsksTheCloudServiceWhenTheSdkDoesNotServeTheLibrary)
{
    setProfile(R"({"accountSdk": []})");
    for (const char* user : {"ann", "bob"}) {
        logInSilently("other", user);
        expectLogin(user);
    }
}

TEST_F(Login, CachedModeFollowsTheAccountSdksSignals)
{
    setSetting("NubeoDirectGetLoginInfo", "True"); // Only "true" means direct.
    HostAccountSdk* sdk = HostCoreApplication::accountSdk();
    logInSilently("ann", "other");
    expectLogin("ann");
    logInSilently("bob", "other");
    expectLogin("ann");
    Q_EMIT sdk->currentAccountChanged();
    expectLogin("bob");
    logInSilently("cy", "other");
    Q_EMIT sdk->loginInfoChanged();
    expectLogin("cy");

    standin::mergeProfile(json(R"({"account": {"userId": "di", "memberTypes": [40]}})"));
    Q_EMIT sdk->memberInfoChanged();
    expectLogin("cy");
    EXPECT_EQ(send().headerMap["userType"], "40");
}

TEST_F(Login, CachedModeFollowsTheCloudServicesSignals)
{
    setSetting("NubeoDirectGetLoginInfo", "false");
    setProfile(R"({"accountSdk": false})");
    HostCloudService* service = HostCoreApplication::cloudService();
    logInSilently("other", "ann");
    expectLogin("ann");
    logInSilently("other", "bob");
    expectLogin("ann");
    Q_EMIT service->loginStatusChanged();
    expectLogin("bob");
    logInSilently("other", "cy");
    Q_EMIT service->sigVipInfoChanged({});
    expectLogin("cy");
}

TEST_F(Login, LastAccountStandsInOnlyWhenAskedAndLoggedOut)
{
    KNubeoapiLoginMgr& login = KNubeoapiLoginMgr::instance();
    setProfile(R"({"account": {"userId": "guest", "loggedIn": false}, "lastAccount": {"userId": "ann"}})");
    EXPECT_EQ(login.getUserId(), "guest");
    login.setEnableFromLastLogin(true);
    EXPECT_EQ(login.getUserId(), "ann");
    setProfile(R"({"account": {"userId": "bob"}})");
    EXPECT_EQ(login.getUserId(), "bob");
}

} // namespace
} // namespace test
