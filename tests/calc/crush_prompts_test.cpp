// The crush prompts and the crush-speed screens on the virtual platform.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "calc/damage_speed_defs.h"
#include "utility_rig.h"

namespace velmar::test {
namespace {

using Place = std::pair<int, int>;  // the prompt's column and row; its text stands one column right
// Ordered down the left column, then down the right. Four measurements do not use the first four
// of these places: they leave out the third row of both columns.
const std::vector<Place> kSix = {{5, 5}, {5, 7}, {5, 9}, {25, 5}, {25, 7}, {25, 9}};

// Each case gives the keys, the places of C1, C2 and so on in order, and the mean of the typed
// depths, such as (1 + 2 + 3 + 4 + 10) / 5 = 4 for five.
TEST(AskAverageCrush, PromptsAtTheirPlacesAndTheAverage) {
    const struct {
        const char* script;
        std::vector<Place> places;
        double average;
    } cases[] = {
        // Enter alone takes the count shown first, 2.
        {R"(Enter "10" Enter "14" Enter)", {{5, 5}, {5, 7}}, 12.0},
        {R"("4" Enter "1" Enter "2" Enter "3" Enter "4" Enter)", {{5, 5}, {5, 7}, {25, 5}, {25, 7}}, 2.5},
        {R"("6" Enter "1" Enter "2" Enter "3" Enter "4" Enter "5" Enter "6" Enter)", kSix, 3.5},
        // 3 and 5 take the first places of six.
        {R"("3" Enter "3" Enter "6" Enter "12" Enter)", {{5, 5}, {5, 7}, {5, 9}}, 7.0},
        {R"("5" Enter "1" Enter "2" Enter "3" Enter "4" Enter "10" Enter)",
         {{5, 5}, {5, 7}, {5, 9}, {25, 5}, {25, 7}}, 4.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        CalcRig rig(c.script);
        EXPECT_DOUBLE_EQ(calc::AskAverageCrush(rig.ctx), c.average);
        // Nothing may be left over: a spare key would mean that fewer prompts were asked than the
        // count called for.
        EXPECT_TRUE(rig.platform.scriptDone());

        const ui::Screen& s = rig.ui.screen;
        EXPECT_EQ(s.text(5, 3, 26), "Number of C Measurements: ");
        // A prompt's frame corner stands one column left of its text and one row above it, here
        // 4,2 for text at 5,3.
        EXPECT_EQ(s.text(4, 2, 1), "\xDA");
        for (std::size_t i = 0; i < kSix.size(); ++i) {
            const auto [col, row] = kSix[i];
            if (i < c.places.size()) {
                const auto [wantCol, wantRow] = c.places[i];
                EXPECT_EQ(s.text(wantCol + 1, wantRow, 10), "Enter C" + std::to_string(i + 1) + ": ");
                EXPECT_EQ(s.text(wantCol, wantRow - 1, 1), "\xDA");
            }
            bool used = false;
            for (const Place& p : c.places) used = used || p == kSix[i];
            // Places are compared by position and not by index, because with four prompts the gap
            // at 5,9 lies between used places.
            if (!used) {
                EXPECT_EQ(s.text(col + 1, row, 10), std::string(10, ' ')) << col << "," << row;
            }
        }
    }
}

TEST(AskAverageCrush, CountOutsideTwoToSixIsRefused) {
    // The refused count leaves its prompt waiting, so the script runs out there and no average is
    // returned.
    CalcRig rig(R"("7" Enter)");
    EXPECT_THROW(calc::AskAverageCrush(rig.ctx), ScriptExhausted);
    EXPECT_NE(rig.platform.dump().find("Error value must be in the range 2 to 6"), std::string::npos);
}

// The leading Enter accepts the count of 2, and the depths 10 and 14 average 12. The trailing
// blank lets further keys be appended.
const std::string kTwoDepths = R"(Enter "10" Enter "14" Enter )";

TEST(CrushSpeedScreen, ShowsTheResultOfTheAverage) {
    CalcRig rig(kTwoDepths);
    // The script ends while the result is up. With the average of 12 it is 1.0 + 1.28 x 12 =
    // 16.36.
    EXPECT_THROW(calc::RunCrushSpeedScreen(rig.ctx, calc::FullSizeDef()), ScriptExhausted);
    EXPECT_NE(rig.platform.shownRow(1).find(" Work Area:  Full Size "), std::string::npos);
    EXPECT_EQ(rig.shown(20, 14, 23), "1.0 + (1.28 x AvgCrush)");
    EXPECT_EQ(rig.shown(20, 16, 20), "1.0 + (1.28 x 12.00)");
    EXPECT_EQ(rig.shown(20, 18, 9), "16.36 MPH");
}

TEST(CrushSpeedScreen, RecordsOneStandardBlockPerPass) {
    // One key both closes the result and answers whether to go on, so "y" leads straight to the
    // count prompt of the second pass.
    CalcRig rig(kTwoDepths + "\"y\" " + kTwoDepths + "\"n\"", true);
    calc::RunCrushSpeedScreen(rig.ctx, calc::RearImpactDef());
    ASSERT_EQ(rig.log.calcBlocks.size(), 2u);
    // Title, formula, an empty slot, the formula with its numbers, the result (12 x 1.04 = 12.48)
    // and the unit.
    const std::array<std::string, 6> want{"Rear Impact", "AvgCrush x 1.04", "", "12.00 x 1.04", "12.48", "MPH"};
    EXPECT_EQ(rig.log.calcBlocks[0], want);
    EXPECT_EQ(rig.log.calcBlocks[1], want);  // the depths start from 0 again in every pass
}

}  // namespace
}  // namespace velmar::test
