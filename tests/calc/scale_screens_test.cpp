// "Time at any Speed" and "Acceleration from a Stop": their ten columns, the rulers, the form
// variables that the columns use up, and their blocks.
#include "calc/scale_screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/screens.h"
#include "speed_time_fixture.h"

namespace velmar::calc {
namespace {

using velmar::test::CharAt;
using velmar::test::HasText;

// At 30 MPH, about 44 feet per second, 100 feet take 2.27 seconds, shown as 2.3. Each further
// column is 10 feet less, down to 10 feet in 0.23 seconds.
const std::vector<std::string> kTimes = {"2.3", "2.0", "1.8", "1.6", "1.4", "1.1", "0.9", "0.7", "0.5", "0.2"};
const std::vector<std::string> kFeet = {"100", "90", "80", "70", "60", "50", "40", "30", "20", "10"};

// Columns count from 1: the first is at screen column 13 and the tenth at 13 + 6 x 9 = 67, each
// under or over its tick on the ruler.
int ColumnAt(int k) { return 13 + 6 * (k - 1); }

TEST(ScaleLine, LabelAndRulerAre69Characters) {
    const std::string line = ScaleLine("Seconds ");
    // Eight characters of label and 61 of ruler, for screen columns 13 to 73.
    ASSERT_EQ(line.size(), 69u);
    EXPECT_EQ(line.substr(0, 8), "Seconds ");
    // Written at column 5: the ticks on columns 13, 19, ... 67 and the end on column 73.
    for (int col = 13; col <= 73; ++col) {
        const char ch = line[static_cast<std::size_t>(col - 5)];
        // Both ends are tested before the tick rule, because column 73 is also a multiple of 6
        // away from column 13 and would otherwise be expected to be a cross.
        const char expected = col == 13 ? '\xC3' : col == 73 ? '\xB4' : (col - 13) % 6 == 0 ? '\xC5' : '\xC4';
        EXPECT_EQ(ch, expected) << col;
    }
}

TEST(TimeAtAnySpeedScale, HundredFeetAtThirtyMph) {
    Values values = {100, 30};
    // The call changes the values it is given: the distance goes down by a tenth from column to
    // column and is left at 0, while the speed stays.
    const Scale scale = TimeAtAnySpeedScale(values);
    for (std::size_t k = 0; k < 10; ++k) {
        EXPECT_EQ(scale[k].cells, (std::vector<std::string>{kTimes[k], kFeet[k]})) << k;
        ASSERT_TRUE(scale[k].record.has_value());
    }
    // The record text gives the distance one decimal, "100.0", where the cell shows "100".
    EXPECT_EQ(*scale[0].record, "2.3 seconds 100.0 feet ");
    EXPECT_EQ(*scale[9].record, "0.2 seconds 10.0 feet ");
    EXPECT_EQ(values[0], 0.0);  // the distance is used up
    EXPECT_EQ(values[1], 30.0);
}

TEST(TimeAtAnySpeedScale, SpeedZeroHasNoTimes) {
    Values values = {100, 0};
    const Scale scale = TimeAtAnySpeedScale(values);
    for (std::size_t k = 0; k < 10; ++k) {
        // At speed 0 there is no time to give, so the cell shows dashes. The distances are still
        // filled in, but a column without a time has no record.
        EXPECT_EQ(scale[k].cells, (std::vector<std::string>{"--", kFeet[k]})) << k;
        EXPECT_FALSE(scale[k].record.has_value());
    }
}

TEST(AccelerationScale, RateTenForFiveSeconds) {
    Values values = {10, 5};
    const Scale scale = AccelerationScale(values);
    // Rate 10 for 5 seconds gives 50 feet per second, or 34.1 MPH, over 10 x 5 x 5 / 2 = 125 feet.
    EXPECT_EQ(scale[0].cells, (std::vector<std::string>{"34.1", "5.0", "125.0"}));
    // Rate and time both drop by a tenth of their start: 9 x 4.5 = 40.5 feet per second is 27.6
    // MPH, and 9 x 4.5 x 4.5 / 2 = 91.1 feet.
    EXPECT_EQ(scale[1].cells, (std::vector<std::string>{"27.6", "4.5", "91.1"}));  // rate 9, time 4.5
    EXPECT_EQ(scale[9].cells, (std::vector<std::string>{"0.3", "0.5", "0.1"}));    // rate 1, time 0.5
    EXPECT_EQ(scale[0].record, "34.1 MPH 5.0 seconds ");
    // Here both inputs are used up. The small tolerance leaves room for rounding.
    EXPECT_NEAR(values[0], 0.0, 1e-12);
    EXPECT_NEAR(values[1], 0.0, 1e-12);
}

using TimeAtAnySpeedScreen = test::ScreenTest;

TEST_F(TimeAtAnySpeedScreen, ShowsTheColumnsOverTheRulers) {
    // The script ends at the result window, so run returns true and the columns are still on the
    // screen.
    ASSERT_TRUE(run(TimeAtAnySpeed, "\"100\" Enter \"30\" F10"));
    const ui::Screen s = shown();
    EXPECT_TRUE(HasText(s, 5, 3, ScaleLine("Seconds "), ui::kWhite, ui::kBlack));
    EXPECT_TRUE(HasText(s, 5, 8, ScaleLine("Feet    "), ui::kWhite, ui::kBlack));
    // The 0 stands just past the ruler's end in column 73: the scale falls from the full value on
    // the left to nothing on the right.
    EXPECT_TRUE(HasText(s, 74, 4, "0", ui::kWhite, ui::kBlack));
    EXPECT_TRUE(HasText(s, 74, 7, "0", ui::kWhite, ui::kBlack));
    for (int k = 1; k <= 10; ++k) {
        // Times are under the upper ruler and distances above the lower one, so both rows lie
        // between the two rulers.
        EXPECT_TRUE(HasText(s, ColumnAt(k), 4, kTimes[static_cast<std::size_t>(k - 1)], ui::kWhite, ui::kBlack));
        EXPECT_TRUE(HasText(s, ColumnAt(k), 7, kFeet[static_cast<std::size_t>(k - 1)], ui::kWhite, ui::kBlack));
    }
    EXPECT_EQ(CharAt(s, 1, 1), 0xC9);  // the window's frame from row 1
    EXPECT_TRUE(HasText(s, 25, 21, " Press any key to continue... ", ui::kWhite, ui::kBlack));
}

TEST_F(TimeAtAnySpeedScreen, NextPassStartsWithTheDistanceUsedUp) {
    // The last Enter closes the result window and also accepts another pass, so the form is shown
    // again.
    ASSERT_TRUE(run(TimeAtAnySpeed, "\"100\" Enter \"30\" F10 Enter"));
    const ui::Screen s = shown();
    EXPECT_TRUE(HasText(s, 10, 3, "Distance Travelled [xxxx.x]: "));
    EXPECT_TRUE(HasText(s, 44, 3, std::string(12, '\xFA')));  // 0, shown empty
    // The pad after "30" makes sure the field holds exactly 30 and not a longer number that starts
    // the same way.
    EXPECT_TRUE(HasText(s, 44, 5, "30\xFA"));
}

TEST_F(TimeAtAnySpeedScreen, TenBlocksPerPassNoneAtSpeedZero) {
    log.isActive = true;
    // The distance has to be typed again for the second pass because the first used it up. AltD
    // then empties the speed, which makes it 0, so the second pass adds nothing and the total
    // stays at ten.
    vp.type("\"100\" Enter \"30\" F10 Enter \"100\" Enter AltD F10 \"n\"");
    TimeAtAnySpeed(ctx);
    ASSERT_EQ(log.calcBlocks.size(), 10u);
    // Only the title and the fifth string are filled. Time and distance share that one text, so
    // the unit is empty.
    EXPECT_EQ(log.calcBlocks[0], (std::array<std::string, 6>{"Time at any Speed", "", "", "",
                                                             "2.3 seconds 100.0 feet ", ""}));
    EXPECT_EQ(log.calcBlocks[9][4], "0.2 seconds 10.0 feet ");
}

TEST_F(TimeAtAnySpeedScreen, SpeedZeroShowsNoValueInTheTimeCells) {
    // F10 comes before any speed is entered, so the speed is still its preset 0.
    ASSERT_TRUE(run(TimeAtAnySpeed, "\"100\" F10"));
    const ui::Screen s = shown();
    for (int k = 1; k <= 10; ++k) {
        EXPECT_TRUE(HasText(s, ColumnAt(k), 4, "--"));
        EXPECT_TRUE(HasText(s, ColumnAt(k), 7, kFeet[static_cast<std::size_t>(k - 1)]));
    }
}

using AccelerationScreen = test::ScreenTest;

TEST_F(AccelerationScreen, WorkAreaGuidesTheUser) {
    ASSERT_TRUE(run(AccelerationFromStop, ""));
    const ui::Screen s = shown();
    EXPECT_TRUE(HasText(s, 2, 3, "Acceleration Rate [xx.x]: ", ui::kWhite, ui::kBlack));
    EXPECT_TRUE(HasText(s, 2, 5, "Time [xx.x]: ", ui::kWhite, ui::kBlack));
    // \xFD is the raised 2 of the screen's character set, so the second formula divides by t
    // squared.
    EXPECT_TRUE(HasText(s, 2, 7, "Step 1. Calculate Accident Factor ->  f = .0455s / t  or  f = .0682d / t\xFD ",
                        ui::kWhite, ui::kBlack));
    EXPECT_TRUE(HasText(s, 2, 9, "Step 2.  Calculate Accident Rate -> a = 32.2 f", ui::kWhite, ui::kBlack));
    EXPECT_TRUE(HasText(s, 48, 6, " 10 ft/sec/sec - fast auto", ui::kWhite, ui::kBlack));
    // The input fields start at column 29 on this screen, not at 44, which leaves room for the
    // table of typical rates on the right.
    EXPECT_TRUE(HasText(s, 29, 3, std::string(12, '\xFA')));
}

TEST_F(AccelerationScreen, ShowsThreeScales) {
    ASSERT_TRUE(run(AccelerationFromStop, "\"10\" Enter \"5\" F10"));
    const ui::Screen s = shown();
    EXPECT_TRUE(HasText(s, 5, 3, ScaleLine("MPH     ")));
    EXPECT_TRUE(HasText(s, 5, 8, ScaleLine("Seconds ")));
    EXPECT_TRUE(HasText(s, 5, 13, ScaleLine("Feet    ")));
    // Every scale has its values on the row below its ruler: rulers on 3, 8 and 13, values on 4, 9
    // and 14.
    for (int row : {4, 9, 14}) EXPECT_TRUE(HasText(s, 74, row, "0"));
    EXPECT_TRUE(HasText(s, 13, 4, "34.1"));
    EXPECT_TRUE(HasText(s, 13, 9, "5.0"));
    EXPECT_TRUE(HasText(s, 13, 14, "125.0"));
    EXPECT_TRUE(HasText(s, 19, 4, "27.6"));
    EXPECT_TRUE(HasText(s, 19, 9, "4.5"));
    EXPECT_TRUE(HasText(s, 19, 14, "91.1"));
}

using TimeAtAnySpeedRecord = test::RecordedScreenTest;

TEST_F(TimeAtAnySpeedRecord, FirstBlockLines) {
    vp.type("\"100\" Enter \"30\" F10 \"n\"");
    TimeAtAnySpeed(ctx);
    const std::vector<std::string> lines = blockLines();
    // Ten blocks of six lines each.
    ASSERT_EQ(lines.size(), 60u);
    const std::vector<std::string> first(lines.begin(), lines.begin() + 6);
    const std::vector<std::string> expected = {
        "Program: Time at any Speed",
        "Formula Used: ",
        "              ***",
        "Substituting: ",
        "Results:      2.3 seconds 100.0 feet  ",
        std::string(48, '=') + " ",
    };
    EXPECT_EQ(first, expected);
}

using AccelerationRecord = test::RecordedScreenTest;

TEST_F(AccelerationRecord, TenBlocksEndingInSecondsAndTwoBlanks) {
    vp.type("\"10\" Enter \"5\" F10 \"n\"");
    AccelerationFromStop(ctx);
    const std::vector<std::string> lines = blockLines();
    ASSERT_EQ(lines.size(), 60u);
    EXPECT_EQ(lines[0], "Program: Acceleration from a Stop");
    EXPECT_EQ(lines[4], "Results:      34.1 MPH 5.0 seconds  ");
    EXPECT_EQ(lines[10], "Results:      27.6 MPH 4.5 seconds  ");
}

}  // namespace
}  // namespace velmar::calc
