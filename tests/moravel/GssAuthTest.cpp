// NTLM and Negotiate end to end: Apache httpd with mod_auth_gssapi, NTLM through gss-ntlmssp and
// Kerberos through an MIT KDC of the test's own realm.
#include "HttpPeers.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace mvtest;
using namespace std::chrono;

namespace {

bool haveGssPeers()
{
    struct stat st;
    return stat("/usr/lib/apache2/modules/mod_auth_gssapi.so", &st) == 0 &&
           haveProgram("/usr/sbin/apache2");
}

// The access-log lines of @p path once @p count of them are there (Apache writes a line when
// the answer has gone out, so the last one may lag behind our callback a little).
std::vector<Apache::Logged> loggedFor(const Apache& apache, const std::string& path, size_t count)
{
    std::vector<Apache::Logged> lines;
    for (int i = 0; i < 100; ++i) {
        lines.clear();
        for (const auto& l : apache.accessLog()) {
            if (l.request.find(" " + path + " ") != std::string::npos) {
                lines.push_back(l);
            }
        }
        if (lines.size() >= count) {
            break;
        }
        std::this_thread::sleep_for(milliseconds(50));
    }
    return lines;
}

// ---- NTLM through gss-ntlmssp ----

struct NtlmCase
{
    const char* name;
    const char* path; // /ntlm offers NTLM alone, /gss offers Negotiate and NTLM
    const char* user;
    const char* password;
    int32_t status;
    uint32_t contextType; // of the exported context on success
};

class NtlmApache : public ::testing::TestWithParam<NtlmCase>
{
protected:
    static void SetUpTestSuite()
    {
        if (!haveGssPeers() ||
            access("/usr/lib/x86_64-linux-gnu/gssntlmssp/gssntlmssp.so", R_OK) != 0) {
            return;
        }
        s_files = new TempDir();
        chmod(s_files->path.c_str(), 0755);
        std::string users = s_files->write("ntlm.users", "MORAVEL:alice:wonderland\n");
        chmod(users.c_str(), 0644);
        // No Kerberos realm anywhere: the Kerberos mechanism that SPNEGO also tries must fail
        // at once instead of looking for KDCs of the system's default realm.
        s_krb5 = s_files->write("krb5.conf", "[libdefaults]\n default_realm = NONE.INVALID\n"
                                             " dns_lookup_kdc = false\n dns_lookup_realm = false\n"
                                             " dns_canonicalize_hostname = false\n rdns = false\n");
        chmod(s_krb5.c_str(), 0644);
        setenv("KRB5_CONFIG", s_krb5.c_str(), 1);
        setenv("KRB5CCNAME", ("FILE:" + s_files->path + "/ccache").c_str(), 1);
        const std::string location = "  AuthType GSSAPI\n  AuthName moravel\n"
                                     "  GssapiAllowedMech ntlmssp\n  GssapiConnectionBound On\n"
                                     "  Require valid-user\n";
        Apache::Options o;
        o.modules = {"auth_gssapi", "headers"};
        o.env = {"NTLM_USER_FILE=" + users, "KRB5_CONFIG=" + s_krb5};
        // mod_auth_gssapi always offers Negotiate beside NTLM; a server that offers NTLM alone
        // is made by rewriting the bare Negotiate offer of /ntlm's 401 page.
        o.extraConfig = "<Location /gss>\n" + location + "</Location>\n<Location /ntlm>\n" +
                        location +
                        "  ErrorDocument 401 /open/ntlm-only.html\n</Location>\n"
                        "<Location /open/ntlm-only.html>\n"
                        "  Header always edit WWW-Authenticate ^Negotiate$ X-Not-Offered\n"
                        "</Location>\n";
        s_apache = new Apache(o);
        s_apache->dir().write("htdocs/open/ntlm-only.html", "<p>who are you?</p>\n");
    }
    static void TearDownTestSuite()
    {
        delete s_apache;
        s_apache = nullptr;
        delete s_files;
        s_files = nullptr;
        unsetenv("KRB5_CONFIG");
        unsetenv("KRB5CCNAME");
    }
    void SetUp() override
    {
        if (!s_apache) {
            GTEST_SKIP() << "Apache, mod_auth_gssapi or gss-ntlmssp is not installed";
        }
        ASSERT_TRUE(s_apache->ready()) << s_apache->log();
    }
    static Apache* s_apache;
    static TempDir* s_files;
    static std::string s_krb5;
};

Apache* NtlmApache::s_apache = nullptr;
TempDir* NtlmApache::s_files = nullptr;
std::string NtlmApache::s_krb5;

TEST_P(NtlmApache, AnswersTheChallenge)
{
    const NtlmCase& c = GetParam();
    // Each case asks for a path of its own so that its lines in the access log are its own.
    const std::string path = std::string(c.path) + "?case=" + c.name;
    MoravelHttpParams p = httpParams("127.0.0.1", s_apache->port(), path, c.user, c.password);
    p.flags |= MORAVEL_HTTP_SERVER_SSPI;
    HttpOutcome o = runHttp(p);
    ASSERT_EQ(o.start, 0);
    EXPECT_EQ(o.callbacks, 1);
    EXPECT_EQ(o.status, c.status) << std::hex << o.status << "\n" << s_apache->log();
    if (c.status == 0) {
        EXPECT_TRUE(o.transport);
        EXPECT_EQ(o.body, Apache::body());
        EXPECT_EQ(o.contextType, c.contextType);
        EXPECT_GT(o.contextSize, 0u);
    } else {
        EXPECT_FALSE(o.transport);
        EXPECT_EQ(o.contextSize, 0u);
    }
    // Bare challenge, our first token, our answer to the server's challenge; the answer is
    // what the server accepts or refuses. The handshake is bound to its connection, so every
    // leg must have used the same one.
    auto lines = loggedFor(*s_apache, path, 3);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].status, 401);
    EXPECT_EQ(lines[1].status, 401);
    EXPECT_EQ(lines[2].status, c.status == 0 ? 200 : 401);
    EXPECT_EQ(lines[1].clientPort, lines[0].clientPort);
    EXPECT_EQ(lines[2].clientPort, lines[0].clientPort);
}

INSTANTIATE_TEST_SUITE_P(
    GssNtlmssp, NtlmApache,
    ::testing::Values(NtlmCase{"NtlmRight", "/ntlm/hello.txt", "MORAVEL\\alice", "wonderland", 0,
                               MORAVEL_CONTEXT_NTLM},
                      NtlmCase{"NtlmUserAtDomain", "/ntlm/hello.txt", "alice@MORAVEL", "wonderland",
                               0, MORAVEL_CONTEXT_NTLM},
                      NtlmCase{"NtlmWrongPassword", "/ntlm/hello.txt", "MORAVEL\\alice",
                               "looking-glass", MORAVEL_E_HTTP_AUTH, 0},
                      NtlmCase{"NtlmUnknownUser", "/ntlm/hello.txt", "MORAVEL\\bob", "wonderland",
                               MORAVEL_E_HTTP_AUTH, 0},
                      // Offered Negotiate and NTLM, the client takes Negotiate; without Kerberos
                      // SPNEGO settles on NTLM (gss-ntlmssp on our side too).
                      NtlmCase{"NegotiateRight", "/gss/hello.txt", "MORAVEL\\alice", "wonderland",
                               0, MORAVEL_CONTEXT_GSSAPI},
                      NtlmCase{"NegotiateWrongPassword", "/gss/hello.txt", "MORAVEL\\alice",
                               "looking-glass", MORAVEL_E_HTTP_AUTH, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Kerberos through an MIT KDC ----

struct KerberosCase
{
    const char* name;
    const char* user;
    const char* password; // "" takes the ticket that kinit left in the test's cache
    int32_t status;
    const char* host = "127.0.0.1"; // Host header: the service asked for is HTTP/<host>
};

// A realm of the test's own, with Apache accepting Kerberos through SPNEGO.
class KerberosRealm : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!haveGssPeers() || !haveProgram("/usr/sbin/krb5kdc") ||
            !haveProgram("/usr/sbin/kdb5_util") || !haveProgram("/usr/sbin/kadmin.local")) {
            return;
        }
        s_kdc = new Kdc();
        if (!s_kdc->ready()) {
            return;
        }
        s_kdc->useInThisProcess();
        s_kdc->addUser("alice", "wonderland");
        s_kdc->addUser("carol", "through-the-glass");
        s_kdc->addService("HTTP/127.0.0.1");
        std::string keytab = s_kdc->addService("HTTP/web.moravel.test");
        Apache::Options o;
        o.modules = {"auth_gssapi"};
        o.env = s_kdc->env();
        o.extraConfig = "<Location /gss>\n  AuthType GSSAPI\n  AuthName moravel\n"
                        "  GssapiAllowedMech krb5\n  GssapiCredStore keytab:" +
                        keytab + "\n  Require valid-user\n</Location>\n";
        s_apache = new Apache(o);
    }
    static void TearDownTestSuite()
    {
        delete s_apache;
        s_apache = nullptr;
        delete s_kdc;
        s_kdc = nullptr;
    }
    void SetUp() override
    {
        if (!s_kdc) {
            GTEST_SKIP() << "Apache, mod_auth_gssapi or the MIT KDC is not installed";
        }
        ASSERT_TRUE(s_kdc->ready()) << s_kdc->log();
        ASSERT_TRUE(s_apache && s_apache->ready()) << (s_apache ? s_apache->log() : "");
    }
    static Kdc* s_kdc;
    static Apache* s_apache;
};

Kdc* KerberosRealm::s_kdc = nullptr;
Apache* KerberosRealm::s_apache = nullptr;

class KerberosApache : public KerberosRealm, public ::testing::WithParamInterface<KerberosCase>
{
};

TEST_P(KerberosApache, AnswersTheChallenge)
{
    const KerberosCase& c = GetParam();
    if (!*c.password) {
        ASSERT_TRUE(s_kdc->kinit(c.user, "through-the-glass")) << s_kdc->log();
    }
    const std::string path = std::string("/gss/hello.txt?case=") + c.name;
    MoravelHttpParams p = httpParams("127.0.0.1", s_apache->port(), path, c.user, c.password);
    snprintf(p.hostHeader, sizeof(p.hostHeader), "%s", c.host);
    p.flags |= MORAVEL_HTTP_SERVER_SSPI;
    HttpOutcome o = runHttp(p);
    ASSERT_EQ(o.start, 0);
    EXPECT_EQ(o.callbacks, 1);
    EXPECT_EQ(o.status, c.status) << std::hex << o.status << "\n"
                                  << s_apache->log() << s_kdc->log();
    if (c.status != 0) {
        EXPECT_FALSE(o.transport);
        EXPECT_EQ(o.contextSize, 0u);
        return;
    }
    EXPECT_TRUE(o.transport);
    EXPECT_EQ(o.body, Apache::body());
    // The server's last token completed the context, so it could be handed out.
    EXPECT_EQ(o.contextType, MORAVEL_CONTEXT_GSSAPI);
    EXPECT_GT(o.contextSize, 0u);
    auto lines = loggedFor(*s_apache, path, 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].status, 401);
    EXPECT_EQ(lines[1].status, 200);
}

INSTANTIATE_TEST_SUITE_P(
    MitKdc, KerberosApache,
    ::testing::Values(KerberosCase{"Right", "alice", "wonderland", 0},
                      KerberosCase{"FullPrincipal", "alice@MORAVEL.TEST", "wonderland", 0},
                      KerberosCase{"TicketFromCache", "carol", "", 0},
                      KerberosCase{"WrongPassword", "alice", "looking-glass", MORAVEL_E_HTTP_AUTH},
                      KerberosCase{"UnknownUser", "bob", "wonderland", MORAVEL_E_HTTP_AUTH},
                      // The service is named after the Host header, not the address connected
                      // to: a name the realm knows works, one it does not know fails.
                      KerberosCase{"ServiceOfTheHostHeader", "alice", "wonderland", 0,
                                   "web.moravel.test"},
                      KerberosCase{"HostHeaderWithoutService", "alice", "wonderland",
                                   MORAVEL_E_HTTP_AUTH, "other.moravel.test"}),
    [](const auto& info) { return std::string(info.param.name); });

// The server's last token must verify: a 200 whose token does not is not handed over.
struct FinalTokenCase
{
    const char* name;
    const char* token;
};

class KerberosFinalToken : public KerberosRealm,
                           public ::testing::WithParamInterface<FinalTokenCase>
{
};

TEST_P(KerberosFinalToken, ThatDoesNotVerifyFailsTheRequest)
{
    const std::string token = GetParam().token;
    ScriptedHttp server([token](const std::string& request, int) {
        if (request.find("Authorization: Negotiate ") == std::string::npos) {
            return ScriptedHttp::Reply{"HTTP/1.0 401 Who\r\nWWW-Authenticate: Negotiate\r\n\r\n"};
        }
        return ScriptedHttp::Reply{"HTTP/1.0 200 OK\r\nWWW-Authenticate: Negotiate " + token +
                                   "\r\nContent-Length: 5\r\n\r\nhello"};
    });
    MoravelHttpParams p = httpParams("127.0.0.1", server.port(), "/", "alice", "wonderland");
    p.flags |= MORAVEL_HTTP_SERVER_SSPI;
    HttpOutcome o = runHttp(p);
    ASSERT_EQ(o.start, 0);
    EXPECT_EQ(o.callbacks, 1);
    EXPECT_EQ(o.status, MORAVEL_E_HTTP_AUTH) << std::hex << o.status << "\n" << s_kdc->log();
    EXPECT_FALSE(o.transport);
    EXPECT_EQ(o.contextSize, 0u);
    EXPECT_EQ(server.requests().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    MitKdc, KerberosFinalToken,
    ::testing::Values(
        // SPNEGO accept-completed carrying a Kerberos AP-REP that was never made for us.
        FinalTokenCase{"BadApRep", "oRQwEqADCgEAoQsGCSqGSIb3EgECAqIDBAEA"},
        FinalTokenCase{"NotDer", "AAECAwQFBgcICQ=="}, FinalTokenCase{"NotBase64", "%%%%"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
