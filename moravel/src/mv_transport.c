/* Transport dispatch (COMMON_TI_) and the socket transport: a TCP or UDP socket with optional
 * initial data, served before the socket, and an optional byte limit. */
#include "mv_internal.h"

#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

/* What the server end of an HTTP tunnel answers once the POST body's fixed length is used up. */
static const char kLimitAnswer[] =
    "HTTP/1.0 200 OK\r\nContent-Length: 1\r\nContent-Type: text/html\r\n\r\n1";

/* The socket transport's state. base must stay the first member so that the MoravelTransport
   pointer handed out by SOCK_TO_COMM_TI casts back to this block. initData is stored inline after
   the struct and is initLen bytes long. initPos counts how many of those bytes earlier reads have
   consumed. */
typedef struct MvSockTransport
{
    MoravelTransport base;
    int fd;
    MoravelAgent* agent;
    uint32_t initLen;
    uint32_t initPos;
    /* Counts bytes handed to callers from both the initial data and the socket. limitCheck
       compares it with limit, and a limit of 0 means no cap at all. */
    uint64_t delivered;
    uint32_t limit;
    /* Set once kLimitAnswer has been sent, so a peer that keeps reading past the limit gets the
       answer only once. */
    int limitAnswered;
    /* read in progress */
    MoravelToken* token;
    MoravelCallback cb;
    void* user;
    /* Bytes of initial data copied into the caller's buffer by the read now in progress. Both
       completion callbacks add this to the count they report and then clear it. */
    uint32_t servedInit;
    uint8_t initData[];
} MvSockTransport;

static const MvTransportOps kSocketOps;

/* How many of @p requested bytes may still be delivered; at the limit, answers closed. */
static int32_t limitCheck(MvSockTransport* t, uint32_t requested, uint32_t* allowed)
{
    *allowed = requested;
    if (t->limit == 0) {
        return MORAVEL_OK;
    }
    /* Clamps the request to what is left of the limit: with limit 100 and delivered 90, a request
       of 32 is cut to 10. delivered is 64-bit, so this subtraction cannot wrap. */
    if (t->delivered < t->limit) {
        uint64_t left = t->limit - t->delivered;
        if (left < requested) {
            *allowed = (uint32_t)left;
        }
        return MORAVEL_OK;
    }
    *allowed = 0;
    /* Once delivered reaches limit, every later call answers closed with *allowed set to 0. */
    if (!t->limitAnswered) {
        t->limitAnswered = 1;
        ssize_t r = send(t->fd, kLimitAnswer, sizeof(kLimitAnswer) - 1, MSG_NOSIGNAL);
        (void)r; /* the peer may already be gone; the read reports closed either way */
    }
    return MORAVEL_E_CLOSED;
}

/* Completes the socket half of a read. rec->value is the byte count from the socket, and only that
   is added to delivered, because the initial part was counted when it was copied. The caller sees
   both parts summed in one record. */
static int MORAVEL_CALL onReadDone(MoravelCallbackRecord* rec)
{
    MvSockTransport* t = rec->user;
    uint32_t fromSocket = (uint32_t)rec->value;
    t->delivered += fromSocket;
    MoravelCallbackRecord out = {rec->token, t->user,     t->servedInit + fromSocket,
                                 0,          rec->status, rec->agent};
    t->servedInit = 0;
    return t->cb(&out);
}

/* Completes a read served from initial data alone. It is reported through a 1 ms timer instead of
   calling cb from inside sockReadData. On a failed status the count reported is 0. */
static int MORAVEL_CALL onInitServed(MoravelCallbackRecord* rec)
{
    MvSockTransport* t = rec->user;
    MoravelCallbackRecord out = {rec->token, t->user,     rec->status == 0 ? t->servedInit : 0,
                                 0,          rec->status, rec->agent};
    t->servedInit = 0;
    return t->cb(&out);
}

static int32_t MORAVEL_CALL sockReadData(MoravelTransport* tr, MoravelToken* token,
                                         MoravelCallback cb, void* user, uint32_t length,
                                         void* buffer, uint32_t mode)
{
    MvSockTransport* t = (MvSockTransport*)tr;
    if (!token || !cb) {
        return MORAVEL_E_INVALIDARG;
    }
    if (length == 0 || !buffer) {
        /* Readiness notification: nothing to count or serve. */
        return SCHEAGENT_AddSocketOperToken(t->agent, token, cb, user, t->fd, length, buffer, mode,
                                            0);
    }
    uint32_t allowed;
    int32_t st = limitCheck(t, length, &allowed);
    if (st != 0) {
        return st;
    }
    /* Initial data is served first, up to what the limit allows. Example: initLen 10, initPos 4
       and allowed 16 give served 6; with mode 0 the socket is then asked for the remaining 10
       bytes at buffer + 6. */
    uint32_t left = t->initLen - t->initPos;
    uint32_t served = allowed < left ? allowed : left;
    /* The completion callbacks report to these saved values, so a second read queued before the
       first completes overwrites them. */
    t->token = token;
    t->cb = cb;
    t->user = user;
    if (served > 0) {
        memcpy(buffer, t->initData + t->initPos, served);
        t->initPos += served;
        t->delivered += served;
        t->servedInit = served;
        /* The read finishes without touching the socket when the initial data filled every allowed
           byte, or when mode is nonzero, even if room remains. */
        if (served == allowed || mode != 0) {
            /* t is both the timer's user and its owner, the same value that removeOwned hands to
               mv_timer_remove. */
            MvTimerSpec s = {
                .token = token, .cb = onInitServed, .user = t, .delayMs = 1, .owner = t};
            int32_t r = mv_timer_add(t->agent, &s);
            /* If the timer cannot be added, the counters are rolled back so the next read serves
               the same initial bytes again. The bytes already copied into buffer stay there. */
            if (r != 0) {
                t->initPos -= served;
                t->delivered -= served;
                t->servedInit = 0;
            }
            return r;
        }
    } else {
        t->servedInit = 0;
    }
    /* The socket read fills the rest of the buffer after the served bytes. The request carries t,
       the transport that removeOwned later passes to mv_sock_remove. */
    MvSockSpec s = {token, onReadDone, t, t->fd, allowed - served, (uint8_t*)buffer + served,
                    mode,  0,          0, t};
    int32_t r = mv_sock_add(t->agent, &s);
    /* Same rollback as for the timer. It applies only when some initial data was consumed. */
    if (r != 0 && served > 0) {
        t->initPos -= served;
        t->delivered -= served;
        t->servedInit = 0;
    }
    return r;
}

/* A synchronous read straight from the non-blocking socket, under the same limit. Would-block and
   interrupted calls return OK with *read 0, so callers must check *read to tell "no data" apart
   from success. */
static int32_t MORAVEL_CALL sockReadDataDirect(MoravelTransport* tr, void* buffer, uint32_t length,
                                               uint32_t* read, int* error)
{
    MvSockTransport* t = (MvSockTransport*)tr;
    if (read) {
        *read = 0;
    }
    if (error) {
        *error = 0;
    }
    if (!buffer || !read) {
        return MORAVEL_E_INVALIDARG;
    }
    uint32_t allowed;
    int32_t st = limitCheck(t, length, &allowed);
    if (st != 0) {
        return st;
    }
    ssize_t n = recv(t->fd, buffer, allowed, 0);
    if (n > 0) {
        *read = (uint32_t)n;
        t->delivered += (uint64_t)n;
        return MORAVEL_OK;
    }
    /* recv returns 0 both at end of stream and for a zero-byte request, and only the latter is OK.
       Example: length 0 with no limit gives allowed 0, which is answered OK. */
    if (n == 0) {
        return allowed == 0 ? MORAVEL_OK : MORAVEL_E_CLOSED;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
        return MORAVEL_OK;
    }
    /* Only real failures fill *error with errno and answer E_IO. */
    if (error) {
        *error = errno;
    }
    return MORAVEL_E_IO;
}

/* Queues one asynchronous send of the whole buffer through the agent. This path consults neither
   the byte limit nor the initial data. */
static int32_t MORAVEL_CALL sockWriteData(MoravelTransport* tr, MoravelToken* token,
                                          MoravelCallback cb, void* user, uint32_t length,
                                          const void* buffer)
{
    MvSockTransport* t = (MvSockTransport*)tr;
    if (!token || !cb || !buffer || length == 0) {
        return MORAVEL_E_INVALIDARG;
    }
    MvSockSpec s = {token, cb, user, t->fd, length, (void*)buffer, 0, 1, 0, t};
    return mv_sock_add(t->agent, &s);
}

/* A single non-blocking send. A partial send answers OK with the short count in *written, and
   EAGAIN or EINTR answers OK with 0. MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE. */
static int32_t MORAVEL_CALL sockWriteDataDirect(MoravelTransport* tr, const void* buffer,
                                                uint32_t length, uint32_t* written, int* error)
{
    MvSockTransport* t = (MvSockTransport*)tr;
    if (written) {
        *written = 0;
    }
    if (error) {
        *error = 0;
    }
    if (!buffer || !written) {
        return MORAVEL_E_INVALIDARG;
    }
    ssize_t n = send(t->fd, buffer, length, MSG_NOSIGNAL);
    if (n >= 0) {
        *written = (uint32_t)n;
        return MORAVEL_OK;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
        return MORAVEL_OK;
    }
    if (error) {
        *error = errno;
    }
    return MORAVEL_E_IO;
}

static int32_t MORAVEL_CALL sockWaitConnected(MoravelTransport* tr, MoravelToken* token,
                                              MoravelCallback cb, void* user)
{
    MvSockTransport* t = (MvSockTransport*)tr;
    if (!token || !cb) {
        return MORAVEL_E_INVALIDARG;
    }
    /* Queues a socket operation with no length and no buffer. Its outcome is reported through cb. */
    MvSockSpec s = {token, cb, user, t->fd, 0, NULL, 1, 1, 0, t};
    return mv_sock_add(t->agent, &s);
}

/* Runs either directly or through SCHEAGENT_DoSomethingSafely. rec->user is the transport, and
   socket operations and timers registered under it are removed in silent mode. */
static int MORAVEL_CALL removeOwned(MoravelCallbackRecord* rec)
{
    mv_sock_remove(rec->agent, MORAVEL_REMOVE_SILENT, 0, rec->user);
    mv_timer_remove(rec->agent, MORAVEL_REMOVE_SILENT, 0, rec->user);
    return 0;
}

static int32_t MORAVEL_CALL sockRelease(MoravelTransport** p)
{
    MvSockTransport* t = (MvSockTransport*)*p;
    MoravelAgent* a = t->agent;
    /* Operations still queued on this socket would otherwise poll a descriptor number that the
     * system may already have given to another socket. */
    pthread_mutex_lock(&a->dataLock);
    /* Removal runs at once when there is no loop thread or the caller is on it.
       mv_is_loop_thread_locked is asked while dataLock is held. */
    int direct = !a->haveLoopThread || mv_is_loop_thread_locked(a);
    pthread_mutex_unlock(&a->dataLock);
    if (direct) {
        MoravelCallbackRecord rec = {NULL, t, 0, 0, 0, a};
        removeOwned(&rec);
    } else {
        /* Their callbacks would otherwise run on the loop thread with this freed block. */
        SCHEAGENT_DoSomethingSafely(a, removeOwned, t, 0, 0);
    }
    /* shutdown sends the end of the write side before close. With hardClose, the SO_LINGER setting
       makes close reset the connection instead. */
    if (t->fd >= 0) {
        shutdown(t->fd, SHUT_WR);
        close(t->fd);
        t->fd = -1;
    }
    mv_free(a, t);
    *p = NULL;
    return MORAVEL_OK;
}

static const MvTransportOps kSocketOps = {sockReadData,        sockReadDataDirect, sockWriteData,
                                          sockWriteDataDirect, sockWaitConnected,  sockRelease};

/* On success the transport owns socket and closes it on release. On failure the socket is left
   open and *out is NULL. The initial data is copied, so the caller may free its own buffer. */
int32_t MORAVEL_CALL SOCK_TO_COMM_TI(MoravelTransport** out, MoravelAgent* agent,
                                     MoravelSocket socket, int hardClose, uint32_t initialLength,
                                     const void* initialData, uint32_t byteLimit)
{
    if (out) {
        *out = NULL;
    }
    /* The length cap keeps sizeof plus initialLength within the uint32_t passed to mv_alloc. */
    if (!out || !agent || socket < 0 || (initialLength > 0 && !initialData) ||
        initialLength > 0x7FFFFFFFu) {
        return MORAVEL_E_INVALIDARG;
    }
    MvSockTransport* t = mv_alloc(agent, (uint32_t)sizeof(MvSockTransport) + initialLength);
    if (!t) {
        return MORAVEL_E_OUTOFMEMORY;
    }
    t->base.ops = &kSocketOps;
    t->base.agent = agent;
    t->fd = socket;
    t->agent = agent;
    t->initLen = initialLength;
    t->limit = byteLimit;
    if (initialLength > 0) {
        memcpy(t->initData, initialData, initialLength);
    }
    /* Non-blocking mode makes the direct calls return at once with EAGAIN instead of blocking the
       caller. */
    int fl = fcntl(socket, F_GETFL, 0);
    if (fl >= 0) {
        fcntl(socket, F_SETFL, fl | O_NONBLOCK);
    }
    /* Options that do not apply to the socket's kind (UDP, listening) are simply not set. */
    int one = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    if (hardClose) {
        /* Linger on with a zero timeout: close discards unsent data and resets the connection. */
        struct linger lg = {1, 0};
        setsockopt(socket, SOL_SOCKET, SO_LINGER, &lg, sizeof(lg));
    }
    *out = &t->base;
    return MORAVEL_OK;
}

/* Only socket transports are recognised, by their ops table; a tunnel or NULL gives -1. */
MoravelSocket MORAVEL_CALL COMMON_TI_GetSocket(MoravelTransport* transport)
{
    if (!transport || transport->ops != &kSocketOps) {
        return -1;
    }
    return ((MvSockTransport*)transport)->fd;
}

/* Every dispatch call answers NOTAVAILABLE for a NULL transport or ops table, and NOTSUPPORTED
   when the transport lacks that operation. */
int32_t MORAVEL_CALL COMMON_TI_ReadData(MoravelTransport* transport, MoravelToken* token,
                                        MoravelCallback cb, void* user, uint32_t length,
                                        void* buffer, uint32_t mode)
{
    if (!transport || !transport->ops) {
        return MORAVEL_E_NOTAVAILABLE;
    }
    if (!transport->ops->readData) {
        return MORAVEL_E_NOTSUPPORTED;
    }
    return transport->ops->readData(transport, token, cb, user, length, buffer, mode);
}

int32_t MORAVEL_CALL COMMON_TI_ReadDataDirect(MoravelTransport* transport, void* buffer,
                                              uint32_t length, uint32_t* read, int* error)
{
    if (!transport || !transport->ops) {
        return MORAVEL_E_NOTAVAILABLE;
    }
    if (!transport->ops->readDataDirect) {
        return MORAVEL_E_NOTSUPPORTED;
    }
    return transport->ops->readDataDirect(transport, buffer, length, read, error);
}

int32_t MORAVEL_CALL COMMON_TI_WriteData(MoravelTransport* transport, MoravelToken* token,
                                         MoravelCallback cb, void* user, uint32_t length,
                                         const void* buffer)
{
    if (!transport || !transport->ops) {
        return MORAVEL_E_NOTAVAILABLE;
    }
    if (!transport->ops->writeData) {
        return MORAVEL_E_NOTSUPPORTED;
    }
    return transport->ops->writeData(transport, token, cb, user, length, buffer);
}

int32_t MORAVEL_CALL COMMON_TI_WriteDataDirect(MoravelTransport* transport, const void* buffer,
                                               uint32_t length, uint32_t* written, int* error)
{
    if (!transport || !transport->ops) {
        return MORAVEL_E_NOTAVAILABLE;
    }
    if (!transport->ops->writeDataDirect) {
        return MORAVEL_E_NOTSUPPORTED;
    }
    return transport->ops->writeDataDirect(transport, buffer, length, written, error);
}

int32_t MORAVEL_CALL COMMON_TI_WaitConnected(MoravelTransport* transport, MoravelToken* token,
                                             MoravelCallback cb, void* user)
{
    if (!transport || !transport->ops) {
        return MORAVEL_E_NOTAVAILABLE;
    }
    if (!transport->ops->waitConnected) {
        return MORAVEL_E_NOTSUPPORTED;
    }
    return transport->ops->waitConnected(transport, token, cb, user);
}

/* The release operation frees the transport and clears *p, so the handle must not be used
   afterwards. */
int32_t MORAVEL_CALL COMMON_TI_Release(MoravelTransport** p)
{
    if (!p || !*p || !(*p)->ops) {
        return MORAVEL_E_NOTAVAILABLE;
    }
    if (!(*p)->ops->release) {
        return MORAVEL_E_NOTSUPPORTED;
    }
    return (*p)->ops->release(p);
}
