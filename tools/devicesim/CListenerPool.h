#pragma once

#include "CPortListener.h"

#include <map>
#include <memory>
#include <string>

struct event_base;
typedef struct ssl_ctx_st SSL_CTX;

namespace devsim {

// The fleet's HTTP and HTTPS ports, one CPortListener each, made when a device first needs one.
class CListenerPool
{
public:
    // wildcard: each port tries to listen once on 0.0.0.0 (falling back to the devices' own
    // addresses when another process uses the port); otherwise every device binds its address.
    CListenerPool(event_base* base, SSL_CTX* tls, bool wildcard);

    // The listener of port, made on first use; null with a reason when the port already serves
    // the other protocol.
    CPortListener* listener(int port, bool tls, std::string* error);
    // The listener of port if there is one.
    CPortListener* find(int port) const;
    SSL_CTX* tls() const { return m_tls; }
    event_base* base() const { return m_base; }

private:
    event_base* m_base;
    SSL_CTX* m_tls;
    bool m_wildcard;
    std::map<int, std::unique_ptr<CPortListener>> m_ports;
};

} // namespace devsim
