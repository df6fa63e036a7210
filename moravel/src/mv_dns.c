/* DNS messages (RFC 1035 §4.1). Every read of an answer goes through the bounds-checked reader
 * (mv_buf.h). */
#include "mv_dns.h"

#include "mv_buf.h"

#include <stdio.h>
#include <string.h>

/* Steps over a (possibly compressed) name at the reader's position and checks the whole name:
 * labels within the message, at most 255 bytes, and compression pointers (RFC 1035 §4.1.4) that
 * point strictly backwards, which rules out pointer loops. A name that breaks any of this fails
 * the reader. */
static void skipName(MvBuf* r)
{
    MvBuf p = *r; /* follows the pointers; @p r only steps over the name's own bytes */
    size_t total = 0;
    int jumped = 0;
    for (int hops = 0; hops < 128 && mv_buf_status(&p) == MORAVEL_OK; ++hops) {
        size_t at = p.pos;
        uint8_t b = mv_buf_u8(&p);
        if (mv_buf_status(&p) != MORAVEL_OK) {
            break;
        }
        if (b == 0) {
            if (!jumped) {
                *r = p;
            }
            if (total + 1 > 255) {
                mv_buf_fail(r, MORAVEL_E_MALFORMED);
            }
            return;
        }
        if ((b & 0xC0) == 0xC0) {
            size_t target = ((size_t)(b & 0x3F) << 8) | mv_buf_u8(&p);
            if (mv_buf_status(&p) != MORAVEL_OK || target >= at) {
                break;
            }
            if (!jumped) {
                *r = p;
                jumped = 1;
            }
            mv_buf_seek(&p, target);
            continue;
        }
        if (b & 0xC0) {
            break; /* extended label types are not used in answers we accept */
        }
        total += (size_t)b + 1;
        if (total > 255) {
            break;
        }
        mv_buf_skip(&p, b);
    }
    mv_buf_fail(r, mv_buf_status(&p) != MORAVEL_OK ? mv_buf_status(&p) : MORAVEL_E_MALFORMED);
}

int32_t mv_dns_build_query(uint16_t id, const char* host, const char* domain, uint16_t qtype,
                           uint8_t* out, size_t cap, size_t* outLen)
{
    char name[300];
    if (outLen) {
        *outLen = 0;
    }
    if (!host || !*host || !out || !outLen || cap < 12) {
        return MORAVEL_E_INVALIDARG;
    }
    size_t hlen = strnlen(host, sizeof(name));
    if (hlen >= 254) {
        return MORAVEL_E_INVALIDARG;
    }
    if (!strchr(host, '.') && domain && *domain) {
        int n = snprintf(name, sizeof(name), "%s.%s", host, domain);
        if (n < 0 || (size_t)n >= 254) {
            return MORAVEL_E_INVALIDARG;
        }
    } else {
        memcpy(name, host, hlen + 1);
    }
    size_t pos = 0;
    const uint8_t header[12] = {
        (uint8_t)(id >> 8), (uint8_t)id, 0x01, 0x00, 0, 1, 0, 0, 0, 0, 0, 0};
    memcpy(out, header, sizeof(header));
    pos = sizeof(header);
    const char* label = name;
    size_t nameLen = strlen(name);
    if (nameLen > 0 && name[nameLen - 1] == '.') {
        name[--nameLen] = '\0'; /* a fully qualified name: the root label follows anyway */
    }
    if (nameLen == 0) {
        return MORAVEL_E_INVALIDARG;
    }
    while (*label) {
        const char* dot = strchr(label, '.');
        size_t l = dot ? (size_t)(dot - label) : strlen(label);
        if (l == 0 || l > 63 || pos + 1 + l + 1 + 4 > cap) {
            return MORAVEL_E_INVALIDARG;
        }
        out[pos++] = (uint8_t)l;
        memcpy(out + pos, label, l);
        pos += l;
        label += l;
        if (*label == '.') {
            ++label;
            if (!*label) {
                return MORAVEL_E_INVALIDARG;
            }
        }
    }
    out[pos++] = 0;
    out[pos++] = (uint8_t)(qtype >> 8);
    out[pos++] = (uint8_t)qtype;
    out[pos++] = 0;
    out[pos++] = 1;
    *outLen = pos;
    return MORAVEL_OK;
}

int32_t mv_dns_parse_answer(const uint8_t* msg, size_t len, uint16_t id, uint16_t qtype,
                            MoravelResolveResult* result)
{
    /* Well-formed answers that do not answer our question are no answer at all: the resolver
     * goes on waiting for one, and reports the wait's end if none comes. */
    const int32_t unusable = MORAVEL_E_IDLE_TIMEOUT;
    if (!result) {
        return MORAVEL_E_INVALIDARG;
    }
    MvBuf r;
    mv_buf_init(&r, msg, len);
    uint16_t hid = mv_buf_u16be(&r);
    uint16_t flags = mv_buf_u16be(&r);
    uint16_t qd = mv_buf_u16be(&r);
    uint16_t an = mv_buf_u16be(&r);
    mv_buf_skip(&r, 4); /* authority and additional counts: those sections are never read */
    if (mv_buf_status(&r) != MORAVEL_OK) {
        return mv_buf_status(&r);
    }
    if (hid != id || !(flags & 0x8000)) {
        return unusable;
    }
    if (qd != 1) {
        return MORAVEL_E_MALFORMED; /* an answer repeats the one question it answers */
    }
    uint16_t rcode = flags & 0x000F;
    if (rcode == 1) {
        return MORAVEL_E_DNS_FORMAT;
    }
    if (rcode != 0 || an == 0) {
        return unusable;
    }
    skipName(&r);
    uint16_t qt = mv_buf_u16be(&r);
    mv_buf_skip(&r, 2); /* class */
    if (mv_buf_status(&r) != MORAVEL_OK) {
        return mv_buf_status(&r);
    }
    if ((qt != MV_DNS_TYPE_A && qt != MV_DNS_TYPE_AAAA) || qt != qtype) {
        return unusable;
    }
    for (uint16_t i = 0; i < an; ++i) {
        skipName(&r);
        uint16_t type = mv_buf_u16be(&r);
        uint16_t cls = mv_buf_u16be(&r);
        mv_buf_skip(&r, 4); /* TTL */
        uint16_t rdlen = mv_buf_u16be(&r);
        const uint8_t* rd = mv_buf_take(&r, rdlen);
        if (mv_buf_status(&r) != MORAVEL_OK) {
            return mv_buf_status(&r);
        }
        if (type == MV_DNS_TYPE_CNAME || type != qtype || cls != 1) {
            continue; /* CNAME records only lead to the record that follows */
        }
        if (type == MV_DNS_TYPE_A && rdlen == 4) {
            memcpy(&result->ipv4, rd, 4);
            snprintf(result->ipv4Text, sizeof(result->ipv4Text), "%u.%u.%u.%u", rd[0], rd[1], rd[2],
                     rd[3]);
            return MORAVEL_OK;
        }
        if (type == MV_DNS_TYPE_AAAA && rdlen == 16) {
            char* o = result->ipv6Text;
            for (int g = 0; g < 8; ++g) {
                snprintf(o + g * 5, 6, g < 7 ? "%02x%02x:" : "%02x%02x", rd[2 * g], rd[2 * g + 1]);
            }
            return MORAVEL_OK;
        }
        return MORAVEL_E_MALFORMED; /* a record of the asked type with the wrong length */
    }
    return unusable;
}
