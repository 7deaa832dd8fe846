// "Speed to Slide to Stop", driven as a user drives it.
#include <gtest/gtest.h>

#include "calc/screens.h"
#include "support/block_log.h"
#include "support/screen_assert.h"
#include "support/virtual_platform.h"
#include "ui/ui.h"

namespace velmar::calc {
namespace {

using test::AreaHasColour;
using test::HasText;
using test::RunUntilScriptEnds;
using test::Shown;

// An empty field shows as twelve 0xFA characters. A field holding 0 also shows this way, so the
// tests use this string to mean 0.
const std::string kPads(12, '\xFA');

// Members are built in the order they are declared: ui takes vp, and ctx takes ui and log, so ctx
// has to stay below both.
struct ModelScreenTest : ::testing::Test {
    test::VirtualPlatform vp;
    ui::Ui ui{vp};
    test::BlockLog log;
    // Calculations are recorded only while the log is active, so without this the tests that count
    // blocks would find none.
    void SetUp() override { log.isActive = true; }
    CalcContext ctx{ui, log};
    // True when the script ran out while the screen was still open.
    bool run(const std::string& script) {
        // The whole script is queued before the screen starts. The screen then runs until it
        // returns or asks for a key that isn't there.
        vp.type(script);
        return RunUntilScriptEnds([&] { SpeedToSlideToStop(ctx); });
    }
};

TEST_F(ModelScreenTest, OpensWithTitleLabelsPresetsAndHelpLine) {
    // With no keys at all the screen draws its form and stops at the first read, so what is shown
    // is the untouched opening state.
    ASSERT_TRUE(run(""));
    ui::Screen s = Shown(vp);
    EXPECT_TRUE(HasText(s, 22, 1, " Work Area:  Speed to Slide to Stop ", ui::kWhite, ui::kBlack));
    EXPECT_EQ(s.at(1, 1).ch, 0xC9);
    EXPECT_EQ(s.at(80, 11).ch, 0xBC);
    EXPECT_TRUE(HasText(s, 10, 3, "Distance of Skid [xxxx.x]: ", ui::kWhite, ui::kBlack));
    EXPECT_TRUE(HasText(s, 10, 5, "Coefficient of Friction [x.xx]: ", ui::kWhite, ui::kBlack));
    EXPECT_TRUE(HasText(s, 10, 7, "Percentage of Braking [x.xx]:", ui::kWhite, ui::kBlack));
    EXPECT_TRUE(HasText(s, 28, 11, " PRESS F10 TO END INPUT ", ui::kLightRed, ui::kBlack));
    // The field being edited is yellow on red and the others are black on light grey, so these
    // three lines also check that editing starts in the first field.
    EXPECT_TRUE(HasText(s, 44, 3, kPads, ui::kYellow, ui::kRed));                  // distance 0, being edited
    EXPECT_TRUE(HasText(s, 44, 5, kPads, ui::kBlack, ui::kLightGrey));                   // friction 0
    EXPECT_TRUE(HasText(s, 44, 7, "1" + std::string(11, '\xFA'), ui::kBlack, ui::kLightGrey));  // braking 1
    EXPECT_TRUE(HasText(s, 30, 9, "Range: 0 - 9999.0 ft", ui::kCyan, ui::kBlue));
}

TEST_F(ModelScreenTest, BrakingHelpLineShowsOnTheThirdField) {
    // Up from the first of the three fields wraps round to the last one, so a single key reaches
    // the braking field.
    ASSERT_TRUE(run("Up"));
    EXPECT_TRUE(HasText(Shown(vp), 21, 9, "1.00 indicates full braking all wheels", ui::kCyan, ui::kBlue));
}

TEST_F(ModelScreenTest, ExampleGivesTheSpeedInTheResultWindow) {
    // Enter moves on to friction and F10 ends input there, leaving braking at its preset 1: 5.5 x
    // sqrt(100 x 0.70 x 1.00) = 46.02.
    ASSERT_TRUE(run("\"100\" Enter \"0.7\" F10"));
    ui::Screen s = Shown(vp);
    EXPECT_TRUE(HasText(s, 5, 14, "Formula Used: ", ui::kWhite, ui::kBlue));
    // The literal is split after \xFB because a hex escape takes in every hex digit that follows,
    // and the d of "distance" is one.
    EXPECT_TRUE(HasText(s, 20, 14, "5.5 \xFB" "distance x friction x braking", ui::kWhite, ui::kBlue));
    EXPECT_TRUE(HasText(s, 5, 16, "Substituting: ", ui::kWhite, ui::kBlue));
    EXPECT_TRUE(HasText(s, 20, 16, "5.5 \xFB" "100.00 x 0.70 x 1.00", ui::kWhite, ui::kBlue));
    EXPECT_TRUE(HasText(s, 5, 18, "Result:       ", ui::kWhite, ui::kBlue));
    EXPECT_TRUE(HasText(s, 20, 18, "46.02 MPH ", ui::kWhite, ui::kBlue));
    EXPECT_TRUE(HasText(s, 25, 21, " Press any key to continue... ", ui::kWhite, ui::kBlue));
    // The result window starts on row 12, directly below the form, whose frame ends on row 11.
    EXPECT_EQ(s.at(1, 12).ch, 0xC9);
    EXPECT_TRUE(AreaHasColour(s, 2, 13, 79, 20, ui::kWhite, ui::kBlue));
    EXPECT_TRUE(log.calcBlocks.empty());  // the block follows the window
}

TEST_F(ModelScreenTest, PresetsGiveZero) {
    ASSERT_TRUE(run("F10"));
    ui::Screen s = Shown(vp);
    EXPECT_TRUE(HasText(s, 20, 16, "5.5 \xFB" "0.00 x 0.00 x 1.00"));
    EXPECT_TRUE(HasText(s, 20, 18, "0.00 MPH"));
}

TEST_F(ModelScreenTest, RecordsOneBlockPerPassWithTheValuesOfThatPass) {
    // Three passes: F10 ends the first; Enter closes its window and also accepts another pass; F10
    // reuses the kept values; "Y" opens the third, where Up wraps to braking and Backspace removes
    // its 1 before 0.5 is typed. "N" then ends the screen, so run returns false.
    EXPECT_FALSE(run("\"100\" Enter \"0.7\" F10 Enter F10 \"Y\" Up Backspace \"0.5\" F10 \"N\""));
    ASSERT_EQ(log.calcBlocks.size(), 3u);
    // The six strings are the title, two formula lines, the substitution, the result and its unit.
    // The second formula line is empty here.
    EXPECT_EQ(log.calcBlocks[0], (std::array<std::string, 6>{
                                 "Speed to Slide to Stop", "5.5 \xFB" "distance x friction x braking",
                                 "", "5.5 \xFB" "100.00 x 0.70 x 1.00", "46.02", "MPH"}));
    EXPECT_EQ(log.calcBlocks[1][3], "5.5 \xFB" "100.00 x 0.70 x 1.00");
    EXPECT_EQ(log.calcBlocks[2][3], "5.5 \xFB" "100.00 x 0.70 x 0.50");
    // 5.5 x sqrt(100 x 0.70 x 0.50) = 32.54, so the changed braking reached the calculation and
    // not only the text.
    EXPECT_EQ(log.calcBlocks[2][4], "32.54");
}

TEST_F(ModelScreenTest, AnotherPassShowsTheValuesJustUsed) {
    ASSERT_TRUE(run("\"100\" Enter \"0.7\" F10 \"Y\""));
    ui::Screen s = Shown(vp);
    // The fields show the shortest form of each value, "0.7" and not "0.70", padded to the full
    // width of twelve.
    EXPECT_TRUE(HasText(s, 44, 3, "100" + std::string(9, '\xFA')));
    EXPECT_TRUE(HasText(s, 44, 5, "0.7" + std::string(9, '\xFA')));
    EXPECT_TRUE(HasText(s, 44, 7, "1" + std::string(11, '\xFA')));
}

// The key that closes the result window is the first answer to "Do Another?".
TEST_F(ModelScreenTest, PendingKeyAfterTheResultWindow) {
    struct Case {
        const char* key;
        bool stillOpen;   // the script ran out inside the screen
        bool newPass;     // a new pass's form is waiting (else "Do Another?" is)
    };
    for (Case c : {Case{"Enter", true, true}, Case{"\"Y\"", true, true}, Case{"\"y\"", true, true},
                   Case{"\"N\"", false, false}, Case{"\"n\"", false, false}, Case{"\"5\"", true, false}}) {
        // Each case gets its own platform, log and context, so blocks, tones and screen contents
        // can't carry over from the case before.
        test::VirtualPlatform p;
        ui::Ui u{p};
        test::BlockLog l;
        l.isActive = true;
        CalcContext c2{u, l};
        // F10 on the presets gives a result of 0, which is still recorded, so every case expects
        // one block whatever key follows.
        p.type(std::string("F10 ") + c.key);
        bool open = RunUntilScriptEnds([&] { SpeedToSlideToStop(c2); });
        EXPECT_EQ(open, c.stillOpen) << c.key;
        EXPECT_EQ(l.calcBlocks.size(), 1u) << c.key;
        // After "N" the screen has returned, so the checks on what is waiting apply only to the
        // cases that are still open.
        if (!open) continue;
        ui::Screen s = Shown(p);
        EXPECT_FALSE(HasText(s, 5, 14, "Formula Used: ")) << c.key;  // the window is gone
        EXPECT_EQ(HasText(s, 28, 22, "Do Another?"), !c.newPass) << c.key;
        EXPECT_EQ(p.tones.size(), c.newPass ? 0u : 1u) << c.key;  // the digit is refused
    }
}

TEST_F(ModelScreenTest, DistanceAboveItsRangeIsRefusedDespiteTheHelpLine) {
    // 1500 lies below the 9999 in the help line but above the 1000 that the field accepts. The
    // refusal keeps the form open, so nothing is calculated or recorded.
    ASSERT_TRUE(run("\"1500\" F10"));
    EXPECT_NE(test::RowText(Shown(vp), 24).find(
                  "Error value must be in the range 0 to 1000 - press any key & correct"),
              std::string::npos);
    EXPECT_TRUE(log.calcBlocks.empty());
}

}  // namespace
}  // namespace velmar::calc
