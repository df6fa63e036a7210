#include "CBodyStream.h"

#include "StringUtil.h"

#include <event2/buffer.h>
#include <event2/http.h>
#include <event2/keyvalq_struct.h>

#include <sys/socket.h>

#include <algorithm>

namespace devsim {

namespace {

// Marks a request whose body was taken out of the stream (a client's own copy of it is dropped
// from such a request; on any other, take() finds nothing waiting).
const char kMark[] = "X-Devsim-Streamed";
// Longer header blocks are left to the server, which refuses them.
constexpr std::size_t kMaxHeaderBytes = 64 * 1024;
constexpr std::size_t kPiece = 64 * 1024;

} // namespace

CBodyStream::CBodyStream(bufferevent* bev, bool tls, std::size_t maxBodyBytes)
    : m_bev(bev), m_tls(tls), m_maxBodyBytes(maxBodyBytes), m_raw(evbuffer_new())
{
    m_hook = evbuffer_add_cb(bufferevent_get_input(bev), &CBodyStream::onInput, this);
}

CBodyStream::~CBodyStream()
{
    evbuffer_free(m_raw);
}

void CBodyStream::detach()
{
    if (m_hook)
        evbuffer_remove_cb_entry(bufferevent_get_input(m_bev), m_hook);
    m_hook = nullptr;
}

std::shared_ptr<const SStreamedBody> CBodyStream::take(evhttp_request* req)
{
    evkeyvalq* headers = evhttp_request_get_input_headers(req);
    if (!evhttp_find_header(headers, kMark) || m_ready.empty())
        return nullptr;
    evhttp_remove_header(headers, kMark);
    std::shared_ptr<const SStreamedBody> body = m_ready.front();
    m_ready.pop_front();
    return body;
}

// Called after every change of the input buffer. The bytes just read are the last n_added; all
// before them were already given to the server. They go through process() on their way.
void CBodyStream::onInput(evbuffer* input, const evbuffer_cb_info* info, void* context)
{
    auto* self = static_cast<CBodyStream*>(context);
    if (info->n_added == 0 || self->m_busy)
        return;
    self->m_busy = true;
    const std::size_t length = evbuffer_get_length(input);
    const std::size_t given = length > info->n_added ? length - info->n_added : 0;
    evbuffer* seen = evbuffer_new();
    evbuffer_remove_buffer(input, seen, given);
    evbuffer_add_buffer(self->m_raw, input);
    evbuffer_add_buffer(input, seen);
    evbuffer_free(seen);
    self->process(self->m_raw, input);
    self->m_busy = false;
}

// True when something was consumed: the filter then counts the connection as active, so that a
// long upload does not run into the server's read time-out.
bool CBodyStream::process(evbuffer* src, evbuffer* dst)
{
    bool used = false;
    while (evbuffer_get_length(src) > 0) {
        switch (m_state) {
        case EState::PassThrough:
            evbuffer_add_buffer(dst, src);
            return true;
        case EState::PassBody: {
            const auto n = static_cast<std::size_t>(
                std::min<std::uint64_t>(evbuffer_get_length(src), m_remaining));
            evbuffer_remove_buffer(src, dst, n);
            m_remaining -= n;
            if (m_remaining == 0)
                m_state = EState::Headers;
            used = true;
            break;
        }
        case EState::Stream:
            streamBody(src, dst);
            used = true;
            break;
        case EState::Headers: {
            const evbuffer_ptr end = evbuffer_search(src, "\r\n\r\n", 4, nullptr);
            if (end.pos < 0) {
                if (evbuffer_get_length(src) > kMaxHeaderBytes) {
                    m_state = EState::PassThrough;
                    break;
                }
                return used;
            }
            std::string block(static_cast<std::size_t>(end.pos) + 4, '\0');
            evbuffer_remove(src, &block[0], block.size());
            if (!startRequest(block, dst)) {
                evbuffer_add(dst, block.data(), block.size());
                m_state = EState::PassThrough;
            }
            used = true;
            break;
        }
        }
    }
    return used;
}

bool CBodyStream::startRequest(const std::string& headerBlock, evbuffer* dst)
{
    std::string requestLine;
    std::string kept;
    std::string contentType;
    std::string lengthText;
    int lengths = 0;
    bool chunked = false;
    bool expectContinue = false;
    bool otherExpectation = false;
    std::size_t pos = 0;
    while (pos < headerBlock.size()) {
        std::size_t eol = headerBlock.find("\r\n", pos);
        if (eol == std::string::npos)
            eol = headerBlock.size();
        const std::string line = headerBlock.substr(pos, eol - pos);
        pos = eol + 2;
        if (line.empty())
            continue;
        if (requestLine.empty()) {
            requestLine = line;
            continue;
        }
        const auto colon = line.find(':');
        if (colon == std::string::npos || line[0] == ' ' || line[0] == '\t')
            return false; // folded or broken headers: the server's business
        const std::string name = toLower(trim(line.substr(0, colon)));
        const std::string value = trim(line.substr(colon + 1));
        if (name == "content-length") {
            lengthText = value;
            ++lengths;
            continue;
        }
        if (name == "transfer-encoding")
            chunked = true;
        else if (name == "content-type")
            contentType = value;
        if (name == "expect") {
            if (toLower(value) == "100-continue")
                expectContinue = true;
            else
                otherExpectation = true;
            continue;
        }
        if (name == toLower(kMark))
            continue;
        kept += line + "\r\n";
    }
    if (requestLine.empty() || chunked || lengths > 1 || otherExpectation)
        return false;
    std::uint64_t length = 0;
    if (lengths == 1) {
        if (lengthText.empty() || lengthText.size() > 18 ||
            !std::all_of(lengthText.begin(), lengthText.end(),
                         [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        length = std::stoull(lengthText);
    }
    if (length <= kStreamAbove || length > m_maxBodyBytes) {
        evbuffer_add(dst, headerBlock.data(), headerBlock.size());
        m_remaining = length;
        m_state = length ? EState::PassBody : EState::Headers;
        return true;
    }
    m_heldHeaders = requestLine + "\r\n" + kept + "Content-Length: 0\r\n" + kMark + ": 1\r\n\r\n";
    m_current = std::make_shared<SStreamedBody>();
    m_current->isForm = startsWith(toLower(contentType), "multipart/form-data") &&
                        m_current->form.begin(contentType);
    m_sum.reset();
    m_remaining = length;
    m_state = EState::Stream;
    // The client waits for this before it sends the body; the server would have sent it. It
    // goes straight to the socket: the server writes nothing while it reads a request. Over TLS
    // the client sends the body after its own short wait.
    if (expectContinue && !m_tls && requestLine.find("HTTP/1.1") != std::string::npos) {
        static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
        const int fd = bufferevent_getfd(m_bev);
        if (fd >= 0 && evbuffer_get_length(bufferevent_get_output(m_bev)) == 0)
            (void)::send(fd, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL);
    }
    return true;
}

void CBodyStream::streamBody(evbuffer* src, evbuffer* dst)
{
    char piece[kPiece];
    while (m_remaining > 0 && evbuffer_get_length(src) > 0) {
        const auto n = static_cast<std::size_t>(
            std::min<std::uint64_t>({evbuffer_get_length(src), m_remaining, kPiece}));
        evbuffer_remove(src, piece, n);
        m_remaining -= n;
        m_current->size += n;
        m_sum.add(piece, n);
        if (m_current->head.size() < CMultipartForm::kKeptBytes)
            m_current->head.append(
                piece, std::min(n, CMultipartForm::kKeptBytes - m_current->head.size()));
        if (m_current->isForm)
            m_current->form.feed(piece, n);
    }
    if (m_remaining > 0)
        return;
    m_current->sha256 = m_sum.finish();
    if (m_current->isForm)
        m_current->form.finish();
    m_ready.push_back(std::move(m_current));
    m_current.reset();
    m_state = EState::Headers;
    // The server sees the request only now, so that its reply follows the whole body.
    evbuffer_add(dst, m_heldHeaders.data(), m_heldHeaders.size());
    m_heldHeaders.clear();
}

} // namespace devsim
