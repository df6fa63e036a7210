/* The HTTP/1.0 request operation: connect (through a proxy, CONNECT and TLS where asked), write
 * the request, read the response header, answer authentication challenges by repeating the
 * request, and hand the transport over positioned at the body. */
#include "mv_internal.h"

#include "mv_http_parse.h"
#include "mv_sspi.h"

#include <arpa/inet.h>
#include <openssl/evp.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

/* The request text and the response header share one buffer of this size. The extra byte in the
   state's buffer holds the NUL that ends the header. */
#define MV_HTTP_BUF 20000u
/* A header longer than this fails. Reading stops at 20000 bytes, so the NUL written at len still
   falls inside buf. */
#define MV_HTTP_MAX_HEADER 19999u
#define MV_SSPI_TOKEN_MAX 20000u
/* Counts the restarts allowed after a proxy Digest challenge with stale=true, once a Digest answer
   has already been sent. */
#define MV_HTTP_STALE_RETRIES 2

/* Selects which credential line the next request carries, separately for the server and the proxy,
   from the last challenge answered. SCHEME_NONE sends no credential line. */
enum
{
    SCHEME_NONE,
    SCHEME_BASIC,
    SCHEME_DIGEST,
    SCHEME_SSPI
};

/* Tells headerDone whether the header just read answers the CONNECT to the proxy or the request
   itself. */
enum
{
    PHASE_CONNECT_REQUEST,
    PHASE_REQUEST
};

/* State of one request. mv_http_start allocates it and only finish frees it, after the callback.
   Every step and transport callback receives it as its user pointer. */
typedef struct MvHttpOp
{
    MoravelHttpParams p;
    MoravelAgent* agent;
    MoravelToken* token;
    MoravelCallback cb;
    void* user;
    MoravelHttpResponse* resp;
    int srvScheme;
    int pxyScheme;
    /* Counts the SSPI challenges taken, server and proxy together. A third one fails the request. */
    uint16_t sspiCount;
    int staleRetries;
    MvDigest dSrv;
    MvDigest dPxy;
    int sspiPkg;
    MvSspi* sspi;
    int sspiDone;
    char sspiLine[MV_SSPI_TOKEN_MAX + 64];
    char buf[MV_HTTP_BUF + 1];
    /* Bytes of the response header in buf so far. */
    uint32_t len;
    /* Body bytes of a challenge still to be read and dropped before the next leg goes on the same
       connection. */
    uint32_t drainLeft;
    MoravelTransport* tr;
    /* The token's idle timeout at the start. It is restored whenever a response timeout no longer
       applies and before the callback. */
    uint32_t savedIdle;
    int tls;
    int proxy;
    /* Set after the proxy answered a CONNECT for a POST with 403. Later connects then send the
       POST straight to the proxy. */
    int connectRefused;
    /* Set once a CONNECT got 200. The request then carries neither the absolute-URI prefix nor a
       proxy credential line. */
    int inTunnel;
    int phase;
    /* Asked for only with server SSPI, so that the legs of the handshake can share one connection. */
    int keepAlive;
} MvHttpOp;

/* Writes the digest as 32 lowercase hex digits and a NUL. Each 3-byte snprintf writes a pair, and
   the next pair overwrites its NUL. */
static void md5Hex(const char* text, char out[33])
{
    unsigned char d[16];
    unsigned int n = 0;
    EVP_Digest(text, strlen(text), d, &n, EVP_md5(), NULL);
    for (int i = 0; i < 16; ++i) {
        snprintf(out + 2 * i, 3, "%02x", d[i]);
    }
}

/* An external body, when given, takes the place of the query text. It goes both into a GET's URI
   and into a POST's body. */
static const char* bodyText(const MvHttpOp* st)
{
    return st->p.externalBody ? st->p.externalBody : st->p.query;
}

/* Appends to a request text; 0x80000003 when it no longer fits (the request's parts are the
 * caller's). */
static int32_t appendf(char* out, size_t cap, size_t* len, const char* fmt, ...)
    __attribute__((format(printf, 4, 5)));

/* When vsnprintf reports cap - *len or more, the text was cut. *len then stays where it was and
   the call fails. */
static int32_t appendf(char* out, size_t cap, size_t* len, const char* fmt, ...)
{
    if (*len >= cap) {
        return MORAVEL_E_INVALIDARG;
    }
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(out + *len, cap - *len, fmt, ap);
    va_end(ap);
    if (n < 0 || (size_t)n >= cap - *len) {
        return MORAVEL_E_INVALIDARG;
    }
    *len += (size_t)n;
    return MORAVEL_OK;
}

/* "Basic" line (RFC 7617 §2). */
static int32_t basicLine(char* out, size_t cap, size_t* len, const char* header, const char* user,
                         const char* password)
{
    /* A user and password longer than the pair buffer are cut by snprintf. enc is sized for the
       Base64 of a full pair plus its NUL. */
    char pair[128];
    snprintf(pair, sizeof(pair), "%s:%s", user, password);
    char enc[4 * (sizeof(pair) + 2) / 3 + 4];
    mv_b64_encode((const uint8_t*)pair, strlen(pair), enc);
    return appendf(out, cap, len, "%s: Basic %s\r\n", header, enc);
}

/* "Digest" line (RFC 7616 §3.4, MD5 with qop=auth or RFC 2069 without qop). */
static int32_t digestLine(const MvHttpOp* st, char* out, size_t cap, size_t* len,
                          const char* header, const MvDigest* d, const char* user,
                          const char* password, const char* method)
{
    /* The digest uri is "/" for CONNECT, the path alone for POST, and the path followed by the
       query or external body for GET. The GET form is the same text as its request line. */
    char uri[2049 + 1025];
    if (strcmp(method, "CONNECT") == 0) {
        strcpy(uri, "/");
    } else if (strcmp(method, "POST") == 0) {
        snprintf(uri, sizeof(uri), "%s", st->p.path);
    } else {
        snprintf(uri, sizeof(uri), "%s%s", st->p.path, bodyText(st));
    }
    char ha1[33], ha2[33], resp[33];
    /* Holds in turn the HA1 input, the HA2 input and the response input, each hashed before the
       next is written. */
    static char text[4096];
    /* With MORAVEL_HTTP_PASSWORD_HA1 the password field already holds the hex HA1 and is copied as
       it is. */
    if (st->p.flags & MORAVEL_HTTP_PASSWORD_HA1) {
        snprintf(ha1, sizeof(ha1), "%s", password);
    } else {
        snprintf(text, sizeof(text), "%s:%s:%s", user, d->realm, password);
        md5Hex(text, ha1);
    }
    snprintf(text, sizeof(text), "%s:%s", method, uri);
    md5Hex(text, ha2);
    char opaque[128] = "";
    if (d->opaque[0]) {
        /* RFC 7616 §3.4: an opaque value must come back unchanged. */
        snprintf(opaque, sizeof(opaque), ",opaque=\"%s\"", d->opaque);
    }
    /* With a qop from the challenge, the response hashes HA1:nonce:nc:cnonce:qop:HA2, with nc
       always 00000001. Without a qop it hashes HA1:nonce:HA2. */
    if (d->qop[0]) {
        struct timespec ts;
        clock_gettime(CLOCK_MONOTONIC, &ts);
        char seed[40];
        /* The client nonce is the MD5 of the monotonic clock's seconds and milliseconds in hex, so
           it changes from one millisecond to the next. */
        snprintf(seed, sizeof(seed), "%08lx%08lx", (unsigned long)ts.tv_sec,
                 (unsigned long)(ts.tv_nsec / 1000000));
        char cnonce[33];
        md5Hex(seed, cnonce);
        snprintf(text, sizeof(text), "%s:%s:00000001:%s:%s:%s", ha1, d->nonce, cnonce, d->qop, ha2);
        md5Hex(text, resp);
        return appendf(out, cap, len,
                       "%s: Digest username=\"%s\",realm=\"%s\",nonce=\"%s\",uri=\"%s\","
                       "qop=\"%s\",nc=00000001,cnonce=\"%s\",response=\"%s\"%s\r\n",
                       header, user, d->realm, d->nonce, uri, d->qop, cnonce, resp, opaque);
    }
    /* The RFC 2069 form, used when the challenge carried no qop. */
    snprintf(text, sizeof(text), "%s:%s:%s", ha1, d->nonce, ha2);
    md5Hex(text, resp);
    return appendf(out, cap, len,
                   "%s: Digest username=\"%s\",realm=\"%s\",nonce=\"%s\",uri=\"%s\","
                   "response=\"%s\"%s\r\n",
                   header, user, d->realm, d->nonce, uri, resp, opaque);
}

/* Adds a line only when a proxy user is set and the proxy's scheme is Basic or Digest. For
   SCHEME_NONE or SCHEME_SSPI it adds nothing and succeeds. */
static int32_t proxyLine(const MvHttpOp* st, char* out, size_t cap, size_t* len, const char* method)
{
    if (!st->p.proxyUser[0]) {
        return MORAVEL_OK;
    }
    if (st->pxyScheme == SCHEME_BASIC) {
        return basicLine(out, cap, len, "Proxy-Authorization", st->p.proxyUser,
                         st->p.proxyPassword);
    }
    if (st->pxyScheme == SCHEME_DIGEST) {
        return digestLine(st, out, cap, len, "Proxy-Authorization", &st->dPxy, st->p.proxyUser,
                          st->p.proxyPassword, method);
    }
    return MORAVEL_OK;
}

static const char* connectTarget(const MvHttpOp* st)
{
    const char* t = st->p.proxyPrefix;
    return strncasecmp(t, "http://", 7) == 0 ? t + 7 : t;
}

/* The request texts are built into the state's buffer, their length into @p outLen. */
static int32_t buildConnect(MvHttpOp* st, uint32_t* outLen)
{
    size_t len = 0;
    char* out = st->buf;
    /* Any part that does not fit in MV_HTTP_BUF bytes fails the whole text. The final empty line
       ends the header. */
    if (appendf(out, MV_HTTP_BUF, &len,
                "CONNECT %s HTTP/1.0\r\nUser-Agent: QXOR (ver=%1d%1d)\r\nContent-Length: 0\r\n"
                "Host: %s\r\nPragma: no-cache\r\n",
                connectTarget(st), 4, 0, st->p.hostHeader) != 0 ||
        proxyLine(st, out, MV_HTTP_BUF, &len, "CONNECT") != 0 ||
        appendf(out, MV_HTTP_BUF, &len, "\r\n") != 0) {
        return MORAVEL_E_INVALIDARG;
    }
    *outLen = (uint32_t)len;
    return MORAVEL_OK;
}

static int32_t buildRequest(MvHttpOp* st, uint32_t* outLen)
{
    /* Any nonzero method means POST. */
    const int post = st->p.method != 0;
    const char* body = bodyText(st);
    /* A leading '?' or '#' stays in a GET URI but is dropped from a POST body. For example, "?a=1"
       is posted as "a=1". */
    const char* sent = (body[0] == '?' || body[0] == '#') ? body + 1 : body;
    /* Only a request sent to the proxy itself, not through a CONNECT tunnel, carries the
       absolute-URI prefix and the proxy credential line. */
    const int viaPrefix = st->proxy && !st->inTunnel;
    /* A tunnelKind of 1 selects the RTSP content type; any other value selects the other one. */
    const char* kind =
        st->p.tunnelKind == 1 ? "application/x-rtsp-tunnelled" : "application/x-qxor-tunnelled";
    size_t len = 0;
    char* out = st->buf;
    size_t cap = MV_HTTP_BUF;
    if (appendf(out, cap, &len, "%s %s%s%s HTTP/1.0\r\nUser-Agent: QXOR (ver=%1d%1d)\r\n",
                post ? "POST" : "GET", viaPrefix ? st->p.proxyPrefix : "", st->p.path,
                post ? "" : body, 4, 0) != 0) {
        return MORAVEL_E_INVALIDARG;
    }
    /* Outside tunnel mode, a POST with an empty body announces 1 byte, which matches the single
       '?' written as its body below. */
    if (!st->p.tunnelMode) {
        if (appendf(out, cap, &len, "Accept: */*\r\nHost: %s\r\n", st->p.hostHeader) != 0 ||
            (st->p.sessionCookie[0] &&
             appendf(out, cap, &len, "x-sessioncookie: %s\r\n", st->p.sessionCookie) != 0) ||
            (post && appendf(out, cap, &len, "Content-Length: %zu\r\n",
                             body[0] ? strlen(sent) : (size_t)1) != 0)) {
            return MORAVEL_E_INVALIDARG;
        }
    } else {
        if (appendf(out, cap, &len, "x-sessioncookie: %s\r\n", st->p.sessionCookie) != 0) {
            return MORAVEL_E_INVALIDARG;
        }
        if (!post) {
            if (appendf(out, cap, &len,
                        "Accept: %s\r\nPragma: no-cache\r\nCache-Control: no-cache\r\n",
                        kind) != 0) {
                return MORAVEL_E_INVALIDARG;
            }
        } else {
            /* With the flag the length is that of the body actually sent, so a server that
             * reads exactly Content-Length bytes sees the whole text. */
            size_t cl = (st->p.flags & MORAVEL_HTTP_VERIFYPASS) && body[0] ? strlen(sent) : 32767;
            /* Without the flag, or with an empty body, a tunnel POST announces 32767 bytes. */
            if (appendf(out, cap, &len,
                        "Content-Type: %s\r\nPragma: no-cache\r\nCache-Control: no-cache\r\n"
                        "Content-Length: %zu\r\nExpires: Sun, 9 Jan 1972 00:00:00 GMT\r\n",
                        kind, cl) != 0) {
                return MORAVEL_E_INVALIDARG;
            }
        }
    }
    /* Each flag adds its own "yes" line, and any line that does not fit fails the request text. */
    if (((st->p.flags & MORAVEL_HTTP_CAMCFGRELAY) &&
         appendf(out, cap, &len, "CamCfgRelay: yes\r\n") != 0) ||
        ((st->p.flags & MORAVEL_HTTP_ONESOCKET) &&
         appendf(out, cap, &len, "OneSocket: yes\r\n") != 0) ||
        ((st->p.flags & MORAVEL_HTTP_VERIFYPASS) &&
         appendf(out, cap, &len, "VerifyPassProxy: yes\r\n") != 0)) {
        return MORAVEL_E_INVALIDARG;
    }
    /* NTLM binds its handshake to the TCP connection: the legs must share one. */
    if (st->keepAlive && appendf(out, cap, &len, "Connection: keep-alive\r\n") != 0) {
        return MORAVEL_E_INVALIDARG;
    }
    /* Server credentials go in only when a user is set. For SSPI the line is the token prepared by
       the last leg, so nothing is sent before the first challenge. */
    if (st->p.user[0]) {
        const char* method = post ? "POST" : "GET";
        int32_t r = MORAVEL_OK;
        if (st->srvScheme == SCHEME_BASIC) {
            r = basicLine(out, cap, &len, "Authorization", st->p.user, st->p.password);
        } else if (st->srvScheme == SCHEME_DIGEST) {
            r = digestLine(st, out, cap, &len, "Authorization", &st->dSrv, st->p.user,
                           st->p.password, method);
        } else if (st->srvScheme == SCHEME_SSPI && st->sspiLine[0]) {
            r = appendf(out, cap, &len, "Authorization: %s\r\n", st->sspiLine);
        }
        if (r != 0) {
            return MORAVEL_E_INVALIDARG;
        }
    }
    if (viaPrefix && proxyLine(st, out, cap, &len, post ? "POST" : "GET") != 0) {
        return MORAVEL_E_INVALIDARG;
    }
    if (appendf(out, cap, &len, "\r\n") != 0) {
        return MORAVEL_E_INVALIDARG;
    }
    /* A tunnel-mode POST with an empty body writes only the header, with no body bytes. */
    if (post) {
        if (body[0]) {
            if (appendf(out, cap, &len, "%s", sent) != 0) {
                return MORAVEL_E_INVALIDARG;
            }
        } else if (!st->p.tunnelMode && appendf(out, cap, &len, "?") != 0) {
            return MORAVEL_E_INVALIDARG;
        }
    }
    *outLen = (uint32_t)len;
    return MORAVEL_OK;
}

/* ---- completion ---- */

static void finish(MvHttpOp* st, int32_t status)
{
    /* Through a proxy, a timeout, connect failure or name failure is reported as the proxy's. */
    if (st->proxy) {
        if (status == MORAVEL_E_IDLE_TIMEOUT) {
            status = MORAVEL_E_PROXY_TIMEOUT;
        } else if (status == MORAVEL_E_CONNECT_FAILED) {
            status = MORAVEL_E_PROXY_CONNECT;
        } else if (status == MORAVEL_E_NO_ADDRESS) {
            status = MORAVEL_E_PROXY_NAME;
        }
    }
    /* The transport passes to the caller on success, and also when a tunnel-mode POST is
       cancelled, provided the response has a place for it. Otherwise it is released here. */
    int handOver =
        status == 0 || (status == MORAVEL_E_CANCELLED && st->p.tunnelMode && st->p.method != 0);
    if (st->tr) {
        if (handOver && st->resp->transport) {
            *st->resp->transport = st->tr;
            st->tr = NULL;
        } else {
            COMMON_TI_Release(&st->tr);
        }
    }
    /* A security context is exported only on success, and only when the handshake has completed. */
    if (status == 0 && st->sspi && st->sspiDone) {
        /* Without an export the response simply carries no context. */
        (void)mv_sspi_export(st->sspi, &st->resp->context, &st->resp->contextSize,
                             &st->resp->contextType, &st->resp->trailerSize);
    }
    /* A failed request hands out no header, since buf goes away with the state. */
    if (status != 0) {
        st->resp->header = NULL;
    }
    st->token->idleTimeout = st->savedIdle;
    MoravelCallbackRecord rec = {st->token, st->user, 0, 0, status, st->agent};
    /* The header handed out in the response record lives in this state and must stay valid
     * while the callback runs: the state goes only afterwards. */
    st->cb(&rec);
    /* After the callback the state is gone. Every caller of finish returns at once without
       touching st again. */
    if (st->sspi) {
        mv_sspi_free(st->sspi);
    }
    free(st);
}

/* ---- the steps ---- */

static void startConnect(MvHttpOp* st);
static void sendText(MvHttpOp* st, int connect);
static void readHeader(MvHttpOp* st);

/* The TLS handshake is done. The request itself follows, either inside the CONNECT tunnel or
   straight to the server. */
static int MORAVEL_CALL onHandshake(MoravelCallbackRecord* rec)
{
    MvHttpOp* st = rec->user;
    if (rec->status != 0) {
        finish(st, rec->status);
        return 0;
    }
    st->phase = PHASE_REQUEST;
    sendText(st, 0);
    return 0;
}

static void startTls(MvHttpOp* st)
{
    MoravelTransport* tls = NULL;
    /* The TLS transport wraps the plain one and takes its place in st->tr. */
    int32_t r = TLS_SOCK_PI_Create(&tls, st->agent, st->tr);
    if (r != 0) {
        finish(st, r);
        return;
    }
    st->tr = tls;
    r = COMMON_TI_WaitConnected(st->tr, st->token, onHandshake, st);
    if (r != 0) {
        finish(st, r);
    }
}

static int MORAVEL_CALL onConnected(MoravelCallbackRecord* rec)
{
    MvHttpOp* st = rec->user;
    /* st->tr is cleared before finish, so finish neither hands it over nor releases it. */
    if (rec->status != 0) {
        st->tr = NULL;
        finish(st, rec->status);
        return 0;
    }
    /* Through a proxy, a CONNECT goes first for TLS and for a POST the proxy has not refused. A
       plain GET goes straight to the proxy with the absolute URI. */
    if (st->proxy && (st->tls || (st->p.method != 0 && !st->connectRefused))) {
        st->phase = PHASE_CONNECT_REQUEST;
        sendText(st, 1);
    } else if (st->tls) {
        startTls(st);
    } else {
        st->phase = PHASE_REQUEST;
        sendText(st, 0);
    }
    return 0;
}

static void startConnect(MvHttpOp* st)
{
    /* Each connect starts outside any tunnel and with an empty header, so a repeat begins the
       whole sequence afresh. */
    st->inTunnel = 0;
    st->len = 0;
    STATOKEN_TouchToken(st->token);
    int32_t r = SMO_SocketConn_Init(st->agent, st->token, onConnected, st, &st->p.conn, &st->tr);
    if (r != 0) {
        finish(st, r);
    }
}

/* Drops the connection and goes again from the connect step with the new schemes. */
static void repeat(MvHttpOp* st)
{
    /* The old connection is released and the last answer's header and length are cleared before
       the new connect. */
    COMMON_TI_Release(&st->tr);
    st->resp->contentLength = 0;
    st->resp->header = NULL;
    st->token->idleTimeout = st->savedIdle;
    startConnect(st);
}

static int MORAVEL_CALL onWritten(MoravelCallbackRecord* rec)
{
    MvHttpOp* st = rec->user;
    if (rec->status != 0) {
        finish(st, rec->status);
        return 0;
    }
    /* buf held the request text and is cleared for the response header. A response timeout, if
       set, replaces the idle timeout while the header is awaited. */
    memset(st->buf, 0, sizeof(st->buf));
    st->len = 0;
    if (st->p.responseTimeout) {
        st->token->idleTimeout = st->p.responseTimeout;
    }
    STATOKEN_TouchToken(st->token);
    readHeader(st);
    return 0;
}

/* Builds the CONNECT request (@p connect) or the request itself and writes it. */
static void sendText(MvHttpOp* st, int connect)
{
    uint32_t len = 0;
    int32_t r = connect ? buildConnect(st, &len) : buildRequest(st, &len);
    if (r != 0) {
        finish(st, r);
        return;
    }
    STATOKEN_TouchToken(st->token);
    r = COMMON_TI_WriteData(st->tr, st->token, onWritten, st, len, st->buf);
    if (r != 0) {
        finish(st, r);
    }
}

/* A status without a code of its own answers MORAVEL_E_HTTP_STATUS. */
static int32_t mapStatus(int status)
{
    switch (status) {
    case 404:
        return MORAVEL_E_HTTP_404;
    case 403:
        return MORAVEL_E_HTTP_403;
    case 503:
        return MORAVEL_E_HTTP_503;
    case 405:
        return MORAVEL_E_HTTP_405;
    case 400:
        return MORAVEL_E_HTTP_400;
    case 500:
        return MORAVEL_E_HTTP_500;
    default:
        return MORAVEL_E_HTTP_STATUS;
    }
}

/* One NTLM or Negotiate leg: the next token goes into the Authorization line. */
static int32_t sspiLeg(MvHttpOp* st, int pkg, const char* challenge)
{
    /* Whatever fails in a leg, the caller learns one thing: the authentication failed. */
    if (!st->sspi) {
        /* The first leg fixes the package, and a later challenge for another package fails. */
        st->sspiPkg = pkg;
        if (mv_sspi_create(pkg, st->p.user, st->p.password, st->p.hostHeader, &st->sspi) != 0) {
            return MORAVEL_E_HTTP_AUTH;
        }
    } else if (pkg != st->sspiPkg) {
        return MORAVEL_E_HTTP_AUTH;
    }
    /* A challenge must decode into this buffer of 1024 bytes, which is handed to mv_b64_decode as
       its limit. */
    static __thread uint8_t in[1024];
    size_t inLen = 0;
    /* An empty challenge starts the handshake on the first leg. On the second leg it means the
       server refused the token sent, so it fails. */
    if (challenge[0]) {
        if (mv_b64_decode(challenge, strlen(challenge), in, sizeof(in), &inLen) != 0) {
            return MORAVEL_E_HTTP_AUTH;
        }
    } else if (st->sspiCount > 1) {
        return MORAVEL_E_HTTP_AUTH; /* a bare challenge after ours: credentials refused */
    }
    static __thread uint8_t out[8192];
    size_t outLen = 0;
    int done = 0;
    /* A step that produces no token leaves nothing to send, so the leg fails. */
    if (mv_sspi_step(st->sspi, in, inLen, out, sizeof(out), &outLen, &done) != 0 || outLen == 0) {
        return MORAVEL_E_HTTP_AUTH;
    }
    st->sspiDone = done;
    const char* name = pkg == MV_PKG_NTLM ? "NTLM" : "Negotiate";
    size_t n = (size_t)snprintf(st->sspiLine, sizeof(st->sspiLine), "%s ", name);
    /* Checks the whole line fits before encoding. For example, 100 token bytes make 136 Base64
       characters, which must fit along with the name, the space and the NUL. */
    if ((outLen + 2) / 3 * 4 + n + 1 > sizeof(st->sspiLine)) {
        return MORAVEL_E_HTTP_AUTH;
    }
    mv_b64_encode(out, outLen, st->sspiLine + n);
    return MORAVEL_I_HTTP_REPEAT;
}

static int32_t serverChallenge(MvHttpOp* st)
{
    /* The server SSPI flag replaces Basic and Digest entirely. At most two SSPI challenges are
       answered, counting the proxy's as well. */
    if (st->p.flags & MORAVEL_HTTP_SERVER_SSPI) {
        static __thread char token[MV_SSPI_TOKEN_MAX + 1];
        int pkg = MV_PKG_NONE;
        if (mv_http_find_sspi(st->buf, 0, token, sizeof(token), &pkg) != 0 || st->sspiCount >= 2) {
            return MORAVEL_E_HTTP_AUTH;
        }
        ++st->sspiCount;
        st->srvScheme = SCHEME_SSPI;
        return sspiLeg(st, pkg, token);
    }
    int scheme;
    /* Basic is looked for before Digest. A second challenge for the scheme already answered means
       the credentials were refused, as does any challenge when no user is set. */
    if (mv_ci_find(st->buf, "WWW-Authenticate: Basic")) {
        scheme = SCHEME_BASIC;
    } else if (mv_http_parse_digest(st->buf, "WWW-Authenticate: Digest", &st->dSrv) == 0) {
        scheme = SCHEME_DIGEST;
    } else {
        return MORAVEL_E_HTTP_AUTH;
    }
    if (scheme == st->srvScheme || !st->p.user[0]) {
        return MORAVEL_E_HTTP_AUTH;
    }
    st->srvScheme = scheme;
    return MORAVEL_I_HTTP_REPEAT;
}

static int32_t proxyChallenge(MvHttpOp* st)
{
    /* This branch only counts the challenge and switches the proxy scheme. No proxy token is
       prepared here, and proxyLine adds no line for SCHEME_SSPI. */
    if (st->p.flags & MORAVEL_HTTP_PROXY_SSPI) {
        static __thread char token[MV_SSPI_TOKEN_MAX + 1];
        int pkg = MV_PKG_NONE;
        if (mv_http_find_sspi(st->buf, 1, token, sizeof(token), &pkg) != 0 || st->sspiCount >= 2) {
            return MORAVEL_E_HTTP_AUTH;
        }
        ++st->sspiCount;
        st->pxyScheme = SCHEME_SSPI;
        return MORAVEL_I_HTTP_REPEAT;
    }
    if (!st->p.proxyUser[0]) {
        return MORAVEL_E_HTTP_AUTH;
    }
    if (mv_ci_find(st->buf, "Proxy-Authenticate: Basic")) {
        if (st->pxyScheme == SCHEME_BASIC) {
            return MORAVEL_E_HTTP_AUTH;
        }
        st->pxyScheme = SCHEME_BASIC;
        return MORAVEL_I_HTTP_REPEAT;
    }
    if (mv_http_parse_digest(st->buf, "Proxy-Authenticate: Digest", &st->dPxy) != 0) {
        return MORAVEL_E_HTTP_AUTH;
    }
    if (st->pxyScheme == SCHEME_DIGEST) {
        /* A nonce that went stale between challenge and answer is worth a new try, but a proxy
         * that calls every nonce stale must not keep the request going for ever. */
        if (!mv_ci_find(st->buf, "stale=true") || st->staleRetries >= MV_HTTP_STALE_RETRIES) {
            return MORAVEL_E_HTTP_AUTH;
        }
        ++st->staleRetries;
    }
    st->pxyScheme = SCHEME_DIGEST;
    return MORAVEL_I_HTTP_REPEAT;
}

static int MORAVEL_CALL onDrained(MoravelCallbackRecord* rec);

/* Reads and drops the rest of a challenge's body so that the next leg can follow on the same
 * connection; answers 0 when the next leg has been started or queued. */
static int32_t drainThenResend(MvHttpOp* st)
{
    /* With the body drained, the next leg goes on the same transport. The header is dropped first,
       because sendText rebuilds buf. */
    if (st->drainLeft == 0) {
        st->token->idleTimeout = st->savedIdle;
        st->resp->header = NULL;
        st->phase = PHASE_REQUEST;
        sendText(st, 0);
        return 0;
    }
    /* Reads into buf, whose content no longer matters, at most MV_HTTP_BUF bytes at a time. For
       example, 45000 bytes need at least three reads. */
    uint32_t n = st->drainLeft < MV_HTTP_BUF ? st->drainLeft : MV_HTTP_BUF;
    return COMMON_TI_ReadData(st->tr, st->token, onDrained, st, n, st->buf, 0);
}

static int MORAVEL_CALL onDrained(MoravelCallbackRecord* rec)
{
    MvHttpOp* st = rec->user;
    if (rec->status != 0) {
        finish(st, rec->status);
        return 0;
    }
    /* Subtracts the bytes this read reports, which may be fewer than were asked for. */
    st->drainLeft -= (uint32_t)rec->value;
    int32_t r = drainThenResend(st);
    if (r != 0) {
        finish(st, r);
    }
    return 0;
}

static void afterChallenge(MvHttpOp* st, int32_t r)
{
    /* Anything but a repeat, an error included, ends the request. */
    if (r != MORAVEL_I_HTTP_REPEAT) {
        finish(st, r);
        return;
    }
    /* Only a server SSPI leg on keep-alive, with a parsable Content-Length and no "Connection:
       close", continues on the same connection. Every other repeat reconnects. */
    int32_t cl = 0;
    if (st->srvScheme == SCHEME_SSPI && st->keepAlive &&
        mv_http_content_length(st->buf, &cl) == 0 && !mv_ci_find(st->buf, "Connection: close")) {
        st->drainLeft = (uint32_t)cl;
        r = drainThenResend(st);
        if (r != 0) {
            finish(st, r);
        }
        return;
    }
    repeat(st);
}

/* A server that accepts a Negotiate handshake may send its last token with the 200 (Kerberos'
 * AP-REP inside SPNEGO's accept-completed). Only that token completes the context, and a token
 * that does not verify means the answer cannot be trusted to come from the server we meant. */
static int32_t finalToken(MvHttpOp* st)
{
    /* Does nothing unless a server SSPI context exists and is still incomplete. A 200 with no
       token of the same package is accepted as it is. */
    if (!st->sspi || st->sspiDone || st->srvScheme != SCHEME_SSPI) {
        return 0;
    }
    static __thread char token[MV_SSPI_TOKEN_MAX + 1];
    int pkg = MV_PKG_NONE;
    if (mv_http_find_sspi(st->buf, 0, token, sizeof(token), &pkg) != 0 || pkg != st->sspiPkg ||
        !token[0]) {
        return 0;
    }
    static __thread uint8_t in[MV_SSPI_TOKEN_MAX];
    static __thread uint8_t out[8192];
    size_t inLen = 0;
    size_t outLen = 0;
    int done = 0;
    /* An undecodable or empty token, or one the step rejects, fails the request. Any output token
       is not sent. */
    if (mv_b64_decode(token, strlen(token), in, sizeof(in), &inLen) != 0 || inLen == 0 ||
        mv_sspi_step(st->sspi, in, inLen, out, sizeof(out), &outLen, &done) != 0) {
        return MORAVEL_E_HTTP_AUTH;
    }
    st->sspiDone = done;
    return 0;
}

static void headerDone(MvHttpOp* st)
{
    /* len is at most MV_HTTP_MAX_HEADER + 1, so the NUL stays inside buf. The header stays in buf
       for the callback. */
    st->buf[st->len] = '\0';
    st->resp->header = st->buf;
    int status = 0;
    int32_t parsed = mv_http_status(st->buf, &status);
    /* The answer to the CONNECT decides whether to tunnel, retry with credentials, fall back to
       the proxy itself, or fail. */
    if (st->phase == PHASE_CONNECT_REQUEST) {
        if (parsed != 0) {
            finish(st, MORAVEL_E_PROXY_HEADER);
        } else if (status == 200) {
            st->inTunnel = 1;
            st->token->idleTimeout = st->savedIdle;
            if (st->tls) {
                startTls(st);
            } else {
                st->phase = PHASE_REQUEST;
                sendText(st, 0);
            }
        } else if (status == 407) {
            int32_t r = proxyChallenge(st);
            if (r == MORAVEL_I_HTTP_REPEAT) {
                repeat(st);
            } else {
                finish(st, r);
            }
        } else if (status == 403 && !st->tls && st->p.method != 0) {
            /* The proxy refuses tunnels: send the POST to it with the absolute URI instead. */
            st->connectRefused = 1;
            repeat(st);
        } else {
            finish(st, mapStatus(status));
        }
        return;
    }
    if (parsed != 0) {
        finish(st, st->proxy ? MORAVEL_E_PROXY_HEADER : MORAVEL_E_HTTP_HEADER);
        return;
    }
    switch (status) {
    case 200: {
        int32_t cl = 0;
        /* A 200 with no parsable Content-Length reports 0. */
        st->resp->contentLength = mv_http_content_length(st->buf, &cl) == 0 ? cl : 0;
        /* finalToken's result becomes the request's status: 0, or MORAVEL_E_HTTP_AUTH when the
           server's last token fails. */
        finish(st, finalToken(st));
        return;
    }
    case 401:
        afterChallenge(st, serverChallenge(st));
        return;
    case 407:
        afterChallenge(st, proxyChallenge(st));
        return;
    default:
        finish(st, mapStatus(status));
        return;
    }
}

static void headerFailed(MvHttpOp* st, int32_t status)
{
    /* A close before any header byte is reported as the server's or the proxy's close. A close
       mid-header keeps the transport's own status. */
    if (status == MORAVEL_E_CLOSED && st->len == 0) {
        status = st->proxy ? MORAVEL_E_PROXY_CLOSED : MORAVEL_E_HTTP_CLOSED;
    }
    finish(st, status);
}

/* Takes the byte just read; answers 1 when the header is complete or failed (the state may be
 * gone then). */
static int gotByte(MvHttpOp* st)
{
    /* Bytes after this one may already be in the buffer: it is terminated only when done. */
    ++st->len;
    const char* b = st->buf;
    uint32_t n = st->len;
    /* The end is an empty line, either CRLF CRLF or two bare LFs. n > 4 also keeps the four-byte
       look-back inside buf. */
    if (n > 4 && (memcmp(b + n - 4, "\r\n\r\n", 4) == 0 || memcmp(b + n - 2, "\n\n", 2) == 0)) {
        headerDone(st);
        return 1;
    }
    /* Fails at 20000 bytes without an end. The NUL written at len still fits in buf. */
    if (n > MV_HTTP_MAX_HEADER) {
        st->buf[st->len] = '\0';
        finish(st, st->proxy ? MORAVEL_E_PROXY_HEADER : MORAVEL_E_HTTP_HEADER);
        return 1;
    }
    return 0;
}

static int MORAVEL_CALL onByte(MoravelCallbackRecord* rec)
{
    MvHttpOp* st = rec->user;
    if (rec->status != 0) {
        headerFailed(st, rec->status);
        return 0;
    }
    if (!gotByte(st)) {
        readHeader(st);
    }
    return 0;
}

static char byteAt(const MvHttpOp* st, const char* peek, uint32_t pos)
{
    /* Byte pos of the header-to-be: below len it comes from buf, and from there on from the peeked
       bytes. */
    return pos < st->len ? st->buf[pos] : peek[pos - st->len];
}

/* The header is read as if one byte at a time, so the transport is handed over exactly at the
 * body. On a plain socket a peek shows how many of the waiting bytes belong to the header, and
 * only those are taken in one read. */
static void readHeader(MvHttpOp* st)
{
    /* Loops while bytes can be taken at once. When none are waiting, it falls back to an
       asynchronous one-byte read whose callback resumes the loop. */
    for (;;) {
        uint32_t want = 1;
        /* A transport that reports no socket is read one byte at a time. */
        int fd = COMMON_TI_GetSocket(st->tr);
        if (fd >= 0) {
            char peek[4096];
            /* len is at most MV_HTTP_MAX_HEADER here, so room is at least 1 and the peek never
               looks past the header limit. */
            size_t room = MV_HTTP_MAX_HEADER + 1 - st->len;
            ssize_t n =
                recv(fd, peek, room < sizeof(peek) ? room : sizeof(peek), MSG_PEEK | MSG_DONTWAIT);
            if (n > 0) {
                want = (uint32_t)n;
                /* Looks for the end of the header across buf and the peek. For example, with buf
                   ending "\r\n\r" and a peek of "\nBODY", want becomes 1 and the body stays on the
                   socket. */
                for (uint32_t i = 0; i < (uint32_t)n; ++i) {
                    uint32_t l = st->len + i + 1; /* length with this byte */
                    if (l > 4 &&
                        ((byteAt(st, peek, l - 4) == '\r' && byteAt(st, peek, l - 3) == '\n' &&
                          byteAt(st, peek, l - 2) == '\r' && byteAt(st, peek, l - 1) == '\n') ||
                         (byteAt(st, peek, l - 2) == '\n' && byteAt(st, peek, l - 1) == '\n'))) {
                        want = i + 1;
                        break;
                    }
                }
            }
        }
        uint32_t got = 0;
        int err = 0;
        int32_t r = COMMON_TI_ReadDataDirect(st->tr, st->buf + st->len, want, &got, &err);
        if (r != 0) {
            headerFailed(st, r);
            return;
        }
        /* No byte was available right now, so one byte is read asynchronously and onByte
           continues. */
        if (got == 0) {
            r = COMMON_TI_ReadData(st->tr, st->token, onByte, st, 1, st->buf + st->len, 0);
            if (r != 0) {
                headerFailed(st, r);
            }
            return;
        }
        /* Each byte goes through gotByte, which may finish the request and free st; the loop
           returns at once then. */
        for (uint32_t i = 0; i < got; ++i) {
            if (gotByte(st)) {
                return;
            }
        }
    }
}

int32_t mv_http_start(MoravelAgent* agent, MoravelToken* token, MoravelCallback cb, void* user,
                      const MoravelHttpParams* params, MoravelHttpResponse* response, int tls)
{
    if (!agent || !token || !cb || !params || !response) {
        return MORAVEL_E_INVALIDARG;
    }
    /* TLS needs the agent's TLS context, so the request fails before any allocation without one. */
    if (tls && !agent->tlsCtx) {
        return MORAVEL_E_TLS_LOAD;
    }
    /* The state holds its own copy of the parameters, so the caller's struct need not outlive this
       call. */
    MvHttpOp* st = calloc(1, sizeof(MvHttpOp));
    if (!st) {
        return MORAVEL_E_OUTOFMEMORY;
    }
    memcpy(&st->p, params, sizeof(st->p));
    /* Every text field ends inside its own field, whatever the caller left there. */
    st->p.conn.host[sizeof(st->p.conn.host) - 1] = '\0';
    st->p.proxyPrefix[sizeof(st->p.proxyPrefix) - 1] = '\0';
    st->p.hostHeader[sizeof(st->p.hostHeader) - 1] = '\0';
    st->p.path[sizeof(st->p.path) - 1] = '\0';
    st->p.query[sizeof(st->p.query) - 1] = '\0';
    st->p.user[sizeof(st->p.user) - 1] = '\0';
    st->p.password[sizeof(st->p.password) - 1] = '\0';
    st->p.proxyUser[sizeof(st->p.proxyUser) - 1] = '\0';
    st->p.proxyPassword[sizeof(st->p.proxyPassword) - 1] = '\0';
    st->p.sessionCookie[sizeof(st->p.sessionCookie) - 1] = '\0';
    st->agent = agent;
    st->token = token;
    st->cb = cb;
    st->user = user;
    st->resp = response;
    st->savedIdle = token->idleTimeout;
    st->tls = tls != 0;
    st->proxy = st->p.proxyPrefix[0] != '\0';
    /* Keep-alive is asked for only with server SSPI. */
    st->keepAlive = (st->p.flags & MORAVEL_HTTP_SERVER_SSPI) != 0;
    response->contentLength = 0;
    response->header = NULL;
    response->contextSize = 0;
    response->contextType = 0;
    response->context = NULL;
    response->trailerSize = 0;
    STATOKEN_TouchToken(token);
    /* Only a failure of the start itself frees the state here and answers the error. Every later
       failure reaches the callback through finish. */
    int32_t r = SMO_SocketConn_Init(agent, token, onConnected, st, &st->p.conn, &st->tr);
    if (r != 0) {
        free(st);
    }
    return r;
}

int32_t MORAVEL_CALL SMO_HttpRequest_InitEx(MoravelAgent* agent, MoravelToken* token,
                                            MoravelCallback cb, void* user,
                                            const MoravelHttpParams* params,
                                            MoravelHttpResponse* response, int tls)
{
    return mv_http_start(agent, token, cb, user, params, response, tls);
}

int32_t MORAVEL_CALL SMO_HttpRequest_Init(MoravelAgent* agent, MoravelToken* token,
                                          MoravelCallback cb, void* user,
                                          const MoravelHttpParams* params,
                                          MoravelHttpResponse* response)
{
    return mv_http_start(agent, token, cb, user, params, response, 0);
}

/* ---- parameter helpers ---- */

int32_t MORAVEL_CALL SMO_HttpRequest_SetConn(MoravelHttpParams* params, int useProxy,
                                             const char* proxyHost, uint32_t proxyPort,
                                             const char* host, uint32_t port)
{
    if (!params || !host || (useProxy && !proxyHost)) {
        return MORAVEL_E_INVALIDARG;
    }
    const char* target = useProxy ? proxyHost : host;
    params->conn.address = inet_addr(target);
    params->conn.port = useProxy ? proxyPort : port;
    snprintf(params->conn.host, sizeof(params->conn.host), "%s", target);
    if (useProxy) {
        char prefix[256];
        snprintf(prefix, sizeof(prefix), "http://%s:%d", host, (int)port);
        snprintf(params->proxyPrefix, sizeof(params->proxyPrefix), "%s", prefix);
    }
    snprintf(params->hostHeader, sizeof(params->hostHeader), "%s", host);
    return MORAVEL_OK;
}

int32_t MORAVEL_CALL SMO_HttpRequest_SetConnURL(MoravelHttpParams* params, const char* url,
                                                const char* user, const char* password,
                                                const char* proxyHost, uint32_t proxyPort,
                                                const char* proxyUser, const char* proxyPassword,
                                                int post, int* isHttps)
{
    if (!params || !url) {
        return MORAVEL_E_INVALIDARG;
    }
    /* Only http and https schemes are accepted, compared case-insensitively. The port defaults to
       80 or 443. */
    const char* sep = strstr(url, "://");
    if (!sep) {
        return MORAVEL_E_INVALIDARG;
    }
    int https;
    uint32_t port;
    if (sep - url == 5 && strncasecmp(url, "https", 5) == 0) {
        https = 1;
        port = 443;
    } else if (sep - url == 4 && strncasecmp(url, "http", 4) == 0) {
        https = 0;
        port = 80;
    } else {
        return MORAVEL_E_INVALIDARG;
    }
    const char* h = sep + 3;
    const char* slash = strchr(h, '/');
    const char* colon = strchr(h, ':');
    size_t hostLen;
    /* A colon before the first slash starts the port. It must be 1 to 65535 and end at the slash
       or at the end of the text. For example, "cam:8080/x" gives host cam and port 8080. */
    if (colon && (!slash || colon < slash)) {
        hostLen = (size_t)(colon - h);
        char* end = NULL;
        unsigned long v = strtoul(colon + 1, &end, 10);
        if (end == colon + 1 || v == 0 || v > 65535 || (*end && *end != '/')) {
            return MORAVEL_E_INVALIDARG;
        }
        port = (uint32_t)v;
    } else {
        hostLen = slash ? (size_t)(slash - h) : strlen(h);
    }
    if (hostLen == 0 || hostLen > 128) {
        return MORAVEL_E_INVALIDARG;
    }
    char host[129];
    memcpy(host, h, hostLen);
    host[hostLen] = '\0';
    /* Without a slash the path is "/". A '?' splits off the query, which keeps its '?'. */
    const char* path = slash ? slash : "/";
    const char* q = strchr(path, '?');
    size_t pathLen = q ? (size_t)(q - path) : strlen(path);
    /* Every part is checked against its limit before any field of @p params is written, so a
       failure leaves them as they were. */
    if (pathLen > 2047 || (q && strlen(q) > 1023) || (user && strlen(user) > 64) ||
        (password && strlen(password) > 64) ||
        (proxyHost && ((proxyUser && strlen(proxyUser) > 64) ||
                       (proxyPassword && strlen(proxyPassword) > 64) || strlen(proxyHost) > 128))) {
        return MORAVEL_E_INVALIDARG;
    }
    params->method = post ? 1 : 0;
    if (user) {
        snprintf(params->user, sizeof(params->user), "%s", user);
    }
    if (password) {
        snprintf(params->password, sizeof(params->password), "%s", password);
    }
    memcpy(params->path, path, pathLen);
    params->path[pathLen] = '\0';
    snprintf(params->query, sizeof(params->query), "%s", q ? q : "");
    if (proxyHost) {
        if (proxyUser) {
            snprintf(params->proxyUser, sizeof(params->proxyUser), "%s", proxyUser);
        }
        if (proxyPassword) {
            snprintf(params->proxyPassword, sizeof(params->proxyPassword), "%s", proxyPassword);
        }
    }
    if (isHttps) {
        *isHttps = https;
    }
    /* proxyPort is used only when a proxy host is given. */
    return SMO_HttpRequest_SetConn(params, proxyHost != NULL, proxyHost, proxyPort, host, port);
}

int32_t MORAVEL_CALL SMO_HttpReq_GenerateSession(const uint8_t* seed, char* out)
{
    if (!seed || !out) {
        return MORAVEL_E_INVALIDARG;
    }
    /* Hashes the 16 seed bytes followed by the process id in little-endian order. The Base64 of
       the 16-byte digest is 24 characters. */
    uint8_t in[20];
    memcpy(in, seed, 16);
    uint32_t pid = (uint32_t)getpid();
    for (int i = 0; i < 4; ++i) {
        in[16 + i] = (uint8_t)(pid >> (8 * i));
    }
    unsigned char d[16];
    unsigned int n = 0;
    EVP_Digest(in, sizeof(in), d, &n, EVP_md5(), NULL);
    mv_b64_encode(d, sizeof(d), out);
    return MORAVEL_OK;
}
