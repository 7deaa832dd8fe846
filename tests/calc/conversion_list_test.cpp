// "Conversion Formulae": the list, F2 and its popup, and the settings it puts back.
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/submenus.h"
#include "calc/registry.h"
#include "calc/screens.h"
#include "support/screen_assert.h"
#include "utility_rig.h"

namespace velmar::test {
namespace {

// What the utilities submenu leaves in force before it opens the list.
void SubmenuSettings(ui::Ui& ui) { app::ChangePickListSettings(ui); }

std::string Downs(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "Down ";
    return s;
}

// Runs the list until the script ends; the display then shows the moment of the last wait.
void RunUntilScriptEnds(CalcRig& rig) {
    SubmenuSettings(rig.ui);
    EXPECT_THROW(calc::ConversionFormulaeList(rig.ctx), ScriptExhausted);
}

constexpr int kTextCol = 26;  // box from column 22 (entries 28 long + 1, box 35 wide), text after marker, tag, blank

TEST(ConversionList, FifteenRowsFromRowTwoWithTheHints) {
    CalcRig rig("");
    RunUntilScriptEnds(rig);
    EXPECT_EQ(rig.shown(22, 2, 1), "\xD6");  // style 3, as the submenu left it
    EXPECT_EQ(rig.shown(kTextCol, 3, 21), "Centimeters to Inches");
    EXPECT_EQ(rig.shown(kTextCol, 17, 19), "Miles to Kilometers");  // entry 15, the last visible
    EXPECT_EQ(rig.shown(22, 18, 1), "\xD3");
    EXPECT_EQ(rig.shown(30, 23, 20), "Press F2 for Formula");
    EXPECT_EQ(rig.shown(30, 24, 20), "Press Return to Exit");
    EXPECT_EQ(rig.shownAttr(30, 23), 0x0C);
    EXPECT_EQ(rig.shownAttr(30, 24), 0x0C);
}

TEST(ConversionList, HasNineteenEntries) {
    CalcRig rig("End Down Enter");
    SubmenuSettings(rig.ui);
    calc::ConversionFormulaeList(rig.ctx);
    EXPECT_EQ(rig.ui.pickResults.MenuChoice, 19);
}

const char* const kEntries[][2] = {
    {"Centimeters to Inches", "cm x 0.3937"},
    {"Centimeters/s to Feet/s", "cm/s x 0.0328"},
    {"Centimeters/s to Miles/h", "cm/s x 0.0224"},
    {"Degrees[angle] to radians", "degrees x 0.0174"},
    {"Feet to Centimeters", "feet x 30.48"},
    {"Feet to Meters", "feet x 0.3048 "},
    {"Feet/s to Centimeters/s", "ft/s x 30.48"},
    {"Feet/s to Miles/h", "ft/s x 0.6818 'em"},
    {"Feet/s to Miles/min", "ft/s x 0.0114"},
    {"Inches to Centimeters", "inches x 2.54"},
    {"Kilograms to Pounds", "kg x 2.205"},
    {"Kilometers to Miles", "km x 0.6214"},
    {"Meters to Feet", "meters x 3.281"},
    {"Meters/s to Feet/s", "meters/s x 3.281"},
    {"Miles to Kilometers", "miles x 1.609"},
    {"Miles/h to Feet/s", "miles/h x 1.467"},
    {"Quadrants [angle] to Radians", "angle x 1.571"},
    {"Radians to Quadrants[angle]", "radians x 0.6366"},
    {"Yards to Meters", "yards x 0.9144"},
};

// The highlighted entry and, in a framed popup at column 2, row 10, its factor.
TEST(ConversionList, F2ShowsTheFactorOfEveryEntry) {
    for (int entry = 1; entry <= 19; ++entry) {
        SCOPED_TRACE(entry);
        CalcRig rig(Downs(entry - 1) + "F2");
        RunUntilScriptEnds(rig);
        const std::string text = kEntries[entry - 1][0];
        const std::string factor = kEntries[entry - 1][1];
        const int row = entry <= 15 ? 2 + entry : 17;  // the page follows the highlight down
        EXPECT_EQ(rig.shown(kTextCol, row, static_cast<int>(text.size()) + 1), text + " ");
        EXPECT_EQ(rig.shown(kTextCol - 3, row, 1), "\x10");
        const int right = 2 + static_cast<int>(factor.size()) + 1;
        EXPECT_EQ(rig.shown(2, 10, 1), "\xDA");
        EXPECT_EQ(rig.shown(3, 11, static_cast<int>(factor.size()) + 1), factor + "\xB3");
        EXPECT_EQ(rig.shown(right, 12, 1), "\xD9");
        EXPECT_EQ(rig.shownAttr(3, 11), 0x1F);
    }
}

// The command line's table is the list's own: each entry padded to 32, then its factor.
TEST(ConversionList, TheCommandLineShowsTheSameFactors) {
    const std::vector<std::string> lines = calc::Evaluate(calc::ScreenOf(calc::ScreenId::kConversionFormulae).calculation, {}).shown;
    ASSERT_EQ(lines.size(), std::size(kEntries));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string expected = kEntries[i][0];
        expected.resize(32, ' ');
        EXPECT_EQ(lines[i], expected + kEntries[i][1]);
    }
}

TEST(ConversionList, EnterInThePopupLeavesAndPutsTheSettingsBack) {
    CalcRig rig("Down Down Down F2 Enter");
    SubmenuSettings(rig.ui);
    int hookCalls = 0;
    rig.ui.pickList.Hook = [&hookCalls](std::uint8_t&, int) { ++hookCalls; };
    calc::ConversionFormulaeList(rig.ctx);

    EXPECT_EQ(rig.ui.pickResults.MenuChoice, 4);
    EXPECT_EQ(hookCalls, 0);
    EXPECT_EQ(rig.ui.pickList.Rows, 0);
    EXPECT_EQ(rig.ui.pickList.Top, 0);
    EXPECT_TRUE(rig.ui.pickList.TaggingAllowed);
    ASSERT_TRUE(rig.ui.pickList.Hook);
    std::uint8_t key = 0;
    rig.ui.pickList.Hook(key, 1);
    EXPECT_EQ(hookCalls, 1);
    EXPECT_EQ(rig.ui.pickList.FrameStyle, 3);
    EXPECT_FALSE(rig.ui.pickList.AllowEsc);

    for (int row = 1; row <= 25; ++row)
        for (int col = 1; col <= 80; ++col) ASSERT_EQ(rig.ui.screen.at(col, row).attr, 0x0F) << col << "," << row;
    EXPECT_EQ(rig.ui.screen.cursorCol, 1);
    EXPECT_EQ(rig.ui.screen.cursorRow, 5);
}

TEST(ConversionList, KeyThatClosesThePopupActsInTheList) {
    const struct {
        const char* script;
        int choice;
    } cases[] = {
        {"F2 Down Enter", 2},  // the arrow closes the popup and moves the highlight
        {"F2 F2 Enter", 1},    // F2 only closes it
        {"Esc Space Enter", 1},  // Esc does nothing; no tagging here
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        CalcRig rig(c.script);
        SubmenuSettings(rig.ui);
        calc::ConversionFormulaeList(rig.ctx);
        EXPECT_EQ(rig.ui.pickResults.MenuChoice, c.choice);
        EXPECT_FALSE(rig.ui.pickResults.PickListTags[1]);
    }
}

TEST(ConversionList, LaterListsLookAsBeforeAndIgnoreF2) {
    CalcRig rig("Enter F2");
    SubmenuSettings(rig.ui);
    calc::ConversionFormulaeList(rig.ctx);
    EXPECT_THROW(ui::ShowPickList(rig.ui, {"One", "Two", "Three"}, 60, 3), ScriptExhausted);
    EXPECT_EQ(rig.shown(34, 7, 1), "\xD6");  // start-up rows and top: the box from row 7
    EXPECT_EQ(rig.shown(34, 11, 1), "\xD3");
    EXPECT_EQ(rig.shown(3, 11, 3), "   ");   // no popup
}

}  // namespace
}  // namespace velmar::test

namespace velmar::test {
namespace {

// The utilities submenu (entries up to 52 long: box over columns 10-68, ten rows from row 7)
// opened, the list used through it, and the submenu shown again.
TEST(ConversionList, SubmenuLooksAndBehavesAsBeforeAfterTheList) {
    VirtualPlatform vp("Down Down Down Enter Down Down Down F2 Enter");
    app::App app(vp);
    app::UtilitiesSubmenu(app);
    EXPECT_TRUE(vp.scriptDone());

    vp.type("Down F2");
    EXPECT_THROW(app::UtilitiesSubmenu(app), ScriptExhausted);
    const ui::Screen shown = Shown(vp);
    EXPECT_TRUE(HasText(shown, 10, 7, "\xD6"));
    EXPECT_TRUE(HasText(shown, 14, 8, " Radius of Curvature"));
    EXPECT_TRUE(HasText(shown, 14, 9, " Convert FPS to MPH"));  // highlighted, its marker before it
    EXPECT_TRUE(HasText(shown, 11, 9, "\x10"));
    EXPECT_TRUE(HasText(shown, 68, 17, "\x19"));
    EXPECT_TRUE(HasText(shown, 10, 18, "\xD3"));
    EXPECT_TRUE(HasText(shown, 1, 10, std::string(9, '\xB1') + "\xBA"));  // F2 opened nothing
    EXPECT_TRUE(HasText(shown, 1, 11, std::string(9, '\xB1') + "\xBA"));
}

}  // namespace
}  // namespace velmar::test
