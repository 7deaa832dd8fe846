#include "app/submenus.h"

#include <gtest/gtest.h>

#include "app/app.h"
#include "support/screen_assert.h"
#include "support/virtual_platform.h"

namespace velmar::app {
namespace {

using test::AreaHolds;
using test::HasText;
using test::RunUntilScriptEnds;
using test::Shown;

struct SubmenuTest : ::testing::Test {
    test::VirtualPlatform vp;
    App app{vp};
    // True when the script ran out while the submenu (or what it opened) was still waiting.
    bool run(void (*submenu)(App&), const std::string& script) {
        vp.type(script);
        return RunUntilScriptEnds([&] { submenu(app); });
    }
};

struct Layout {
    const char* name;
    void (*submenu)(App&);
    int x1, x2, y1, y2, textCol;
    const char* first;
    int count;
};

// Frame style 1 until the speed or utilities submenu has been shown, style 3 from then on.
const Layout kLayouts[] = {
    {"momentum", MomentumSubmenu, 19, 59, 7, 11, 23, "Conservation of Momentum - 90", 3},
    {"speed", SpeedSubmenu, 17, 61, 7, 18, 21, " Speed to Slide to Stop", 11},
    {"damage", DamageSubmenu, 27, 52, 7, 12, 31, "Dravik", 4},
    {"time and distance", TimeDistanceSubmenu, 18, 61, 7, 16, 22, "Time and Distance to Decelerate", 8},
    {"utilities", UtilitiesSubmenu, 10, 68, 7, 18, 14, " Radius of Curvature", 12},
    {"DOS Operations", DosOperationsSubmenu, 21, 57, 7, 11, 25, "Exit to DOS", 3},
};

TEST_F(SubmenuTest, ListsStandWhereTheLayoutRulesPutThem) {
    for (const Layout& l : kLayouts) {
        test::VirtualPlatform p;
        App a{p};
        ASSERT_TRUE(RunUntilScriptEnds([&] { l.submenu(a); })) << l.name;
        ui::Screen s = Shown(p);
        const bool shaded = l.count > 10;
        EXPECT_EQ(s.at(l.x1, l.y1).ch, shaded ? 0xD6 : 0xDA) << l.name;
        EXPECT_EQ(s.at(l.x2, l.y2).ch, shaded ? 0xBD : 0xD9) << l.name;
        EXPECT_TRUE(HasText(s, l.textCol, l.y1 + 1, l.first)) << l.name;
        EXPECT_EQ(s.at(l.textCol - 3, l.y1 + 1).ch, 0x10) << l.name;  // left marker
        if (shaded) {
            EXPECT_TRUE(AreaHolds(s, 1, 1, 80, 6, '\xB1', 15, 1)) << l.name;
            EXPECT_TRUE(AreaHolds(s, 1, 23, 80, 25, ' ', 15, 1)) << l.name;
            EXPECT_EQ(s.at(l.x2, l.y2 - 1).ch, 0x19) << l.name;  // more entries below
        } else {
            EXPECT_TRUE(AreaHolds(s, 1, 1, 80, 6, ' ')) << l.name;
        }
    }
}

TEST_F(SubmenuTest, ExitOpensNothingAndLeavesABlankScreen) {
    for (const Layout& l : kLayouts) {
        test::VirtualPlatform p;
        App a{p};
        p.type("End Enter");
        EXPECT_FALSE(RunUntilScriptEnds([&] { l.submenu(a); })) << l.name;
        EXPECT_TRUE(AreaHolds(a.ui.screen, 1, 1, 80, 25, ' ', 15, 0)) << l.name;
        EXPECT_TRUE(p.shellCalls.empty());
        EXPECT_FALSE(a.session.SessionActive);
    }
}

TEST_F(SubmenuTest, SpeedEntryOneOpensTheModelScreen) {
    ASSERT_TRUE(run(SpeedSubmenu, "Enter"));
    EXPECT_TRUE(HasText(Shown(vp), 22, 1, " Work Area:  Speed to Slide to Stop "));
}

TEST_F(SubmenuTest, SpeedListScrollsToItsExit) {
    ASSERT_TRUE(run(SpeedSubmenu, "Down Down Down Down Down Down Down Down Down Down"));
    ui::Screen s = Shown(vp);
    EXPECT_TRUE(HasText(s, 21, 17, " EXIT"));
    EXPECT_EQ(s.at(61, 8).ch, 0x18);   // entries above
    EXPECT_EQ(s.at(61, 17).ch, 0xBA);  // none below
}

TEST_F(SubmenuTest, EscCarriesOutTheEntryUntilSpeedOrUtilitiesChangeTheSettings) {
    // A new run: Esc on "Exit to DOS" starts the command interpreter.
    EXPECT_FALSE(run(DosOperationsSubmenu, "Esc"));
    EXPECT_EQ(vp.shellCalls.size(), 1u);
    ASSERT_TRUE(run(DosOperationsSubmenu, ""));
    ui::Screen before = Shown(vp);
    EXPECT_EQ(before.at(21, 7).ch, 0xDA);
    EXPECT_EQ(before.at(56, 8).ch, 0x11);  // right marker beside the highlight

    EXPECT_FALSE(run(UtilitiesSubmenu, "End Enter"));

    // From now on Esc does nothing, in every submenu, and the frame is style 3 without ◄.
    ASSERT_TRUE(run(DosOperationsSubmenu, "Esc"));
    ui::Screen after = Shown(vp);
    EXPECT_EQ(after.at(21, 7).ch, 0xD6);
    EXPECT_EQ(after.at(56, 8).ch, 0x00);
    EXPECT_TRUE(HasText(after, 25, 8, "Exit to DOS"));
    EXPECT_FALSE(run(DosOperationsSubmenu, "Esc End Enter"));
    EXPECT_EQ(vp.shellCalls.size(), 1u);
    ASSERT_TRUE(run(MomentumSubmenu, "Esc"));
    EXPECT_EQ(Shown(vp).at(19, 7).ch, 0xD6);
    EXPECT_FALSE(app.ui.pickList.AllowEsc);
}

TEST_F(SubmenuTest, LetterMovesTheHighlightWithoutChoosing) {
    ASSERT_TRUE(run(DosOperationsSubmenu, "\"E\""));
    ui::Screen s = Shown(vp);
    EXPECT_EQ(s.at(22, 10).ch, 0x10);  // the marker now stands beside "EXIT"
    EXPECT_FALSE(run(DosOperationsSubmenu, "\"E\" Enter"));
    EXPECT_TRUE(vp.shellCalls.empty());
}

}  // namespace
}  // namespace velmar::app
