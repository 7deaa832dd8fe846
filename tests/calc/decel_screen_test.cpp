// "Time and Distance to Decelerate": its results table, the invalid-entry line and its record.
#include "calc/decel_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "calc/screens.h"
#include "speed_time_fixture.h"

namespace velmar::calc {
namespace {

using velmar::test::AreaHasColour;
using velmar::test::AttrAt;
using velmar::test::HasText;
using velmar::test::RowText;

// The six cells run initial speed, final speed, braking time, braking distance, total time, total
// distance. 50 MPH is 73.50 fps at 1.47 fps per MPH, and the totals add one second of reaction:
// 3.26 + 1 = 4.26 seconds, and 119.84 + 73.50 x 1 = 193.34 feet.
const std::array<std::string, 6> kBrakingTo0 = {"50.00/73.50", "0.00/0.00", "3.26",
                                                "119.84",      "4.26",      "193.34"};
// Forty characters long, so printed from column 20 it ends in column 59; the colour loop further
// down relies on that width.
const std::string kInvalid = "Invalid Entry - Initial Velocity > Final";

TEST(DecelerateTable, BrakingFrom50To0) {
    // The inputs are initial MPH, final MPH, reaction time and drag factor, in that order.
    const DecelerateTable t = ComputeDecelerateTable({50, 0, 1, 0.7});
    EXPECT_EQ(t.cells, kBrakingTo0);
    EXPECT_FALSE(t.finalAboveInitial);
    // The record splits each speed pair into separate MPH and fps texts and adds the two inputs
    // the table leaves out. Comparing the optional with a plain block also fails when no record
    // was made.
    const core::DecelBlock record{.initialMph = "50.00",
                                  .initialFps = "73.50",
                                  .finalMph = "0.00",
                                  .finalFps = "0.00",
                                  .brakingTime = "3.26",
                                  .brakingDistance = "119.84",
                                  .totalTime = "4.26",
                                  .totalDistance = "193.34",
                                  .dragFactor = "0.70",
                                  .reactionTime = "1.00"};
    EXPECT_EQ(t.record, record);
}

// A final speed above the initial one sets the flag but neither swaps the speeds nor blanks the
// numbers. The reaction distance still uses the initial speed: 43.14 + 73.50 = 116.64.
TEST(DecelerateTable, FinalAboveInitialIsComputedAsTyped) {
    const DecelerateTable t = ComputeDecelerateTable({50, 60, 1, 0.7});
    EXPECT_TRUE(t.finalAboveInitial);
    const std::array<std::string, 6> cells = {"50.00/73.50", "60.00/88.20", "0.65", "43.14", "1.65", "116.64"};
    EXPECT_EQ(t.cells, cells);
    ASSERT_TRUE(t.record.has_value());
    EXPECT_EQ(t.record->finalMph, "60.00");
}

// The braking numbers have no value at drag factor 0, and the totals built on them lose theirs
// too. The speeds keep their text, yet the pass gets no record rather than a partial one.
TEST(DecelerateTable, DragFactorZeroLeavesTheBrakingNumbersWithoutValue) {
    const DecelerateTable t = ComputeDecelerateTable({50, 0, 1, 0});
    const std::array<std::string, 6> cells = {"50.00/73.50", "0.00/0.00", "--", "--", "--", "--"};
    EXPECT_EQ(t.cells, cells);
    EXPECT_FALSE(t.record.has_value());
}

using DecelerateScreen = test::ScreenTest;

TEST_F(DecelerateScreen, OpensWithTheReactionTimePreset) {
    ASSERT_TRUE(run(TimeDistanceToDecelerate, ""));
    const ui::Screen s = shown();
    EXPECT_TRUE(HasText(s, 10, 3, "Initial Velocity [MPH]: ", ui::kWhite, ui::kBlack));
    EXPECT_TRUE(HasText(s, 10, 9, "Drag Factor:", ui::kWhite, ui::kBlack));
    // The preset is followed by the fill character that marks the unused part of an entry field.
    EXPECT_TRUE(HasText(s, 44, 7, "1\xFA"));
    EXPECT_TRUE(HasText(s, (80 - 7) / 2, 10, "Use MPH", ui::kCyan, ui::kBlue));  // help line of field 1 on row 10
}

TEST_F(DecelerateScreen, ShowsTheTableInItsOwnWindow) {
    // The second and third Enter skip the final speed and the reaction time, which keep their
    // presets 0 and 1. The script then runs out at the open result window, so the table is still
    // on the display.
    ASSERT_TRUE(run(TimeDistanceToDecelerate, "\"50\" Enter Enter Enter \"0.7\" F10"));
    const ui::Screen s = shown();
    const int cols[] = {5, 25, 40, 50, 60, 70};
    const char* top[] = {"Initial", "Final", "Braking", "Distance", "Total", "Total"};
    const char* bottom[] = {"MPH/fps", "MPH/fps", "Time", "To Stop", "Time", "Distance"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(HasText(s, cols[i], 14, top[i], ui::kWhite, ui::kBlack));
        EXPECT_TRUE(HasText(s, cols[i], 15, bottom[i], ui::kWhite, ui::kBlack));
        EXPECT_TRUE(HasText(s, cols[i], 17, kBrakingTo0[static_cast<std::size_t>(i)], ui::kWhite, ui::kBlack));
    }
    EXPECT_TRUE(HasText(s, 1, 12, "\xC9\xCD", ui::kWhite, ui::kBlack));
    EXPECT_TRUE(HasText(s, 25, 21, " Press any key to continue... ", ui::kWhite, ui::kBlack));
    EXPECT_TRUE(AreaHasColour(s, 2, 13, 79, 20, ui::kWhite, ui::kBlack));
    EXPECT_EQ(RowText(s, 20).find(kInvalid), std::string::npos);
}

TEST_F(DecelerateScreen, FinalAboveInitialShowsTheInvalidLine) {
    // Recording is on, so the empty log at the end comes from the window still being open.
    log.isActive = true;
    ASSERT_TRUE(run(TimeDistanceToDecelerate, "\"50\" Enter \"60\" Enter Enter \"0.7\" F10"));
    const ui::Screen s = shown();
    EXPECT_TRUE(HasText(s, 25, 17, "60.00/88.20"));
    EXPECT_TRUE(HasText(s, 20, 20, kInvalid));
    // The line stands out in the window's colours reversed, over exactly the columns of its text.
    for (int col = 20; col < 60; ++col) EXPECT_EQ(AttrAt(s, col, 20), ui::TextAttr(ui::kBlack, ui::kWhite)) << col;
    EXPECT_TRUE(log.decelBlocks.empty());  // the block follows the window
}

TEST_F(DecelerateScreen, FinalAboveInitialIsStillRecorded) {
    log.isActive = true;
    // One key both closes the result window and answers the question after it, so "n" ends the
    // screen. The direct call has to return by itself, since a script that ran out would throw and
    // fail the test.
    vp.type("\"50\" Enter \"60\" Enter Enter \"0.7\" F10 \"n\"");
    TimeDistanceToDecelerate(ctx);
    ASSERT_EQ(log.decelBlocks.size(), 1u);
    EXPECT_EQ(log.decelBlocks[0].initialMph, "50.00");
    EXPECT_EQ(log.decelBlocks[0].finalMph, "60.00");
    EXPECT_EQ(log.decelBlocks[0].brakingDistance, "43.14");
    EXPECT_TRUE(log.calcBlocks.empty());
}

TEST_F(DecelerateScreen, DragFactorZeroShowsNoValueAndRecordsNothing) {
    log.isActive = true;
    // The drag factor stays at its preset of 0. With recording on, the empty logs show that the
    // missing value is what stops the block.
    vp.type("\"50\" F10 \"n\"");
    TimeDistanceToDecelerate(ctx);
    EXPECT_TRUE(log.decelBlocks.empty());
    EXPECT_TRUE(log.calcBlocks.empty());
    EXPECT_TRUE(vp.scriptDone());
}

TEST_F(DecelerateScreen, DragFactorZeroCells) {
    ASSERT_TRUE(run(TimeDistanceToDecelerate, "\"50\" F10"));
    const ui::Screen s = shown();
    EXPECT_TRUE(HasText(s, 5, 17, "50.00/73.50"));
    // The blank after the dashes shows that no digits follow them.
    for (int col : {40, 50, 60, 70}) EXPECT_TRUE(HasText(s, col, 17, "-- "));
}

using DecelerateRecord = test::RecordedScreenTest;

TEST_F(DecelerateRecord, AppendsThirteenLinesAndNoCalcBlock) {
    vp.type("\"50\" Enter Enter Enter \"0.7\" F10 \"n\"");
    TimeDistanceToDecelerate(ctx);
    // The comparison is exact, so the trailing blanks count and a further block of another kind
    // would show up as extra lines.
    const std::vector<std::string> expected = {
        "Initial:  50.00 MPH 73.50 fps",
        "Final:    0.00 MPH 0.00 fps",
        "Braking   ",
        "Time:     3.26 seconds",
        "Distance: 119.84 feet",
        "Total",
        "Time:     4.26 seconds",
        "Total",
        "Distance: 193.34 feet",
        " ",
        "Drag Factor Used: 0.70",
        "Reaction Time:    1.00",
        std::string(48, '=') + " ",
    };
    EXPECT_EQ(blockLines(), expected);
}

}  // namespace
}  // namespace velmar::calc
