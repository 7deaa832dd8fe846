// "Determine StIFfness Values" on the virtual platform.
#include <string>

#include <gtest/gtest.h>

#include "calc/screens.h"
#include "utility_rig.h"

namespace velmar::test {
namespace {

// The first Enter keeps the preset 5; the four typed values follow it, and F10 computes.
const std::string kTest = R"(Enter "30" Enter "15" Enter "3000" Enter "60" F10 )";
// The three numbers can be checked against each other: 333.72 x 333.72 / (2 x 111.24) = 500.58.
const std::string kResult = "a = 333.72, b = 111.24, g = 500.58";

TEST(StiffnessScreen, PresetsAndResult) {
    CalcRig rig(kTest);
    // The script has no key left after F10, so the screen is cut off while it waits, with the
    // result still displayed.
    EXPECT_THROW(calc::StiffnessScreen(rig.ctx), ScriptExhausted);
    EXPECT_EQ(rig.shown(44, 3, 1), "5");
    EXPECT_EQ(rig.shown(10, 7, 34), "Test Vehicle Damage Width (inches)");  // the field covers the rest
    EXPECT_EQ(rig.shown(20, 18, static_cast<int>(kResult.size())), kResult);
}

// After "y" the second pass gets F10 and no digits, so an equal second block proves that the typed
// values were kept.
TEST(StiffnessScreen, SecondPassKeepsTheTypedSpeedsAndGivesTheSameResult) {
    CalcRig rig(kTest + "\"y\" F10 \"n\"", true);
    calc::StiffnessScreen(rig.ctx);
    ASSERT_EQ(rig.log.calcBlocks.size(), 2u);
    const std::array<std::string, 6> want{"Determine StIFfness Values", "", "", "", kResult, ""};
    EXPECT_EQ(rig.log.calcBlocks[0], want);
    EXPECT_EQ(rig.log.calcBlocks[1], want);
}

TEST(StiffnessScreen, PresetsLeaveNoValueAndTheScreenGoesOn) {
    // Recording is on, so an empty log can only come from the missing value.
    CalcRig rig("F10 \"y\"", true);
    EXPECT_THROW(calc::StiffnessScreen(rig.ctx), ScriptExhausted);  // waiting in the second pass's form
    EXPECT_TRUE(rig.log.calcBlocks.empty());
    EXPECT_EQ(rig.shown(44, 3, 1), "5");
}

}  // namespace
}  // namespace velmar::test
