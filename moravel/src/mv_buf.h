/* A bounds-checked reader over bytes that the library did not write: DNS answers, response
 * headers, challenges, NTLM messages, Base64 text. Every read checks the length left; the first
 * read that runs past the end sets a sticky error, and from then on every read answers zero or
 * nothing. A parser therefore reads straight through and looks at mv_buf_status() once. */
#ifndef MV_BUF_H
#define MV_BUF_H

#include "moravel.h"

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define MV_BUF_HIDDEN __attribute__((visibility("hidden")))

typedef struct MvBuf
{
    const uint8_t* data;
    size_t len;
    size_t pos;
    int32_t err; /* MORAVEL_OK, or the first failure; never cleared */
} MvBuf;

/* A reader over @p len bytes at @p data (NULL reads as empty). */
MV_BUF_HIDDEN void mv_buf_init(MvBuf* b, const void* data, size_t len);
/* A reader over a NUL-terminated text, without its NUL (NULL reads as empty). */
MV_BUF_HIDDEN void mv_buf_init_text(MvBuf* b, const char* text);

/* MORAVEL_OK, or the sticky failure (MORAVEL_E_MALFORMED after a read past the end). */
MV_BUF_HIDDEN int32_t mv_buf_status(const MvBuf* b);
/* Records @p code as the failure unless one is recorded already; answers the recorded one. Lets
 * a parser turn a semantic check into the same single check at the end. */
MV_BUF_HIDDEN int32_t mv_buf_fail(MvBuf* b, int32_t code);
/* Bytes left to read; 0 once failed. */
MV_BUF_HIDDEN size_t mv_buf_remaining(const MvBuf* b);

/* Reads that advance; past the end they answer 0 and set the error. */
MV_BUF_HIDDEN uint8_t mv_buf_u8(MvBuf* b);
MV_BUF_HIDDEN uint16_t mv_buf_u16be(MvBuf* b);
MV_BUF_HIDDEN uint16_t mv_buf_u16le(MvBuf* b);
MV_BUF_HIDDEN uint32_t mv_buf_u32le(MvBuf* b);
/* The next @p n bytes in place, or NULL (error set) when fewer are left; a zero-length take of a
 * good reader answers a valid pointer. */
MV_BUF_HIDDEN const uint8_t* mv_buf_take(MvBuf* b, size_t n);
/* Copies the next @p n bytes to @p out, or zero-fills @p out when fewer are left. */
MV_BUF_HIDDEN void mv_buf_fetch(MvBuf* b, void* out, size_t n);
MV_BUF_HIDDEN void mv_buf_skip(MvBuf* b, size_t n);
/* Moves to the absolute offset @p pos (at most the length: the end itself is a position). */
MV_BUF_HIDDEN void mv_buf_seek(MvBuf* b, size_t pos);

/* A reader over bytes [@p off, @p off + @p n) of @p b's whole data, independent of its position;
 * out of range, the slice is empty and failed and @p b fails too. */
MV_BUF_HIDDEN MvBuf mv_buf_slice(MvBuf* b, size_t off, size_t n);

/* The byte @p ahead places after the position, or 0 past the end (not an error: a text reader
 * sees its end as a NUL). */
MV_BUF_HIDDEN uint8_t mv_buf_peek(const MvBuf* b, size_t ahead);
/* Case-insensitive search of @p needle from the position on; moves to the match and answers 1,
 * or stays and answers 0. */
MV_BUF_HIDDEN int mv_buf_find_ci(MvBuf* b, const char* needle);

#ifdef __cplusplus
}
#endif

#endif
