// "Speed Estimates from Damage" and "Frontal Impacts": drawn directly, shown once, Esc as Enter.
#include <string>

#include <gtest/gtest.h>

#include "calc/damage_speed_defs.h"
#include "calc/screens.h"
#include "utility_rig.h"

namespace velmar::test {
namespace {

// Two depths averaging 12, then "n" to decline another pass. The leading blank separates it from
// the item key it is appended to.
const std::string kTwoDepths = R"( Enter "10" Enter "14" Enter "n")";

TEST(DamageSpeedMenu, QuitReturnsAtOnce) {
    // Quit is item 4 of the first menu and item 6 of the frontal one, and quitting the inner menu
    // ends the outer one as well, without another key. In the last script Esc takes the
    // highlighted fourth item.
    for (const char* script : {R"("4")", R"("1" "6")", R"(Down Down Down Esc)"}) {
        SCOPED_TRACE(script);
        CalcRig rig(script, true);
        calc::DamageSpeedMenu(rig.ctx);
        EXPECT_TRUE(rig.log.calcBlocks.empty());
        EXPECT_EQ(rig.ui.screen.text(1, 1, 80), std::string(80, ' '));
    }
}

TEST(DamageSpeedMenu, DrawnOnTheScreenAndEscOpensTheHighlightedItem) {
    // Item 1 is highlighted at the start, so Esc opens "Frontal Impacts", which then waits with no
    // keys left.
    CalcRig rig("Esc");
    EXPECT_THROW(calc::DamageSpeedMenu(rig.ctx), ScriptExhausted);
    const std::string shown = rig.platform.dump();
    EXPECT_NE(shown.find("Frontal Impacts"), std::string::npos);
    EXPECT_NE(shown.find("1 Full Size - U.S."), std::string::npos);
    EXPECT_NE(shown.find("6 Quit"), std::string::npos);
    EXPECT_EQ(shown.find("Speed Estimates from Damage"), std::string::npos);  // cleared before item 1
    // Both menus are drawn straight on the screen, so neither may leave a window on the stack.
    EXPECT_TRUE(rig.ui.windows.PopupStack.empty());
}

// Each item opens its screen once; when the screen ends, the menus return without showing again.
TEST(DamageSpeedMenu, ItemsOpenTheirScreens) {
    // The crush items share the average of 12, so each result identifies its formula: 12 x 1.04 =
    // 12.48 for rear impact, 1.0 + 1.28 x 12 = 16.36 for full size. The pole item has a form, sent
    // with F10.
    const struct {
        std::string script;
        const char* title;
        const char* result;
    } cases[] = {
        {R"("3")" + kTwoDepths, "Rear Impact", "12.48"},
        {R"("1" "1")" + kTwoDepths, "Full Size", "16.36"},
        {R"("1" "2")" + kTwoDepths, "Compact & Intermediate", "21.30"},
        {R"("1" Down Down Esc)" + kTwoDepths, "Front Engine - Foreign", "20.18"},
        {R"("1" "4")" + kTwoDepths, "Front Wheel Drive - Foreign", "23.02"},
        {R"("1" "5")" + kTwoDepths, "Rear Engine - Foreign", "17.04"},
        {R"("2" "20" F10 "n")", "Impact with Pole", "20.40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        CalcRig rig(c.script, true);
        calc::DamageSpeedMenu(rig.ctx);
        // A menu that showed itself again after "n" would run out of keys and throw before this
        // point.
        EXPECT_TRUE(rig.platform.scriptDone());
        ASSERT_EQ(rig.log.calcBlocks.size(), 1u);
        EXPECT_EQ(rig.log.calcBlocks[0][0], c.title);
        EXPECT_EQ(rig.log.calcBlocks[0][4], c.result);
    }
}

}  // namespace
}  // namespace velmar::test
