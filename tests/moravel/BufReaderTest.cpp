// The one reader every parser goes through: reads at and past the end, zero-length reads, and
// the sticky failure that lets a parser look once at the end.
#include "mv_buf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Each operation the parameterized test can apply to one reader; the steps of a case run in order
// on the same reader, so a failure in one step carries into the next.
enum class Op
{
    U8,
    U16BE,
    U16LE,
    U32LE,
    Take, // expect: 1 when a pointer comes back, 0 for NULL
    Skip,
    Seek
};

// One call on the reader: the argument it is given and, for reads and takes, what it must give
// back.
struct Step
{
    Op op;
    size_t arg;      // Take/Skip: byte count, Seek: offset
    uint32_t expect; // value read (ignored for Skip and Seek)
};

// A named input with its steps; status and remaining are checked once, after the last step, so a
// failure mid-way shows only through later steps that expect 0 and through the final status.
struct ReadCase
{
    const char* name;
    std::vector<uint8_t> data;
    std::vector<Step> steps;
    int32_t status;   // after the last step
    size_t remaining; // after the last step
};

class BufReader : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(BufReader, ReadsWithinTheDataAndSticksPastIt)
{
    const ReadCase& c = GetParam();
    // An exact-size copy: a read past it is seen by the sanitizers too.
    std::vector<uint8_t> data = c.data;
    MvBuf b;
    // An empty vector is passed as a null pointer with length zero, which the EmptyData cases rely
    // on.
    mv_buf_init(&b, data.empty() ? nullptr : data.data(), data.size());
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const Step& s = c.steps[i];
        switch (s.op) {
        case Op::U8:
            // After a failure every read is expected to return 0. In OneByteShortReadsZero the
            // second u16be finds one byte where two are needed, so it returns 0 and the status
            // turns malformed.
            EXPECT_EQ(mv_buf_u8(&b), s.expect) << "step " << i;
            break;
        case Op::U16BE:
            EXPECT_EQ(mv_buf_u16be(&b), s.expect) << "step " << i;
            break;
        case Op::U16LE:
            EXPECT_EQ(mv_buf_u16le(&b), s.expect) << "step " << i;
            break;
        case Op::U32LE:
            EXPECT_EQ(mv_buf_u32le(&b), s.expect) << "step " << i;
            break;
        case Op::Take:
            // Only whether a pointer comes back is checked, not the bytes behind it; a zero-length
            // take is expected to succeed even on empty data or at the end.
            EXPECT_EQ(mv_buf_take(&b, s.arg) != nullptr, s.expect == 1) << "step " << i;
            break;
        case Op::Skip:
            // Skip and Seek return nothing checked here; their effect is seen in later reads and
            // in the final status.
            mv_buf_skip(&b, s.arg);
            break;
        case Op::Seek:
            mv_buf_seek(&b, s.arg);
            break;
        }
    }
    EXPECT_EQ(mv_buf_status(&b), c.status);
    EXPECT_EQ(mv_buf_remaining(&b), c.remaining);
}

// EachWidthUpToTheExactEnd reads 1+2+2+4 = 9 bytes: 01 and 02 03 big-endian give 0x01 and 0x0203,
// 04 05 little-endian give 0x0504, and 0a..0d give 0x0d0c0b0a, leaving 0. In
// FailureSticksOverBytesLeft three bytes are left when the u32le fails, yet remaining is expected
// to be 0 and even a zero-length take fails. In SkipThatWouldWrapFails, SIZE_MAX added to position
// 1 would wrap, and the skip must fail rather than land on a small position.
const ReadCase kReadCases[] = {
    {"EachWidthUpToTheExactEnd",
     {0x01, 0x02, 0x03, 0x04, 0x05, 0x0a, 0x0b, 0x0c, 0x0d},
     {{Op::U8, 0, 0x01},
      {Op::U16BE, 0, 0x0203},
      {Op::U16LE, 0, 0x0504},
      {Op::U32LE, 0, 0x0d0c0b0a}},
     MORAVEL_OK,
     0},
    {"OneByteShortReadsZero",
     {0x01, 0x02, 0x03},
     {{Op::U16BE, 0, 0x0102}, {Op::U16BE, 0, 0}},
     MORAVEL_E_MALFORMED,
     0},
    // The byte that is left is never handed out once a read has failed.
    {"FailureSticksOverBytesLeft",
     {0x11, 0x22, 0x33, 0x44},
     {{Op::U8, 0, 0x11}, {Op::U32LE, 0, 0}, {Op::U8, 0, 0}, {Op::U16LE, 0, 0}, {Op::Take, 0, 0}},
     MORAVEL_E_MALFORMED,
     0},
    {"ZeroLengthTakeOfEmptyData", {}, {{Op::Take, 0, 1}}, MORAVEL_OK, 0},
    {"ReadOfEmptyDataFails", {}, {{Op::U8, 0, 0}, {Op::Take, 0, 0}}, MORAVEL_E_MALFORMED, 0},
    {"ZeroLengthTakeAtTheEnd", {0x07}, {{Op::U8, 0, 0x07}, {Op::Take, 0, 1}}, MORAVEL_OK, 0},
    {"TakeOfAllThenOneMore",
     {1, 2, 3},
     {{Op::Take, 3, 1}, {Op::Take, 1, 0}},
     MORAVEL_E_MALFORMED,
     0},
    {"SkipThatWouldWrapFails",
     {1, 2},
     {{Op::U8, 0, 1}, {Op::Skip, SIZE_MAX, 0}, {Op::U8, 0, 0}},
     MORAVEL_E_MALFORMED,
     0},
    {"SeekToTheEndIsAPosition", {1, 2}, {{Op::Seek, 2, 0}}, MORAVEL_OK, 0},
    {"SeekBackReadsAgain",
     {1, 2},
     {{Op::U16BE, 0, 0x0102}, {Op::Seek, 1, 0}, {Op::U8, 0, 2}},
     MORAVEL_OK,
     0},
    // A failed seek is not undone by a good one.
    {"SeekPastTheEndSticks",
     {1, 2},
     {{Op::Seek, 3, 0}, {Op::Seek, 0, 0}, {Op::U8, 0, 0}},
     MORAVEL_E_MALFORMED,
     0},
};

// Each case is shown under its own name, so the names must stay unique and usable as test names.
INSTANTIATE_TEST_SUITE_P(Moravel, BufReader, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BufReaderSlice, CoversItsRangeOnlyAndFailsTheParentOutsideTheData)
{
    const uint8_t data[] = {1, 2, 3, 4, 5};
    MvBuf b;
    mv_buf_init(&b, data, sizeof(data));
    // Moves the parent to position 1, so the slice below shows that its offset does not depend on
    // the position.
    mv_buf_u8(&b);
    // Offset 3, length 2 covers the bytes 4 and 5.
    MvBuf s = mv_buf_slice(&b, 3, 2); // from the data's start, whatever the position
    EXPECT_EQ(mv_buf_u16be(&s), 0x0405);
    // A third byte lies past the slice's two bytes, so the read fails and returns 0.
    EXPECT_EQ(mv_buf_u8(&s), 0);
    EXPECT_EQ(mv_buf_status(&s), MORAVEL_E_MALFORMED);
    EXPECT_EQ(mv_buf_status(&b), MORAVEL_OK) << "a slice's failure is its own";
    // The parent is still at position 1, so its next byte is 2.
    EXPECT_EQ(mv_buf_u8(&b), 2);

    // Offset 5 with length 0 is an empty range at the very end, which is allowed.
    MvBuf end = mv_buf_slice(&b, 5, 0);
    EXPECT_EQ(mv_buf_status(&end), MORAVEL_OK);
    EXPECT_EQ(mv_buf_status(&b), MORAVEL_OK);

    // Offset 4 plus length 2 reaches past the five bytes, so the slice comes back failed and
    // empty, and the parent is failed with it.
    MvBuf out = mv_buf_slice(&b, 4, 2);
    EXPECT_EQ(mv_buf_status(&out), MORAVEL_E_MALFORMED);
    EXPECT_EQ(mv_buf_remaining(&out), 0u);
    EXPECT_EQ(mv_buf_status(&b), MORAVEL_E_MALFORMED);
    EXPECT_EQ(mv_buf_u8(&b), 0);
}

TEST(BufReaderFetch, ZeroFillsWhatIsNotThere)
{
    const uint8_t data[] = {9, 8, 7};
    MvBuf b;
    mv_buf_init(&b, data, sizeof(data));
    uint8_t got[4] = {0xee, 0xee, 0xee, 0xee};
    // Copies two bytes and leaves the rest of the destination as it was.
    mv_buf_fetch(&b, got, 2);
    EXPECT_EQ(std::vector<uint8_t>(got, got + 4), (std::vector<uint8_t>{9, 8, 0xee, 0xee}));
    // Only one byte is left, so asking for four fails and all four are zeroed, the byte that was
    // there included.
    mv_buf_fetch(&b, got, 4);
    EXPECT_EQ(std::vector<uint8_t>(got, got + 4), (std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(mv_buf_status(&b), MORAVEL_E_MALFORMED);
}

TEST(BufReaderFail, KeepsTheFirstFailure)
{
    const uint8_t data[] = {1};
    MvBuf b;
    mv_buf_init(&b, data, sizeof(data));
    // The call returns the status now in force: the first failure sets it, and a later call
    // returns it unchanged instead of its own code.
    EXPECT_EQ(mv_buf_fail(&b, MORAVEL_E_NOTSUPPORTED), MORAVEL_E_NOTSUPPORTED);
    EXPECT_EQ(mv_buf_u8(&b), 0) << "a failed reader hands nothing out";
    EXPECT_EQ(mv_buf_fail(&b, MORAVEL_E_MALFORMED), MORAVEL_E_NOTSUPPORTED);
    EXPECT_EQ(mv_buf_status(&b), MORAVEL_E_NOTSUPPORTED);
}

TEST(BufReaderText, PeeksAndFindsWithinTheText)
{
    MvBuf b;
    // "Head: x\r\n" is nine characters, so the second header starts at offset 9.
    mv_buf_init_text(&b, "Head: x\r\nwww-authenticate: Basic");
    // The match is case-insensitive and leaves the position at the start of the match, not after
    // it.
    ASSERT_TRUE(mv_buf_find_ci(&b, "WWW-Authenticate:"));
    EXPECT_EQ(b.pos, 9u);
    EXPECT_EQ(mv_buf_peek(&b, 0), 'w');
    // Peek offsets count from the position: "www-authenticate: Basic" is 23 characters, so 22 is
    // its last one and 23 is one past the end.
    EXPECT_EQ(mv_buf_peek(&b, 22), 'c');
    EXPECT_EQ(mv_buf_peek(&b, 23), 0) << "the end reads as a NUL";
    EXPECT_EQ(mv_buf_status(&b), MORAVEL_OK) << "a peek is not a read";
    // A failed search leaves the position where it was.
    EXPECT_FALSE(mv_buf_find_ci(&b, "Basic realm"));
    EXPECT_EQ(b.pos, 9u);
    // A null text gives an empty reader, in which nothing can be found.
    mv_buf_init_text(&b, nullptr);
    EXPECT_FALSE(mv_buf_find_ci(&b, "x"));
    EXPECT_EQ(mv_buf_remaining(&b), 0u);
}

} // namespace
