#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

struct event_base;
struct evhttp;
struct evhttp_request;
struct evhttp_connection;
struct evhttp_bound_socket;
struct bufferevent;
typedef struct ssl_ctx_st SSL_CTX;

namespace devsim {

class CBodyStream;
struct SStreamedBody;

// One HTTP (or HTTPS) port of the whole fleet: one HTTP server that hands each request to the
// device at the address the connection reached (getsockname), found in a hash map.
//
// Wildcard mode listens once on 0.0.0.0, so that twenty thousand devices need two descriptors,
// not forty thousand; a connection to an address without a serving device is accepted by the
// kernel and then reset. Address mode listens on each device's own address, so that a device that
// is away refuses connections as a real one does; it serves small fleets and ports that another
// process already uses on other addresses.
class CPortListener
{
public:
    using RequestHandler =
        std::function<void(evhttp_request*, std::shared_ptr<const SStreamedBody> body)>;

    CPortListener(event_base* base, SSL_CTX* tls, int port);
    ~CPortListener();
    CPortListener(const CPortListener&) = delete;
    CPortListener& operator=(const CPortListener&) = delete;

    // Listens on the wildcard address; false when any other socket holds the port.
    bool listenWildcard();
    bool isWildcard() const { return m_wildcardFd >= 0; }
    bool isTls() const { return m_tls != nullptr; }

    // The device at address starts or stops serving this port. attach fails (with a reason)
    // when the address cannot be bound or another device serves it already.
    bool attach(uint32_t address, RequestHandler handler, std::string* error);
    void detach(uint32_t address);

private:
    struct SAttached
    {
        RequestHandler handler;
        evhttp_bound_socket* socket = nullptr; // address mode only
    };

    static void onRequest(evhttp_request* req, void* arg);
    static bufferevent* makeBufferevent(event_base* base, void* arg);
    static void onConnectionClosed(evhttp_connection* connection, void* arg);
    void dispatch(evhttp_request* req);
    void closeConnectionsTo(uint32_t address);
    // Frees the stream of a connection that is about to close.
    void forgetStream(evhttp_connection* connection);

    event_base* m_base;
    SSL_CTX* m_tls;
    int m_port;
    evhttp* m_http = nullptr;
    int m_wildcardFd = -1;
    std::unordered_map<uint32_t, SAttached> m_devices;
    // Open connections and the device address each reached, so that a device going away closes
    // its connections as a real one does.
    std::map<evhttp_connection*, uint32_t> m_connections;
    // The body stream of each connection's bufferevent. One whose connection closed before its
    // first request was served stays until its bufferevent's address comes back.
    std::unordered_map<bufferevent*, std::unique_ptr<CBodyStream>> m_streams;
};

} // namespace devsim
