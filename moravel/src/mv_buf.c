/* The one reader every parser of the library goes through (see mv_buf.h). */
#include "mv_buf.h"

#include <string.h>
#include <strings.h>

/* Starts at position 0 with no error. A NULL data pointer forces the length to 0, so every later
   bounds check sees an empty input whatever @p len was. */
void mv_buf_init(MvBuf* b, const void* data, size_t len)
{
    b->data = data;
    b->len = data ? len : 0;
    b->pos = 0;
    b->err = MORAVEL_OK;
}

void mv_buf_init_text(MvBuf* b, const char* text)
{
    mv_buf_init(b, text, text ? strlen(text) : 0);
}

int32_t mv_buf_status(const MvBuf* b)
{
    return b->err;
}

/* Only the first code is kept. For example, after a read past the end, a later semantic failure
   still reports MORAVEL_E_MALFORMED, which names what went wrong first. */
int32_t mv_buf_fail(MvBuf* b, int32_t code)
{
    if (b->err == MORAVEL_OK) {
        b->err = code;
    }
    return b->err;
}

size_t mv_buf_remaining(const MvBuf* b)
{
    /* Take and seek check before they move, so pos never passes len and the subtraction cannot
       wrap. */
    return b->err ? 0 : b->len - b->pos;
}

const uint8_t* mv_buf_take(MvBuf* b, size_t n)
{
    static const uint8_t kNothing[1] = {0};
    if (b->err) {
        return NULL;
    }
    /* Comparing with the bytes left, rather than computing pos + n, cannot overflow even for a
       huge @p n. */
    if (n > b->len - b->pos) {
        b->err = MORAVEL_E_MALFORMED;
        return NULL;
    }
    /* With NULL data the length is 0, so only a zero-length take gets here. The static byte gives
       it the valid non-NULL pointer that the header promises. */
    const uint8_t* p = b->data ? b->data + b->pos : kNothing;
    b->pos += n;
    return p;
}

void mv_buf_fetch(MvBuf* b, void* out, size_t n)
{
    const uint8_t* p = mv_buf_take(b, n);
    /* Any failure is already recorded by take. A zero-length fetch leaves @p out untouched, so @p
       out may then be NULL. */
    if (n == 0) {
        return;
    }
    if (p) {
        memcpy(out, p, n);
    } else {
        memset(out, 0, n);
    }
}

void mv_buf_skip(MvBuf* b, size_t n)
{
    (void)mv_buf_take(b, n);
}

uint8_t mv_buf_u8(MvBuf* b)
{
    const uint8_t* p = mv_buf_take(b, 1);
    return p ? p[0] : 0;
}

uint16_t mv_buf_u16be(MvBuf* b)
{
    const uint8_t* p = mv_buf_take(b, 2);
    return p ? (uint16_t)((p[0] << 8) | p[1]) : 0;
}

uint16_t mv_buf_u16le(MvBuf* b)
{
    const uint8_t* p = mv_buf_take(b, 2);
    return p ? (uint16_t)(p[0] | (p[1] << 8)) : 0;
}

uint32_t mv_buf_u32le(MvBuf* b)
{
    const uint8_t* p = mv_buf_take(b, 4);
    return p ? (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) |
                   ((uint32_t)p[3] << 24)
             : 0;
}

void mv_buf_seek(MvBuf* b, size_t pos)
{
    if (b->err) {
        return;
    }
    if (pos > b->len) {
        b->err = MORAVEL_E_MALFORMED;
        return;
    }
    b->pos = pos;
}

MvBuf mv_buf_slice(MvBuf* b, size_t off, size_t n)
{
    MvBuf s;
    mv_buf_init(&s, NULL, 0);
    if (b->err || off > b->len || n > b->len - off) {
        mv_buf_fail(b, MORAVEL_E_MALFORMED);
        s.err = b->err;
        return s;
    }
    mv_buf_init(&s, b->data + off, n);
    return s;
}

uint8_t mv_buf_peek(const MvBuf* b, size_t ahead)
{
    /* A failed reader reads as empty. An @p ahead equal to the bytes left is the end itself and
       answers 0. */
    if (b->err || ahead >= b->len - b->pos) {
        return 0;
    }
    return b->data[b->pos + ahead];
}

int mv_buf_find_ci(MvBuf* b, const char* needle)
{
    size_t n = strlen(needle);
    if (b->err) {
        return 0;
    }
    /* An empty needle matches at once, at the current position. */
    if (n == 0) {
        return 1;
    }
    /* Tries every start from the position up to the last one that still has @p n bytes. For
       example, len 10 and n 3 make 7 the last start tried. */
    for (size_t p = b->pos; p <= b->len && b->len - p >= n; ++p) {
        if (strncasecmp((const char*)b->data + p, needle, n) == 0) {
            b->pos = p;
            return 1;
        }
    }
    return 0;
}
