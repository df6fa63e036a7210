/*
 * Binds one device port in one of two modes. With no fault kind, it attaches the device's address
 * to the pool's shared listener for that port, and that listener serves HTTP through the handler.
 * With a fault kind, it binds a libevent listener of its own on the device address and hands each
 * accepted socket to CFaultConnection::accept. open closes first, so a later call can switch modes
 * or addresses. close undoes whichever mode is active and deletes every connection left in
 * m_faultConnections.
 */
#include "CDeviceEndpoint.h"

#include "CFaultConnection.h"
#include "CListenerPool.h"

#include <arpa/inet.h>
#include <event2/listener.h>
#include <netinet/in.h>
#include <openssl/ssl.h>

#include <cerrno>
#include <cstring>

namespace devsim {

namespace {
constexpr int kBacklog = 1024;
} // namespace

CDeviceEndpoint::CDeviceEndpoint(CListenerPool* pool, bool tls) : m_pool(pool), m_tls(tls) {}

CDeviceEndpoint::~CDeviceEndpoint()
{
    close();
}

bool CDeviceEndpoint::open(uint32_t address, int port, const std::string& faultKind,
                           RequestHandler handler, std::string* error)
{
    // Closing first keeps a second open from leaving the previous listener attached or its fault
    // connections alive.
    close();
    m_faultKind = faultKind;
    if (faultKind.empty()) {
        CPortListener* listener = m_pool->listener(port, m_tls, error);
        if (!listener || !listener->attach(address, std::move(handler), error))
            return false;
        m_listener = listener;
        m_address = address;
        return true;
    }
    sockaddr_in sin{};
    sin.sin_family = AF_INET;
    sin.sin_addr.s_addr = htonl(address);
    sin.sin_port = htons(static_cast<uint16_t>(port));
    // Beside a wildcard listener of the fleet this device's own address must share the port.
    const CPortListener* shared = m_pool->find(port);
    // LEV_OPT_CLOSE_ON_FREE makes evconnlistener_free in close also close the bound socket.
    unsigned flags = LEV_OPT_REUSEABLE | LEV_OPT_CLOSE_ON_FREE | LEV_OPT_CLOSE_ON_EXEC;
    if (shared && shared->isWildcard())
        flags |= LEV_OPT_REUSEABLE_PORT;
    m_rawListener =
        evconnlistener_new_bind(m_pool->base(), &CDeviceEndpoint::onRawAccept, this, flags,
                                kBacklog, reinterpret_cast<sockaddr*>(&sin), sizeof sin);
    // The reason is built only when the caller asked for one; the return value alone reports the
    // failure.
    if (!m_rawListener && error) {
        char text[INET_ADDRSTRLEN];
        inet_ntop(AF_INET, &sin.sin_addr, text, sizeof text);
        *error = std::string("cannot listen on ") + text + ":" + std::to_string(port) + ": " +
                 std::strerror(errno);
    }
    return m_rawListener != nullptr;
}

void CDeviceEndpoint::close()
{
    if (m_listener) {
        m_listener->detach(m_address);
        m_listener = nullptr;
    }
    if (m_rawListener) {
        evconnlistener_free(m_rawListener);
        m_rawListener = nullptr;
    }
    // Each pointer leaves the set before it is deleted, and the loop restarts from begin(), so no
    // iterator is held across the delete.
    while (!m_faultConnections.empty()) {
        CFaultConnection* conn = *m_faultConnections.begin();
        m_faultConnections.erase(m_faultConnections.begin());
        delete conn;
    }
}

void CDeviceEndpoint::onRawAccept(evconnlistener*, int fd, sockaddr*, int, void* arg)
{
    auto* self = static_cast<CDeviceEndpoint*>(arg);
    // A TLS session is made only for an HTTPS endpoint whose pool has a TLS context; otherwise the
    // fault connection is given a null SSL.
    SSL* ssl = self->m_tls && self->m_pool->tls() ? SSL_new(self->m_pool->tls()) : nullptr;
    CFaultConnection::accept(self->m_pool->base(), fd, ssl, self->m_faultKind,
                             &self->m_faultConnections);
}

} // namespace devsim
