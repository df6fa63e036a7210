/*
 * Gives the Moravel tests shared tools: a lock-guarded record of agent callbacks, an agent holder
 * that either lets the agent run its own thread or pumps its cycles from the caller, loopback
 * TCP/UDP sockets, temporary directories, a resolver file named by an environment variable, a
 * dnsmasq child, and a scripted UDP DNS server. The callback functions get their target back from
 * the record's user pointer. ScriptedDns answers on its own thread, which the destructor stops
 * through a pipe and then joins before closing the socket. Tests build replies with queryType and
 * dnsAnswer, which read and reshape raw query bytes in place.
 */
#include "MoravelTestSupport.h"

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "mv_dns.h"

// Handed to posix_spawnp so dnsmasq inherits this process's environment.
extern char** environ;

namespace mvtest {

using namespace std::chrono;

// The record's user pointer must be the Collector itself; every call it sees is stored with tag 0.
int MORAVEL_CALL Collector::callback(MoravelCallbackRecord* rec)
{
    auto* c = static_cast<Collector*>(rec->user);
    Call call{
        rec->token, rec->user, rec->value, rec->extra, rec->status, std::this_thread::get_id(), {}};
    c->add(call, 0);
    return 0;
}

// The user pointer must be a Tagged, so several requests can share one collector and still be told
// apart by their tag.
int MORAVEL_CALL Collector::taggedCallback(MoravelCallbackRecord* rec)
{
    auto* t = static_cast<Tagged*>(rec->user);
    Call call{
        rec->token, rec->user, rec->value, rec->extra, rec->status, std::this_thread::get_id(), {}};
    t->collector->add(call, t->tag);
    return 0;
}

// Both vectors are pushed under one lock, so index i of calls() and tags() always describes the
// same callback.
void Collector::add(const Call& call, int tag)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(call);
    m_tags.push_back(tag);
}

size_t Collector::count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls.size();
}

// Answers a copy, so the caller can inspect it without holding the lock while callbacks keep
// arriving.
std::vector<Call> Collector::calls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

std::vector<int> Collector::tags() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tags;
}

AgentHolder::AgentHolder(bool ownThread) : m_ownThread(ownThread)
{
    // The second argument says whether the agent runs its own thread; failure throws, so a holder
    // never exists without an agent.
    if (SCHEAGENT_Initialize(&m_agent, ownThread ? 1 : 0) != 0) {
        throw std::runtime_error("agent start-up failed");
    }
}

AgentHolder::~AgentHolder()
{
    if (m_agent) {
        SCHEAGENT_Release(&m_agent);
    }
}

// The predicate is checked before the clock, so a condition that is already true succeeds even
// with a zero limit; false means the limit passed first.
bool AgentHolder::until(const std::function<bool()>& pred, milliseconds limit)
{
    auto end = steady_clock::now() + limit;
    while (!pred()) {
        if (steady_clock::now() > end) {
            return false;
        }
        // With its own thread the agent progresses by itself; otherwise this thread must drive its
        // cycles, or nothing it waits for can happen.
        if (m_ownThread) {
            std::this_thread::sleep_for(milliseconds(1));
        } else {
            // UI-driven cycles wait at most 8 ms, so a condition set by another thread is seen.
            SCHEAGENT_HandleFromUI(m_agent);
        }
    }
    return true;
}

// Trampoline: the user pointer carries the std::function that runOnLoop passed as the argument.
static int MORAVEL_CALL runFunction(MoravelCallbackRecord* rec)
{
    return (*static_cast<const std::function<int(MoravelAgent*)>*>(rec->user))(rec->agent);
}

int AgentHolder::runOnLoop(const std::function<int(MoravelAgent*)>& fn)
{
    // The const_cast only lets the function pass through void*; runFunction calls it through a
    // const pointer again.
    void* arg = const_cast<std::function<int(MoravelAgent*)>*>(&fn);
    if (m_ownThread) {
        return SCHEAGENT_DoSomethingSafely(m_agent, runFunction, arg, 0, 0);
    }
    // In UI-driven mode a helper thread makes the blocking call while this thread keeps pumping
    // the agent through until(); the join is unconditional, so it waits for the call even after
    // the 5 s of pumping.
    std::atomic<bool> done{false};
    int result = 0;
    std::thread caller([&] {
        result = SCHEAGENT_DoSomethingSafely(m_agent, runFunction, arg, 0, 0);
        done = true;
    });
    until([&] { return done.load(); }, milliseconds(5000));
    caller.join();
    return result;
}

// Binding loopback with port 0 lets the kernel pick a free port, which getsockname then reads back
// into port.
Listener::Listener(bool v6)
{
    fd = socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_storage ss{};
    socklen_t len;
    if (v6) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&ss);
        a->sin6_family = AF_INET6;
        a->sin6_addr = in6addr_loopback;
        len = sizeof(*a);
    } else {
        auto* a = reinterpret_cast<sockaddr_in*>(&ss);
        a->sin_family = AF_INET;
        a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        len = sizeof(*a);
    }
    if (bind(fd, reinterpret_cast<sockaddr*>(&ss), len) != 0 || listen(fd, 128) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&ss), &len) != 0) {
        throw std::runtime_error("listener");
    }
    port = ntohs(v6 ? reinterpret_cast<sockaddr_in6*>(&ss)->sin6_port
                    : reinterpret_cast<sockaddr_in*>(&ss)->sin_port);
}

Listener::~Listener()
{
    if (fd >= 0) {
        close(fd);
    }
}

// Answers -1 when nothing arrives within the limit or poll fails; otherwise the result of accept4.
int Listener::acceptOne(milliseconds limit) const
{
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(limit.count())) != 1) {
        return -1;
    }
    return accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
}

// Answers {client, server}; connect completes against the listen backlog before accept runs, and
// the accepted socket outlives the listener. TCP_NODELAY makes small writes leave at once.
std::pair<int, int> tcpPair()
{
    Listener l;
    int c = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(l.port);
    if (connect(c, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) {
        throw std::runtime_error("connect");
    }
    int s = l.acceptOne(milliseconds(2000));
    int one = 1;
    setsockopt(c, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    return {c, s};
}

// The port is released before return, so another process may take it before it is used; Dnsmasq
// retries for that reason.
uint16_t freeUdpPort()
{
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(a);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    close(fd);
    return ntohs(a.sin_port);
}

// True only if the IPv6 loopback address can actually be bound on this host.
bool ipv6Loopback()
{
    int fd = socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    sockaddr_in6 a{};
    a.sin6_family = AF_INET6;
    a.sin6_addr = in6addr_loopback;
    bool ok = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0;
    close(fd);
    return ok;
}

// The limit covers the whole read, not each recv. False on time-out, peer close (recv answers 0)
// or error, with any bytes already read left in buf.
bool readAll(int fd, void* buf, size_t len, milliseconds limit)
{
    auto end = steady_clock::now() + limit;
    size_t got = 0;
    while (got < len) {
        auto left = duration_cast<milliseconds>(end - steady_clock::now()).count();
        if (left <= 0) {
            return false;
        }
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) != 1) {
            return false;
        }
        ssize_t n = recv(fd, static_cast<char*>(buf) + got, len - got, 0);
        if (n <= 0) {
            return false;
        }
        got += static_cast<size_t>(n);
    }
    return true;
}

TempDir::TempDir()
{
    // mkdtemp replaces the XXXXXX with a unique suffix and creates the directory.
    char tmpl[] = "/tmp/moravel-test-XXXXXX";
    if (!mkdtemp(tmpl)) {
        throw std::runtime_error("mkdtemp");
    }
    path = tmpl;
}

TempDir::~TempDir()
{
    std::string cmd = "rm -rf '" + path + "'";
    if (std::system(cmd.c_str()) != 0) {
        // Left behind in /tmp; harmless.
    }
}

std::string TempDir::write(const std::string& name, const std::string& text) const
{
    std::string file = path + "/" + name;
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete when its path is returned.
    std::ofstream(file) << text;
    return file;
}

// Nameservers are written in the order given. The setting is process-wide, and the destructor
// unsets it instead of restoring an earlier value.
ResolvConf::ResolvConf(const std::vector<std::string>& servers, const std::string& domain)
{
    std::string text = "# written by the test\n";
    if (!domain.empty()) {
        text += "domain " + domain + "\n";
    }
    for (const auto& s : servers) {
        text += "nameserver " + s + "\n";
    }
    setenv("MORAVEL_RESOLV_CONF", m_dir.write("resolv.conf", text).c_str(), 1);
}

ResolvConf::~ResolvConf()
{
    unsetenv("MORAVEL_RESOLV_CONF");
}

// Sends one query for @p name and waits a little for any answer.
static bool probeDns(uint16_t port, const char* name)
{
    uint8_t q[MV_DNS_MAX_QUERY];
    size_t len = 0;
    if (mv_dns_build_query(0x1234, name, nullptr, MV_DNS_TYPE_A, q, sizeof(q), &len) != 0) {
        return false;
    }
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    sendto(fd, q, len, 0, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    pollfd p{fd, POLLIN, 0};
    // Any reply counts, even an error answer for a nonexistent name, since only liveness is being
    // probed; the wait is 100 ms.
    bool ok = poll(&p, 1, 100) == 1 && (p.revents & POLLIN) && recv(fd, q, sizeof(q), 0) > 0;
    close(fd);
    return ok;
}

Dnsmasq::Dnsmasq(const std::vector<std::string>& options)
{
    // Up to five attempts, each with a new port and a rewritten configuration file.
    for (int attempt = 0; attempt < 5 && !m_ready; ++attempt) {
        m_port = freeUdpPort();
        std::string conf;
        for (const auto& o : options) {
            conf += o + "\n";
        }
        std::string confFile = m_dir.write("dnsmasq.conf", conf);
        std::vector<std::string> args = {"dnsmasq",
                                         "--keep-in-foreground",
                                         "--no-resolv",
                                         "--no-hosts",
                                         "--user=root",
                                         "--pid-file",
                                         "--bind-interfaces",
                                         "--listen-address=127.0.0.1",
                                         "--port=" + std::to_string(m_port),
                                         "--conf-file=" + confFile,
                                         "--log-facility=" + m_dir.path + "/log"};
        std::vector<char*> argv;
        for (auto& s : args) {
            argv.push_back(s.data());
        }
        argv.push_back(nullptr);
        pid_t pid = -1;
        // If spawning fails the constructor gives up with m_ready false.
        if (posix_spawnp(&pid, "dnsmasq", nullptr, nullptr, argv.data(), environ) != 0) {
            return;
        }
        m_pid = pid;
        // Up to 50 probes of up to 100 ms each, about 5 s; if dnsmasq has exited meanwhile it is
        // reaped and the outer loop tries another port.
        for (int i = 0; i < 50 && !m_ready; ++i) {
            int st = 0;
            if (waitpid(m_pid, &st, WNOHANG) == m_pid) {
                m_pid = -1; // exited (port taken?): try another port
                break;
            }
            m_ready = probeDns(m_port, "probe.invalid");
        }
    }
}

Dnsmasq::~Dnsmasq()
{
    // SIGTERM, then waitpid so the child is reaped and not left a zombie.
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        int st = 0;
        waitpid(m_pid, &st, 0);
    }
}

ScriptedDns::ScriptedDns(Script script) : m_script(std::move(script))
{
    m_fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(a);
    bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
    m_port = ntohs(a.sin_port);
    if (pipe2(m_stopFd, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe");
    }
    // The thread starts last, once the socket and pipe it polls exist.
    m_thread = std::thread([this] { run(); });
}

ScriptedDns::~ScriptedDns()
{
    // One byte on the pipe wakes run()'s poll at once.
    char b = 1;
    if (write(m_stopFd[1], &b, 1) != 1) {
        // The thread then ends at its next poll time-out.
    }
    m_thread.join();
    close(m_fd);
    close(m_stopFd[0]);
    close(m_stopFd[1]);
}

int ScriptedDns::queries() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_queries;
}

void ScriptedDns::run()
{
    struct Pending
    {
        steady_clock::time_point when;
        std::vector<uint8_t> bytes;
        sockaddr_storage to;
        socklen_t toLen;
    };
    std::vector<Pending> pending;
    for (;;) {
        // The 50 ms cap bounds the wait when nothing is pending. The +1 below keeps the thread
        // from waking just before a reply is due: a reply due in 20.4 ms truncates to 20, so it
        // waits 21.
        int wait = 50;
        auto now = steady_clock::now();
        for (auto it = pending.begin(); it != pending.end();) {
            if (it->when <= now) {
                sendto(m_fd, it->bytes.data(), it->bytes.size(), 0,
                       reinterpret_cast<sockaddr*>(&it->to), it->toLen);
                it = pending.erase(it);
            } else {
                wait = std::min<int>(
                    wait,
                    static_cast<int>(duration_cast<milliseconds>(it->when - now).count()) + 1);
                ++it;
            }
        }
        pollfd p[2] = {{m_fd, POLLIN, 0}, {m_stopFd[0], POLLIN, 0}};
        poll(p, 2, wait);
        // Stop is checked before reading; replies still pending are dropped.
        if (p[1].revents) {
            return;
        }
        if (!(p[0].revents & POLLIN)) {
            continue;
        }
        uint8_t buf[2048];
        Pending out;
        out.toLen = sizeof(out.to);
        ssize_t n =
            recvfrom(m_fd, buf, sizeof(buf), 0, reinterpret_cast<sockaddr*>(&out.to), &out.toLen);
        if (n <= 0) {
            continue;
        }
        int index;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Every received datagram gets an index, including those the script answers with
            // nothing.
            index = m_queries++;
        }
        milliseconds delay(0);
        // The script receives a copy of the datagram and may set a delay; an empty answer means no
        // reply is sent.
        out.bytes = m_script(std::vector<uint8_t>(buf, buf + n), index, delay);
        if (!out.bytes.empty()) {
            out.when = steady_clock::now() + delay;
            pending.push_back(std::move(out));
        }
    }
}

// Skips the 12-byte header and the labels of the first question name; 0 means the query ends too
// early. For name bytes 1 'a' 1 'b' 0 at offset 12, p goes 12, 14, 16 and the type is read from
// bytes 17 and 18.
uint16_t queryType(const std::vector<uint8_t>& q)
{
    size_t p = 12;
    while (p < q.size() && q[p] != 0) {
        p += q[p] + 1u;
    }
    if (p + 2 >= q.size()) {
        return 0;
    }
    return static_cast<uint16_t>((q[p + 1] << 8) | q[p + 2]);
}

// Reuses the query, question included, as the response. 0x81 sets QR and RD, the next byte sets RA
// plus rcode, and only the low byte of the answer count is written. Each record names the question
// through the pointer 0xC00C, with class 1 and TTL 60.
std::vector<uint8_t> dnsAnswer(const std::vector<uint8_t>& query,
                               const std::vector<std::pair<uint16_t, std::vector<uint8_t>>>& rrs,
                               uint16_t rcode)
{
    std::vector<uint8_t> out(query);
    out[2] = 0x81;
    out[3] = static_cast<uint8_t>(0x80 | rcode);
    out[6] = 0;
    out[7] = static_cast<uint8_t>(rrs.size());
    for (const auto& rr : rrs) {
        const uint8_t fixed[] = {0xC0,
                                 12,
                                 static_cast<uint8_t>(rr.first >> 8),
                                 static_cast<uint8_t>(rr.first),
                                 0,
                                 1,
                                 0,
                                 0,
                                 0,
                                 60,
                                 static_cast<uint8_t>(rr.second.size() >> 8),
                                 static_cast<uint8_t>(rr.second.size())};
        out.insert(out.end(), fixed, fixed + sizeof(fixed));
        out.insert(out.end(), rr.second.begin(), rr.second.end());
    }
    return out;
}

} // namespace mvtest
