/* Parsing of HTTP response headers and authentication challenges, and Base64: free of I/O so
 * that the fuzzers can drive them directly. Every input is a NUL-terminated text. */
#ifndef MV_HTTP_PARSE_H
#define MV_HTTP_PARSE_H

#include <stddef.h>
#include <stdint.h>

/* Every function that can fail answers a Moravel result code (0 on success); 0x80000001 means
 * that what was looked for is absent, 0x800700ab that it is there but malformed. */

#ifdef __cplusplus
extern "C" {
#endif

#define MV_HIDDEN_P __attribute__((visibility("hidden")))

/* What a Digest challenge gave (limits of the operation's 200-byte block). */
typedef struct MvDigest
{
    char realm[51];
    char nonce[101];
    char qop[11]; /* "" when the server gave none */
    char cnonce[33];
    char opaque[101];
} MvDigest;

enum
{
    MV_PKG_NONE = 0,
    MV_PKG_NTLM = 1,
    MV_PKG_NEGOTIATE = 2
};

/* Case-insensitive search of @p needle in @p hay; NULL when absent. */
MV_HIDDEN_P const char* mv_ci_find(const char* hay, const char* needle);

/* The status code after "HTTP/1." (three characters nine places after it) into @p status: 0 for
 * a status that is not three digits. 0x80000001 without "HTTP/1.", 0x800700ab when the status
 * is cut short. */
MV_HIDDEN_P int32_t mv_http_status(const char* header, int* status);

/* The Content-Length value into @p value. 0x80000001 without the field, 0x800700ab unless it is
 * a number below 2^31 ending in CRLF within 20 characters. */
MV_HIDDEN_P int32_t mv_http_content_length(const char* header, int32_t* value);

/* Parses the Digest challenge following @p prefix ("WWW-Authenticate: Digest" or the proxy's).
 * 0x80000001 when absent; 0x800700ab when cut short, too long for its field, or without realm or
 * a non-empty nonce; 0x80000004 for an algorithm other than MD5 or a qop list that does not
 * offer "auth". */
MV_HIDDEN_P int32_t mv_http_parse_digest(const char* header, const char* prefix, MvDigest* out);

/* Finds an NTLM or Negotiate challenge (server: Negotiate first; proxy: NTLM first): the package
 * (MV_PKG_) into @p pkg and its token (maybe empty) into @p token. 0x80000001 when absent,
 * 0x800700ab when the token does not fit in @p cap - 1 characters. */
MV_HIDDEN_P int32_t mv_http_find_sspi(const char* header, int proxy, char* token, size_t cap,
                                      int* pkg);

/* Standard Base64 with "=" padding; @p out needs 4 * ((len + 2) / 3) + 1 bytes. Answers the
 * characters written (NUL-terminated). Cannot fail. */
MV_HIDDEN_P size_t mv_b64_encode(const uint8_t* in, size_t len, char* out);
/* Strict decoding of whole groups of four (padding only in the last one) into @p out, the
 * length into @p outLen. 0x800700ab for an invalid text or one longer than @p cap bytes. */
MV_HIDDEN_P int32_t mv_b64_decode(const char* in, size_t len, uint8_t* out, size_t cap,
                                  size_t* outLen);

#ifdef __cplusplus
}
#endif

#endif
