/*
 * Feeds scripted keys, pauses and raw codes through a virtual platform and checks how the UI
 * reads, waits for and times them. type() must come before a blocking read, because a wait with
 * nothing left in the script throws. The platform keeps a virtual clock, the tones and the last
 * presented image, and these accumulate over the calls of one test.
 */
#include <gtest/gtest.h>

#include "support/screen_assert.h"
#include "support/virtual_platform.h"
#include "ui/screen.h"
#include "ui/ui.h"

namespace velmar::ui {
namespace {

struct KeyboardTest : ::testing::Test {
    test::VirtualPlatform vp;
    // Built from vp, so vp has to stay declared above it.
    Ui ui{vp};
};

TEST_F(KeyboardTest, ReadKeyCodeGivesCodesAndExtendedFlag) {
    vp.type("\"a\" F1 Enter Down MouseLeft");
    struct Want { std::uint8_t code; bool ext; } wants[] = {
        {'a', false}, {key::kF1, true}, {key::kEnter, false}, {key::kDown, true}, {key::kMouseLeftButton, true}};
    for (auto w : wants) {
        EXPECT_EQ(ReadKeyCode(ui), w.code);
        EXPECT_EQ(ui.keys.ExtendedKey, w.ext) << int(w.code);
    }
}

TEST_F(KeyboardTest, ReadKeyCodePresentsTheScreenFirst) {
    WriteText(ui, 1, 1, kWhite, kBlue, "before the wait");
    MoveCursor(ui, 4, 9);
    vp.type("Enter");
    ReadKeyCode(ui);
    EXPECT_TRUE(test::HasText(test::Shown(vp), 1, 1, "before the wait", kWhite, kBlue));
    EXPECT_EQ(vp.lastImage().cursorCol, 4);
    EXPECT_EQ(vp.lastImage().cursorRow, 9);
}

TEST_F(KeyboardTest, ExtendedCodesThatNoKeyProducesAreDropped) {
    vp.type("ext:154 ext:202 ext:197 ext:186 Up");
    EXPECT_EQ(ReadKeyCode(ui), key::kUp);
}

TEST_F(KeyboardTest, WaitingAfterTheScriptEndsFailsInsteadOfHanging) {
    EXPECT_THROW(ReadKeyCode(ui), test::ScriptExhausted);
}

TEST_F(KeyboardTest, KeyWaitingAndWaitUntilKeyWaitingLeaveTheKey) {
    EXPECT_FALSE(KeyWaiting(ui));
    vp.type("wait:500 \"x\"");
    // The pause before x has not elapsed yet; the blocking wait is what moves the clock to 500.
    EXPECT_FALSE(KeyWaiting(ui));
    WaitUntilKeyWaiting(ui);
    EXPECT_EQ(vp.nowMs(), 500);
    EXPECT_TRUE(KeyWaiting(ui));
    EXPECT_EQ(ReadKeyCode(ui), 'x');
}

TEST_F(KeyboardTest, TimedWaitWithoutKeyLasts199Steps) {
    // 20000 / 100 gives n = 200 and n - 1 = 199 steps of 100 ms, hence 19900.
    TimedWait(ui, 20000);
    EXPECT_EQ(vp.nowMs(), 19900);
    TimedWait(ui, 150);  // n = 1: no step at all
    EXPECT_EQ(vp.nowMs(), 19900);
}

TEST_F(KeyboardTest, TimedWaitEndsOnAKeyAndConsumesIt) {
    vp.type("wait:5050 \"k\" \"n\"");
    TimedWait(ui, 20000);
    // The wait stops at the key's own time, not at the next 100 ms step.
    EXPECT_EQ(vp.nowMs(), 5050);
    EXPECT_EQ(ReadKeyCode(ui), 'n');
}

TEST_F(KeyboardTest, AlertToneIsTwoTones) {
    AlertTone(ui);
    ASSERT_EQ(vp.tones.size(), 2u);
    EXPECT_EQ(vp.tones[0].hz, 800);
    EXPECT_EQ(vp.tones[0].ms, 150);
    EXPECT_EQ(vp.tones[1].hz, 600);
    EXPECT_EQ(vp.tones[1].ms, 100);
}

}  // namespace
}  // namespace velmar::ui
