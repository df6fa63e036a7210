/* The TLS side of the agent: loading our TLS wrapper library at start-up, its client context,
 * and the TLS transport over a socket transport. The wrapper is reached only through the table
 * of functions resolved by name, so an agent without it works without TLS. */
#include "mv_internal.h"

#include <dlfcn.h>
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Looked for beside the library first, then on the loader's search path. */
#define MV_TLS_LIBRARY "libOpenSSLWrapper.so"

/* Indexes into the resolved table and into kNames; the order must match kNames, and F_COUNT sizes
   both. */
enum
{
    F_SSL_free,
    F_SSL_connect,
    F_SSL_read,
    F_SSL_write,
    F_SSL_get_error,
    F_SSL_set_fd,
    F_SSL_new,
    F_SSL_CTX_new,
    F_SSL_library_init,
    F_SSLv23_client_method,
    F_SSL_CTX_free,
    F_SSL_CTX_load_verify_locations,
    F_SSL_CTX_set_verify,
    F_COUNT
};

/* Exported symbol names in the wrapper, one for each index above. */
static const char* const kNames[F_COUNT] = {
    "OPSSLWP_SSL_free",          "OPSSLWP_SSL_connect",
    "OPSSLWP_SSL_read",          "OPSSLWP_SSL_write",
    "OPSSLWP_SSL_get_error",     "OPSSLWP_SSL_set_fd",
    "OPSSLWP_SSL_new",           "OPSSLWP_SSL_CTX_new",
    "OPSSLWP_SSL_library_init",  "OPSSLWP_SSLv23_client_method",
    "OPSSLWP_SSL_CTX_free",      "OPSSLWP_SSL_CTX_load_verify_locations",
    "OPSSLWP_SSL_CTX_set_verify"};

/* Signatures the table entries are called with; TLSFN casts each slot to one of these. */
typedef void (*FnFree)(void*);
typedef int (*FnSsl)(void*);
typedef int (*FnIo)(void*, void*, int);
typedef int (*FnGetError)(const void*, int);
typedef int (*FnSetFd)(void*, int);
typedef void* (*FnNew)(void*);
typedef void* (*FnCtxNew)(const void*);
typedef int (*FnInit)(void);
typedef const void* (*FnMethod)(void);
typedef int (*FnLoadVerify)(void*, const char*, const char*);
typedef void (*FnSetVerify)(void*, int, void*);

/* Casts a table slot to a function type. An index paired with the wrong type would call the
   function with the wrong signature. */
#define TLSFN(a, type, idx) ((type)(a)->tlsFns[idx])

/* The wrapper is looked for beside libmoravel.so first (both are installed together), then on
 * the loader's search path. MORAVEL_TLS_WRAPPER names another file (tests use it to give an
 * agent a broken or missing wrapper). */
static void* openWrapper(void)
{
    /* A set variable decides alone: a nonempty value loads only that file, and an empty value
       loads nothing, so mv_tls_load fails. */
    const char* forced = getenv("MORAVEL_TLS_WRAPPER");
    if (forced) {
        return forced[0] ? dlopen(forced, RTLD_NOW | RTLD_LOCAL) : NULL;
    }
    Dl_info info;
    /* dladdr on a function in this library gives the path of the loaded file. Its directory is
       joined with the wrapper's name. A path without a slash skips this try. */
    if (dladdr((void*)&openWrapper, &info) && info.dli_fname) {
        char path[PATH_MAX];
        const char* slash = strrchr(info.dli_fname, '/');
        /* Directory, slash, name and terminator must fit in PATH_MAX; sizeof counts the name's
           terminator. */
        if (slash && (size_t)(slash - info.dli_fname) + sizeof(MV_TLS_LIBRARY) + 1 < sizeof(path)) {
            snprintf(path, sizeof(path), "%.*s/%s", (int)(slash - info.dli_fname), info.dli_fname,
                     MV_TLS_LIBRARY);
            void* h = dlopen(path, RTLD_NOW | RTLD_LOCAL);
            if (h) {
                return h;
            }
        }
    }
    return dlopen(MV_TLS_LIBRARY, RTLD_NOW | RTLD_LOCAL);
}

/* Does nothing if already loaded. The wrapper is opened, every name is resolved, then the library
   is initialised and a client context created. A context failure undoes both, so tlsModule, tlsFns
   and tlsCtx are set together or not at all. */
int32_t mv_tls_load(MoravelAgent* a)
{
    if (a->tlsModule) {
        return MORAVEL_OK;
    }
    void* h = openWrapper();
    if (!h) {
        return MORAVEL_E_TLS_LOAD;
    }
    void** fns = calloc(F_COUNT, sizeof(void*));
    if (!fns) {
        dlclose(h);
        return MORAVEL_E_OUTOFMEMORY;
    }
    /* A wrapper missing any function is refused as a whole: calling through an empty entry in
     * the middle of a handshake would crash the caller's process. */
    for (int i = 0; i < F_COUNT; ++i) {
        fns[i] = dlsym(h, kNames[i]);
        if (!fns[i]) {
            free(fns);
            dlclose(h);
            return MORAVEL_E_TLS_LOAD;
        }
    }
    a->tlsModule = h;
    a->tlsFns = fns;
    TLSFN(a, FnInit, F_SSL_library_init)();
    /* The client method comes from the wrapper and is passed straight into context creation. */
    a->tlsCtx = TLSFN(a, FnCtxNew, F_SSL_CTX_new)(TLSFN(a, FnMethod, F_SSLv23_client_method)());
    if (!a->tlsCtx) {
        free(fns);
        a->tlsFns = NULL;
        dlclose(h);
        a->tlsModule = NULL;
        return MORAVEL_E_TLS_CONTEXT;
    }
    return MORAVEL_OK;
}

/* The context is freed through the wrapper before dlclose, because its free function lives in the
   wrapper. This also works when loading failed or never ran. */
void mv_tls_unload(MoravelAgent* a)
{
    if (a->tlsCtx) {
        TLSFN(a, FnFree, F_SSL_CTX_free)(a->tlsCtx);
        a->tlsCtx = NULL;
    }
    free(a->tlsFns);
    a->tlsFns = NULL;
    if (a->tlsModule) {
        dlclose(a->tlsModule);
        a->tlsModule = NULL;
    }
}

/* TLS counts as available once a client context exists. */
int MORAVEL_CALL SMO_SSL_Available(MoravelAgent* agent)
{
    return agent && agent->tlsCtx != NULL;
}

int32_t MORAVEL_CALL SMO_SSL_LoadVerifyLocation(MoravelAgent* agent, const char* path)
{
    if (!agent || !path) {
        return MORAVEL_E_INVALIDARG;
    }
    if (!agent->tlsCtx) {
        return MORAVEL_E_TLS_LOAD;
    }
    /* NULL goes as the second argument and path as the third. */
    int ok = TLSFN(agent, FnLoadVerify, F_SSL_CTX_load_verify_locations)(agent->tlsCtx, NULL, path);
    /* The verify mode is set to 1 whatever the load answered; only a load result of 1 counts as
       success. */
    TLSFN(agent, FnSetVerify, F_SSL_CTX_set_verify)(agent->tlsCtx, 1, NULL);
    return ok == 1 ? MORAVEL_OK : MORAVEL_E_INVALIDARG;
}

/* ---- TLS transport ---- */

enum
{
    /* Indexes op[] and travels in the low two bits of callback user data, so every kind must stay
       below 4. */
    OP_READ,
    OP_WRITE,
    OP_HANDSHAKE,
    OP_KINDS
};

/* The one outstanding operation of a kind. active refuses a second start. moved counts bytes done.
   A nonzero mode finishes on the first chunk. */
typedef struct MvTlsPending
{
    int active;
    MoravelToken* token;
    MoravelCallback cb;
    void* user;
    uint8_t* buffer;
    uint32_t length;
    uint32_t moved;
    uint32_t mode;
} MvTlsPending;

/* base comes first, so a MoravelTransport pointer from this file can be cast back to the whole
   struct. inner is released in tlsRelease. fd is taken from inner at creation. */
typedef struct MvTlsTransport
{
    MoravelTransport base;
    MoravelTransport* inner;
    MoravelAgent* agent;
    int fd;
    void* ssl;
    MvTlsPending op[OP_KINDS];
} MvTlsTransport;

/* SSL_get_error values. */
enum
{
    E_WANT_READ = 2,
    E_WANT_WRITE = 3,
    E_SYSCALL = 5,
    E_ZERO_RETURN = 6
};

/* Asks the wrapper to classify a non-positive result from the last call on t->ssl. */
static int sslError(MvTlsTransport* t, int ret)
{
    return TLSFN(t->agent, FnGetError, F_SSL_get_error)(t->ssl, ret);
}

/* One direct attempt. Answers 0 with bytes in *n, 0x00070071 when it must wait (*want 0 read,
 * 1 write), or the failure, with the TLS error in *err. */
static int32_t tryIo(MvTlsTransport* t, int kind, uint8_t* buf, uint32_t len, uint32_t* n,
                     int* want, int* err)
{
    /* One call moves at most INT_MAX bytes, so a length above that is handled in several calls by
       drive. */
    int chunk = len > (uint32_t)INT_MAX ? INT_MAX : (int)len;
    int ret;
    /* errno is cleared so that a leftover value is not read as EAGAIN below. */
    errno = 0;
    if (kind == OP_HANDSHAKE) {
        ret = TLSFN(t->agent, FnSsl, F_SSL_connect)(t->ssl);
    } else if (kind == OP_READ) {
        ret = TLSFN(t->agent, FnIo, F_SSL_read)(t->ssl, buf, chunk);
    } else {
        ret = TLSFN(t->agent, FnIo, F_SSL_write)(t->ssl, buf, chunk);
    }
    if (ret > 0) {
        *n = kind == OP_HANDSHAKE ? 0 : (uint32_t)ret;
        return MORAVEL_OK;
    }
    int e = sslError(t, ret);
    *err = e;
    if (e == E_WANT_READ) {
        *want = 0;
        return MORAVEL_I_WOULDBLOCK;
    }
    if (e == E_WANT_WRITE) {
        *want = 1;
        return MORAVEL_I_WOULDBLOCK;
    }
    /* A system-level would-block carries no direction, so writes wait to be writable and reads and
       the handshake wait to be readable. */
    if (e == E_SYSCALL && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        *want = kind == OP_WRITE ? 1 : 0;
        return MORAVEL_I_WOULDBLOCK;
    }
    if (kind == OP_HANDSHAKE) {
        return MORAVEL_E_TLS_HANDSHAKE;
    }
    /* On a read, a system-level error or a zero return is reported as the peer closing. */
    if (kind == OP_READ && (e == E_SYSCALL || e == E_ZERO_RETURN)) {
        return MORAVEL_E_CLOSED;
    }
    return kind == OP_READ ? MORAVEL_E_TLS_READ : MORAVEL_E_TLS_WRITE;
}

/* Forward declarations, since drive registers these callbacks and they call drive. */
static int MORAVEL_CALL onReady(MoravelCallbackRecord* rec);
static int MORAVEL_CALL onDoneTimer(MoravelCallbackRecord* rec);

/* Internal entries carry the transport with the kind in its two low bits as user data. */
static void finishOp(MvTlsTransport* t, int kind, int32_t status, MoravelAgent* a)
{
    MvTlsPending* p = &t->op[kind];
    /* Marked inactive before the callback, so the callback may start a new operation of the same
       kind. Bytes moved are reported only on success. */
    p->active = 0;
    MoravelCallbackRecord out = {p->token, p->user, status == 0 ? p->moved : 0, 0, status, a};
    p->cb(&out);
}

/* Runs the pending operation of @p kind as far as it goes; answers 0 or a starting failure. */
static int32_t drive(MvTlsTransport* t, int kind, int fromLoop)
{
    /* Repeats attempts while they make progress. When the operation would block, an internal
       readiness wait owned by t is queued, and onReady resumes the work from the loop. Failures go
       back to the starting caller when fromLoop is 0, and through the callback when it is 1. */
    MvTlsPending* p = &t->op[kind];
    for (;;) {
        uint32_t n = 0;
        int want = 0, err = 0;
        int32_t r = tryIo(t, kind, p->buffer + p->moved, p->length - p->moved, &n, &want, &err);
        if (r == MORAVEL_OK) {
            p->moved += n;
            if (n > 0) {
                STATOKEN_TouchToken(p->token);
            }
            /* The handshake finishes on its first positive return; reads and writes follow the
               length and mode rules. */
            if (kind == OP_HANDSHAKE || p->moved >= p->length || p->mode != 0) {
                if (fromLoop) {
                    finishOp(t, kind, 0, t->agent);
                    return 0;
                }
                /* Never call back from inside the starting call. */
                MvTimerSpec s = {.token = p->token,
                                 .cb = onDoneTimer,
                                 .user = (void*)((uintptr_t)t | (uintptr_t)kind),
                                 .delayMs = kind == OP_HANDSHAKE ? 1 : 0,
                                 .internal = 1,
                                 .owner = t};
                /* When finished from start, a timer delivers the callback from the loop, with a 1
                   ms delay for the handshake and 0 otherwise. */
                return mv_timer_add(t->agent, &s);
            }
            continue;
        }
        if (r == MORAVEL_I_WOULDBLOCK) {
            /* Length 0, a NULL buffer and mode 1 make this a pure readiness wait in the socket
               executor. internal 1 keeps key-based removal away from it, and owner t lets
               mv_remove_owned find it. */
            MvSockSpec s = {p->token,
                            onReady,
                            (void*)((uintptr_t)t | (uintptr_t)kind),
                            t->fd,
                            0,
                            NULL,
                            1,
                            (uint32_t)want,
                            1,
                            t};
            return mv_sock_add(t->agent, &s);
        }
        if (fromLoop) {
            finishOp(t, kind, r, t->agent);
            return 0;
        }
        return r;
    }
}

/* Splits user data into the transport pointer and the kind, and reports the timer's status. */
static int MORAVEL_CALL onDoneTimer(MoravelCallbackRecord* rec)
{
    MvTlsTransport* t = (MvTlsTransport*)((uintptr_t)rec->user & ~(uintptr_t)3);
    int kind = (int)((uintptr_t)rec->user & 3);
    finishOp(t, kind, rec->status, rec->agent);
    return 0;
}

static int MORAVEL_CALL onReady(MoravelCallbackRecord* rec)
{
    MvTlsTransport* t = (MvTlsTransport*)((uintptr_t)rec->user & ~(uintptr_t)3);
    int kind = (int)((uintptr_t)rec->user & 3);
    /* A failed wait (idle timeout, bad socket, cancellation) finishes the operation without
       touching TLS. */
    if (rec->status != 0) {
        finishOp(t, kind, rec->status, rec->agent);
        return 0;
    }
    /* With fromLoop 1, drive answers nonzero only when queuing another wait failed. */
    int32_t r = drive(t, kind, 1);
    if (r != 0) {
        finishOp(t, kind, r, rec->agent);
    }
    return 0;
}

/* Checks the arguments, fills the kind's slot and runs it once. If the start fails, the slot is
   freed again and no callback follows. */
static int32_t start(MvTlsTransport* t, int kind, MoravelToken* token, MoravelCallback cb,
                     void* user, uint8_t* buf, uint32_t len, uint32_t mode)
{
    if (!token || !cb) {
        return MORAVEL_E_INVALIDARG;
    }
    /* Reads and writes need a buffer and a nonzero length; the handshake has neither. */
    if (kind != OP_HANDSHAKE && (!buf || len == 0)) {
        return MORAVEL_E_INVALIDARG;
    }
    MvTlsPending* p = &t->op[kind];
    /* Only one operation of each kind can be outstanding. */
    if (p->active) {
        return MORAVEL_E_INVALIDARG;
    }
    *p = (MvTlsPending){1, token, cb, user, buf, len, 0, mode};
    int32_t r = drive(t, kind, 0);
    if (r != 0) {
        p->active = 0;
    }
    return r;
}

static int32_t MORAVEL_CALL tlsReadData(MoravelTransport* tr, MoravelToken* token,
                                        MoravelCallback cb, void* user, uint32_t length,
                                        void* buffer, uint32_t mode)
{
    return start((MvTlsTransport*)tr, OP_READ, token, cb, user, buffer, length, mode);
}

static int32_t MORAVEL_CALL tlsWriteData(MoravelTransport* tr, MoravelToken* token,
                                         MoravelCallback cb, void* user, uint32_t length,
                                         const void* buffer)
{
    return start((MvTlsTransport*)tr, OP_WRITE, token, cb, user, (uint8_t*)buffer, length, 0);
}

static int32_t MORAVEL_CALL tlsWaitConnected(MoravelTransport* tr, MoravelToken* token,
                                             MoravelCallback cb, void* user)
{
    return start((MvTlsTransport*)tr, OP_HANDSHAKE, token, cb, user, NULL, 0, 0);
}

/* One nonblocking attempt with nothing queued. *n and *error are cleared first; a would-block
   answers success with *n = 0, and *error is set only on failure. */
static int32_t direct(MvTlsTransport* t, int kind, void* buf, uint32_t len, uint32_t* n, int* error)
{
    if (n) {
        *n = 0;
    }
    if (error) {
        *error = 0;
    }
    if (!buf || !n) {
        return MORAVEL_E_INVALIDARG;
    }
    if (len == 0) {
        return MORAVEL_OK;
    }
    int want = 0, err = 0;
    int32_t r = tryIo(t, kind, buf, len, n, &want, &err);
    if (r == MORAVEL_OK || r == MORAVEL_I_WOULDBLOCK) {
        return MORAVEL_OK; /* a direct call that would wait has moved nothing */
    }
    if (error) {
        *error = err;
    }
    return r;
}

static int32_t MORAVEL_CALL tlsReadDataDirect(MoravelTransport* tr, void* buffer, uint32_t length,
                                              uint32_t* read, int* error)
{
    return direct((MvTlsTransport*)tr, OP_READ, buffer, length, read, error);
}

static int32_t MORAVEL_CALL tlsWriteDataDirect(MoravelTransport* tr, const void* buffer,
                                               uint32_t length, uint32_t* written, int* error)
{
    return direct((MvTlsTransport*)tr, OP_WRITE, (void*)buffer, length, written, error);
}

/* rec->user is the owner, and both socket entries and timers it owns are removed silently. */
static int MORAVEL_CALL removeOwnedCb(MoravelCallbackRecord* rec)
{
    mv_sock_remove(rec->agent, MORAVEL_REMOVE_SILENT, 0, rec->user);
    mv_timer_remove(rec->agent, MORAVEL_REMOVE_SILENT, 0, rec->user);
    return 0;
}

void mv_remove_owned(MoravelAgent* a, void* owner)
{
    pthread_mutex_lock(&a->dataLock);
    /* The work runs here when there is no loop thread or the caller is that thread; otherwise it
       is handed to the loop through SCHEAGENT_DoSomethingSafely. */
    int direct = !a->haveLoopThread || mv_is_loop_thread_locked(a);
    pthread_mutex_unlock(&a->dataLock);
    MoravelCallbackRecord rec = {NULL, owner, 0, 0, 0, a};
    if (direct) {
        removeOwnedCb(&rec);
    } else {
        SCHEAGENT_DoSomethingSafely(a, removeOwnedCb, owner, 0, 0);
    }
}

static int32_t MORAVEL_CALL tlsRelease(MoravelTransport** p)
{
    MvTlsTransport* t = (MvTlsTransport*)*p;
    MoravelAgent* a = t->agent;
    /* Entries owned by t carry t in their user data, so they are removed before t is freed. */
    mv_remove_owned(a, t);
    if (t->ssl) {
        TLSFN(a, FnFree, F_SSL_free)(t->ssl);
    }
    COMMON_TI_Release(&t->inner);
    mv_free(a, t);
    *p = NULL;
    return MORAVEL_OK;
}

/* Order follows the fields of MvTransportOps. */
static const MvTransportOps kTlsOps = {tlsReadData,        tlsReadDataDirect, tlsWriteData,
                                       tlsWriteDataDirect, tlsWaitConnected,  tlsRelease};

/* *out is cleared first. A loaded context and a valid socket from inner are required, and the TLS
   object is bound to that descriptor. inner is stored only on success, so on failure it remains
   the caller's. */
int32_t MORAVEL_CALL TLS_SOCK_PI_Create(MoravelTransport** out, MoravelAgent* agent,
                                        MoravelTransport* inner)
{
    if (out) {
        *out = NULL;
    }
    if (!out || !agent || !inner) {
        return MORAVEL_E_INVALIDARG;
    }
    if (!agent->tlsCtx) {
        return MORAVEL_E_TLS_LOAD;
    }
    int fd = COMMON_TI_GetSocket(inner);
    if (fd < 0) {
        return MORAVEL_E_INVALIDARG;
    }
    /* An alignment of at least 4 leaves a pointer's two low bits zero, and that is where the kind
       is packed. */
    _Static_assert(_Alignof(MvTlsTransport) >= 4, "kind bits fit below the pointer");
    MvTlsTransport* t = mv_alloc(agent, sizeof(MvTlsTransport));
    if (!t) {
        return MORAVEL_E_OUTOFMEMORY;
    }
    t->base.ops = &kTlsOps;
    t->base.agent = agent;
    t->agent = agent;
    t->fd = fd;
    t->ssl = TLSFN(agent, FnNew, F_SSL_new)(agent->tlsCtx);
    if (!t->ssl) {
        mv_free(agent, t);
        return MORAVEL_E_OUTOFMEMORY;
    }
    if (TLSFN(agent, FnSetFd, F_SSL_set_fd)(t->ssl, fd) != 1) {
        TLSFN(agent, FnFree, F_SSL_free)(t->ssl);
        mv_free(agent, t);
        return MORAVEL_E_TLS_BIND;
    }
    t->inner = inner;
    *out = &t->base;
    return MORAVEL_OK;
}
