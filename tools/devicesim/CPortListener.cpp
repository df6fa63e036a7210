/*
 * Serves one TCP port with a libevent HTTP server and routes each request to the device whose
 * address the connection reached. Connections are accepted either on one wildcard socket or on one
 * socket per attached device. The first request on a connection finds the local address with
 * getsockname and caches it in m_connections, along with a close callback that forgets it. detach
 * and closeConnectionsTo drop a device and free its connections. Each bufferevent the server makes
 * gets a CBodyStream in m_streams, which dispatch hands to the handler.
 */
#include "CPortListener.h"

#include "CBodyStream.h"

#include <arpa/inet.h>
#include <event2/bufferevent.h>
#include <event2/bufferevent_ssl.h>
#include <event2/http.h>
#include <event2/listener.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace devsim {

namespace {
// The same backlog serves the wildcard listener and each per-address listener.
constexpr int kBacklog = 4096;
constexpr int kHttpTimeoutSeconds = 120;
// Firmware files are the largest uploads; bodies this large stream through CBodyStream.
constexpr ev_ssize_t kMaxBodyBytes = 512 * 1024 * 1024;

std::string addressText(uint32_t address)
{
    in_addr in{htonl(address)};
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &in, text, sizeof text);
    return text;
}

// Closes with a reset, as a port without a listener answers a connection attempt. The descriptor
// is closed here, before the HTTP server would end the connection with a FIN of its own; its
// later shutdown and close find the descriptor gone, and nothing can take the number in between.
int connectionFd(evhttp_connection* connection)
{
    return bufferevent_getfd(evhttp_connection_get_bufferevent(connection));
}

void resetConnection(evhttp_connection* connection)
{
    const int fd = connectionFd(connection);
    if (fd >= 0) {
        // An SO_LINGER of zero seconds makes close() send a reset and drop unsent data, instead of
        // closing with a normal FIN.
        linger lin{1, 0};
        setsockopt(fd, SOL_SOCKET, SO_LINGER, &lin, sizeof lin);
        ::close(fd);
    }
    evhttp_connection_free(connection);
}
} // namespace

CPortListener::CPortListener(event_base* base, SSL_CTX* tls, int port)
    : m_base(base), m_tls(tls), m_port(port)
{
    // Every request, whatever its path, goes to onRequest. makeBufferevent supplies the
    // bufferevent of each new connection, which is where TLS and body streaming are attached.
    m_http = evhttp_new(m_base);
    evhttp_set_allowed_methods(m_http, EVHTTP_REQ_GET | EVHTTP_REQ_POST | EVHTTP_REQ_HEAD |
                                           EVHTTP_REQ_PUT | EVHTTP_REQ_DELETE);
    evhttp_set_timeout(m_http, kHttpTimeoutSeconds);
    evhttp_set_max_body_size(m_http, kMaxBodyBytes);
    evhttp_set_gencb(m_http, &CPortListener::onRequest, this);
    evhttp_set_bevcb(m_http, &CPortListener::makeBufferevent, this);
}

CPortListener::~CPortListener()
{
    // Freeing the server closes every connection; their close callbacks must find nothing.
    for (auto& entry : m_connections) {
        evhttp_connection_set_closecb(entry.first, nullptr, nullptr);
        // forgetStream detaches each CBodyStream from its bufferevent before the server frees the
        // bufferevents.
        forgetStream(entry.first);
    }
    m_connections.clear();
    evhttp_free(m_http);
}

bool CPortListener::listenWildcard()
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in sin{};
    sin.sin_family = AF_INET;
    sin.sin_addr.s_addr = htonl(INADDR_ANY);
    sin.sin_port = htons(static_cast<uint16_t>(m_port));
    // Bound without SO_REUSEPORT first, so that the bind fails whenever any other socket listens
    // on this port; only then SO_REUSEPORT, which lets a device in a connection fault take its
    // own address on this port (the kernel prefers the exact address to the wildcard).
    if (bind(fd, reinterpret_cast<sockaddr*>(&sin), sizeof sin) != 0) {
        close(fd);
        return false;
    }
    setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
    if (listen(fd, kBacklog) != 0) {
        close(fd);
        return false;
    }
    // A backlog of 0 tells libevent that the socket already listens. With LEV_OPT_CLOSE_ON_FREE,
    // the listener owns the descriptor from here on.
    evconnlistener* listener = evconnlistener_new(
        m_base, nullptr, nullptr, LEV_OPT_CLOSE_ON_FREE | LEV_OPT_CLOSE_ON_EXEC, 0, fd);
    if (!listener) {
        close(fd);
        return false;
    }
    if (!evhttp_bind_listener(m_http, listener)) {
        evconnlistener_free(listener);
        return false;
    }
    m_wildcardFd = fd;
    return true;
}

bool CPortListener::attach(uint32_t address, RequestHandler handler, std::string* error)
{
    // Each address has one handler per port, so a second device on the same address is refused.
    if (m_devices.count(address)) {
        if (error)
            *error = "another device serves " + addressText(address) + ":" + std::to_string(m_port);
        return false;
    }
    SAttached attached;
    attached.handler = std::move(handler);
    // In wildcard mode no socket is made; the device is only recorded, and dispatch finds it by
    // the connection's local address.
    if (!isWildcard()) {
        sockaddr_in sin{};
        sin.sin_family = AF_INET;
        sin.sin_addr.s_addr = htonl(address);
        sin.sin_port = htons(static_cast<uint16_t>(m_port));
        evconnlistener* listener = evconnlistener_new_bind(
            m_base, nullptr, nullptr,
            LEV_OPT_REUSEABLE | LEV_OPT_CLOSE_ON_FREE | LEV_OPT_CLOSE_ON_EXEC, kBacklog,
            reinterpret_cast<sockaddr*>(&sin), sizeof sin);
        if (!listener) {
            if (error)
                *error = "cannot listen on " + addressText(address) + ":" + std::to_string(m_port) +
                         ": " + std::strerror(errno);
            return false;
        }
        attached.socket = evhttp_bind_listener(m_http, listener);
        if (!attached.socket) {
            evconnlistener_free(listener);
            if (error)
                *error = "cannot attach the HTTP server";
            return false;
        }
    }
    m_devices.emplace(address, std::move(attached));
    return true;
}

void CPortListener::detach(uint32_t address)
{
    const auto it = m_devices.find(address);
    if (it == m_devices.end())
        return;
    // Only per-address devices own an accept socket; removing it stops new connections to this
    // address.
    if (it->second.socket)
        evhttp_del_accept_socket(m_http, it->second.socket);
    m_devices.erase(it);
    closeConnectionsTo(address);
}

void CPortListener::closeConnectionsTo(uint32_t address)
{
    // Connections are collected first, because erasing them from m_connections inside this loop
    // would break the iteration.
    std::vector<evhttp_connection*> doomed;
    for (const auto& [connection, to] : m_connections)
        if (to == address)
            doomed.push_back(connection);
    for (evhttp_connection* connection : doomed) {
        m_connections.erase(connection);
        // The close callback is cleared so that freeing the connection does not run
        // onConnectionClosed for an entry already erased.
        evhttp_connection_set_closecb(connection, nullptr, nullptr);
        forgetStream(connection);
        evhttp_connection_free(connection);
    }
}

void CPortListener::onRequest(evhttp_request* req, void* arg)
{
    static_cast<CPortListener*>(arg)->dispatch(req);
}

void CPortListener::dispatch(evhttp_request* req)
{
    evhttp_connection* connection = evhttp_request_get_connection(req);
    auto known = m_connections.find(connection);
    // The address stays 0 when getsockname fails, so unless a device is attached at 0, the
    // connection is then reset.
    uint32_t address = 0;
    if (known != m_connections.end()) {
        address = known->second;
    } else {
        sockaddr_in local{};
        socklen_t length = sizeof local;
        const int fd = connectionFd(connection);
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) == 0 &&
            local.sin_family == AF_INET)
            address = ntohl(local.sin_addr.s_addr);
    }
    const auto device = m_devices.find(address);
    if (device == m_devices.end()) {
        // Nobody serves this address here (any more): the connection ends as a refused one would.
        m_connections.erase(connection);
        evhttp_connection_set_closecb(connection, nullptr, nullptr);
        forgetStream(connection);
        resetConnection(connection);
        return;
    }
    // Only a connection's first request records it and sets the close callback that later erases
    // it.
    if (known == m_connections.end()) {
        m_connections.emplace(connection, address);
        evhttp_connection_set_closecb(connection, &CPortListener::onConnectionClosed, this);
    }
    const auto stream = m_streams.find(evhttp_connection_get_bufferevent(connection));
    // The handler gets whatever the connection's CBodyStream yields from take for this request, or
    // null when the bufferevent has no stream.
    device->second.handler(req, stream == m_streams.end() ? nullptr : stream->second->take(req));
}

void CPortListener::onConnectionClosed(evhttp_connection* connection, void* arg)
{
    auto* self = static_cast<CPortListener*>(arg);
    // Runs when libevent closes a connection on its own, such as on a timeout or a client close,
    // and keeps both maps free of stale entries.
    self->m_connections.erase(connection);
    self->forgetStream(connection);
}

void CPortListener::forgetStream(evhttp_connection* connection)
{
    const auto it = m_streams.find(evhttp_connection_get_bufferevent(connection));
    if (it == m_streams.end())
        return;
    it->second->detach();
    m_streams.erase(it);
}

bufferevent* CPortListener::makeBufferevent(event_base* base, void* arg)
{
    auto* self = static_cast<CPortListener*>(arg);
    bufferevent* bev = nullptr;
    if (self->m_tls) {
        SSL* ssl = SSL_new(self->m_tls);
        if (!ssl)
            return nullptr;
        // The descriptor is -1 because the HTTP server sets the accepted socket later;
        // BUFFEREVENT_SSL_ACCEPTING makes this the server side of the handshake.
        bev = bufferevent_openssl_socket_new(base, -1, ssl, BUFFEREVENT_SSL_ACCEPTING,
                                             BEV_OPT_CLOSE_ON_FREE);
        // Dirty shutdown is allowed so that a client closing without a TLS close_notify is not
        // treated as an error.
        if (bev)
            bufferevent_openssl_set_allow_dirty_shutdown(bev, 1);
    } else {
        bev = bufferevent_socket_new(base, -1, BEV_OPT_CLOSE_ON_FREE);
    }
    // Each new bufferevent gets a CBodyStream keyed by the bufferevent, which dispatch and
    // forgetStream look up; kMaxBodyBytes is passed on as the stream's limit.
    if (bev)
        self->m_streams[bev] = std::make_unique<CBodyStream>(
            bev, self->m_tls != nullptr, static_cast<std::size_t>(kMaxBodyBytes));
    return bev;
}

} // namespace devsim
