/*
 * Starts the real servers the HTTP tests talk to (Apache httpd, Squid, an MIT KDC, openssl
 * s_server) as child processes that work in their own directory m_dir, runs a scripted HTTP server
 * on a thread in this process, and drives one request through the library to collect its outcome.
 * Each server class follows one pattern: write its config into m_dir, take a port from
 * freeTcpPort, spawn a Child, and count as ready once the port accepts connections and the child
 * still runs. It tries this up to three times, because another process may take the port in
 * between. Child owns the server's process group together with a guard process, so servers end
 * when their object goes away or the test process dies. runHttp starts a request with
 * SMO_HttpRequest_InitEx, waits for its one callback, then reads the body through the transport it
 * returns.
 */
#include "HttpPeers.h"

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <poll.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace mvtest {

using namespace std::chrono;

uint16_t freeTcpPort()
{
    Listener l;
    return l.port; // closed again: free for the peer to bind
}

bool waitForTcp(uint16_t port, milliseconds limit)
{
    auto end = steady_clock::now() + limit;
    while (steady_clock::now() < end) {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0;
        close(fd);
        if (ok) {
            return true;
        }
        std::this_thread::sleep_for(milliseconds(50));
    }
    return false;
}

std::string md5Hex(const std::string& text)
{
    unsigned char d[16];
    unsigned int n = 0;
    // EVP_Digest writes the 16-byte MD5 into d. Each byte becomes two lowercase hex digits, and
    // snprintf's room of 3 puts its NUL where the next pair starts, so out ends NUL-terminated
    // after 32 characters.
    EVP_Digest(text.data(), text.size(), d, &n, EVP_md5(), nullptr);
    char out[33];
    for (int i = 0; i < 16; ++i) {
        snprintf(out + 2 * i, 3, "%02x", d[i]);
    }
    return out;
}

bool haveProgram(const std::string& path)
{
    return access(path.c_str(), X_OK) == 0;
}

// Runs cmd through the shell and returns system()'s status, which callers compare with 0.
static int run(const std::string& cmd)
{
    return std::system(cmd.c_str());
}

// Spawns argv[0] with the current environment plus env, stdin from /dev/null, and stdout and
// stderr appended to logFile (or /dev/null). A failure before the fork returns without starting
// any process.
Child::Child(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             const std::string& logFile)
{
    if (argv.empty()) {
        return;
    }
    // Everything the child needs is prepared before the fork: only async-signal-safe calls may
    // follow it in a process that has other threads.
    std::string program = argv[0];
    // execve does no PATH search, so a bare name is resolved here; if no directory has it, the
    // name stays bare and the child exits with 127 after execve fails.
    if (program.find('/') == std::string::npos) {
        std::string path = getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin";
        std::stringstream dirs(path);
        for (std::string dir; std::getline(dirs, dir, ':');) {
            if (access((dir + "/" + program).c_str(), X_OK) == 0) {
                program = dir + "/" + program;
                break;
            }
        }
    }
    // args is a copy whose strings outlive the fork, because cargv points into their buffers.
    std::vector<std::string> args = argv;
    std::vector<char*> cargv;
    for (auto& s : args) {
        cargv.push_back(s.data());
    }
    cargv.push_back(nullptr);
    std::vector<std::string> envs;
    // Entries of env come after the inherited ones, so a name set in both is passed twice.
    for (char** e = environ; *e; ++e) {
        envs.emplace_back(*e);
    }
    for (const auto& e : env) {
        envs.push_back(e);
    }
    std::vector<char*> cenv;
    for (auto& s : envs) {
        cenv.push_back(s.data());
    }
    cenv.push_back(nullptr);
    std::string log = logFile.empty() ? "/dev/null" : logFile;
    // Both descriptors are close-on-exec, so only their dup2 copies on 0, 1 and 2 reach the
    // server.
    int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    int guard[2] = {-1, -1};
    // The guard's read end goes to the guard process and its write end stays with this object;
    // O_CLOEXEC keeps both out of any program exec'd later.
    if (pipe2(guard, O_CLOEXEC) != 0) {
        return;
    }
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid == 0) {
        // The server and whatever it forks form a group of their own, which the guard below
        // can end as a whole.
        setpgid(0, 0);
        // The child gets SIGKILL when the thread that forked it ends. If the parent died before
        // this call, getppid no longer matches and the child exits at once instead.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) {
            _exit(127);
        }
        if (out < 0 || in < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(out, 2) < 0) {
            _exit(127);
        }
        execve(program.c_str(), cargv.data(), cenv.data());
        _exit(127);
    }
    if (pid > 0) {
        // Also set in the parent, so the group exists before any kill(-pid), whichever process
        // runs first after the fork.
        setpgid(pid, pid);
        // A test process that dies without unwinding (a crash, a sanitizer's exit) must not
        // leave its servers running, and the death signal above does not survive a server
        // that changes its user. The guard waits for the end of the pipe, which comes when the
        // test process is gone or the object goes away, and then kills the whole group.
        pid_t guardPid = fork();
        if (guardPid == 0) {
            if (in >= 0) {
                dup2(in, 0);
                dup2(in, 1);
                dup2(in, 2);
            }
            // The read end moves to 3, and closing 4 and up also drops the guard's inherited copy
            // of the write end; were it kept, the read below could never reach end of file.
            if (guard[0] != 3) {
                dup2(guard[0], 3);
            }
            close_range(4, ~0u, 0);
            char b;
            // Only a read interrupted by EINTR is retried; end of file, or any other result, ends
            // the wait and kills the group.
            while (read(3, &b, 1) < 0 && errno == EINTR) {
            }
            kill(-pid, SIGKILL);
            _exit(0);
        }
        m_pid = pid;
        m_guardPid = guardPid;
    }
    // The parent keeps only the write end, and closes that too when no guard was forked.
    close(guard[0]);
    if (m_guardPid > 0) {
        m_guardFd = guard[1];
    } else {
        close(guard[1]);
    }
    if (out >= 0) {
        close(out);
    }
    if (in >= 0) {
        close(in);
    }
}

// Swaps all three handles, so the process being replaced passes to o, and o's destructor stops it;
// reassigning m_child in the retry loops ends a failed attempt's server this way.
Child& Child::operator=(Child&& o) noexcept
{
    std::swap(m_pid, o.m_pid);
    std::swap(m_guardPid, o.m_guardPid);
    std::swap(m_guardFd, o.m_guardFd);
    return *this;
}

// waitpid with WNOHANG returns 0 while the child lives; once it has exited it is reaped here, and
// later calls get an error and report false.
bool Child::running() const
{
    return m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == 0;
}

// Sends SIGTERM and polls up to 100 times, 50 ms apart (5 s), for the exit; if the server lingers,
// its whole group gets SIGKILL. ECHILD counts as gone, since running() may already have reaped the
// child.
Child::~Child()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        bool gone = false;
        for (int i = 0; i < 100 && !gone; ++i) {
            int r = waitpid(m_pid, nullptr, WNOHANG);
            gone = r == m_pid || (r < 0 && errno == ECHILD);
            if (!gone) {
                std::this_thread::sleep_for(milliseconds(50));
            }
        }
        if (!gone) {
            kill(-m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    // Whatever of the group outlived its leader goes with the guard.
    if (m_guardFd >= 0) {
        close(m_guardFd);
    }
    // Closing the write end ends the guard's read, and it exits right after its kill, so this wait
    // is short.
    if (m_guardPid > 0) {
        waitpid(m_guardPid, nullptr, 0);
    }
}

// Opens up the whole tree recursively: read and write for everyone, and execute for directories
// and files that already have it.
static void openUp(const std::string& path)
{
    // The servers drop root for their own users, who must read (squid: write) our files.
    run("chmod -R a+rwX '" + path + "'");
}

// Puts the same hello.txt body under each area, writes Basic (htpasswd) and Digest (htdigest)
// credentials for o.user in realm moravel, and loads the base modules plus o.modules. The htdigest
// line is user:moravel: followed by the MD5 hex of user:moravel:password.
Apache::Apache(const Options& o)
{
    const std::string d = m_dir.path;
    run("mkdir -p '" + d + "/htdocs/basic' '" + d + "/htdocs/digest' '" + d + "/htdocs/gss' '" + d +
        "/htdocs/ntlm' '" + d + "/htdocs/open' '" + d + "/run'");
    for (const char* sub : {"basic", "digest", "gss", "ntlm", "open"}) {
        m_dir.write(std::string("htdocs/") + sub + "/hello.txt", body());
    }
    run("htpasswd -cb '" + d + "/htpasswd' '" + o.user + "' '" + o.password + "' >/dev/null 2>&1");
    m_dir.write("htdigest",
                o.user + ":moravel:" + md5Hex(o.user + ":moravel:" + o.password) + "\n");
    std::string modules;
    std::vector<std::string> mods = {"mpm_event",  "authn_core", "authn_file", "authz_core",
                                     "authz_user", "auth_basic", "auth_digest"};
    mods.insert(mods.end(), o.modules.begin(), o.modules.end());
    for (const auto& m : mods) {
        modules += "LoadModule " + m + "_module /usr/lib/apache2/modules/mod_" + m + ".so\n";
    }
    // Each attempt rewrites httpd.conf for a fresh port; assigning a new Child to m_child stops
    // the previous attempt's server through the move assignment.
    for (int attempt = 0; attempt < 3 && !m_ready; ++attempt) {
        m_port = freeTcpPort();
        // The access-log format writes the client port, the final status and the request line, the
        // three fields that accessLog parses back.
        std::string conf = modules +
                           "ServerName 127.0.0.1\nListen 127.0.0.1:" + std::to_string(m_port) +
                           "\nServerRoot " + d + "\nPidFile " + d +
                           "/run/httpd.pid\nDefaultRuntimeDir " + d + "/run\nMutex file:" + d +
                           "/run default\nErrorLog " + d + "/error.log\nLogLevel info\n" +
                           "CustomLog " + d + "/access.log \"%{remote}p %>s %r\"\n" +
                           "User www-data\nGroup www-data\nKeepAliveTimeout 5\n"
                           "DocumentRoot " +
                           d + "/htdocs\n<Directory " + d +
                           "/htdocs>\n  Require all granted\n</Directory>\n"
                           "<Location /basic>\n  AuthType Basic\n  AuthName moravel\n"
                           "  AuthBasicProvider file\n  AuthUserFile " +
                           d +
                           "/htpasswd\n  Require valid-user\n</Location>\n"
                           "<Location /digest>\n  AuthType Digest\n  AuthName moravel\n"
                           "  AuthDigestProvider file\n  AuthUserFile " +
                           d + "/htdigest\n  Require valid-user\n</Location>\n" + o.extraConfig;
        m_dir.write("httpd.conf", conf);
        openUp(d);
        m_child = Child({"/usr/sbin/apache2", "-f", d + "/httpd.conf", "-DFOREGROUND"}, o.env,
                        d + "/stdout.log");
        m_ready = waitForTcp(m_port, seconds(10)) && m_child.running();
    }
}

Apache::~Apache() = default;

static std::string slurp(const std::string& file)
{
    std::ifstream f(file);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string Apache::log() const
{
    return slurp(m_dir.path + "/error.log");
}

// In each line, the first word goes to clientPort and the second to status, and the rest, after
// leading blanks, goes to request, as in "43512 401 GET /gss/hello.txt HTTP/1.1". A line that does
// not parse still adds an entry with whatever was read.
std::vector<Apache::Logged> Apache::accessLog() const
{
    std::vector<Logged> out;
    std::stringstream lines(slurp(m_dir.path + "/access.log"));
    for (std::string line; std::getline(lines, line);) {
        Logged l;
        std::stringstream words(line);
        words >> l.clientPort >> l.status;
        std::getline(words >> std::ws, l.request);
        out.push_back(l);
    }
    return out;
}

// Runs squid in the foreground with caching off. With a user, it demands proxy authentication:
// Digest through digest_file_auth when digest is set, Basic through basic_ncsa_auth otherwise.
// refuseConnect denies every CONNECT. Squid takes the first http_access rule that matches, so the
// denies must come before allow all.
Squid::Squid(const std::string& user, const std::string& password, bool refuseConnect, bool digest)
{
    const std::string d = m_dir.path;
    for (int attempt = 0; attempt < 3 && !m_ready; ++attempt) {
        m_port = freeTcpPort();
        std::string conf = "http_port 127.0.0.1:" + std::to_string(m_port) + "\npid_filename " + d +
                           "/squid.pid\ncache_log " + d + "/cache.log\naccess_log stdio:" + d +
                           "/access.log\ncoredump_dir " + d +
                           "\nvisible_hostname moravel-test\nshutdown_lifetime 0 seconds\n"
                           "cache deny all\ndns_nameservers 127.0.0.1\n"
                           "acl CONNECT method CONNECT\n";
        if (refuseConnect) {
            conf += "http_access deny CONNECT\n";
        }
        // The digest helper reads plain user:password lines, while the Basic file is made by
        // htpasswd with MD5 hashes (-m).
        if (!user.empty() && digest) {
            m_dir.write("digest-passwd", user + ":" + password + "\n");
            conf += "auth_param digest program /usr/lib/squid/digest_file_auth " + d +
                    "/digest-passwd\nauth_param digest realm proxy\n"
                    "acl authed proxy_auth REQUIRED\nhttp_access deny !authed\n";
        } else if (!user.empty()) {
            run("htpasswd -cbm '" + d + "/passwd' '" + user + "' '" + password +
                "' >/dev/null 2>&1");
            conf += "auth_param basic program /usr/lib/squid/basic_ncsa_auth " + d +
                    "/passwd\nauth_param basic realm proxy\nacl authed proxy_auth REQUIRED\n"
                    "http_access deny !authed\n";
        }
        conf += "http_access allow all\n";
        m_dir.write("squid.conf", conf);
        openUp(d);
        m_child = Child({"/usr/sbin/squid", "-N", "-f", d + "/squid.conf"}, {}, d + "/stdout.log");
        m_ready = waitForTcp(m_port, seconds(20)) && m_child.running();
    }
}

Squid::~Squid() = default;

std::string Squid::accessLog() const
{
    std::ifstream f(m_dir.path + "/access.log");
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

static std::string shellEnv(const std::vector<std::string>& env)
{
    std::string out = "env ";
    for (const auto& e : env) {
        out += "'" + e + "' ";
    }
    return out;
}

// Creates the realm database with kdb5_util once, then on each attempt rewrites krb5.conf and
// kdc.conf for a new port and starts krb5kdc in the foreground (-n). The database does not name
// the port, so only the first attempt creates it; if that fails, the constructor returns without
// becoming ready.
Kdc::Kdc()
{
    const std::string d = m_dir.path;
    const std::string r = realm();
    // The servers' own users read the keytabs in here.
    chmod(d.c_str(), 0755);
    // rcache is world-writable with the sticky bit, so servers running as their own users can keep
    // replay caches there without touching each other's.
    mkdir((d + "/rcache").c_str(), 0777);
    chmod((d + "/rcache").c_str(), 01777);
    for (int attempt = 0; attempt < 3 && !m_ready; ++attempt) {
        m_port = freeTcpPort();
        const std::string addr = "127.0.0.1:" + std::to_string(m_port);
        m_dir.write("krb5.conf", "[libdefaults]\n default_realm = " + r +
                                     "\n dns_lookup_realm = false\n dns_lookup_kdc = false\n"
                                     " dns_canonicalize_hostname = false\n rdns = false\n"
                                     " udp_preference_limit = 1\n ignore_acceptor_hostname = "
                                     "true\n\n[realms]\n " +
                                     r + " = {\n  kdc = " + addr +
                                     "\n }\n\n[domain_realm]\n 127.0.0.1 = " + r +
                                     "\n .moravel.test = " + r + "\n");
        m_dir.write("kdc.conf",
                    "[kdcdefaults]\n kdc_listen = " + addr + "\n kdc_tcp_listen = " + addr +
                        "\n\n[realms]\n " + r + " = {\n  database_name = " + d +
                        "/principal\n  key_stash_file = " + d + "/stash\n  acl_file = " + d +
                        "/kadm5.acl\n  kdc_listen = " + addr + "\n  kdc_tcp_listen = " + addr +
                        "\n }\n\n[logging]\n kdc = FILE:" + d + "/kdc.log\n default = FILE:" + d +
                        "/kdc.log\n");
        m_dir.write("kadm5.acl", "");
        if (attempt == 0 && run(shellEnv(env()) + " kdb5_util -r " + r +
                                " create -s -P moravel-master >>'" + d + "/setup.log' 2>&1") != 0) {
            return;
        }
        std::vector<std::string> e = env();
        m_child = Child({"/usr/sbin/krb5kdc", "-n", "-r", r}, e, d + "/krb5kdc.out");
        m_ready = waitForTcp(m_port, seconds(10)) && m_child.running();
    }
}

// Unsets every variable that env() names, plus KRB5_TRACE, whether or not useInThisProcess set
// them; m_child stops the KDC afterwards as a member.
Kdc::~Kdc()
{
    for (const auto& e : env()) {
        unsetenv(e.substr(0, e.find('=')).c_str());
    }
    unsetenv("KRB5_TRACE");
}

// Every path points into m_dir, so the KDC, kadmin.local, kinit, Apache and this process share one
// config, one credential cache and one replay-cache directory. The two keytab variables name files
// this class does not create.
std::vector<std::string> Kdc::env() const
{
    const std::string d = m_dir.path;
    return {"KRB5_CONFIG=" + d + "/krb5.conf",
            "KRB5_KDC_PROFILE=" + d + "/kdc.conf",
            "KRB5CCNAME=FILE:" + d + "/ccache",
            "KRB5_KTNAME=FILE:" + d + "/none.keytab",
            "KRB5_CLIENT_KTNAME=FILE:" + d + "/none.client.keytab",
            "KRB5RCACHEDIR=" + d + "/rcache"};
}

void Kdc::useInThisProcess() const
{
    for (const auto& e : env()) {
        auto eq = e.find('=');
        setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
    }
    // What the client library did, for the failure messages.
    setenv("KRB5_TRACE", (m_dir.path + "/trace.log").c_str(), 1);
}

bool Kdc::kadmin(const std::string& query) const
{
    // The query runs through the shell in single quotes, with its output appended to setup.log,
    // which log() includes.
    return run(shellEnv(env()) + " kadmin.local -r " + realm() + " -q '" + query + "' >>'" +
               m_dir.path + "/setup.log' 2>&1") == 0;
}

bool Kdc::addUser(const std::string& name, const std::string& password) const
{
    return kadmin("addprinc -pw " + password + " " + name);
}

bool Kdc::kinit(const std::string& user, const std::string& password) const
{
    return run("printf '%s\\n' '" + password + "' | " + shellEnv(env()) + " kinit " + user +
               " >>'" + m_dir.path + "/setup.log' 2>&1") == 0;
}

// Every service goes into the same service.keytab, so each call returns the same path and the
// latest call's keytab holds all of them; an empty string means a kadmin step failed.
std::string Kdc::addService(const std::string& principal) const
{
    std::string keytab = m_dir.path + "/service.keytab";
    if (!kadmin("addprinc -randkey " + principal) ||
        !kadmin("ktadd -k " + keytab + " " + principal)) {
        return {};
    }
    // Made readable by all, because Apache reads it as its own user.
    chmod(keytab.c_str(), 0644);
    return keytab;
}

std::string Kdc::log() const
{
    return slurp(m_dir.path + "/kdc.log") + slurp(m_dir.path + "/setup.log") +
           slurp(m_dir.path + "/trace.log");
}

TlsServer::TlsServer()
{
    const std::string d = m_dir.path;
    if (run("cd '" + d +
            "' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes "
            "-keyout key.pem -out cert.pem -subj /CN=127.0.0.1 -days 2 >/dev/null 2>&1 && "
            "mkdir ca && cp cert.pem ca/ && openssl rehash ca >/dev/null 2>&1") != 0) {
        return;
    }
    for (int attempt = 0; attempt < 3 && !m_ready; ++attempt) {
        m_port = freeTcpPort();
        m_child = Child({"openssl", "s_server", "-accept", "127.0.0.1:" + std::to_string(m_port),
                         "-cert", d + "/cert.pem", "-key", d + "/key.pem", "-www", "-quiet"},
                        {}, d + "/s_server.log");
        m_ready = waitForTcp(m_port, seconds(10)) && m_child.running();
    }
}

TlsServer::~TlsServer() = default;

// The thread starts only after m_stop exists, because a byte written to m_stop[1] is how the
// destructor ends it.
ScriptedHttp::ScriptedHttp(Script script) : m_script(std::move(script))
{
    if (pipe(m_stop) != 0) {
        throw std::runtime_error("pipe");
    }
    m_thread = std::thread([this] { run(); });
}

// The stop byte wakes whichever poll the thread is in. The descriptors are closed only after the
// join, and the connections that keepOpen replies parked are closed last.
ScriptedHttp::~ScriptedHttp()
{
    char b = 1;
    if (write(m_stop[1], &b, 1) != 1) {
        // the thread notices the closed pipe below
    }
    m_thread.join();
    close(m_stop[0]);
    close(m_stop[1]);
    for (int fd : m_open) {
        close(fd);
    }
}

std::vector<std::string> ScriptedHttp::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

// Reads one request: the header, and a body of Content-Length bytes when there is one.
static bool readRequest(int fd, int stopFd, std::string& out)
{
    char buf[4096];
    for (;;) {
        size_t end = out.find("\r\n\r\n");
        if (end != std::string::npos) {
            // Content-Length counts only when it appears before the blank line. For example, a
            // header ending at end needs end+4 bytes, and with Content-Length: 5 the request is
            // complete at end+9.
            size_t cl = 0;
            auto p = out.find("Content-Length: ");
            if (p != std::string::npos && p < end) {
                cl = std::stoul(out.substr(p + 16));
            }
            if (out.size() >= end + 4 + cl) {
                return true;
            }
        }
        pollfd pf[2] = {{fd, POLLIN, 0}, {stopFd, POLLIN, 0}};
        // Once the header is in, a body shorter than its announced length (a tunnel POST's
        // fixed Content-Length) is taken as it is after a pause.
        int limit = end != std::string::npos ? 300 : 10000;
        // While the header is incomplete, each wait lasts up to 10 s. A timeout without a full
        // header, a poll error or the stop pipe abandons the connection.
        int ready = poll(pf, 2, limit);
        if (ready == 0 && end != std::string::npos) {
            return true;
        }
        if (ready <= 0 || pf[1].revents) {
            return false;
        }
        ssize_t n = recv(fd, buf, sizeof(buf), 0);
        // On close or error, whatever has arrived counts as a request if it is not empty, even a
        // partial header.
        if (n <= 0) {
            return !out.empty();
        }
        out.append(buf, static_cast<size_t>(n));
    }
}

// index counts connections, plus each further request on a kept-alive one, and is handed to the
// script so it can answer each leg differently.
void ScriptedHttp::run()
{
    for (int index = 0;; ++index) {
        pollfd pf[2] = {{m_listener.fd, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
        if (poll(pf, 2, -1) <= 0 || pf[1].revents) {
            return;
        }
        int fd = accept(m_listener.fd, nullptr, nullptr);
        if (fd < 0) {
            continue;
        }
        // A connection may carry several requests when the client keeps it alive.
        for (;;) {
            std::string req;
            if (!readRequest(fd, m_stop[0], req)) {
                close(fd);
                break;
            }
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_requests.push_back(req);
            }
            // The request is recorded before the script runs, so requests() already includes the
            // one being answered.
            Reply r = m_script(req, index);
            size_t off = 0;
            while (off < r.bytes.size()) {
                ssize_t n = send(fd, r.bytes.data() + off, r.bytes.size() - off, MSG_NOSIGNAL);
                if (n <= 0) {
                    break;
                }
                off += static_cast<size_t>(n);
            }
            // With keepOpen, a request containing keep-alive keeps the connection for the next
            // request. Otherwise the socket is parked unread in m_open until the destructor, so
            // the client sees neither more data nor a close.
            if (r.keepOpen) {
                if (req.find("keep-alive") != std::string::npos) {
                    ++index;
                    continue;
                }
                std::lock_guard<std::mutex> lock(m_mutex);
                m_open.push_back(fd);
                break;
            }
            close(fd);
            break;
        }
    }
}

MoravelHttpParams httpParams(const std::string& host, uint16_t port, const std::string& path,
                             const std::string& user, const std::string& password)
{
    MoravelHttpParams p{};
    std::string url = "http://" + host + ":" + std::to_string(port) + path;
    SMO_HttpRequest_SetConnURL(&p, url.c_str(), user.empty() ? nullptr : user.c_str(),
                               password.empty() ? nullptr : password.c_str(), nullptr, 0, nullptr,
                               nullptr, 0, nullptr);
    return p;
}

namespace {
// State shared by the library's callback and the waiting test thread, guarded by m; calls counts
// every callback, but only the first one's status, value and header are kept.
struct Waiter
{
    std::mutex m;
    std::condition_variable cv;
    int calls = 0;
    int32_t status = 0;
    uintptr_t value = 0;
    std::string header;
    MoravelHttpResponse* resp = nullptr;
};

int MORAVEL_CALL onDone(MoravelCallbackRecord* rec)
{
    auto* w = static_cast<Waiter*>(rec->user);
    std::lock_guard<std::mutex> lock(w->m);
    // Later callbacks only raise calls, which the tests expect to equal 1.
    if (w->calls++ == 0) {
        w->status = rec->status;
        w->value = rec->value;
        if (w->resp && w->resp->header) {
            w->header = w->resp->header; // valid during the callback only
        }
    }
    w->cv.notify_all();
    return 0;
}

bool waitCalls(Waiter& w, int n, milliseconds limit)
{
    std::unique_lock<std::mutex> lock(w.m);
    return w.cv.wait_for(lock, limit, [&] { return w.calls >= n; });
}
} // namespace

HttpOutcome runHttp(const MoravelHttpParams& params, int tls, uint32_t idleMs, MoravelAgent* agent)
{
    HttpOutcome out;
    std::unique_ptr<AgentHolder> own;
    if (!agent) {
        own = std::make_unique<AgentHolder>(true);
        agent = own->get();
    }
    MoravelToken token{0, idleMs, 0x4854, 0};
    MoravelTransport* transport = nullptr;
    MoravelHttpResponse resp{};
    // resp.transport points at this local, so a request that succeeds leaves its open connection
    // here for the body reads below.
    resp.transport = &transport;
    Waiter w;
    w.resp = &resp;
    out.start = SMO_HttpRequest_InitEx(agent, &token, onDone, &w, &params, &resp, tls);
    if (out.start != 0) {
        return out;
    }
    // The wait is bounded at 40 s, so a request that never calls back leaves callbacks at 0 and
    // fails the test's expectations instead of hanging it.
    waitCalls(w, 1, seconds(40));
    // Nothing may be left queued once the operation has ended.
    for (int i = 0; i < 200 && SCHEAGENT_Echo(agent) != 0; ++i) {
        std::this_thread::sleep_for(milliseconds(5));
    }
    {
        std::lock_guard<std::mutex> lock(w.m);
        out.callbacks = w.calls;
        out.status = w.status;
        out.header = w.header;
    }
    out.contentLength = resp.contentLength;
    out.contextSize = resp.contextSize;
    out.contextType = resp.contextType;
    // The exported security context is only sized and typed here, then freed.
    if (resp.context) {
        SMO_HttpReq_FreeContext(resp.context);
    }
    out.transport = transport != nullptr;
    if (transport) {
        // The body: Content-Length bytes, or up to the close.
        char buf[4096];
        for (;;) {
            Waiter r;
            uint32_t want = sizeof(buf);
            // With a positive Content-Length, reading stops once that many bytes are in, and each
            // read asks for at most what is left: 5 bytes to go asks for 5, not 4096. Otherwise
            // reads go on until one fails, times out or reports a nonzero status.
            if (out.contentLength > 0) {
                size_t left = static_cast<size_t>(out.contentLength) - out.body.size();
                if (left == 0) {
                    break;
                }
                want = static_cast<uint32_t>(std::min(left, sizeof(buf)));
            }
            MoravelToken rt{0, idleMs, 0x4855, 0};
            STATOKEN_TouchToken(&rt);
            if (COMMON_TI_ReadData(transport, &rt, onDone, &r, want, buf, 1) != 0 ||
                !waitCalls(r, 1, seconds(20)) || r.status != 0) {
                break;
            }
            // r.value is the number of bytes this read delivered into buf.
            out.body.append(buf, r.value);
        }
        COMMON_TI_Release(&transport);
    }
    return out;
}

} // namespace mvtest
