// Encoding and decoding of discovery datagrams, including every way a datagram can be broken.
#include "pyxera_wire.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Fills every field, the optional number and extra text included, so that a round trip checks each
// one. The info text is left short of its array size, which the length-limit test depends on.
pxw_answer sampleAnswer()
{
    // Value-initialised, so each text array is zero past its string and the MAC and port fields
    // start at zero.
    pxw_answer a{};
    a.probe_id = 0xA1B2C3D4u;
    std::strcpy(a.info, "Q2710-QXOR-4.12.7");
    const uint8_t mac[6] = {0x00, 0x1A, 0x07, 0xAB, 0xCD, 0xEF};
    std::memcpy(a.mac, mac, 6);
    std::strcpy(a.ipv4, "127.0.41.20");
    std::strcpy(a.model, "Q2710");
    a.http_port = 8080;
    a.number = 0x01020304u;
    std::strcpy(a.extra, "second text");
    a.cms_port = 3454;
    a.https_port = 8443;
    return a;
}

// Encodes into a buffer of the largest answer size, then shrinks it to the length the encoder
// reports. EXPECT is used instead of ASSERT because gtest's fatal assertions only compile in
// functions returning void.
Bytes encode(const pxw_answer& a)
{
    Bytes b(PXW_ANSWER_MAX_SIZE);
    size_t n = 0;
    EXPECT_EQ(pxw_encode_answer(&a, b.data(), b.size(), &n), PXW_OK);
    b.resize(n);
    return b;
}

// Builds the 12-byte datagram header: the four magic letters, the version, the type, two zero
// bytes, and then the probe id with its least significant byte first. For example, id 7 gives 7,
// 0, 0, 0.
Bytes header(uint8_t type, uint32_t id = 7, uint8_t version = PXW_VERSION)
{
    return {'P',
            'Y',
            'X',
            'R',
            version,
            type,
            0,
            0,
            uint8_t(id),
            uint8_t(id >> 8),
            uint8_t(id >> 16),
            uint8_t(id >> 24)};
}

// Appends one tag-length-value field. The length is cut to 8 bits, so a value longer than 255
// bytes would be written with a wrong length. The longest value used here is 44 bytes.
void field(Bytes& b, uint8_t tag, const Bytes& v)
{
    b.push_back(tag);
    b.push_back(uint8_t(v.size()));
    b.insert(b.end(), v.begin(), v.end());
}

// Copies only the characters, with no terminating zero, which matches how the encoder's texts
// appear on the wire in these hand-built datagrams.
Bytes text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

// A hand-built answer with every required field, optionally replacing or dropping one tag, so that
// each malformed case differs from a valid answer in exactly one place.
Bytes handAnswer(int replaceTag = -1, const Bytes& replacement = {}, bool drop = false)
{
    // Uses the answer type and the default probe id 7. The number and extra fields are never
    // written, so a valid hand answer exercises the decoder's defaults for them.
    Bytes b = header(PXW_TYPE_ANSWER);
    const std::vector<std::pair<uint8_t, Bytes>> fields = {
        {PXW_TAG_INFO, text("Q2710-QXOR-4.12.7")},
        {PXW_TAG_MAC, {1, 2, 3, 4, 5, 6}},
        {PXW_TAG_IPV4, text("127.0.41.20")},
        {PXW_TAG_MODEL, text("Q2710")},
        {PXW_TAG_HTTP_PORT, {0x50, 0}},
        {PXW_TAG_CMS_PORT, {0x7E, 0x0D}},
        {PXW_TAG_HTTPS_PORT, {0xBB, 0x01}},
    };
    // The fields keep a fixed order, so the replaced field stays in its usual place. The default
    // replaceTag of -1 can never equal a tag byte (0 to 255), so no field is replaced.
    for (const auto& f : fields) {
        if (f.first == replaceTag) {
            // Replacing with an empty value without drop still writes the tag with length 0. Only
            // drop leaves the field out altogether.
            if (!drop)
                field(b, f.first, replacement);
        } else {
            field(b, f.first, f.second);
        }
    }
    return b;
}

} // namespace

TEST(PyxeraWire, AnswerRoundTripKeepsEveryField)
{
    const pxw_answer in = sampleAnswer();
    // The sample answer goes through the real encoder, so this test checks the encoder and the
    // decoder against each other, not against a fixed byte layout.
    const Bytes wire = encode(in);
    pxw_answer out;
    ASSERT_EQ(pxw_decode_answer(wire.data(), wire.size(), &out), PXW_OK);
    EXPECT_EQ(out.probe_id, in.probe_id);
    EXPECT_STREQ(out.info, in.info);
    EXPECT_EQ(0, std::memcmp(out.mac, in.mac, 6));
    EXPECT_STREQ(out.ipv4, in.ipv4);
    EXPECT_STREQ(out.model, in.model);
    EXPECT_EQ(out.http_port, 8080);
    EXPECT_EQ(out.number, 0x01020304u);
    EXPECT_STREQ(out.extra, in.extra);
    EXPECT_EQ(out.cms_port, 3454);
    EXPECT_EQ(out.https_port, 8443);
    // The type query on the same bytes must agree with the decoder about what the datagram is.
    EXPECT_EQ(pxw_datagram_type(wire.data(), wire.size()), PXW_TYPE_ANSWER);
}

TEST(PyxeraWire, LongestTextsFitAndOneMoreIsRefused)
{
    pxw_answer a = sampleAnswer();
    // Fills info up to one byte short of its array and terminates it: this is the longest text the
    // struct can hold. The extra text below gets the same treatment.
    std::memset(a.info, 'I', sizeof a.info - 1);
    a.info[sizeof a.info - 1] = '\0';
    std::memset(a.extra, 'E', sizeof a.extra - 1);
    a.extra[sizeof a.extra - 1] = '\0';
    const Bytes wire = encode(a);
    // Even with both long texts at full length, the encoding must fit the size every caller
    // allocates.
    EXPECT_LE(wire.size(), size_t(PXW_ANSWER_MAX_SIZE));
    pxw_answer out;
    ASSERT_EQ(pxw_decode_answer(wire.data(), wire.size(), &out), PXW_OK);
    EXPECT_EQ(std::strlen(out.info), sizeof a.info - 1);
    EXPECT_EQ(std::strlen(out.extra), sizeof a.extra - 1);

    // A text without its terminator inside the array cannot be encoded.
    std::memset(a.model, 'M', sizeof a.model);
    // The buffer is large enough, so the terminator check alone can cause the error.
    Bytes buf(PXW_ANSWER_MAX_SIZE);
    // A nonzero starting value lets the test see that a failed encode resets the reported length
    // to 0.
    size_t n = 99;
    EXPECT_EQ(pxw_encode_answer(&a, buf.data(), buf.size(), &n), PXW_ERR_ARG);
    EXPECT_EQ(n, 0u);
}

TEST(PyxeraWire, EncoderRespectsTheBufferSize)
{
    const Bytes full = encode(sampleAnswer());
    // One byte less than a successful encoding needs must give a space error. The encoder must not
    // write a partial datagram and report success.
    Bytes buf(full.size() - 1);
    size_t n = 0;
    const pxw_answer a = sampleAnswer();
    EXPECT_EQ(pxw_encode_answer(&a, buf.data(), buf.size(), &n), PXW_ERR_SPACE);
    // The probe's fields are its id, its flags and its spread (10 ms here). The buffer below is
    // one byte smaller than a probe, so only its size can cause the refusal.
    pxw_probe p{1, 0, 10};
    uint8_t small[PXW_PROBE_SIZE - 1];
    EXPECT_EQ(pxw_encode_probe(&p, small, sizeof small, &n), PXW_ERR_SPACE);
}

// Every proper prefix of a valid answer is a truncated datagram and must be refused, never read
// past its end (the sanitizer build checks the latter).
TEST(PyxeraWire, EveryTruncationOfAnAnswerIsRefused)
{
    // The loop runs from the empty datagram up to one byte short of the full one, so it cuts the
    // header, a tag, a length byte and a value.
    const Bytes wire = encode(sampleAnswer());
    for (size_t len = 0; len < wire.size(); ++len) {
        // The length is converted to a signed type for the iterator arithmetic.
        Bytes cut(wire.begin(), wire.begin() + long(len));
        pxw_answer out;
        // A nonzero starting value shows whether the decoder clears its output when it fails, as
        // the message below requires.
        out.http_port = 1;
        EXPECT_NE(pxw_decode_answer(cut.data(), cut.size(), &out), PXW_OK) << "length " << len;
        EXPECT_EQ(out.http_port, 0) << "output must be cleared on failure";
    }
}

// One malformed datagram, the test name it appears under, and the exact error code it must
// produce.
struct BadAnswer
{
    const char* name;
    Bytes datagram;
    int expected;
};

// The fixture is empty: each case takes all of its data from GetParam.
class PyxeraWireBadAnswer : public ::testing::TestWithParam<BadAnswer>
{
};

// Only the return code is checked here. The contents of the output after a failure are covered by
// the truncation test.
TEST_P(PyxeraWireBadAnswer, IsRefusedWithItsReason)
{
    const BadAnswer& c = GetParam();
    pxw_answer out;
    EXPECT_EQ(pxw_decode_answer(c.datagram.data(), c.datagram.size(), &out), c.expected);
}

// Takes the datagram by value, so each case gets its own copy with the extra bytes appended.
static Bytes withTail(Bytes b, const Bytes& tail)
{
    b.insert(b.end(), tail.begin(), tail.end());
    return b;
}

// Each case changes one thing from a valid datagram. In the version case, the header carries
// version 2. The probe case is a well-formed probe header. In header_only, magic, version and type
// all pass and only the required fields are missing. In field_past_end, the length byte claims 10
// bytes but only one follows. repeated_tag sends the HTTP port a second time. The name generator
// turns each case's name into its test name, so names must stay unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PyxeraWireBadAnswer,
    ::testing::Values(
        BadAnswer{"empty", {}, PXW_ERR_SHORT},
        BadAnswer{"http_request", text("GET / HTTP/1.1\r\n\r\n"), PXW_ERR_MAGIC},
        BadAnswer{"future_version", withTail(header(PXW_TYPE_ANSWER, 7, 2), {1, 0}),
                  PXW_ERR_VERSION},
        BadAnswer{"probe_not_answer", withTail(header(PXW_TYPE_PROBE), {0, 0, 0, 0}), PXW_ERR_TYPE},
        BadAnswer{"header_only", header(PXW_TYPE_ANSWER), PXW_ERR_MISSING},
        BadAnswer{"field_past_end", withTail(handAnswer(), {PXW_TAG_EXTRA, 10, 'a'}),
                  PXW_ERR_SHORT},
        BadAnswer{"repeated_tag", withTail(handAnswer(), {PXW_TAG_HTTP_PORT, 2, 1, 0}),
                  PXW_ERR_FIELD},
        BadAnswer{"mac_five_bytes", handAnswer(PXW_TAG_MAC, {1, 2, 3, 4, 5}), PXW_ERR_FIELD},
        BadAnswer{"port_three_bytes", handAnswer(PXW_TAG_CMS_PORT, {1, 2, 3}), PXW_ERR_FIELD},
        BadAnswer{"info_too_long", handAnswer(PXW_TAG_INFO, Bytes(44, 'x')), PXW_ERR_FIELD},
        BadAnswer{"address_too_long", handAnswer(PXW_TAG_IPV4, Bytes(20, '1')), PXW_ERR_FIELD},
        BadAnswer{"nul_inside_model", handAnswer(PXW_TAG_MODEL, {'Q', 0, 'X'}), PXW_ERR_FIELD},
        BadAnswer{"control_in_info", handAnswer(PXW_TAG_INFO, {'Q', '\n'}), PXW_ERR_FIELD},
        BadAnswer{"https_port_missing", handAnswer(PXW_TAG_HTTPS_PORT, {}, true), PXW_ERR_MISSING},
        BadAnswer{"mac_missing", handAnswer(PXW_TAG_MAC, {}, true), PXW_ERR_MISSING}),
    [](const ::testing::TestParamInfo<BadAnswer>& i) { return std::string(i.param.name); });

TEST(PyxeraWire, UnknownTagsAreSkippedAndOptionalFieldsDefault)
{
    // Tag 200 with three bytes is not part of the answer and must be skipped by using its length.
    // It is followed by a zero-length field with tag 0, which is also accepted.
    Bytes b = withTail(handAnswer(), {200, 3, 9, 9, 9, 0, 0});
    pxw_answer out;
    ASSERT_EQ(pxw_decode_answer(b.data(), b.size(), &out), PXW_OK);
    // The number and extra fields are absent from handAnswer, so they come back as zero and an
    // empty string. The ports checked below are the ones handAnswer writes.
    EXPECT_EQ(out.number, 0u);
    EXPECT_STREQ(out.extra, "");
    EXPECT_EQ(out.http_port, 80);
    EXPECT_EQ(out.cms_port, 3454);
    EXPECT_EQ(out.https_port, 443);
}

TEST(PyxeraWire, ProbeRoundTripAndLimits)
{
    // The probe uses the range flag and a spread of 1000 ms, which is inside the limit checked
    // further down.
    pxw_probe in{0xDEADBEEFu, PXW_PROBE_FLAG_RANGE, 1000};
    uint8_t buf[64];
    size_t n = 0;
    ASSERT_EQ(pxw_encode_probe(&in, buf, sizeof buf, &n), PXW_OK);
    // A probe without a known filter always encodes to exactly PXW_PROBE_SIZE bytes, whatever
    // buffer space is left over.
    ASSERT_EQ(n, size_t(PXW_PROBE_SIZE));
    pxw_probe out;
    ASSERT_EQ(pxw_decode_probe(buf, n, &out), PXW_OK);
    EXPECT_EQ(out.probe_id, in.probe_id);
    EXPECT_EQ(out.flags, in.flags);
    EXPECT_EQ(out.spread_ms, in.spread_ms);
    // Every shorter length, including zero, must be refused.
    for (size_t len = 0; len < n; ++len)
        EXPECT_NE(pxw_decode_probe(buf, len, &out), PXW_OK) << "length " << len;

    // A sender may not ask for more than the longest window; a reader caps what it gets.
    in.spread_ms = PXW_MAX_SPREAD_MS + 1;
    // Because the encoder refuses this value, the reader's cap below can only be tested by editing
    // bytes by hand.
    EXPECT_EQ(pxw_encode_probe(&in, buf, sizeof buf, &n), PXW_ERR_ARG);
    // Bytes 14 and 15 of the encoded probe are overwritten so that the spread read back is far
    // above the limit. The decoder then clamps it to PXW_MAX_SPREAD_MS instead of refusing the
    // probe.
    buf[14] = 0xFF;
    buf[15] = 0xFF;
    ASSERT_EQ(pxw_decode_probe(buf, PXW_PROBE_SIZE, &out), PXW_OK);
    EXPECT_EQ(out.spread_ms, PXW_MAX_SPREAD_MS);
    const Bytes answer = encode(sampleAnswer());
    // A full answer is long enough to be a probe, so this case shows that the type byte is
    // checked, not just the length.
    EXPECT_EQ(pxw_decode_probe(answer.data(), answer.size(), &out), PXW_ERR_TYPE);
}

// The known filter of a later round: laid out after the probe, read back bit for bit, and a
// probe whose filter is cut short or out of bounds is no probe at all.
TEST(PyxeraWire, KnownFilterRoundTripAndLimits)
{
    const uint8_t map[2] = {0x05, 0x80}; // base + 0, base + 2 and base + 15 are listed
    // The filter has base address 0x7F004E00, covers 16 addresses, and uses the two-byte map above
    // as its bit set.
    const pxw_known in{0x7F004E00u, 16, map};
    const pxw_probe probe{9, 0, 1000};
    uint8_t buf[PXW_PROBE_MAX_SIZE];
    size_t n = 0;
    ASSERT_EQ(pxw_encode_probe_known(&probe, &in, buf, sizeof buf, &n), PXW_OK);
    // 16 bytes of plain probe, 8 bytes of filter header (4 bytes of base address, 4 bytes of bit
    // count), and 2 bytes of map.
    ASSERT_EQ(n, size_t(16 + 8 + 2));
    // The base and the bit count are both written least significant byte first. The count 16
    // becomes 16, 0, 0, 0, and the map follows unchanged.
    const Bytes expectedTail{0x00, 0x4E, 0x00, 0x7F, 16, 0, 0, 0, 0x05, 0x80};
    EXPECT_EQ(Bytes(buf + 16, buf + n), expectedTail);
    // Offset 12 holds the probe's flags. The encoder sets the known flag itself, even though the
    // probe passed in has flags 0.
    EXPECT_EQ(buf[12], PXW_PROBE_FLAG_KNOWN);
    pxw_probe out;
    pxw_known known;
    ASSERT_EQ(pxw_decode_probe_known(buf, n, &out, &known), PXW_OK);
    EXPECT_EQ(out.flags, PXW_PROBE_FLAG_KNOWN);
    std::vector<uint32_t> listed;
    // The scan starts one address below the base and ends one above base + 16, so addresses
    // outside the filter are checked as well.
    for (uint32_t a = 0x7F004DFFu; a <= 0x7F004E10u; ++a)
        if (pxw_known_has(&known, a))
            listed.push_back(a);
    EXPECT_EQ(listed, (std::vector<uint32_t>{0x7F004E00u, 0x7F004E02u, 0x7F004E0Fu}));
    // A reader of the first 16 bytes only still sees a valid probe.
    ASSERT_EQ(pxw_decode_probe(buf, n, &out), PXW_OK);
    EXPECT_EQ(out.spread_ms, 1000);
    // Any length from the plain probe size up to one byte short of the full datagram means the
    // filter is cut off, even though the plain decoder above accepted the same bytes.
    for (size_t len = PXW_PROBE_SIZE; len < n; ++len)
        EXPECT_NE(pxw_decode_probe_known(buf, len, &out, &known), PXW_OK) << "length " << len;
    // Without a filter nobody is listed.
    const pxw_known none{};
    EXPECT_FALSE(pxw_known_has(&none, 0x7F004E00u));
    // No empty filter and none over 65536 addresses, written or read.
    for (uint32_t bits : {0u, PXW_KNOWN_MAX_BITS + 1}) {
        // Bit counts of 0 and of one above PXW_KNOWN_MAX_BITS are both refused by the encoder.
        const pxw_known bad{0x7F000000u, bits, map};
        EXPECT_EQ(pxw_encode_probe_known(&probe, &bad, buf, sizeof buf, &n), PXW_ERR_ARG);
    }
    ASSERT_EQ(pxw_encode_probe_known(&probe, &in, buf, sizeof buf, &n), PXW_OK);
    // Bytes 20 and 21 are the low half of the bit count. Zeroing them turns 16 into 0, an empty
    // filter, which the decoder must refuse just as the encoder does.
    buf[20] = 0;
    buf[21] = 0;
    EXPECT_EQ(pxw_decode_probe_known(buf, n, &out, &known), PXW_ERR_FIELD);
}

TEST(PyxeraWire, AnswerDelayStaysInsideTheWindow)
{
    // With a spread of 0, the delay is 0 whatever random value is passed in.
    pxw_probe p{1, 0, 0};
    EXPECT_EQ(pxw_answer_delay_ms(&p, 12345u), 0u);
    p.spread_ms = 1000;
    // The random values include 0, the spread itself, one past it and the largest 32-bit value, so
    // wrap-around at the top is covered.
    for (uint32_t r : {0u, 1000u, 1001u, 0xFFFFFFFFu})
        EXPECT_LE(pxw_answer_delay_ms(&p, r), 1000u);
    // A random value equal to the spread gives the spread itself, so the window includes its upper
    // end.
    EXPECT_EQ(pxw_answer_delay_ms(&p, 1000u), 1000u);
}
