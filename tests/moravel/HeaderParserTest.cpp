// What the request operation reads from a response header: the status, Content-Length, Digest
// and NTLM/Negotiate challenges and their Base64 tokens. Absent, malformed and refused inputs
// answer different codes.
#include "moravel.h"
#include "mv_http_parse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Table-driven tests feed fixed header strings to the parse functions of mv_http_parse.h and
// compare each returned code and filled-in output with its row. Every fixture is a parameterised
// gtest suite whose rows carry a name (used as the test's name), the input, the expected code and
// the expected outputs. Digest fields and decoded tokens are compared only when the expected code
// is 0, but package, number and length outputs are checked on failure too, so each parser must
// also reset them. The three codes below tell apart a header that lacks the item, one whose item
// is broken, and one whose item is well formed but asks for something unsupported.
const int32_t kAbsent = MORAVEL_E_NOTAVAILABLE;
const int32_t kMalformed = MORAVEL_E_MALFORMED;
const int32_t kRefused = MORAVEL_E_NOTSUPPORTED;

struct DigestCase
{
    const char* name;
    const char* header;
    int32_t status;
    const char* realm;
    const char* nonce;
    const char* qop;
};

class DigestChallenge : public ::testing::TestWithParam<DigestCase>
{
};

TEST_P(DigestChallenge, IsParsedOrRefusedWithItsReason)
{
    const DigestCase& c = GetParam();
    // d is left uninitialised; its fields are read only when the call reports 0, so a failing
    // parse does not have to fill them.
    MvDigest d;
    // The second argument names the header and the scheme to look for; the Absent row shows that a
    // Basic challenge alone answers kAbsent, not a parse error.
    EXPECT_EQ(mv_http_parse_digest(c.header, "WWW-Authenticate: Digest", &d), c.status);
    if (c.status == 0) {
        EXPECT_STREQ(d.realm, c.realm);
        EXPECT_STREQ(d.nonce, c.nonce);
        EXPECT_STREQ(d.qop, c.qop);
    }
}

// Unquoted values parse like quoted ones, and a missing qop reads as the empty string;
// algorithm=MD5 passes while SHA-256 is refused, and a qop without auth is refused too. The realm
// of RealmLongerThanItsField has 51 characters, which with their NUL do not fit MvDigest's realm
// field, and an overlong value counts as malformed rather than cut short.
const DigestCase kDigestCases[] = {
    {"QuotedWithQop",
     "HTTP/1.0 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"cams\", "
     "nonce=\"n0nce\", qop=\"auth\"\r\n\r\n",
     0, "cams", "n0nce", "auth"},
    {"BareValuesWithoutQop", "WWW-Authenticate: Digest realm=cams,nonce=abc,algorithm=MD5\r\n", 0,
     "cams", "abc", ""},
    {"Absent", "HTTP/1.0 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"x\"\r\n\r\n", kAbsent,
     "", "", ""},
    {"EndsAfterTheScheme", "WWW-Authenticate: Digest", kMalformed, "", "", ""},
    {"QuoteNotClosedOnTheLine",
     "WWW-Authenticate: Digest nonce=\"abc\", realm=\"cams\r\nX: \"y\"\r\n", kMalformed, "", "",
     ""},
    {"QuoteNotClosedAtTheEnd", "WWW-Authenticate: Digest nonce=\"abc\", realm=\"cam", kMalformed,
     "", "", ""},
    {"NoNonce", "WWW-Authenticate: Digest realm=\"cams\"\r\n", kMalformed, "", "", ""},
    {"EmptyNonce", "WWW-Authenticate: Digest realm=\"cams\", nonce=\"\"\r\n", kMalformed, "", "",
     ""},
    {"RealmLongerThanItsField",
     "WWW-Authenticate: Digest nonce=\"abc\", "
     "realm=\"123456789012345678901234567890123456789012345678901\"\r\n",
     kMalformed, "", "", ""},
    {"OtherAlgorithm", "WWW-Authenticate: Digest realm=\"c\", nonce=\"n\", algorithm=SHA-256\r\n",
     kRefused, "", "", ""},
    {"QopWithoutAuth", "WWW-Authenticate: Digest realm=\"c\", nonce=\"n\", qop=\"auth-int\"\r\n",
     kRefused, "", "", ""},
};

INSTANTIATE_TEST_SUITE_P(HttpParse, DigestChallenge, ::testing::ValuesIn(kDigestCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct SspiCase
{
    const char* name;
    const char* header;
    int proxy;
    size_t cap;
    int32_t status;
    int pkg;
    const char* token;
};

class SspiChallenge : public ::testing::TestWithParam<SspiCase>
{
};

TEST_P(SspiChallenge, FindsThePackageAndItsToken)
{
    const SspiCase& c = GetParam();
    // The buffer starts full of 'x' with no NUL, so a passing row proves that the call wrote the
    // token's terminator itself; cap is the whole room, NUL included.
    std::vector<char> token(c.cap, 'x');
    // pkg starts at -1 and is checked even on failure, where every failing row expects
    // MV_PKG_NONE, so each path through the call must set it.
    int pkg = -1;
    // proxy set to 1 reads Proxy-Authenticate and 0 reads WWW-Authenticate, as
    // ProxyChallengeForServer shows: a proxy challenge alone is absent for a server.
    EXPECT_EQ(mv_http_find_sspi(c.header, c.proxy, token.data(), token.size(), &pkg), c.status);
    EXPECT_EQ(pkg, c.pkg);
    if (c.status == 0) {
        EXPECT_STREQ(token.data(), c.token);
    }
}

// With both schemes offered, the choice depends on proxy: toward a server Negotiate wins even when
// listed second, toward a proxy NTLM wins even when listed second. The scheme must match as a
// whole word, so NTLMx is absent. With cap 8, a 7-character token fits and an 8-character one is
// malformed.
const SspiCase kSspiCases[] = {
    {"NtlmToken", "HTTP/1.0 401 X\r\nWWW-Authenticate: NTLM TlRMTVNT\r\n\r\n", 0, 64, 0,
     MV_PKG_NTLM, "TlRMTVNT"},
    {"BareNtlm", "WWW-Authenticate: NTLM\r\n", 0, 64, 0, MV_PKG_NTLM, ""},
    {"ServerPrefersNegotiate", "WWW-Authenticate: NTLM\r\nWWW-Authenticate: Negotiate YII=\r\n", 0,
     64, 0, MV_PKG_NEGOTIATE, "YII="},
    {"ProxyPrefersNtlm", "Proxy-Authenticate: Negotiate\r\nProxy-Authenticate: NTLM abc\r\n", 1, 64,
     0, MV_PKG_NTLM, "abc"},
    {"OtherScheme", "WWW-Authenticate: NTLMx abc\r\n", 0, 64, kAbsent, MV_PKG_NONE, ""},
    {"ProxyChallengeForServer", "Proxy-Authenticate: NTLM abc\r\n", 0, 64, kAbsent, MV_PKG_NONE,
     ""},
    // Eight characters do not fit with their NUL in eight bytes.
    {"TokenLongerThanItsRoom", "WWW-Authenticate: NTLM TlRMTVNT\r\n", 0, 8, kMalformed, MV_PKG_NONE,
     ""},
    {"TokenThatJustFits", "WWW-Authenticate: NTLM TlRMTVN\r\n", 0, 8, 0, MV_PKG_NTLM, "TlRMTVN"},
};

INSTANTIATE_TEST_SUITE_P(HttpParse, SspiChallenge, ::testing::ValuesIn(kSspiCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct NumberCase
{
    const char* name;
    const char* header;
    int32_t status;
    int value;
};

class StatusLine : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(StatusLine, GivesTheStatus)
{
    const NumberCase& c = GetParam();
    // status starts at -1 and every row expects it overwritten: 0 after a failure, and also 0 for
    // a code that is not a number, which the call still reports as success.
    int status = -1;
    EXPECT_EQ(mv_http_status(c.header, &status), c.status);
    EXPECT_EQ(status, c.value);
}

// A first line that does not start like an HTTP status line is absent; one cut inside its three
// digits is malformed, while three digits with nothing after them are enough.
const NumberCase kStatusCases[] = {
    {"Ok", "HTTP/1.1 200 OK\r\n\r\n", 0, 200},
    {"ExactlyTheStatus", "HTTP/1.0 404", 0, 404},
    {"NotANumber", "HTTP/1.0 2x0 Odd\r\n\r\n", 0, 0},
    {"CutInTheStatus", "HTTP/1.0 40", kMalformed, 0},
    {"NoStatusLine", "ICY 200 OK\r\n\r\n", kAbsent, 0},
};

INSTANTIATE_TEST_SUITE_P(HttpParse, StatusLine, ::testing::ValuesIn(kStatusCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ContentLength : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(ContentLength, GivesTheLength)
{
    const NumberCase& c = GetParam();
    // value starts at -1, and every failing row expects 0, so the call must clear it on each
    // failure.
    int32_t value = -1;
    EXPECT_EQ(mv_http_content_length(c.header, &value), c.status);
    EXPECT_EQ(value, c.value);
}

// Lengths run from 0 to 2147483647, the int32_t maximum. One past it, a sign, an empty value, a
// second number after a blank, or a line not ended by CRLF are all malformed, while blanks after
// the number and before the CRLF pass.
const NumberCase kLengthCases[] = {
    {"Plain", "HTTP/1.0 200 OK\r\nContent-Length: 1234\r\n\r\n", 0, 1234},
    {"Zero", "Content-Length: 0\r\n", 0, 0},
    {"TrailingBlank", "Content-Length: 7 \r\n", 0, 7},
    {"LargestLength", "Content-Length: 2147483647\r\n", 0, 2147483647},
    {"Absent", "HTTP/1.0 200 OK\r\n\r\n", kAbsent, 0},
    {"Empty", "Content-Length: \r\n", kMalformed, 0},
    {"NotEndedByCrLf", "Content-Length: 12", kMalformed, 0},
    {"TooLarge", "Content-Length: 2147483648\r\n", kMalformed, 0},
    {"Negative", "Content-Length: -5\r\n", kMalformed, 0},
    {"DigitsAfterABlank", "Content-Length: 1 2\r\n", kMalformed, 0},
};

INSTANTIATE_TEST_SUITE_P(HttpParse, ContentLength, ::testing::ValuesIn(kLengthCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct B64Case
{
    const char* name;
    const char* text;
    size_t cap;
    int32_t status;
    std::string decoded;
};

class Base64Decode : public ::testing::TestWithParam<B64Case>
{
};

TEST_P(Base64Decode, DecodesWholePaddedGroupsOnly)
{
    const B64Case& c = GetParam();
    // out has one byte more than the room given, preset to 0xee, so the last assertion catches any
    // write past cap.
    std::vector<uint8_t> out(c.cap + 1, 0xee);
    // len starts at 99, so a failing call must reset it to 0.
    size_t len = 99;
    EXPECT_EQ(
        mv_b64_decode(c.text, std::char_traits<char>::length(c.text), out.data(), c.cap, &len),
        c.status);
    if (c.status == 0) {
        EXPECT_EQ(std::string(out.begin(), out.begin() + static_cast<long>(len)), c.decoded);
    } else {
        EXPECT_EQ(len, 0u);
    }
    EXPECT_EQ(out[c.cap], 0xee) << "nothing written past the room given";
}

// Input must be whole four-character groups with padding only at the very end. YWJj decodes to
// three bytes, so cap 3 is just enough, and cap 2 is malformed rather than cut short.
const B64Case kB64Cases[] = {
    {"Whole", "YWJj", 16, 0, "abc"},
    {"OnePad", "YWI=", 16, 0, "ab"},
    {"TwoPads", "YWJjZA==", 16, 0, "abcd"},
    {"Empty", "", 16, 0, ""},
    {"ExactRoom", "YWJj", 3, 0, "abc"},
    {"NoRoom", "YWJj", 2, kMalformed, ""},
    {"NotAWholeGroup", "YWJjZ", 16, kMalformed, ""},
    {"DataAfterPad", "YW=j", 16, kMalformed, ""},
    {"PadInAnEarlierGroup", "YWI=YWJj", 16, kMalformed, ""},
    {"NotBase64", "YW*j", 16, kMalformed, ""},
};

INSTANTIATE_TEST_SUITE_P(HttpParse, Base64Decode, ::testing::ValuesIn(kB64Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
