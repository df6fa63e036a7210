#pragma once

#include "SStreamedBody.h"

#include <event2/buffer.h>
#include <event2/bufferevent.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

struct evhttp_request;

namespace devsim {

// Watches what a connection reads and takes a large request body out of it as it arrives:
// the HTTP server holds a body whole before it calls us, and two hundred firmware uploads of
// 32 MB at once would cost the simulator gigabytes. The request reaches the server only when
// its body is complete, with an empty body and a mark; take() then hands the handler what was
// kept of it. Smaller bodies, chunked ones and anything unexpected pass through untouched.
//
// It rewrites the connection's input buffer in place (bytes the server has not seen yet), so
// that the server keeps its own bufferevent and with it its idea of when a reply is written.
class CBodyStream
{
public:
    // Bodies above this many bytes are streamed.
    static constexpr std::size_t kStreamAbove = 1024 * 1024;

    CBodyStream(bufferevent* bev, bool tls, std::size_t maxBodyBytes);
    // Leaves the bufferevent alone: it may be gone already.
    ~CBodyStream();
    CBodyStream(const CBodyStream&) = delete;
    CBodyStream& operator=(const CBodyStream&) = delete;

    // Stops watching the bufferevent, which still exists.
    void detach();
    // What streamed in for req, when it was streamed; null otherwise.
    std::shared_ptr<const SStreamedBody> take(evhttp_request* req);

private:
    enum class EState
    {
        Headers,     // waiting for the next request's header block
        PassBody,    // a body the server reads itself
        Stream,      // a body taken out of the stream
        PassThrough, // something we do not follow; the server decides
    };

    static void onInput(evbuffer* input, const evbuffer_cb_info* info, void* context);
    bool process(evbuffer* src, evbuffer* dst);
    // Decides what to do with one header block; false to leave it and everything after alone.
    bool startRequest(const std::string& headerBlock, evbuffer* dst);
    void streamBody(evbuffer* src, evbuffer* dst);

    bufferevent* m_bev;
    bool m_tls;
    std::size_t m_maxBodyBytes;
    evbuffer* m_raw;                     // bytes read but not yet given to the server
    evbuffer_cb_entry* m_hook = nullptr; // on the bufferevent's input
    bool m_busy = false;                 // our own changes to the input call us again
    EState m_state = EState::Headers;
    std::uint64_t m_remaining = 0;
    std::string m_heldHeaders; // the rewritten header block, released when the body is in
    std::shared_ptr<SStreamedBody> m_current;
    CSha256 m_sum;
    std::deque<std::shared_ptr<SStreamedBody>> m_ready;
};

} // namespace devsim
