#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

struct evhttp_request;
struct evconnlistener;
struct sockaddr;

namespace devsim {

struct SStreamedBody;
class CFaultConnection;
class CListenerPool;
class CPortListener;

// One port of one device: either a place in the fleet's listener of that port (HTTP, over TLS
// for the HTTPS port) or, while the device misbehaves below HTTP, a plain listener of its own on
// the device's address whose connections are CFaultConnections.
class CDeviceEndpoint
{
public:
    // body: what was kept of a streamed request body (null: the request holds it whole).
    using RequestHandler =
        std::function<void(evhttp_request*, std::shared_ptr<const SStreamedBody> body)>;

    CDeviceEndpoint(CListenerPool* pool, bool tls);
    ~CDeviceEndpoint();
    CDeviceEndpoint(const CDeviceEndpoint&) = delete;
    CDeviceEndpoint& operator=(const CDeviceEndpoint&) = delete;

    // faultKind empty: serve HTTP through handler. Returns false (with a reason) when the
    // address cannot be bound.
    bool open(uint32_t address, int port, const std::string& faultKind, RequestHandler handler,
              std::string* error);
    void close();
    bool isOpen() const { return m_listener || m_rawListener; }

private:
    static void onRawAccept(evconnlistener* listener, int fd, ::sockaddr* addr, int len, void* arg);

    CListenerPool* m_pool;
    bool m_tls;
    CPortListener* m_listener = nullptr; // attached to it at m_address
    uint32_t m_address = 0;
    evconnlistener* m_rawListener = nullptr;
    std::string m_faultKind;
    std::set<CFaultConnection*> m_faultConnections;
};

} // namespace devsim
