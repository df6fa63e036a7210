/* DNS message codec of the resolver: query building and answer parsing, free of any I/O so that
 * the parser can be fuzzed on its own. */
#ifndef MV_DNS_H
#define MV_DNS_H

#include "moravel.h"

#include <stddef.h>
#include <stdint.h>

#define MV_DNS_TYPE_A 1
#define MV_DNS_TYPE_CNAME 5
#define MV_DNS_TYPE_AAAA 28
#define MV_DNS_MAX_QUERY 300

#ifdef __cplusplus
extern "C" {
#endif

/* Builds a query for @p host (with @p domain appended after a "." when the host has no "." and
 * the domain is not empty) and writes its length to @p outLen. Answers 0, or 0x80000003 when the
 * name cannot be encoded or does not fit in @p cap bytes (*outLen is 0 then). */
__attribute__((visibility("hidden"))) int32_t mv_dns_build_query(uint16_t id, const char* host,
                                                                 const char* domain, uint16_t qtype,
                                                                 uint8_t* out, size_t cap,
                                                                 size_t* outLen);

/* Parses an answer to the query (@p id, @p qtype). On success writes the first A (IPv4 fields)
 * or AAAA (IPv6 text) record of the query's type to @p result and answers 0. A malformed answer
 * (cut short, bad names or pointers, lengths past the end, not one question, a record of the
 * asked type with the wrong length) answers 0x800700ab; a well-formed one that gives no usable
 * record (other ID, not a response, RCODE other than 0 and 1, no record of the type) answers
 * 0x80070042, as no answer would; RCODE 1 answers 0x800700a9. Never reads outside
 * @p msg[0..len). */
__attribute__((visibility("hidden"))) int32_t mv_dns_parse_answer(const uint8_t* msg, size_t len,
                                                                  uint16_t id, uint16_t qtype,
                                                                  MoravelResolveResult* result);

#ifdef __cplusplus
}
#endif

#endif
