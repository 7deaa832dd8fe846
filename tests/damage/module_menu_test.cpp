#include <gtest/gtest.h>

#include "damage/damage_scenario.h"
#include "ui/screen.h"
#include "ui/popup.h"

namespace velmar::damage {
namespace {

using test::AreaHolds;
using test::HasText;

// The column of the menu's text on a row, or 0 when the row holds no such text.
int MenuItemColumn(const ui::Screen& s, int row, const std::string& item) {
    for (int col = 62; col + static_cast<int>(item.size()) <= 81; ++col) {
        if (s.text(col, row, static_cast<int>(item.size())) == item) return col;
    }
    return 0;
}

// The row of a menu item at the lower right.
int MenuItemRow(const ui::Screen& s, const std::string& item) {
    for (int row = 1; row <= 25; ++row) {
        if (MenuItemColumn(s, row, item) != 0) return row;
    }
    return 0;
}

TEST_F(DamageScenario, MenuStandsAtTheLowerRightWithNewHighlighted) {
    ASSERT_TRUE(run(""));
    const ui::Screen s = shown();
    const int row = MenuItemRow(s, "New");
    ASSERT_NE(row, 0) << vp.dump();
    const int col = MenuItemColumn(s, row, "New");
    EXPECT_TRUE(HasText(s, col, row, "New", ui::kWhite, ui::kRed));
    EXPECT_TRUE(HasText(s, col, row + 1, "Rerun", ui::kLightGrey, ui::kBlack));
    EXPECT_TRUE(HasText(s, col, row + 2, "ShowIt"));
    EXPECT_TRUE(HasText(s, col, row + 3, "Quit"));
    EXPECT_NE(MenuItemRow(s, "Dravik"), 0);
    EXPECT_NE(MenuItemRow(s, "by valder"), 0);
    EXPECT_EQ(s.at(62, MenuItemRow(s, "Dravik") - 1).ch, 0xC9);  // double frame from column 62
    EXPECT_TRUE(ui.windows.PopupStack.empty()) << "the menu is drawn on the screen, not in a window";
}

TEST_F(DamageScenario, RerunAndShowItBeforeNewSayNewNotRun) {
    for (const std::string& choice : {kChooseRerun, kChooseShowIt}) {
        test::VirtualPlatform p;
        ui::Ui u{p};
        p.type(choice + "Space");
        ASSERT_TRUE(test::RunUntilScriptEnds([&] { DamageModule(u); }));
        ASSERT_EQ(p.tones.size(), 2u) << choice;  // the alert tone
        EXPECT_EQ(p.tones[0].hz, 800);
        EXPECT_TRUE(p.pictures.empty());
        // The message has gone with its key and the menu is back, "New" highlighted.
        const ui::Screen s = test::Shown(p);
        EXPECT_EQ(s.text(11, 12, 27), std::string(27, ' '));
        const int row = MenuItemRow(s, "New");
        ASSERT_NE(row, 0);
        EXPECT_TRUE(HasText(s, MenuItemColumn(s, row, "New"), row, "New", ui::kWhite, ui::kRed));
    }
    ASSERT_TRUE(run(kChooseRerun));
    EXPECT_TRUE(HasText(shown(), 11, 12, "NEW not run, press any key.", ui::kWhite, ui::kBlack));
    EXPECT_TRUE(AreaHolds(shown(), 1, 1, 80, 10, ' '));  // the screen was cleared first
}

TEST_F(DamageScenario, QuitWithoutNewReturnsAndLeavesThePopupStackAsItWas) {
    ui::OpenPopup(ui, 30, 5, 50, 9, ui::kWhite, ui::kBlue, 1);
    ASSERT_FALSE(run(kChooseQuit));
    EXPECT_EQ(ui.windows.PopupStack.size(), 1u);
    EXPECT_FALSE(ui.form.fieldsCreated);
}

TEST_F(DamageScenario, EscAtTheMenuStartsANew) {
    ASSERT_TRUE(run("Esc"));
    EXPECT_TRUE(HasText(shown(), 36, 15, "Create a record of this Dravik session?")) << vp.dump();
}

// velmar open: the opened case stands in the form as if typed; Rerun and ShowIt take it at
// once, and New still starts from the defaults.
TEST_F(DamageScenario, AnOpenedCaseIsInTheFormAndNewStillResets) {
    DamageCase opened;
    opened.CaseNumber = "B-9";
    opened.Vehicle[0].Weight = 3000;
    opened.Vehicle[0].Cdc = "12FDEW2";
    opened.Vehicle[0].Pdof = -20;
    opened.Vehicle[0].StiffnessClass = 3;
    opened.Vehicle[0].CrushWidth = 60;
    opened.Vehicle[0].Crush = {10, 12, 14, 12, 10, 8};
    opened.Vehicle[1].StiffnessClass = kBarrierClass;
    vp.type("\"N\"");  // no record
    ASSERT_TRUE(test::RunUntilScriptEnds([&] { DamageModule(ui, &opened); }));
    EXPECT_TRUE(showed(36, 15, "Create a record of this Dravik session?N"));
    EXPECT_TRUE(HasText(shown(), 16, 2, "B-9"));
    EXPECT_TRUE(HasText(shown(), 17, 7, "3000"));
    EXPECT_TRUE(HasText(shown(), 9, 14, "14"));
    EXPECT_TRUE(HasText(shown(), 57, 10, "11"));

    presented.clear();
    vp.type("\"N\" F10 Enter Down Enter F10 Enter");  // computed, then a Rerun of the same case
    ASSERT_TRUE(test::RunUntilScriptEnds([&] { DamageModule(ui, &opened); }));
    EXPECT_TRUE(HasText(shown(), 19, 20, "21.5"));
    EXPECT_FALSE(showed(10, 11, "NEW not run"));

    presented.clear();
    vp.type("\"N\" F10 Enter Enter \"N\"");  // New after it
    ASSERT_TRUE(test::RunUntilScriptEnds([&] { DamageModule(ui, &opened); }));
    EXPECT_TRUE(HasText(shown(), 16, 2, std::string(20, '\xFA')));
    EXPECT_TRUE(HasText(shown(), 17, 7, "1\xFA\xFA\xFA"));
}

}  // namespace
}  // namespace velmar::damage
