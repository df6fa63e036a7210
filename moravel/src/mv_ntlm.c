/* NTLM message code after MS-NLMP. NTLMv2 only: the LM and NTLMv1 responses are broken and
 * servers of today refuse them. MD4 comes from OpenSSL 3's legacy provider, loaded into a
 * library context of our own so that the caller's OpenSSL set-up is never touched. */
#include "mv_ntlm.h"

#include "moravel.h"
#include "mv_buf.h"

#include <ctype.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/provider.h>
#include <pthread.h>
#include <string.h>

/* Negotiate flags (§2.2.2.5). */
#define NTLMSSP_NEGOTIATE_UNICODE 0x00000001u
#define NTLMSSP_REQUEST_TARGET 0x00000004u
#define NTLMSSP_NEGOTIATE_NTLM 0x00000200u
#define NTLMSSP_NEGOTIATE_ALWAYS_SIGN 0x00008000u
#define NTLMSSP_NEGOTIATE_EXTENDED_SESSIONSECURITY 0x00080000u
#define NTLMSSP_NEGOTIATE_TARGET_INFO 0x00800000u
#define NTLMSSP_NEGOTIATE_VERSION 0x02000000u
#define NTLMSSP_NEGOTIATE_128 0x20000000u
#define NTLMSSP_NEGOTIATE_56 0x80000000u

#define CLIENT_FLAGS                                                                               \
    (NTLMSSP_NEGOTIATE_UNICODE | NTLMSSP_REQUEST_TARGET | NTLMSSP_NEGOTIATE_NTLM |                 \
     NTLMSSP_NEGOTIATE_ALWAYS_SIGN | NTLMSSP_NEGOTIATE_EXTENDED_SESSIONSECURITY |                  \
     NTLMSSP_NEGOTIATE_VERSION | NTLMSSP_NEGOTIATE_128 | NTLMSSP_NEGOTIATE_56)

/* The trailing zero is one of the 8 compared bytes, so a challenge must carry the exact
   NUL-terminated signature to pass the check in mv_ntlm_parse_challenge. */
static const uint8_t kSignature[8] = {'N', 'T', 'L', 'M', 'S', 'S', 'P', 0};
/* Windows 10 build 19041, NTLMSSP_REVISION_W2K3 (§2.2.2.10). */
static const uint8_t kVersion[8] = {10, 0, 0x61, 0x4a, 0, 0, 0, 0x0f};

/* Little-endian store, the byte order of every NTLM integer field: put16(p, 0x1234) writes 34 12. */
static void put16(uint8_t* p, uint16_t v)
{
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
}

static void put32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        p[i] = (uint8_t)(v >> (8 * i));
    }
}

/* Fixed layout: signature, message type 1 at 8, flags at 12, domain fields at 16..23, workstation
   fields at 24..31 and version at 32..39; the memset leaves both field lengths zero. */
void mv_ntlm_negotiate(uint8_t out[MV_NTLM_NEGOTIATE_LEN])
{
    memset(out, 0, MV_NTLM_NEGOTIATE_LEN);
    memcpy(out, kSignature, 8);
    put32(out + 8, 1);
    put32(out + 12, CLIENT_FLAGS);
    /* Domain and workstation fields stay empty; their offsets point at the end. */
    put32(out + 20, MV_NTLM_NEGOTIATE_LEN);
    put32(out + 28, MV_NTLM_NEGOTIATE_LEN);
    memcpy(out + 32, kVersion, 8);
}

/* Reads the fixed header (signature, type 2, TargetNameFields at 12, flags at 20, challenge at 24)
   through an MvBuf whose status is checked after each run of reads rather than after every read;
   TargetInfo and its AV pairs are read only when the message reaches 48 bytes. */
int32_t mv_ntlm_parse_challenge(const uint8_t* msg, size_t len, MvNtlmChallenge* out)
{
    /* Zeroed first, so a message without TargetInfo or a timestamp leaves targetInfo NULL and
       haveTimestamp 0. */
    memset(out, 0, sizeof(*out));
    MvBuf b;
    mv_buf_init(&b, msg, len);
    const uint8_t* signature = mv_buf_take(&b, 8);
    uint32_t type = mv_buf_u32le(&b);
    if (mv_buf_status(&b) != MORAVEL_OK || memcmp(signature, kSignature, 8) != 0 || type != 2) {
        return MORAVEL_E_MALFORMED;
    }
    /* TargetNameFields: only checked to lie within the message. */
    uint16_t nameLen = mv_buf_u16le(&b);
    /* Skips TargetNameMaxLen; only the length and offset are used, for the range check. */
    mv_buf_skip(&b, 2);
    uint32_t nameOff = mv_buf_u32le(&b);
    (void)mv_buf_slice(&b, nameOff, nameLen);
    out->flags = mv_buf_u32le(&b);
    mv_buf_fetch(&b, out->serverChallenge, 8);
    if (mv_buf_status(&b) != MORAVEL_OK) {
        return mv_buf_status(&b);
    }
    /* 48 is where TargetInfoFields end: 8 signature + 4 type + 8 name fields + 4 flags + 8
       challenge + 8 reserved + 8 info fields. */
    if (len < 48) {
        return MORAVEL_OK; /* an old server's message ends before TargetInfoFields */
    }
    mv_buf_skip(&b, 8); /* Reserved */
    uint16_t infoLen = mv_buf_u16le(&b);
    mv_buf_skip(&b, 2);
    uint32_t infoOff = mv_buf_u32le(&b);
    MvBuf info = mv_buf_slice(&b, infoOff, infoLen);
    if (mv_buf_status(&b) != MORAVEL_OK) {
        return mv_buf_status(&b);
    }
    /* targetInfo aliases msg, so msg must stay alive and unchanged until the authenticate message
       is built from this challenge; an empty field gives NULL. */
    out->targetInfo = infoLen ? msg + infoOff : NULL;
    out->targetInfoLen = infoLen;
    /* AV pairs (§2.2.2.1) up to MsvAvEOL, each within the field. */
    while (infoLen > 0) {
        uint16_t id = mv_buf_u16le(&info);
        uint16_t l = mv_buf_u16le(&info);
        const uint8_t* value = mv_buf_take(&info, l);
        if (mv_buf_status(&info) != MORAVEL_OK || id == 0) {
            break;
        }
        /* Timestamp pair (id 7); a pair with any other length is passed over like an unknown id.
           The 8 value bytes are a little-endian 64-bit FILETIME, read as the low word and then the
           high word. */
        if (id == 7 && l == 8) {
            MvBuf ts;
            mv_buf_init(&ts, value, 8);
            out->haveTimestamp = 1;
            out->timestamp = (uint64_t)mv_buf_u32le(&ts);
            out->timestamp |= (uint64_t)mv_buf_u32le(&ts) << 32;
        }
    }
    /* An AV list cut off inside the field rejects the whole challenge, and *out is wiped so that
       no pointer into msg survives. */
    if (mv_buf_status(&info) != MORAVEL_OK) {
        memset(out, 0, sizeof(*out));
        return mv_buf_status(&info);
    }
    return MORAVEL_OK;
}

/* loadLegacy runs once per process through gOnce, and gLib is only read after that, so md4 can be
   called from many threads. A failed load is not retried: every later md4 call reports not
   available. */
static pthread_once_t gOnce = PTHREAD_ONCE_INIT;
static OSSL_LIB_CTX* gLib;

static void loadLegacy(void)
{
    gLib = OSSL_LIB_CTX_new();
    /* Loading a provider by hand stops the default provider from being loaded automatically in
       this context, so default is loaded next to legacy. */
    if (gLib && (!OSSL_PROVIDER_load(gLib, "legacy") || !OSSL_PROVIDER_load(gLib, "default"))) {
        OSSL_LIB_CTX_free(gLib);
        gLib = NULL;
    }
}

static int32_t md4(const uint8_t* in, size_t len, uint8_t out[16])
{
    pthread_once(&gOnce, loadLegacy);
    if (!gLib) {
        return MORAVEL_E_NOTAVAILABLE;
    }
    /* MD4 is fetched from gLib on each call and freed before returning, so no fetched object
       outlives the call. */
    EVP_MD* md = EVP_MD_fetch(gLib, "MD4", NULL);
    if (!md) {
        return MORAVEL_E_NOTAVAILABLE;
    }
    unsigned int n = 0;
    int ok = EVP_Digest(in, len, out, &n, md, NULL);
    EVP_MD_free(md);
    return ok == 1 && n == 16 ? MORAVEL_OK : MORAVEL_E_NOTAVAILABLE;
}

/* HMAC-MD5 over a followed by b; a NULL b skips the second update, so callers can MAC two separate
   pieces without copying them together. It uses the default library context, not gLib. */
static int32_t hmacMd5(const uint8_t key[16], const uint8_t* a, size_t aLen, const uint8_t* b,
                       size_t bLen, uint8_t out[16])
{
    EVP_MAC* mac = EVP_MAC_fetch(NULL, "HMAC", NULL);
    if (!mac) {
        return MORAVEL_E_NOTAVAILABLE;
    }
    EVP_MAC_CTX* ctx = EVP_MAC_CTX_new(mac);
    OSSL_PARAM params[2] = {OSSL_PARAM_construct_utf8_string("digest", "MD5", 0),
                            OSSL_PARAM_construct_end()};
    size_t n = 0;
    /* Short-circuit chain: the first failing step leaves ok at 0, and the frees below still run. */
    int ok = ctx && EVP_MAC_init(ctx, key, 16, params) == 1 && EVP_MAC_update(ctx, a, aLen) == 1 &&
             (!b || EVP_MAC_update(ctx, b, bLen) == 1) && EVP_MAC_final(ctx, out, &n, 16) == 1 &&
             n == 16;
    EVP_MAC_CTX_free(ctx);
    EVP_MAC_free(mac);
    return ok ? MORAVEL_OK : MORAVEL_E_NOTAVAILABLE;
}

/* UTF-8 to UTF-16LE (BMP only), optionally upper-cased (ASCII letters, as Windows does for
 * the user names people type); the bytes written go to @p outLen. 0x80000003 for a text that is
 * not such UTF-8 or does not fit. */
static int32_t utf16(const char* s, int upper, uint8_t* out, size_t cap, size_t* outLen)
{
    size_t o = 0;
    const unsigned char* p = (const unsigned char*)s;
    /* A lead byte is accepted only with its continuation bytes, and the reads never pass the
       terminator: a NUL fails the 10xxxxxx test before the byte after it is read. */
    while (*p) {
        uint32_t c;
        if (*p < 0x80) {
            c = *p++;
        } else if ((*p & 0xE0) == 0xC0 && (p[1] & 0xC0) == 0x80) {
            /* Example: é is C3 A9, which gives (0x03 << 6) | 0x29 = 0xE9, stored as E9 00. */
            c = ((uint32_t)(p[0] & 0x1F) << 6) | (p[1] & 0x3F);
            p += 2;
        } else if ((*p & 0xF0) == 0xE0 && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80) {
            c = ((uint32_t)(p[0] & 0x0F) << 12) | ((uint32_t)(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
            p += 3;
        } else {
            /* Four-byte sequences (outside the BMP) and stray continuation bytes end up here. */
            return MORAVEL_E_INVALIDARG;
        }
        /* Only ASCII is upper-cased; é stays 0xE9. */
        if (upper && c < 0x80) {
            c = (uint32_t)toupper((int)c);
        }
        /* The check runs once per code unit and cap counts bytes, so a 1024-byte buffer holds at
           most 512 characters. */
        if (o + 2 > cap) {
            return MORAVEL_E_INVALIDARG;
        }
        put16(out + o, (uint16_t)c);
        o += 2;
    }
    *outLen = o;
    return MORAVEL_OK;
}

int32_t mv_ntlm_ntowfv2(const char* user, const char* domain, const char* password, uint8_t out[16])
{
    /* One buffer serves twice: first for the UTF-16 password, then for the upper-cased user
       followed directly by the domain, so user and domain share its 1024 bytes. */
    uint8_t buf[1024];
    size_t n = 0, u = 0, d = 0;
    uint8_t ntowf1[16];
    int32_t r = utf16(password, 0, buf, sizeof(buf), &n);
    if (r == 0) {
        /* NTOWFv1 is the MD4 of the UTF-16LE password; an empty password hashes zero bytes. */
        r = md4(buf, n, ntowf1);
    }
    if (r == 0) {
        r = utf16(user, 1, buf, sizeof(buf), &u);
    }
    if (r == 0) {
        /* The domain is appended right after the user and keeps its case; only the user is
           upper-cased. */
        r = utf16(domain, 0, buf + u, sizeof(buf) - u, &d);
    }
    if (r == 0) {
        /* HMAC-MD5 keyed by the MD4 hash over UPPER(user) followed by the domain. */
        r = hmacMd5(ntowf1, buf, u + d, NULL, 0, out);
    }
    return r;
}

int32_t mv_ntlm_v2_responses(const uint8_t ntowf[16], const uint8_t serverChallenge[8],
                             const uint8_t clientChallenge[8], uint64_t time,
                             const uint8_t* targetInfo, size_t targetInfoLen, uint8_t* nt,
                             size_t* ntLen, uint8_t lm[24], uint8_t sessionBaseKey[16])
{
    /* temp = 0x01 0x01 Z(6) Time ClientChallenge Z(4) ServerName Z(4) */
    uint8_t* temp = nt + 16;
    /* temp is built in place at nt + 16. Once NTProofStr is written to nt[0..15], nt holds the
       whole NT response without a copy. */
    memset(temp, 0, 28);
    temp[0] = 1;
    temp[1] = 1;
    /* The time goes into bytes 8..15 as a little-endian 64-bit value, written as two halves. */
    put32(temp + 8, (uint32_t)time);
    put32(temp + 12, (uint32_t)(time >> 32));
    memcpy(temp + 16, clientChallenge, 8);
    if (targetInfoLen) {
        memcpy(temp + 28, targetInfo, targetInfoLen);
    }
    memset(temp + 28 + targetInfoLen, 0, 4);
    /* Example: targetInfoLen 0 gives tempLen 32 and *ntLen 48; 200 bytes of target info give 232
       and 248. */
    size_t tempLen = 28 + targetInfoLen + 4;
    /* NTProofStr = HMAC-MD5(ntowf, serverChallenge followed by temp), written over the 16 bytes in
       front of temp. */
    int32_t r = hmacMd5(ntowf, serverChallenge, 8, temp, tempLen, nt);
    if (r == 0) {
        r = hmacMd5(ntowf, serverChallenge, 8, clientChallenge, 8, lm);
    }
    if (r == 0) {
        /* The session base key is keyed by ntowf over NTProofStr, so it must be computed after the
           first HMAC. */
        r = hmacMd5(ntowf, nt, 16, NULL, 0, sessionBaseKey);
    }
    if (r != 0) {
        return r;
    }
    /* The LMv2 response is its 16-byte HMAC followed by the client challenge, 24 bytes in all. */
    memcpy(lm + 16, clientChallenge, 8);
    *ntLen = 16 + tempLen;
    return MORAVEL_OK;
}

/* A field's length and offset at @p fieldAt, its bytes at the payload's end; 0x80000003 when
 * they do not fit. */
static int32_t putField(uint8_t* msg, size_t fieldAt, size_t* payload, size_t cap,
                        const uint8_t* data, size_t len)
{
    /* The length is written twice (Len and MaxLen) and the offset once, all little-endian, and cap
       bounds the payload's end. Example: payload 88 and len 24 give offset 88 and leave payload at
       112. */
    if (*payload + len > cap || len > 0xFFFF) {
        return MORAVEL_E_INVALIDARG;
    }
    put16(msg + fieldAt, (uint16_t)len);
    put16(msg + fieldAt + 2, (uint16_t)len);
    put32(msg + fieldAt + 4, (uint32_t)*payload);
    if (len) {
        memcpy(msg + *payload, data, len);
    }
    *payload += len;
    return MORAVEL_OK;
}

int32_t mv_ntlm_authenticate(const char* user, const char* domain, const char* password,
                             const MvNtlmChallenge* ch, const uint8_t clientChallenge[8],
                             uint64_t now, uint8_t* out, size_t cap, size_t* outLen,
                             MvNtlmSession* session)
{
    enum
    {
        /* The fixed header runs to the version at 64..71, plus bytes 72..87, which the memset
           leaves zero. */
        HEADER = 88
    };
    if (cap < HEADER) {
        return MORAVEL_E_INVALIDARG;
    }
    uint8_t ntowf[16];
    int32_t r = mv_ntlm_ntowfv2(user, domain, password, ntowf);
    if (r != 0) {
        return r;
    }
    /* Sized for the largest targetInfoLen a uint16_t allows, about 64 KiB of stack. */
    uint8_t nt[16 + 28 + 65535 + 4];
    size_t ntLen = 0;
    uint8_t lm[24], key[16];
    /* A server timestamp takes precedence over the caller's now, so the blob carries the server's
       time. */
    uint64_t time = ch->haveTimestamp ? ch->timestamp : now;
    r = mv_ntlm_v2_responses(ntowf, ch->serverChallenge, clientChallenge, time, ch->targetInfo,
                             ch->targetInfoLen, nt, &ntLen, lm, key);
    if (r != 0) {
        return r;
    }
    /* With a server timestamp the LM response is all zeros (§3.1.5.1.2). */
    if (ch->haveTimestamp) {
        memset(lm, 0, sizeof(lm));
    }
    /* The names are encoded again for the message, this time without upper-casing, into 256-byte
       buffers. A name above 128 characters fails here even though NTOWFv2 accepted it. */
    uint8_t d[256], u[256];
    size_t dl = 0, ul = 0;
    r = utf16(domain, 0, d, sizeof(d), &dl);
    if (r == 0) {
        r = utf16(user, 0, u, sizeof(u), &ul);
    }
    if (r != 0) {
        return r;
    }
    memset(out, 0, HEADER);
    memcpy(out, kSignature, 8);
    put32(out + 8, 3);
    size_t payload = HEADER;
    /* Only flags named by both sides survive, plus UNICODE because the names are sent as UTF-16.
       The session keeps these flags; VERSION is added only to the message, at 60. */
    uint32_t flags = (ch->flags & CLIENT_FLAGS) | NTLMSSP_NEGOTIATE_UNICODE;
    /* Payload order: domain, user, empty workstation, LM, NT, empty session key. Each field header
       records the offset where its bytes landed, so an empty field points at the current end. */
    r = putField(out, 28, &payload, cap, d, dl);
    if (r == 0) {
        r = putField(out, 36, &payload, cap, u, ul);
    }
    if (r == 0) {
        r = putField(out, 44, &payload, cap, NULL, 0);
    }
    if (r == 0) {
        r = putField(out, 12, &payload, cap, lm, sizeof(lm));
    }
    if (r == 0) {
        /* An NT response over 0xFFFF bytes (targetInfoLen above 65487) fails here with INVALIDARG. */
        r = putField(out, 20, &payload, cap, nt, ntLen);
    }
    if (r == 0) {
        r = putField(out, 52, &payload, cap, NULL, 0);
    }
    if (r != 0) {
        return r;
    }
    put32(out + 60, flags | NTLMSSP_NEGOTIATE_VERSION);
    memcpy(out + 64, kVersion, 8);
    *outLen = payload;
    /* session is written only on success; every earlier return leaves it untouched. */
    session->flags = flags;
    memcpy(session->sessionKey, key, 16);
    return MORAVEL_OK;
}
