// The Drag Factor Chart window and the key it leaves pending.
#include <gtest/gtest.h>

#include "calc/screens.h"
#include "speed_time_fixture.h"
#include "ui/keyboard.h"

namespace velmar::calc {
namespace {

using velmar::test::AreaHasColour;
using velmar::test::CharAt;
using velmar::test::HasText;

using DragFactorChartTest = test::ScreenTest;

// The empty script stops at the chart's wait for a key, with the window still open. Its surfaces
// take rows 7 to 21, of which the first, the last and a few between are compared.
TEST_F(DragFactorChartTest, ShowsFifteenSurfacesOnBlue) {
    ASSERT_TRUE(run(DragFactorChart, ""));
    const ui::Screen s = shown();
    EXPECT_EQ(CharAt(s, 1, 1), 0xC9);
    // The window ends on row 23, so the bottom two rows of the screen lie outside it.
    EXPECT_EQ(CharAt(s, 80, 23), 0xBC);
    EXPECT_TRUE(AreaHasColour(s, 1, 1, 80, 23, ui::kWhite, ui::kBlue));
    EXPECT_TRUE(HasText(s, 22, 3, " Drag Factor Data - Press any key... ", ui::kWhite, ui::kBlue));
    EXPECT_TRUE(HasText(s, 5, 5, "Surface               Dry          Wet", ui::kWhite, ui::kBlue));
    EXPECT_TRUE(HasText(s, 5, 7, "Concrete - New       .60 - .99    .40 - .85", ui::kWhite, ui::kBlue));
    EXPECT_TRUE(HasText(s, 5, 13, "Asphalt - Oily       .35 - .60    .25 - .55", ui::kWhite, ui::kBlue));
    EXPECT_TRUE(HasText(s, 5, 18, "Snow - Loose         .10 - .25    .10 - .40", ui::kWhite, ui::kBlue));
    EXPECT_TRUE(HasText(s, 5, 20, "Metal - Hard Surf.   .40 - .50    .40 - .50", ui::kWhite, ui::kBlue));
    EXPECT_TRUE(HasText(s, 5, 21, "Clothed Body         .50 - .60    .50 - .60", ui::kWhite, ui::kBlue));
}

TEST_F(DragFactorChartTest, EnterClosesItAndStaysPending) {
    // The text is put where the chart's first surface line will stand, so it can only reappear if
    // closing the window restores what was covered.
    ui::WriteText(ui, 5, 7, ui::kYellow, ui::kRed, "under the chart");
    ASSERT_FALSE(run(DragFactorChart, "Enter"));
    EXPECT_TRUE(ui.windows.PopupStack.empty());
    EXPECT_TRUE(HasText(ui.screen, 5, 7, "under the chart", ui::kYellow, ui::kRed));  // what the window covered
    // Checked before reading, because the script has no further key and a read with nothing
    // pending would end it.
    ASSERT_TRUE(ui::KeyWaiting(ui));
    EXPECT_EQ(ui::ReadKeyCode(ui), ui::key::kEnter);
}

}  // namespace
}  // namespace velmar::calc
