/* Response header and challenge parsing (RFC 7230 §3, RFC 7235 §4.1, RFC 7616 §3.3) and
 * Base64 (RFC 4648 §4). Everything is read through the bounds-checked reader (mv_buf.h) over the
 * header text, so a header cut anywhere is never read past its end. */
#include "mv_http_parse.h"

#include "moravel.h"
#include "mv_buf.h"

#include <ctype.h>
#include <string.h>
#include <strings.h>

const char* mv_ci_find(const char* hay, const char* needle)
{
    MvBuf b;
    mv_buf_init_text(&b, hay);
    return mv_buf_find_ci(&b, needle) ? hay + b.pos : NULL;
}

/* Places the reader just after @p prefix; 0x80000001 when the text has none. */
static int32_t after(MvBuf* b, const char* header, const char* prefix)
{
    mv_buf_init_text(b, header);
    if (!mv_buf_find_ci(b, prefix)) {
        return MORAVEL_E_NOTAVAILABLE;
    }
    mv_buf_skip(b, strlen(prefix));
    return mv_buf_status(b);
}

int32_t mv_http_status(const char* header, int* status)
{
    *status = 0;
    MvBuf b;
    int32_t r = after(&b, header, "HTTP/1.");
    if (r != 0) {
        return r;
    }
    /* "HTTP/1.x SSS": the version digit and a space come before the status. */
    const uint8_t* p = mv_buf_take(&b, 5);
    if (!p) {
        return mv_buf_status(&b);
    }
    int value = 0;
    for (int i = 2; i < 5; ++i) {
        if (!isdigit(p[i])) {
            return MORAVEL_OK; /* a status that is not a number: 0, which no mapping knows */
        }
        value = value * 10 + (p[i] - '0');
    }
    *status = value;
    return MORAVEL_OK;
}

int32_t mv_http_content_length(const char* header, int32_t* value)
{
    *value = 0;
    MvBuf b;
    int32_t r = after(&b, header, "Content-Length: ");
    if (r != 0) {
        return r;
    }
    /* Digits between optional blanks, ended by CRLF within 20 characters. */
    uint32_t v = 0;
    int digits = 0, trailing = 0;
    for (int i = 0; i < 20; ++i) {
        uint8_t c = mv_buf_u8(&b);
        if (mv_buf_status(&b) != MORAVEL_OK) {
            break;
        }
        if (c == '\r' && mv_buf_peek(&b, 0) == '\n') {
            if (digits == 0) {
                break;
            }
            *value = (int32_t)v;
            return MORAVEL_OK;
        }
        if (c == ' ' || c == '\t') {
            trailing = digits > 0;
            continue;
        }
        if (trailing || !isdigit(c) || v > (0x7FFFFFFFu - (uint32_t)(c - '0')) / 10u) {
            break;
        }
        v = v * 10u + (uint32_t)(c - '0');
        ++digits;
    }
    return MORAVEL_E_MALFORMED;
}

static int isLineEnd(uint8_t c)
{
    return c == '\0' || c == '\r' || c == '\n';
}

/* Copies a quoted or bare parameter value into @p out (up to @p cap - 1 characters); fails the
 * reader when the quote is not closed on the line or the value does not fit. */
static void takeValue(MvBuf* b, char* out, size_t cap)
{
    size_t n = 0;
    out[0] = '\0';
    if (mv_buf_peek(b, 0) == '"') {
        mv_buf_skip(b, 1);
        while (mv_buf_peek(b, 0) != '"') {
            if (isLineEnd(mv_buf_peek(b, 0)) || n + 1 >= cap) {
                mv_buf_fail(b, MORAVEL_E_MALFORMED);
                return;
            }
            out[n++] = (char)mv_buf_u8(b);
        }
        mv_buf_skip(b, 1);
    } else {
        uint8_t c;
        while (!isLineEnd(c = mv_buf_peek(b, 0)) && c != ',' && c != ' ' && c != '\t') {
            if (n + 1 >= cap) {
                mv_buf_fail(b, MORAVEL_E_MALFORMED);
                return;
            }
            out[n++] = (char)mv_buf_u8(b);
        }
    }
    out[n] = '\0';
}

/* Whether a comma-separated qop list offers "auth" (RFC 7616 §3.3). */
static int offersAuth(const char* list)
{
    const char* p = list;
    while (*p) {
        while (*p == ' ' || *p == ',') {
            ++p;
        }
        const char* s = p;
        while (*p && *p != ',' && *p != ' ') {
            ++p;
        }
        if (p - s == 4 && strncasecmp(s, "auth", 4) == 0) {
            return 1;
        }
    }
    return 0;
}

int32_t mv_http_parse_digest(const char* header, const char* prefix, MvDigest* out)
{
    memset(out, 0, sizeof(*out));
    MvBuf b;
    int32_t r = after(&b, header, prefix);
    if (r != 0) {
        return r;
    }
    int haveRealm = 0, haveNonce = 0;
    char qop[64] = "";
    int haveQop = 0;
    int32_t refused = MORAVEL_OK;
    /* The parameters of this challenge run to the end of its line. */
    while (mv_buf_status(&b) == MORAVEL_OK && !isLineEnd(mv_buf_peek(&b, 0))) {
        uint8_t c;
        while ((c = mv_buf_peek(&b, 0)) == ' ' || c == '\t' || c == ',') {
            mv_buf_skip(&b, 1);
        }
        const char* name = (const char*)b.data + b.pos;
        size_t nameLen = 0;
        while (!isLineEnd(c = mv_buf_peek(&b, nameLen)) && c != '=' && c != ',') {
            ++nameLen;
        }
        if (c != '=') {
            mv_buf_skip(&b, nameLen);
            if (c == ',') {
                continue;
            }
            break;
        }
        mv_buf_skip(&b, nameLen + 1);
        while (nameLen > 0 && (name[nameLen - 1] == ' ' || name[nameLen - 1] == '\t')) {
            --nameLen;
        }
        while ((c = mv_buf_peek(&b, 0)) == ' ' || c == '\t') {
            mv_buf_skip(&b, 1);
        }
        char scratch[256];
        char* dst = scratch;
        size_t cap = sizeof(scratch);
        if (nameLen == 5 && strncasecmp(name, "realm", 5) == 0) {
            dst = out->realm;
            cap = sizeof(out->realm);
            haveRealm = 1;
        } else if (nameLen == 5 && strncasecmp(name, "nonce", 5) == 0) {
            dst = out->nonce;
            cap = sizeof(out->nonce);
            haveNonce = 1;
        } else if (nameLen == 3 && strncasecmp(name, "qop", 3) == 0) {
            dst = qop;
            cap = sizeof(out->qop);
            haveQop = 1;
        } else if (nameLen == 6 && strncasecmp(name, "opaque", 6) == 0) {
            dst = out->opaque;
            cap = sizeof(out->opaque);
        }
        takeValue(&b, dst, cap);
        if (mv_buf_status(&b) == MORAVEL_OK && nameLen == 9 &&
            strncasecmp(name, "algorithm", 9) == 0 && strcasecmp(scratch, "MD5") != 0) {
            refused = MORAVEL_E_NOTSUPPORTED; /* MD5-sess, SHA-256 and the rest are not offered */
        }
    }
    if (mv_buf_status(&b) != MORAVEL_OK) {
        return mv_buf_status(&b);
    }
    if (refused != MORAVEL_OK) {
        return refused;
    }
    /* An empty nonce gives nothing to answer (RFC 7616 §3.3 makes it a required value). */
    if (!haveRealm || !haveNonce || !out->nonce[0]) {
        return MORAVEL_E_MALFORMED;
    }
    if (haveQop) {
        if (!offersAuth(qop)) {
            return MORAVEL_E_NOTSUPPORTED;
        }
        strcpy(out->qop, "auth");
    }
    return MORAVEL_OK;
}

/* The token of the challenge following @p prefix, into @p token; 0x80000001 when there is no
 * such challenge, 0x800700ab when the token does not fit. */
static int32_t findToken(const char* header, const char* prefix, char* token, size_t cap)
{
    MvBuf b;
    int32_t r = after(&b, header, prefix);
    if (r != 0) {
        return r;
    }
    /* "NTLM" must end there: "NTLMx" is another scheme. */
    uint8_t c = mv_buf_peek(&b, 0);
    if (!isLineEnd(c) && c != ' ' && c != '\t') {
        return MORAVEL_E_NOTAVAILABLE;
    }
    while ((c = mv_buf_peek(&b, 0)) == ' ' || c == '\t') {
        mv_buf_skip(&b, 1);
    }
    size_t n = 0;
    while (!isLineEnd(c = mv_buf_peek(&b, 0)) && c != ' ') {
        if (n + 1 >= cap) {
            return MORAVEL_E_MALFORMED;
        }
        token[n++] = (char)mv_buf_u8(&b);
    }
    token[n] = '\0';
    return MORAVEL_OK;
}

int32_t mv_http_find_sspi(const char* header, int proxy, char* token, size_t cap, int* pkg)
{
    static const char* const kServer[2] = {"WWW-Authenticate: Negotiate", "WWW-Authenticate: NTLM"};
    static const int kServerPkg[2] = {MV_PKG_NEGOTIATE, MV_PKG_NTLM};
    static const char* const kProxy[2] = {"Proxy-Authenticate: NTLM",
                                          "Proxy-Authenticate: Negotiate"};
    static const int kProxyPkg[2] = {MV_PKG_NTLM, MV_PKG_NEGOTIATE};
    *pkg = MV_PKG_NONE;
    if (cap == 0) {
        return MORAVEL_E_INVALIDARG;
    }
    token[0] = '\0';
    for (int i = 0; i < 2; ++i) {
        int32_t r = findToken(header, proxy ? kProxy[i] : kServer[i], token, cap);
        if (r == MORAVEL_OK) {
            *pkg = proxy ? kProxyPkg[i] : kServerPkg[i];
            return MORAVEL_OK;
        }
        if (r != MORAVEL_E_NOTAVAILABLE) {
            token[0] = '\0';
            return r;
        }
    }
    return MORAVEL_E_NOTAVAILABLE;
}

static const char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

size_t mv_b64_encode(const uint8_t* in, size_t len, char* out)
{
    size_t o = 0;
    size_t i = 0;
    for (; i + 3 <= len; i += 3) {
        uint32_t v = ((uint32_t)in[i] << 16) | ((uint32_t)in[i + 1] << 8) | in[i + 2];
        out[o++] = kB64[(v >> 18) & 63];
        out[o++] = kB64[(v >> 12) & 63];
        out[o++] = kB64[(v >> 6) & 63];
        out[o++] = kB64[v & 63];
    }
    if (len - i == 1) {
        uint32_t v = (uint32_t)in[i] << 16;
        out[o++] = kB64[(v >> 18) & 63];
        out[o++] = kB64[(v >> 12) & 63];
        out[o++] = '=';
        out[o++] = '=';
    } else if (len - i == 2) {
        uint32_t v = ((uint32_t)in[i] << 16) | ((uint32_t)in[i + 1] << 8);
        out[o++] = kB64[(v >> 18) & 63];
        out[o++] = kB64[(v >> 12) & 63];
        out[o++] = kB64[(v >> 6) & 63];
        out[o++] = '=';
    }
    out[o] = '\0';
    return o;
}

/* Value of one Base64 character, -1 for anything else ("=" included). */
static int b64Value(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

int32_t mv_b64_decode(const char* in, size_t len, uint8_t* out, size_t cap, size_t* outLen)
{
    *outLen = 0;
    if (len % 4 != 0) {
        return MORAVEL_E_MALFORMED;
    }
    MvBuf b;
    mv_buf_init(&b, in, len);
    size_t o = 0;
    while (mv_buf_remaining(&b) > 0) {
        const uint8_t* g = mv_buf_take(&b, 4);
        int last = mv_buf_remaining(&b) == 0;
        if (!g) {
            break;
        }
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            if (g[k] == '=' && k >= 2 && last) {
                v[k] = 0;
                ++pad;
                continue;
            }
            if (pad > 0 || (v[k] = b64Value(g[k])) < 0) {
                return MORAVEL_E_MALFORMED; /* not Base64, or data after the padding */
            }
        }
        uint32_t w = ((uint32_t)v[0] << 18) | ((uint32_t)v[1] << 12) | ((uint32_t)v[2] << 6) |
                     (uint32_t)v[3];
        int n = 3 - pad;
        if (o + (size_t)n > cap) {
            return MORAVEL_E_MALFORMED; /* longer than any text this caller accepts */
        }
        out[o++] = (uint8_t)(w >> 16);
        if (n > 1) {
            out[o++] = (uint8_t)(w >> 8);
        }
        if (n > 2) {
            out[o++] = (uint8_t)w;
        }
    }
    if (mv_buf_status(&b) != MORAVEL_OK) {
        return mv_buf_status(&b);
    }
    *outLen = o;
    return MORAVEL_OK;
}
