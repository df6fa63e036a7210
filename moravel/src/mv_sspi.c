/* NTLM through our own message code, Negotiate through MIT krb5's GSSAPI with SPNEGO. */
#include "mv_sspi.h"

#include "moravel.h"
#include "mv_http_parse.h"
#include "mv_ntlm.h"

#include <gssapi/gssapi.h>
#include <gssapi/gssapi_ext.h>
#include <openssl/rand.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* State for one authentication exchange, where pkg decides whether the NTLM or the GSSAPI fields
   are used. The arrays hold 128 characters (password 64) plus the terminator. legs counts NTLM
   messages produced: 0 none, 1 negotiate, 2 authenticate. target, cred and ctx start as the GSS
   "no" values so that mv_sspi_free releases only what was made. */
struct MvSspi
{
    int pkg;
    char user[129];
    char domain[129];
    char password[65];
    char host[129];
    /* NTLM */
    int legs;
    MvNtlmSession session;
    /* Negotiate */
    gss_cred_id_t cred;
    gss_ctx_id_t ctx;
    gss_name_t target;
    int complete;
};

/* "DOMAIN\user", else "user@domain", else the user alone; 0x80000003 for a part too long. */
static int32_t splitIdentity(MvSspi* s, const char* identity)
{
    const char* bs = strchr(identity, '\\');
    const char* at = strchr(identity, '@');
    if (bs) {
        if ((size_t)(bs - identity) > 128) {
            return MORAVEL_E_INVALIDARG;
        }
        snprintf(s->domain, sizeof(s->domain), "%.*s", (int)(bs - identity), identity);
        snprintf(s->user, sizeof(s->user), "%s", bs + 1);
    } else if (at) {
        snprintf(s->user, sizeof(s->user), "%.*s", (int)(at - identity), identity);
        snprintf(s->domain, sizeof(s->domain), "%s", at + 1);
    } else {
        if (strlen(identity) > 64) {
            return MORAVEL_E_INVALIDARG;
        }
        snprintf(s->user, sizeof(s->user), "%s", identity);
    }
    return MORAVEL_OK;
}

/* Mechanism OID passed to GSSAPI both when acquiring credentials and when starting the context. */
static const gss_OID_desc kSpnego = {6, (void*)"\x2b\x06\x01\x05\x05\x02"};

/* The target name and, with a password, credentials of our own; 0x80070082 when GSSAPI
 * refuses either. */
static int32_t gssSetUp(MvSspi* s, const char* identity)
{
    /* The target becomes "HTTP@" plus the host, e.g. host "srv" gives "HTTP@srv". Without both an
       identity and a password, cred stays GSS_C_NO_CREDENTIAL and GSSAPI falls back to its default
       credentials. Whatever was imported before a failure is released later by mv_sspi_free. */
    OM_uint32 minor = 0;
    /* MIT's GSSAPI needs a target: the HTTP service of the host the request names. */
    char service[160];
    snprintf(service, sizeof(service), "HTTP@%s", s->host);
    gss_buffer_desc name = {strlen(service), service};
    if (GSS_ERROR(gss_import_name(&minor, &name, GSS_C_NT_HOSTBASED_SERVICE, &s->target))) {
        return MORAVEL_E_HTTP_AUTH;
    }
    s->cred = GSS_C_NO_CREDENTIAL;
    /* The whole identity string, domain part included, is imported as the user name, not the split
       user and domain. */
    if (identity[0] && s->password[0]) {
        gss_name_t user = GSS_C_NO_NAME;
        gss_buffer_desc ub = {strlen(identity), (void*)identity};
        if (GSS_ERROR(gss_import_name(&minor, &ub, GSS_C_NT_USER_NAME, &user))) {
            return MORAVEL_E_HTTP_AUTH;
        }
        gss_buffer_desc pw = {strlen(s->password), s->password};
        /* Acquired for SPNEGO itself, which takes the password to every mechanism it can
         * negotiate (Kerberos, NTLM through gss-ntlmssp). Without a mechanism set only the
         * default one (Kerberos) would get the credentials, and SPNEGO would find none. */
        gss_OID_desc spnego = kSpnego;
        gss_OID_set_desc mechs = {1, &spnego};
        OM_uint32 major = gss_acquire_cred_with_password(
            &minor, user, &pw, GSS_C_INDEFINITE, &mechs, GSS_C_INITIATE, &s->cred, NULL, NULL);
        gss_release_name(&minor, &user);
        if (GSS_ERROR(major)) {
            return MORAVEL_E_HTTP_AUTH;
        }
    }
    s->ctx = GSS_C_NO_CONTEXT;
    return MORAVEL_OK;
}

/* The package is checked before anything is allocated. calloc zeroes legs, complete and the NTLM
   session. On any later failure the partial context is released, and *out stays NULL. */
int32_t mv_sspi_create(int pkg, const char* user, const char* password, const char* host,
                       MvSspi** out)
{
    *out = NULL;
    if (pkg != MV_PKG_NEGOTIATE && pkg != MV_PKG_NTLM) {
        return MORAVEL_E_NOTSUPPORTED;
    }
    MvSspi* s = calloc(1, sizeof(MvSspi));
    if (!s) {
        return MORAVEL_E_OUTOFMEMORY;
    }
    s->pkg = pkg;
    s->target = GSS_C_NO_NAME;
    s->cred = GSS_C_NO_CREDENTIAL;
    s->ctx = GSS_C_NO_CONTEXT;
    /* Password and host are copied into fixed arrays, and longer input is cut by snprintf. */
    snprintf(s->password, sizeof(s->password), "%s", password);
    snprintf(s->host, sizeof(s->host), "%s", host);
    int32_t r = splitIdentity(s, user);
    if (r == 0 && pkg == MV_PKG_NEGOTIATE) {
        r = gssSetUp(s, user);
    }
    if (r != 0) {
        mv_sspi_free(s);
        return r;
    }
    *out = s;
    return MORAVEL_OK;
}

/* Wall-clock time as a count of 100-nanosecond units. Seconds plus a fixed offset are multiplied
   by 10^7, and the nanoseconds divided by 100 are added; tv_nsec 1,234,567 adds 12,345. */
static uint64_t fileTimeNow(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return ((uint64_t)ts.tv_sec + 11644473600ull) * 10000000ull + (uint64_t)ts.tv_nsec / 100;
}

/* Two legs. With no input and legs 0, the negotiate message is written. With the server's
   challenge and legs 1, the challenge is parsed, an 8-byte client challenge is drawn, and the
   authenticate message is built, keeping session state for mv_sspi_export. Any other call, a third
   one included, is refused. */
static int32_t ntlmStep(MvSspi* s, const uint8_t* in, size_t inLen, uint8_t* out, size_t cap,
                        size_t* outLen, int* done)
{
    if (s->legs == 0 && inLen == 0) {
        if (cap < MV_NTLM_NEGOTIATE_LEN) {
            return MORAVEL_E_INVALIDARG;
        }
        mv_ntlm_negotiate(out);
        *outLen = MV_NTLM_NEGOTIATE_LEN;
        s->legs = 1;
        return MORAVEL_OK;
    }
    if (s->legs != 1 || inLen == 0) {
        return MORAVEL_E_HTTP_AUTH; /* a challenge out of turn */
    }
    MvNtlmChallenge ch;
    uint8_t clientChallenge[8];
    int32_t r = mv_ntlm_parse_challenge(in, inLen, &ch);
    /* r keeps the first failure, so a bad challenge skips both RAND_bytes and the authenticate
       step. RAND_bytes reports success with 1. */
    if (r == 0 && RAND_bytes(clientChallenge, 8) != 1) {
        r = MORAVEL_E_NOTAVAILABLE;
    }
    if (r == 0) {
        r = mv_ntlm_authenticate(s->user, s->domain, s->password, &ch, clientChallenge,
                                 fileTimeNow(), out, cap, outLen, &s->session);
    }
    if (r != 0) {
        return r;
    }
    s->legs = 2;
    *done = 1;
    return MORAVEL_OK;
}

/* Each call hands the server's token, or no buffer on the first call, to gss_init_sec_context,
   which updates s->ctx in place. The output token is copied out only if it fits in cap.
   GSS_S_CONTINUE_NEEDED leaves done at 0, so another round follows. */
static int32_t gssStep(MvSspi* s, const uint8_t* in, size_t inLen, uint8_t* out, size_t cap,
                       size_t* outLen, int* done)
{
    OM_uint32 minor = 0;
    gss_buffer_desc input = {inLen, (void*)in};
    gss_buffer_desc output = GSS_C_EMPTY_BUFFER;
    OM_uint32 major = gss_init_sec_context(
        &minor, s->cred, &s->ctx, s->target, (gss_OID)&kSpnego, GSS_C_CONF_FLAG, 0,
        GSS_C_NO_CHANNEL_BINDINGS, inLen ? &input : GSS_C_NO_BUFFER, NULL, &output, NULL, NULL);
    int32_t rc = MORAVEL_E_HTTP_AUTH;
    if (!GSS_ERROR(major) && output.length <= cap) {
        if (output.length) {
            memcpy(out, output.value, output.length);
        }
        *outLen = output.length;
        s->complete = major == GSS_S_COMPLETE;
        *done = s->complete;
        rc = MORAVEL_OK;
    }
    /* The GSSAPI output buffer is released on every path, the failing ones included. */
    gss_release_buffer(&minor, &output);
    return rc;
}

int32_t mv_sspi_step(MvSspi* s, const uint8_t* in, size_t inLen, uint8_t* out, size_t cap,
                     size_t* outLen, int* done)
{
    *outLen = 0;
    *done = 0;
    /* outLen and done were reset above, so a failing step leaves them at 0. */
    return s->pkg == MV_PKG_NTLM ? ntlmStep(s, in, inLen, out, cap, outLen, done)
                                 : gssStep(s, in, inLen, out, cap, outLen, done);
}

/* NTLM hands out a heap copy of the session with a 16-byte trailer. Negotiate exports the GSSAPI
   context, and on success GSSAPI leaves s->ctx as GSS_C_NO_CONTEXT, so mv_sspi_free does not
   delete it again. The caller frees the copy. */
int32_t mv_sspi_export(MvSspi* s, void** ctx, uint32_t* size, uint32_t* type, uint32_t* trailer)
{
    if (s->pkg == MV_PKG_NTLM) {
        MvNtlmSession* copy = malloc(sizeof(MvNtlmSession));
        if (!copy) {
            return MORAVEL_E_OUTOFMEMORY;
        }
        *copy = s->session;
        *ctx = copy;
        *size = sizeof(*copy);
        *type = MORAVEL_CONTEXT_NTLM;
        *trailer = 16; /* an NTLM signature */
        return MORAVEL_OK;
    }
    OM_uint32 minor = 0;
    gss_buffer_desc token = GSS_C_EMPTY_BUFFER;
    if (GSS_ERROR(gss_export_sec_context(&minor, &s->ctx, &token))) {
        return MORAVEL_E_HTTP_AUTH;
    }
    /* At least one byte is allocated, so an empty token still yields a non-NULL pointer. */
    void* copy = malloc(token.length ? token.length : 1);
    if (!copy) {
        gss_release_buffer(&minor, &token);
        return MORAVEL_E_OUTOFMEMORY;
    }
    memcpy(copy, token.value, token.length);
    *ctx = copy;
    *size = (uint32_t)token.length;
    *type = MORAVEL_CONTEXT_GSSAPI;
    *trailer = 0;
    gss_release_buffer(&minor, &token);
    return MORAVEL_OK;
}

void mv_sspi_free(MvSspi* s)
{
    if (!s) {
        return;
    }
    /* Each GSSAPI object is released only when it was made. Accepts NULL. */
    OM_uint32 minor = 0;
    if (s->ctx != GSS_C_NO_CONTEXT) {
        gss_delete_sec_context(&minor, &s->ctx, GSS_C_NO_BUFFER);
    }
    if (s->cred != GSS_C_NO_CREDENTIAL) {
        gss_release_cred(&minor, &s->cred);
    }
    if (s->target != GSS_C_NO_NAME) {
        gss_release_name(&minor, &s->target);
    }
    /* The password is zeroed before the memory is returned. */
    memset(s->password, 0, sizeof(s->password));
    free(s);
}

/* Frees a context handed out by mv_sspi_export with free(). */
int32_t MORAVEL_CALL SMO_HttpReq_FreeContext(void* context)
{
    free(context);
    return MORAVEL_OK;
}
