// The resolver's answer parser on hand-made messages: good answers, answers that are well formed
// but give nothing usable, and malformed ones (truncated, lying about their lengths, looping
// through compression pointers), which are told apart from the others.
#include "MoravelTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

#include "mv_dns.h"

using namespace mvtest;

namespace {

using Bytes = std::vector<uint8_t>;

// Built with the ID 0xBEEF that every parse below expects, and with no domain; the result holds
// exactly the bytes written.
Bytes query(uint16_t type, const char* name = "cam.test")
{
    uint8_t buf[MV_DNS_MAX_QUERY];
    size_t n = 0;
    EXPECT_EQ(mv_dns_build_query(0xBEEF, name, nullptr, type, buf, sizeof(buf), &n), 0) << name;
    return Bytes(buf, buf + n);
}

// Answer records written out by hand after the question: owner, type, class 1, TTL, rdata.
Bytes withRecords(Bytes msg, uint16_t count, const Bytes& records, uint8_t rcode = 0)
{
    // In the DNS header byte 2 becomes QR plus RD and byte 3 RA plus the rcode in its low four
    // bits; bytes 6 and 7 are the answer count, big-endian, which may differ from the records
    // actually appended.
    msg[2] = 0x81;
    msg[3] = static_cast<uint8_t>(0x80 | rcode);
    msg[6] = static_cast<uint8_t>(count >> 8);
    msg[7] = static_cast<uint8_t>(count);
    msg.insert(msg.end(), records.begin(), records.end());
    return msg;
}

// lengthLie is added to the true rdata size in RDLENGTH only and is cut to 16 bits: 4 + 65531
// gives 65535.
Bytes rr(const Bytes& owner, uint16_t type, const Bytes& rdata, int lengthLie = 0)
{
    Bytes out(owner);
    uint16_t len = static_cast<uint16_t>(rdata.size() + lengthLie);
    // Type, class 1 and a 32-bit TTL of 60, then RDLENGTH, all big-endian.
    const uint8_t fixed[] = {
        static_cast<uint8_t>(type >> 8), static_cast<uint8_t>(type), 0, 1, 0, 0, 0, 60,
        static_cast<uint8_t>(len >> 8),  static_cast<uint8_t>(len)};
    out.insert(out.end(), fixed, fixed + sizeof(fixed));
    out.insert(out.end(), rdata.begin(), rdata.end());
    return out;
}

// A compression pointer to offset 12, where the question name starts after the 12-byte header.
const Bytes kPtrQuestion = {0xC0, 12};
const Bytes kA = {10, 1, 2, 3};
const Bytes kAaaa = {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x42};
// "www" + pointer to the question name, as a CNAME's target
const Bytes kCnameTarget = {3, 'w', 'w', 'w', 0xC0, 12};

Bytes cnameThenA()
{
    Bytes q = query(1);
    size_t cnameAt = q.size(); // the CNAME record starts right after the question
    Bytes recs = rr(kPtrQuestion, 5, kCnameTarget);
    // The A record's owner points at the CNAME's target name.
    Bytes owner = {0xC0, static_cast<uint8_t>(cnameAt + 2 + 10)};
    Bytes a = rr(owner, 1, kA);
    recs.insert(recs.end(), a.begin(), a.end());
    return withRecords(q, 2, recs);
}

struct ParseCase
{
    const char* name;
    Bytes msg;
    uint16_t qtype;
    int32_t status;
    const char* text; // expected IPv4 or IPv6 text on success
};

class DnsParser : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(DnsParser, ParsesOrRefuses)
{
    const ParseCase& c = GetParam();
    MoravelResolveResult res{};
    EXPECT_EQ(mv_dns_parse_answer(c.msg.data(), c.msg.size(), 0xBEEF, c.qtype, &res), c.status);
    if (c.status == 0) {
        // The text is checked only on success; qtype 1 reads the IPv4 text and any other type the
        // IPv6 text.
        EXPECT_STREQ(c.qtype == 1 ? res.ipv4Text : res.ipv6Text, c.text);
    }
}

Bytes patched(Bytes b, size_t at, uint8_t value)
{
    b[at] = value;
    return b;
}

std::vector<ParseCase> cases()
{
    // Well formed, but no answer to our question: reported as no answer at all.
    const int32_t unusable = MORAVEL_E_IDLE_TIMEOUT;
    const int32_t malformed = MORAVEL_E_MALFORMED;
    // One A record whose owner points back at the question name.
    Bytes goodA = withRecords(query(1), 1, rr(kPtrQuestion, 1, kA));
    Bytes q = query(1);
    // The offset where the first answer record starts, used by the pointer cases below.
    size_t end = q.size();
    // WrongId turns the ID's low byte to 0; NotAResponse clears QR in byte 2; TwoQuestions sets
    // the question count to 2. RdataLongerThanMessage claims 204 bytes of rdata where four follow.
    // PointerToItself is an owner pointer at its own offset; PointerForward points at end + 40,
    // while the record ends at end + 16. LabelRunsOff declares a 60-byte label with two bytes
    // after it. The malformed cases are expected to be told apart from the well formed but
    // unusable ones.
    return {
        {"A", goodA, 1, 0, "10.1.2.3"},
        {"CnameThenA", cnameThenA(), 1, 0, "10.1.2.3"},
        {"Aaaa", withRecords(query(28), 1, rr(kPtrQuestion, 28, kAaaa)), 28, 0,
         "2001:0db8:0000:0000:0000:0000:0000:0042"},
        {"OwnerWrittenOut", withRecords(q, 1, rr({3, 'c', 'a', 'm', 0}, 1, kA)), 1, 0, "10.1.2.3"},
        {"WrongId", patched(goodA, 1, 0x00), 1, unusable, nullptr},
        {"NotAResponse", patched(goodA, 2, 0x01), 1, unusable, nullptr},
        {"TwoQuestions", patched(goodA, 5, 2), 1, malformed, nullptr},
        {"RcodeOne", withRecords(query(1), 1, rr(kPtrQuestion, 1, kA), 1), 1, MORAVEL_E_DNS_FORMAT,
         nullptr},
        {"RcodeThree", withRecords(query(1), 0, {}, 3), 1, unusable, nullptr},
        {"NoAnswer", withRecords(query(1), 0, Bytes(8, 0)), 1, unusable, nullptr},
        {"QuestionTypeMx", withRecords(query(15), 1, rr(kPtrQuestion, 1, kA)), 15, unusable,
         nullptr},
        {"AnswerForOtherType", goodA, 28, unusable, nullptr},
        {"OnlyCname", withRecords(query(1), 1, rr(kPtrQuestion, 5, kCnameTarget)), 1, unusable,
         nullptr},
        {"CountsMoreRecordsThanSent", withRecords(query(1), 3, rr(kPtrQuestion, 5, kCnameTarget)),
         1, malformed, nullptr},
        {"RdataLongerThanMessage", withRecords(query(1), 1, rr(kPtrQuestion, 1, kA, 200)), 1,
         malformed, nullptr},
        {"RdataLengthMaxed", withRecords(query(1), 1, rr(kPtrQuestion, 1, kA, 65531)), 1, malformed,
         nullptr},
        {"ALengthFive", withRecords(query(1), 1, rr(kPtrQuestion, 1, {1, 2, 3, 4, 5})), 1,
         malformed, nullptr},
        {"PointerToItself", withRecords(query(1), 1, rr({0xC0, static_cast<uint8_t>(end)}, 1, kA)),
         1, malformed, nullptr},
        {"PointerForward",
         withRecords(query(1), 1, rr({0xC0, static_cast<uint8_t>(end + 40)}, 1, kA)), 1, malformed,
         nullptr},
        // The CNAME target points forward to the A owner, which points back: a loop.
        {"PointerLoop",
         withRecords(
             query(1), 2,
             [&] {
                 Bytes r = rr(kPtrQuestion, 5, {0xC0, static_cast<uint8_t>(end + 12 + 2 + 10)});
                 // The A record's owner points at end + 12, the CNAME's rdata: 2 owner bytes plus
                 // 10 fixed bytes after the record's start.
                 Bytes a = rr({0xC0, static_cast<uint8_t>(end + 12)}, 1, kA);
                 r.insert(r.end(), a.begin(), a.end());
                 return r;
             }()),
         1, malformed, nullptr},
        {"PointerOutsideMessage", withRecords(query(1), 1, rr({0xFF, 0xFF}, 1, kA)), 1, malformed,
         nullptr},
        {"LabelRunsOff", withRecords(query(1), 1, rr({60, 'a', 'b'}, 1, {})), 1, malformed,
         nullptr},
        {"ReservedLabelType", withRecords(query(1), 1, rr({0x40, 1, 0}, 1, kA)), 1, malformed,
         nullptr},
        {"TooShort", Bytes(14, 0), 1, unusable, nullptr}, // its ID is not ours
        {"CutInQuestion", Bytes(goodA.begin(), goodA.begin() + 14), 1, malformed, nullptr},
        {"CutInHeader", Bytes(goodA.begin(), goodA.begin() + 11), 1, malformed, nullptr},
        {"Empty", Bytes(), 1, malformed, nullptr},
    };
}

INSTANTIATE_TEST_SUITE_P(Resolver, DnsParser, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DnsParserTruncation, EveryCutOfAGoodAnswerIsMalformed)
{
    Bytes full = cnameThenA();
    MoravelResolveResult res{};
    ASSERT_EQ(mv_dns_parse_answer(full.data(), full.size(), 0xBEEF, 1, &res), 0);
    // Every length from zero up to one byte short of the full message, each expected to be
    // malformed.
    for (size_t len = 0; len < full.size(); ++len) {
        // A copy of exactly len bytes, so that the sanitizers see any read past it.
        std::vector<uint8_t> cut(full.begin(), full.begin() + static_cast<long>(len));
        EXPECT_EQ(mv_dns_parse_answer(cut.data(), cut.size(), 0xBEEF, 1, &res), MORAVEL_E_MALFORMED)
            << len;
    }
}

TEST(DnsQuery, EncodesLabelsAndAppendsTheDomainToSingleLabelNames)
{
    struct Case
    {
        const char* host;
        const char* domain;
        Bytes name; // expected QNAME
    };
    // "cam.test" already has a dot, so the domain is not appended; "cam" gets "corp"; an empty
    // domain adds nothing; a trailing dot ends the name with no empty label.
    const Case cases[] = {
        {"cam.test", "corp", {3, 'c', 'a', 'm', 4, 't', 'e', 's', 't', 0}},
        {"cam", "corp", {3, 'c', 'a', 'm', 4, 'c', 'o', 'r', 'p', 0}},
        {"cam", "", {3, 'c', 'a', 'm', 0}},
        {"cam.", nullptr, {3, 'c', 'a', 'm', 0}},
    };
    for (const auto& c : cases) {
        uint8_t buf[MV_DNS_MAX_QUERY];
        size_t n = 0;
        ASSERT_EQ(mv_dns_build_query(0x0102, c.host, c.domain, 28, buf, sizeof(buf), &n), 0)
            << c.host;
        // 12 header bytes, the encoded name, then 4 bytes for QTYPE and QCLASS.
        ASSERT_EQ(n, 12 + c.name.size() + 4) << c.host;
        // ID 0x0102 big-endian, then flags with only RD set.
        EXPECT_EQ(Bytes(buf, buf + 4), (Bytes{0x01, 0x02, 0x01, 0x00})) << c.host;
        EXPECT_EQ(Bytes(buf + 12, buf + 12 + c.name.size()), c.name) << c.host;
        EXPECT_EQ(Bytes(buf + n - 4, buf + n), (Bytes{0, 28, 0, 1})) << c.host;
    }
    uint8_t buf[MV_DNS_MAX_QUERY];
    // n starts non-zero so the check below shows that a rejected name sets it back to 0.
    size_t n = 1;
    for (const char* bad : {"", ".", "a..b", ".a"}) {
        EXPECT_EQ(mv_dns_build_query(1, bad, nullptr, 1, buf, sizeof(buf), &n),
                  MORAVEL_E_INVALIDARG)
            << bad;
        EXPECT_EQ(n, 0u) << bad;
    }
    // A 64-character label is over the 63-byte limit a DNS label can hold.
    EXPECT_EQ(mv_dns_build_query(1, std::string(64, 'a').c_str(), nullptr, 1, buf, sizeof(buf), &n),
              MORAVEL_E_INVALIDARG);
    // "cam.test" needs 12 + 10 + 4 = 26 bytes, more than the 20 given.
    EXPECT_EQ(mv_dns_build_query(1, "cam.test", nullptr, 1, buf, 20, &n),
              MORAVEL_E_INVALIDARG); // no room
}

} // namespace
