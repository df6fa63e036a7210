/*
 * Hands out one CPortListener per port, made on first request and owned by a map that never drops
 * an entry, so returned pointers stay valid for the pool's life. A port keeps the protocol it was
 * made with. A failed wildcard listen is only reported; the listener stays and its devices bind
 * their own addresses.
 */
#include "CListenerPool.h"

#include <cstdio>

namespace devsim {

CListenerPool::CListenerPool(event_base* base, SSL_CTX* tls, bool wildcard)
    : m_base(base), m_tls(tls), m_wildcard(wildcard)
{}

CPortListener* CListenerPool::find(int port) const
{
    const auto it = m_ports.find(port);
    return it == m_ports.end() ? nullptr : it->second.get();
}

CPortListener* CListenerPool::listener(int port, bool tls, std::string* error)
{
    if (CPortListener* existing = find(port)) {
        if (existing->isTls() == tls)
            return existing;
        if (error)
            *error = "port " + std::to_string(port) + " already serves " +
                     (tls ? "HTTP" : "HTTPS") + " for other devices";
        return nullptr;
    }
    auto made = std::make_unique<CPortListener>(m_base, tls ? m_tls : nullptr, port);
    if (m_wildcard && !made->listenWildcard())
        std::fprintf(stderr,
                     "ardmere-devicesim: port %d is in use elsewhere; its devices listen on their "
                     "own addresses\n",
                     port);
    CPortListener* raw = made.get();
    m_ports.emplace(port, std::move(made));
    return raw;
}

} // namespace devsim
