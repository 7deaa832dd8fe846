// The utility screens run on the framework: labels, result window and record of one of them, and
// a preset that leaves a division without a value.
#include <string>

#include <gtest/gtest.h>

#include "calc/screens.h"
#include "utility_rig.h"

namespace velmar::test {
namespace {

TEST(UtilityScreens, RadiusOfCurvatureShowsAndRecords) {
    CalcRig rig(R"("100" Enter "5" F10 "n")", true);
    calc::RadiusOfCurvature(rig.ctx);
    ASSERT_EQ(rig.log.calcBlocks.size(), 1u);
    const std::array<std::string, 6> want{"Radius of Curvature", "C\xFD/8M + M/2", "",
                                          "100.00\xFD /8 x 5.00 + 5.00/ 2", "252.50", "ft"};
    EXPECT_EQ(rig.log.calcBlocks[0], want);
    EXPECT_EQ(rig.ui.screen.text(10, 5, 36), "Length of middle ordinate M [xx.x]: ");
    EXPECT_EQ(rig.ui.screen.text(46, 5, 1), "5");
}

TEST(UtilityScreens, DivisionByAPresetDoesNotEndTheScreen) {
    for (auto screen : {calc::RadiusOfCurvature, calc::DragFactor, calc::AdFactorSpeedDistance,
                        calc::AdFactorVelocityTime, calc::AdFactorDistanceTime, calc::AccelerationFactor,
                        calc::DecelerationFactor}) {
        CalcRig rig("F10 \"y\" F10 \"n\"", true);
        screen(rig.ctx);
        EXPECT_TRUE(rig.platform.scriptDone());
        EXPECT_TRUE(rig.log.calcBlocks.empty());
    }
}

}  // namespace
}  // namespace velmar::test
