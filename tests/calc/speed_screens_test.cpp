// The speed and velocity screens on the framework: headings, presets and help lines where they
// depart from the model screen, and a preset that leaves the formula without a value.
#include <gtest/gtest.h>

#include <string>

#include "calc/screens.h"
#include "speed_time_fixture.h"

namespace velmar::calc {
namespace {

using velmar::test::HasText;

using SpeedScreen = test::ScreenTest;

// The script is empty, so the screen stops at its first wait for a key and the form is seen with
// nothing typed.
TEST_F(SpeedScreen, TwoSurfacesOpensWithBothBrakingPresetsAndHelpOnRow13) {
    ASSERT_TRUE(run(SpeedTwoSurfaces, ""));
    const ui::Screen s = shown();
    EXPECT_TRUE(HasText(s, 10, 2, "Surface 1:", ui::kWhite, ui::kBlack));
    EXPECT_TRUE(HasText(s, 10, 7, "Surface 2:", ui::kWhite, ui::kBlack));
    EXPECT_TRUE(HasText(s, 10, 10, " Percentage of Braking [x.xx]:", ui::kWhite, ui::kBlack));
    EXPECT_TRUE(HasText(s, 44, 5, "1\xFA"));
    EXPECT_TRUE(HasText(s, 44, 10, "1\xFA"));
    EXPECT_TRUE(HasText(s, 30, 13, "Range: 0 - 9999.0 ft", ui::kCyan, ui::kBlue));
}

// The second Enter after 0.7 passes over surface 1's braking and F10 is pressed before surface 2's
// is reached, so both factors of 1.00 in the record are the presets. The final "n" lets the screen
// return.
TEST_F(SpeedScreen, TwoSurfacesExampleIsShownAndRecorded) {
    log.isActive = true;
    vp.type("\"100\" Enter \"0.7\" Enter Enter \"50\" Enter \"0.5\" F10 \"n\"");
    SpeedTwoSurfaces(ctx);
    ASSERT_EQ(log.calcBlocks.size(), 1u);
    EXPECT_EQ(log.calcBlocks[0][2], " where d = distance, f = dec. factor, n = braking %");
    EXPECT_EQ(log.calcBlocks[0][3], "5.5 \xFB" "100.00 x 0.70 x 1.00 +  50.00 x 0.50 x 1.00");
    EXPECT_EQ(log.calcBlocks[0][4], "53.61");
}

// With all three presets at 0 the formula divides by the root of 0.
TEST_F(SpeedScreen, FreeFallPresetsShowNoValue) {
    ASSERT_TRUE(run(FreeFall, "F10"));
    EXPECT_TRUE(HasText(shown(), 20, 18, kNoValueText));
}

TEST_F(SpeedScreen, FreeFallPresetsRecordNothing) {
    log.isActive = true;
    // False means that the screen returned by itself, so its chance to record was over before the
    // log is looked at.
    ASSERT_FALSE(run(FreeFall, "F10 \"n\""));
    EXPECT_TRUE(log.calcBlocks.empty());
}

// The heading is 13 characters, the title's 65 and one closing blank: 79 of the row's 80 cells.
TEST_F(SpeedScreen, VelocityAtAnyDistanceTitleFillsTheTopLine) {
    ASSERT_TRUE(run(VelocityAtAnyDistance, ""));
    EXPECT_TRUE(HasText(shown(), 1, 1,
                        " Work Area:  Velocity At Any Distance - AD rate, Initial V, and Distance Known "));
}

}  // namespace
}  // namespace velmar::calc
