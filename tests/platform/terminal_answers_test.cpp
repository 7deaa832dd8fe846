/*
 * Feeds an AnswerFilter the bytes a terminal might send and checks that its answers are recorded
 * while the rest comes out as keys. The parameterised test plays a script read by read on a
 * made-up clock, lets the hold time run out, then compares keys and answers. Keys are taken after
 * expire(), because bytes that could still become an answer are held back until then.
 */
#include "platform/terminal_answers.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmar::platform {
namespace {

// The flags default to false, so a row with just a name, reads and keys expects no answer at all.
struct Script {
    const char* name;
    std::vector<std::string> reads;  // what each read from the terminal brings, 1 ms apart
    std::string keys;                // what must come out as keys, in order
    bool kitty = false;
    bool attributes = false;
    bool sixel = false;
};

class Answers : public ::testing::TestWithParam<Script> {};

TEST_P(Answers, AreKeptApartFromTheKeys) {
    AnswerFilter filter;
    std::int64_t now = 0;
    for (const std::string& bytes : GetParam().reads) filter.feed(bytes, ++now);
    // Exactly the hold time after the last read: a lone Esc fed at 1 ms is given up as a key at 1
    // + kHoldMs.
    filter.expire(now + AnswerFilter::kHoldMs);
    EXPECT_EQ(filter.takeKeys(), GetParam().keys);
    EXPECT_EQ(filter.answers().kitty, GetParam().kitty);
    EXPECT_EQ(filter.answers().deviceAttributes, GetParam().attributes);
    EXPECT_EQ(filter.answers().sixel, GetParam().sixel);
}

// A 4 means sixel only behind the first parameter: ?62;4c has it, while in ?4;6c the 4 is the
// class. Script names become test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Scripts, Answers,
    ::testing::Values(
        Script{"kitty_ok_then_attributes", {"\x1b_Gi=31;OK\x1b\\\x1b[?62;22c"}, "", true, true, false},
        Script{"kitty_refused", {"\x1b_Gi=31;ENOTSUPPORTED:no\x1b\\\x1b[?62c"}, "", false, true, false},
        Script{"kitty_ended_by_bel", {"\x1b_Gi=31;OK\a"}, "", true, false, false},
        Script{"attributes_with_sixel", {"\x1b[?64;1;2;4;6;9;15;22c"}, "", false, true, true},
        Script{"attributes_without_sixel", {"\x1b[?64;1;2;6;9;15;18;21;22c"}, "", false, true, false},
        Script{"class_4_is_no_sixel", {"\x1b[?4;6c"}, "", false, true, false},
        Script{"answer_in_pieces", {"\x1b", "[?6", "2;4", "c"}, "", false, true, true},
        Script{"late_answer_between_keys", {"a", "\x1b[?62;4c", "b"}, "ab", false, true, true},
        Script{"keys_and_answers_in_one_read", {"1\x1b_Gi=31;OK\x1b\\" "2\x1b[?1;2c" "3"}, "123", true, true, false},
        Script{"silence", {}, ""},
        // Keys whose bytes begin like an answer stay keys, whole and in order.
        Script{"end_key", {"\x1b[4~"}, "\x1b[4~"},
        Script{"page_down", {"\x1b[6~", "x"}, "\x1b[6~x"},
        Script{"cursor_key", {"\x1b[A"}, "\x1b[A"},
        Script{"alt_underscore", {"\x1b_x"}, "\x1b_x"},
        Script{"lone_esc", {"\x1b"}, "\x1b"},
        Script{"esc_then_answer", {"\x1b\x1b[?1;2c"}, "\x1b", false, true, false},
        Script{"broken_size_answer", {"\x1b[4;48x"}, "\x1b[4;48x"},
        Script{"unfinished_kitty_answer", {"\x1b_Gi=31;O"}, "\x1b_Gi=31;O"}),
    [](const ::testing::TestParamInfo<Script>& param) { return std::string(param.param.name); });

TEST(AnswerSizes, GiveTheWindowAndTheCellInPixels) {
    AnswerFilter filter;
    // Both answers put the height first: 4;480;640 is a window 640 wide and 480 high.
    filter.feed("\x1b[4;480;640t\x1b[6;20;10t", 0);
    ASSERT_TRUE(filter.answers().windowPixels);
    EXPECT_EQ(*filter.answers().windowPixels, (PixelSize{640, 480}));
    ASSERT_TRUE(filter.answers().cellPixels);
    EXPECT_EQ(*filter.answers().cellPixels, (PixelSize{10, 20}));
    EXPECT_FALSE(filter.hasKeys());
}

TEST(AnswerHold, ALoneEscIsAKeyOnlyOnceNothingFollowsInTime) {
    AnswerFilter filter;
    filter.feed("\x1b", 100);
    EXPECT_EQ(filter.msUntilExpiry(100), AnswerFilter::kHoldMs);
    // One millisecond short of the limit the Esc is still held; at the limit it becomes a key, and
    // no deadline remains.
    filter.expire(100 + AnswerFilter::kHoldMs - 1);
    EXPECT_FALSE(filter.hasKeys());
    filter.expire(100 + AnswerFilter::kHoldMs);
    EXPECT_EQ(filter.takeKeys(), "\x1b");
    EXPECT_EQ(filter.msUntilExpiry(200), std::nullopt);
}

}  // namespace
}  // namespace velmar::platform
