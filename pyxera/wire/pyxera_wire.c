/*
 * Encodes and decodes the discovery datagrams: a 12-byte common header, then either a probe
 * (flags, spread and an optional filter of addresses already listed) or an answer made of
 * tag-length-value fields. Reads go through a reader and writes through a writer whose first error
 * sticks, so later calls do nothing and the caller checks the error once after a run of calls. The
 * decoders zero their outputs first, build the result in a local copy and store it only on
 * success, so a rejected datagram leaves zeroed structs behind. Decoded filter maps point into the
 * caller's buffer and are not copied.
 */
#include "pyxera_wire.h"

#include <string.h>

/* ---- bounds-checked reader ------------------------------------------------------------------ */

void pxw_reader_init(pxw_reader* r, const void* data, size_t len)
{
    r->data = (const uint8_t*)data;
    /* A NULL buffer reads as empty, so the first read fails with PXW_ERR_SHORT. */
    r->len = data ? len : 0;
    r->pos = 0;
    r->err = PXW_OK;
}

size_t pxw_reader_remaining(const pxw_reader* r)
{
    /* Once an error is set this reports 0, which ends any loop that runs while bytes remain. */
    return r->err ? 0 : r->len - r->pos;
}

const uint8_t* pxw_read_bytes(pxw_reader* r, size_t n)
{
    const uint8_t* p;
    if (r->err)
        return NULL;
    /* Compares against len - pos, not pos + n, so a huge n cannot wrap around; pos never passes
       len, and a failed read leaves it unchanged. */
    if (n > r->len - r->pos) {
        r->err = PXW_ERR_SHORT;
        return NULL;
    }
    p = r->data + r->pos;
    r->pos += n;
    return p;
}

int pxw_read_u8(pxw_reader* r, uint8_t* out)
{
    const uint8_t* p = pxw_read_bytes(r, 1);
    if (!p)
        return r->err;
    *out = p[0];
    return PXW_OK;
}

int pxw_read_u16le(pxw_reader* r, uint16_t* out)
{
    const uint8_t* p = pxw_read_bytes(r, 2);
    if (!p)
        return r->err;
    *out = (uint16_t)(p[0] | (p[1] << 8));
    return PXW_OK;
}

int pxw_read_u32le(pxw_reader* r, uint32_t* out)
{
    const uint8_t* p = pxw_read_bytes(r, 4);
    if (!p)
        return r->err;
    *out = (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
    return PXW_OK;
}

/* ---- bounded writer ------------------------------------------------------------------------- */

typedef struct pxw_writer
{
    uint8_t* data;
    size_t cap;
    size_t pos;
    int err;
} pxw_writer;

static void put_bytes(pxw_writer* w, const void* src, size_t n)
{
    if (w->err)
        return;
    /* Same check as the reader: on failure nothing is written and pos stays where it was. */
    if (n > w->cap - w->pos) {
        w->err = PXW_ERR_SPACE;
        return;
    }
    /* memcpy must not get a null pointer even for zero bytes, so an empty copy skips it. */
    if (n)
        memcpy(w->data + w->pos, src, n);
    w->pos += n;
}

static void put_u8(pxw_writer* w, uint8_t v)
{
    put_bytes(w, &v, 1);
}

static void put_u16le(pxw_writer* w, uint16_t v)
{
    uint8_t b[2] = {(uint8_t)v, (uint8_t)(v >> 8)};
    put_bytes(w, b, 2);
}

static void put_u32le(pxw_writer* w, uint32_t v)
{
    uint8_t b[4] = {(uint8_t)v, (uint8_t)(v >> 8), (uint8_t)(v >> 16), (uint8_t)(v >> 24)};
    put_bytes(w, b, 4);
}

/* Section 3.1: the common header. */
static void put_header(pxw_writer* w, uint8_t type, uint32_t probe_id)
{
    /* Layout is 4 magic bytes, version, type, 2 reserved bytes and the 4-byte probe id: 12 bytes
       in all. */
    static const uint8_t magic[4] = {PXW_MAGIC0, PXW_MAGIC1, PXW_MAGIC2, PXW_MAGIC3};
    put_bytes(w, magic, 4);
    put_u8(w, PXW_VERSION);
    put_u8(w, type);
    put_u16le(w, 0); /* reserved: zero when sent, ignored when read */
    put_u32le(w, probe_id);
}

/* Section 3.1: magic, then version, then type; the order of the checks gives the error. */
static int read_header(pxw_reader* r, uint8_t* type, uint32_t* probe_id)
{
    const uint8_t* magic = pxw_read_bytes(r, 4);
    uint8_t version = 0;
    uint16_t reserved = 0;
    if (!magic)
        return r->err;
    if (magic[0] != PXW_MAGIC0 || magic[1] != PXW_MAGIC1 || magic[2] != PXW_MAGIC2 ||
        magic[3] != PXW_MAGIC3)
        return PXW_ERR_MAGIC;
    /* The error is checked before the comparison, so a datagram that ends right after the magic
       reports PXW_ERR_SHORT and not a version mismatch. */
    pxw_read_u8(r, &version);
    if (r->err)
        return r->err;
    if (version != PXW_VERSION)
        return PXW_ERR_VERSION;
    /* Type, reserved and id are read without checks in between; a short read latches and is
       returned at the end, and the reserved value is dropped. */
    pxw_read_u8(r, type);
    pxw_read_u16le(r, &reserved);
    pxw_read_u32le(r, probe_id);
    return r->err;
}

int pxw_datagram_type(const void* buf, size_t len)
{
    pxw_reader r;
    uint8_t type = 0;
    uint32_t id = 0;
    int rc;
    pxw_reader_init(&r, buf, len);
    rc = read_header(&r, &type, &id);
    /* A nonzero code from read_header is returned as it is; otherwise the result is the type byte. */
    return rc ? rc : (int)type;
}

/* ---- probe (section 3.2) -------------------------------------------------------------------- */

int pxw_encode_probe(const pxw_probe* probe, void* buf, size_t cap, size_t* out_len)
{
    return pxw_encode_probe_known(probe, NULL, buf, cap, out_len);
}

int pxw_encode_probe_known(const pxw_probe* probe, const pxw_known* known, void* buf, size_t cap,
                           size_t* out_len)
{
    pxw_writer w = {(uint8_t*)buf, cap, 0, PXW_OK};
    uint16_t flags;
    /* Cleared first so that a failing call never leaves a stale length. */
    if (out_len)
        *out_len = 0;
    if (!probe || !buf || !out_len || probe->spread_ms > PXW_MAX_SPREAD_MS)
        return PXW_ERR_ARG;
    /* The filter is checked before anything is written: bits from 1 to PXW_KNOWN_MAX_BITS and a
       map present. */
    if (known && (known->bits == 0 || known->bits > PXW_KNOWN_MAX_BITS || !known->map))
        return PXW_ERR_ARG;
    /* The flag says whether the filter follows, whatever the caller put in flags. */
    flags = (uint16_t)(known ? probe->flags | PXW_PROBE_FLAG_KNOWN
                             : probe->flags & ~PXW_PROBE_FLAG_KNOWN);
    put_header(&w, PXW_TYPE_PROBE, probe->probe_id);
    put_u16le(&w, flags);
    put_u16le(&w, probe->spread_ms);
    if (known) {
        /* Section 3.3: the addresses already listed. */
        put_u32le(&w, known->base);
        put_u32le(&w, known->bits);
        /* The map takes bits rounded up to whole bytes, e.g. 10 bits give 2 bytes. */
        put_bytes(&w, known->map, (known->bits + 7u) / 8u);
    }
    /* Any overflow of cap in the header or fields latched here, e.g. a cap smaller than 12;
       *out_len is set only on success. */
    if (w.err)
        return w.err;
    *out_len = w.pos;
    return PXW_OK;
}

int pxw_decode_probe(const void* buf, size_t len, pxw_probe* out)
{
    pxw_known ignored;
    /* The filter is decoded and then discarded; its map would point into buf. */
    return pxw_decode_probe_known(buf, len, out, &ignored);
}

int pxw_decode_probe_known(const void* buf, size_t len, pxw_probe* out, pxw_known* known)
{
    pxw_reader r;
    pxw_probe p;
    pxw_known k;
    uint8_t type = 0;
    int rc;
    if (!out || !known)
        return PXW_ERR_ARG;
    memset(out, 0, sizeof *out);
    memset(known, 0, sizeof *known);
    memset(&p, 0, sizeof p);
    memset(&k, 0, sizeof k);
    pxw_reader_init(&r, buf, len);
    rc = read_header(&r, &type, &p.probe_id);
    if (rc)
        return rc;
    if (type != PXW_TYPE_PROBE)
        return PXW_ERR_TYPE;
    pxw_read_u16le(&r, &p.flags);
    pxw_read_u16le(&r, &p.spread_ms);
    if (r.err)
        return r.err;
    /* The flag read from the datagram, not any argument, decides whether the filter follows. */
    if (p.flags & PXW_PROBE_FLAG_KNOWN) {
        /* Section 3.3: a filter that does not fit its datagram makes the probe invalid. */
        pxw_read_u32le(&r, &k.base);
        pxw_read_u32le(&r, &k.bits);
        if (r.err)
            return r.err;
        /* Bits are checked before the map is read, which bounds the map to PXW_KNOWN_MAX_BITS / 8
           bytes rounded up. */
        if (k.bits == 0 || k.bits > PXW_KNOWN_MAX_BITS)
            return PXW_ERR_FIELD;
        /* The map points into buf and is valid only as long as buf is. */
        k.map = pxw_read_bytes(&r, (k.bits + 7u) / 8u);
        if (!k.map)
            return r.err;
    }
    /* Trailing bytes are tolerated: a later minor revision may append fields. */
    if (p.spread_ms > PXW_MAX_SPREAD_MS)
        p.spread_ms = PXW_MAX_SPREAD_MS;
    *out = p;
    *known = k;
    return PXW_OK;
}

int pxw_known_has(const pxw_known* known, uint32_t address)
{
    uint32_t i;
    /* The base check comes before the subtraction so that it cannot wrap; addresses outside base
       .. base + bits - 1 count as absent. */
    if (!known || !known->map || address < known->base)
        return 0;
    i = address - known->base;
    if (i >= known->bits)
        return 0;
    return (known->map[i / 8u] >> (i % 8u)) & 1u;
}

uint32_t pxw_answer_delay_ms(const pxw_probe* probe, uint32_t random_value)
{
    if (!probe || probe->spread_ms == 0)
        return 0;
    /* The delay lies in 0 .. spread inclusive: spread 1000 and random value 2503 give 2503 % 1001
       = 501 ms. */
    return random_value % ((uint32_t)probe->spread_ms + 1u);
}

/* ---- answer (section 4) --------------------------------------------------------------------- */

/* Length of a NUL-terminated text inside an array of cap bytes, or -1 if it is not terminated. */
static long text_len(const char* s, size_t cap)
{
    /* memchr looks no further than cap, so an unterminated array is never read past its end. */
    const char* nul = (const char*)memchr(s, '\0', cap);
    return nul ? (long)(nul - s) : -1;
}

static int put_text_field(pxw_writer* w, uint8_t tag, const char* s, size_t cap)
{
    long n = text_len(s, cap);
    if (n < 0)
        return PXW_ERR_ARG;
    put_u8(w, tag);
    put_u8(w, (uint8_t)n);
    put_bytes(w, s, (size_t)n);
    return PXW_OK;
}

int pxw_encode_answer(const pxw_answer* a, void* buf, size_t cap, size_t* out_len)
{
    pxw_writer w = {(uint8_t*)buf, cap, 0, PXW_OK};
    if (out_len)
        *out_len = 0;
    if (!a || !buf || !out_len)
        return PXW_ERR_ARG;
    put_header(&w, PXW_TYPE_ANSWER, a->probe_id);
    /* The texts go out in this order, then each fixed-size field with its tag and a length byte;
       an unterminated text fails before the rest is written. */
    if (put_text_field(&w, PXW_TAG_INFO, a->info, sizeof a->info) ||
        put_text_field(&w, PXW_TAG_IPV4, a->ipv4, sizeof a->ipv4) ||
        put_text_field(&w, PXW_TAG_MODEL, a->model, sizeof a->model) ||
        put_text_field(&w, PXW_TAG_EXTRA, a->extra, sizeof a->extra))
        return PXW_ERR_ARG;
    put_u8(&w, PXW_TAG_MAC);
    put_u8(&w, 6);
    put_bytes(&w, a->mac, 6);
    put_u8(&w, PXW_TAG_HTTP_PORT);
    put_u8(&w, 2);
    put_u16le(&w, a->http_port);
    put_u8(&w, PXW_TAG_NUMBER);
    put_u8(&w, 4);
    put_u32le(&w, a->number);
    put_u8(&w, PXW_TAG_CMS_PORT);
    put_u8(&w, 2);
    put_u16le(&w, a->cms_port);
    put_u8(&w, PXW_TAG_HTTPS_PORT);
    put_u8(&w, 2);
    put_u16le(&w, a->https_port);
    if (w.err)
        return w.err;
    *out_len = w.pos;
    return PXW_OK;
}

/* Section 4.2: a text must fit its slot with its NUL and must not contain NUL or control bytes,
 * which would truncate or garble the record the program reads. */
static int take_text(const uint8_t* v, uint8_t n, char* dst, size_t cap)
{
    size_t i;
    /* The slot needs room for the NUL: a 16-byte slot takes at most 15 bytes. */
    if ((size_t)n >= cap)
        return PXW_ERR_FIELD;
    for (i = 0; i < n; ++i) {
        /* Rejects bytes below 0x20, NUL among them, and 0x7F; bytes above 0x7F pass. */
        if (v[i] < 0x20 || v[i] == 0x7F)
            return PXW_ERR_FIELD;
    }
    memcpy(dst, v, n);
    dst[n] = '\0';
    return PXW_OK;
}

static uint16_t le16(const uint8_t* v)
{
    return (uint16_t)(v[0] | (v[1] << 8));
}

int pxw_decode_answer(const void* buf, size_t len, pxw_answer* out)
{
    pxw_reader r;
    pxw_answer a;
    uint8_t type = 0;
    unsigned seen = 0;
    /* PXW_TAG_EXTRA and PXW_TAG_NUMBER are left out of this mask, so an answer may omit them. */
    const unsigned required = (1u << PXW_TAG_INFO) | (1u << PXW_TAG_MAC) | (1u << PXW_TAG_IPV4) |
                              (1u << PXW_TAG_MODEL) | (1u << PXW_TAG_HTTP_PORT) |
                              (1u << PXW_TAG_CMS_PORT) | (1u << PXW_TAG_HTTPS_PORT);
    int rc;
    if (!out)
        return PXW_ERR_ARG;
    memset(out, 0, sizeof *out);
    memset(&a, 0, sizeof a);
    pxw_reader_init(&r, buf, len);
    rc = read_header(&r, &type, &a.probe_id);
    if (rc)
        return rc;
    if (type != PXW_TYPE_ANSWER)
        return PXW_ERR_TYPE;

    /* When tag or length cannot be read, the error latches and the read of the value returns NULL,
       so one check covers all three reads. */
    while (pxw_reader_remaining(&r) > 0) {
        uint8_t tag = 0, n = 0;
        const uint8_t* v;
        pxw_read_u8(&r, &tag);
        pxw_read_u8(&r, &n);
        v = pxw_read_bytes(&r, n);
        if (!v)
            return r.err;
        /* The value bytes have already been consumed, so skipping an unknown tag keeps the reader
           on the next field. */
        if (tag == 0 || tag > PXW_TAG_HTTPS_PORT)
            continue; /* section 4.1: unknown tags are skipped for forward compatibility */
        /* A known tag given twice rejects the whole answer. */
        if (seen & (1u << tag))
            return PXW_ERR_FIELD;
        seen |= 1u << tag;
        switch (tag) {
        case PXW_TAG_INFO:
            rc = take_text(v, n, a.info, sizeof a.info);
            break;
        case PXW_TAG_IPV4:
            rc = take_text(v, n, a.ipv4, sizeof a.ipv4);
            break;
        case PXW_TAG_MODEL:
            rc = take_text(v, n, a.model, sizeof a.model);
            break;
        case PXW_TAG_EXTRA:
            rc = take_text(v, n, a.extra, sizeof a.extra);
            break;
        case PXW_TAG_MAC:
            rc = n == 6 ? PXW_OK : PXW_ERR_FIELD;
            if (!rc)
                memcpy(a.mac, v, 6);
            break;
        case PXW_TAG_NUMBER:
            rc = n == 4 ? PXW_OK : PXW_ERR_FIELD;
            /* Two little-endian halves make the number: bytes 01 02 03 04 give 0x04030201. */
            if (!rc)
                a.number = (uint32_t)le16(v) | ((uint32_t)le16(v + 2) << 16);
            break;
        default: /* the three ports */
            rc = n == 2 ? PXW_OK : PXW_ERR_FIELD;
            if (!rc) {
                uint16_t port = le16(v);
                if (tag == PXW_TAG_HTTP_PORT)
                    a.http_port = port;
                else if (tag == PXW_TAG_CMS_PORT)
                    a.cms_port = port;
                else
                    a.https_port = port;
            }
            break;
        }
        if (rc)
            return rc;
    }
    /* Checked only after every field has been read, so a missing field is reported after any
       malformed one. */
    if ((seen & required) != required)
        return PXW_ERR_MISSING;
    *out = a;
    return PXW_OK;
}

/* Returns fixed strings, never NULL; a code not listed gets "unknown error". */
const char* pxw_strerror(int code)
{
    switch (code) {
    case PXW_OK:
        return "ok";
    case PXW_ERR_ARG:
        return "bad argument";
    case PXW_ERR_SHORT:
        return "truncated datagram";
    case PXW_ERR_MAGIC:
        return "not a discovery datagram";
    case PXW_ERR_VERSION:
        return "unsupported protocol version";
    case PXW_ERR_TYPE:
        return "unexpected datagram type";
    case PXW_ERR_FIELD:
        return "malformed field";
    case PXW_ERR_MISSING:
        return "required field missing";
    case PXW_ERR_SPACE:
        return "buffer too small";
    default:
        return "unknown error";
    }
}
