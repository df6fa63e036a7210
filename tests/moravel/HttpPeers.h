// Real HTTP peers for the Moravel tests, each started by the test on loopback with its own
// configuration in a temporary directory: Apache httpd, squid, openssl s_server, an MIT KDC,
// and a small scripted server for the malformed answers no real server gives.
#pragma once

#include "MoravelTestSupport.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace mvtest {

uint16_t freeTcpPort();
bool waitForTcp(uint16_t port, std::chrono::milliseconds limit);
std::string md5Hex(const std::string& text);
bool haveProgram(const std::string& path);

// A child process killed (SIGTERM, then SIGKILL) when the object goes away, with everything it
// started; also when the test process dies without unwinding.
class Child
{
public:
    Child() = default;
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& env = {},
          const std::string& logFile = {});
    ~Child();
    Child(Child&& o) noexcept : m_pid(o.m_pid), m_guardPid(o.m_guardPid), m_guardFd(o.m_guardFd)
    {
        o.m_pid = o.m_guardPid = o.m_guardFd = -1;
    }
    Child& operator=(Child&& o) noexcept;
    bool running() const;
    int pid() const { return m_pid; }

private:
    int m_pid = -1;
    int m_guardPid = -1; // kills the child's process group once the pipe below closes
    int m_guardFd = -1;
};

// Apache httpd with Basic (/basic), Digest (/digest, realm "moravel") locations; the folders
// /gss and /ntlm are there for the caller's own configuration (mod_auth_gssapi). Files:
// /basic/hello.txt etc.
class Apache
{
public:
    struct Options
    {
        std::string user = "alice";
        std::string password = "wonderland";
        std::string extraConfig;          // appended inside the server config
        std::vector<std::string> modules; // extra LoadModule names ("auth_gssapi")
        std::vector<std::string> env;     // extra environment (KRB5_KTNAME ...)
    };
    explicit Apache(const Options& options);
    ~Apache();
    bool ready() const { return m_ready; }
    uint16_t port() const { return m_port; }
    const TempDir& dir() const { return m_dir; }
    std::string log() const;
    // One line of the access log: the client's port tells the connections apart.
    struct Logged
    {
        int clientPort = 0;
        int status = 0;
        std::string request; // "GET /path HTTP/1.0"
    };
    std::vector<Logged> accessLog() const;
    static const char* body() { return "hello from apache\n"; }

private:
    TempDir m_dir;
    Child m_child;
    uint16_t m_port = 0;
    bool m_ready = false;
};

// squid as a forward proxy on loopback; with a user, proxy authentication (Basic, or Digest
// with realm "proxy") is required.
class Squid
{
public:
    Squid(const std::string& user = {}, const std::string& password = {},
          bool refuseConnect = false, bool digest = false);
    ~Squid();
    bool ready() const { return m_ready; }
    uint16_t port() const { return m_port; }
    std::string accessLog() const;

private:
    TempDir m_dir;
    Child m_child;
    uint16_t m_port = 0;
    bool m_ready = false;
};

// An MIT Kerberos KDC (krb5kdc) with a realm of its own, its database, configuration, keytabs
// and credential caches all in a temporary directory; clients reach it over TCP on loopback.
class Kdc
{
public:
    Kdc();
    ~Kdc();
    bool ready() const { return m_ready; }
    static const char* realm() { return "MORAVEL.TEST"; }
    bool addUser(const std::string& name, const std::string& password) const;
    // Gets a ticket for @p user into the credential cache of env().
    bool kinit(const std::string& user, const std::string& password) const;
    // Adds the service principal with a random key to the one service keytab and answers that
    // keytab's path (readable by the servers' own users), or "" on failure.
    std::string addService(const std::string& principal) const;
    // The environment that points a process at this realm and nothing system-wide.
    std::vector<std::string> env() const;
    // Points this process at the realm until the object goes away.
    void useInThisProcess() const;
    std::string log() const;

private:
    bool kadmin(const std::string& query) const;
    TempDir m_dir;
    Child m_child;
    uint16_t m_port = 0;
    bool m_ready = false;
};

// openssl s_server -www with a fresh self-signed certificate (CA directory for verification).
class TlsServer
{
public:
    TlsServer();
    ~TlsServer();
    bool ready() const { return m_ready; }
    uint16_t port() const { return m_port; }
    std::string caDir() const { return m_dir.path + "/ca"; }

private:
    TempDir m_dir;
    Child m_child;
    uint16_t m_port = 0;
    bool m_ready = false;
};

// A TCP server on 127.0.0.1 answering each connection through a script: given the request
// text received so far (header, and the body when it has a Content-Length) and the number of
// the connection, answers what to send; the connection is closed after sending unless the
// script sets keepOpen.
class ScriptedHttp
{
public:
    struct Reply
    {
        std::string bytes;
        bool keepOpen = false; // leave the connection open (silent peer)
    };
    using Script = std::function<Reply(const std::string& request, int index)>;
    explicit ScriptedHttp(Script script);
    ~ScriptedHttp();
    uint16_t port() const { return m_listener.port; }
    std::vector<std::string> requests() const;

private:
    void run();
    Script m_script;
    Listener m_listener;
    int m_stop[2] = {-1, -1};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::vector<int> m_open;
    std::thread m_thread;
};

// Outcome of one request through Moravel.
struct HttpOutcome
{
    int32_t start = 0;  // result of the starting call
    int callbacks = 0;  // callbacks seen
    int32_t status = 0; // status of the (first) callback
    int32_t contentLength = 0;
    std::string header;
    std::string body; // read from the handed-over transport (contentLength bytes)
    bool transport = false;
    uint32_t contextSize = 0;
    uint32_t contextType = 0;
};

// Runs one request on a fresh agent and waits for its callback (and the body on success).
HttpOutcome runHttp(const MoravelHttpParams& params, int tls = 0, uint32_t idleMs = 10000,
                    MoravelAgent* agent = nullptr);
MoravelHttpParams httpParams(const std::string& host, uint16_t port, const std::string& path,
                             const std::string& user = {}, const std::string& password = {});

} // namespace mvtest
