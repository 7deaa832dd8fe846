// The real program on a terminal of 80x24, one row short of its screen: a view of 24 rows that
// follows what the user works on, so that every row comes into sight when it matters.
#include <gtest/gtest.h>

#include <string>

#include "damage_keys.h"
#include "terminal_expect.h"

namespace velmar::e2e {
namespace {

TerminalOptions Rows24() {
    TerminalOptions options;
    options.rows = 24;
    return options;
}

// The terminal row that shows the main menu's title: 5 with the screen's first row in sight,
// 4 with its last.
int MainMenuTitleRow(const PtyTerminal& t) {
    for (int row : {5, 4})
        if (t.text(29, row, 22) == kTitle && t.glyph(22, row + 4) == U'\u25BA') return row;
    return 0;
}

TEST(ShortTerminal, TheMainMenuIsWholeAndFollowsItsHighlight) {
    PtyTerminal t(VELMAR_BINARY, Rows24());
    // The first screen starts at the top: every row of the menu where it stands on 80x25.
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t); })) << t.screenDump();
    EXPECT_EQ(t.text(29, 2, 22), "Press F1 for menu help");
    t.send(kDown);
    ASSERT_TRUE(t.waitUntil([&] { return t.glyph(22, 10) == U'\u25BA'; })) << t.screenDump();
    t.send("q");
    EXPECT_EQ(t.waitExit(), 0);
    ExpectTerminalGivenBack(t);
}

// The damage module uses all 25 rows: its form from row 1, its menu and results down to row 25.
TEST(ShortTerminal, TheDamageModuleBringsEachRowIntoSightAsItIsWorkedOn) {
    PtyTerminal t(VELMAR_BINARY, Rows24());
    OpenDravik(t);
    // The menu's box ends on row 25: the view has moved down, row 1 is hidden.
    EXPECT_EQ(t.text(62, 24, 19), "\u255A" + std::string() + "\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550"
                                  "\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u255D")
        << t.screenDump();
    EXPECT_EQ(t.text(68, 15, 6), "Dravik");
    t.send("\r");  // New
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Create a record of this Dravik session?"); })) << t.screenDump();
    t.send("\r");
    // The form opens from row 1, its title on the frame: the view is back at the top.
    ASSERT_TRUE(t.waitUntil([&] { return t.text(28, 1, 26) == "Press F10 to Process Input"; })) << t.screenDump();
    EXPECT_EQ(t.cursorRow(), 2);  // Case Number
    // The case typed in: the cursor on to vehicle 2's D, the form's lowest field.
    t.send(TwoVehicleCaseKeys());
    ASSERT_TRUE(t.waitUntil([&] { return t.cursorRow() == 15 && t.cursorCol() > 55; })) << t.screenDump();
    EXPECT_EQ(t.text(1, 1, 1), "\u2554");
    EXPECT_EQ(t.text(45, 15, 2), "D:") << t.screenDump();

    // The results window, rows 17 to 25, and the menu beside it: the view moves down again, the
    // results' last row on the terminal's last.
    ASSERT_NO_FATAL_FAILURE(ProcessCase(t, 19));
    t.settle();
    EXPECT_EQ(t.text(3, 17, 7), "Delta V");
    EXPECT_EQ(t.text(19, 17, 9), "Vehicle 1") << t.screenDump();
    EXPECT_EQ(t.text(3, 22, 7), "Energy:");
    EXPECT_EQ(t.glyph(1, 24), U'\u255A');
    EXPECT_EQ(t.text(68, 18, 4), "\u25BANew");
    EXPECT_EQ(t.text(16, 1, 4), "A-17");  // the case form's first field, on the screen's row 2

    t.send("\x1bOA\r");  // Quit: back through the damage submenu to the main menu
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuTitleRow(t) != 0 && !ScreenHas(t, "by valder"); }))
        << t.screenDump();
    t.send("q");
    EXPECT_EQ(t.waitExit(), 0);
}

// A form's work area from row 1, its result window and the "Do Another?" prompt below it.
TEST(ShortTerminal, ACalculationScreenKeepsItsFieldsItsResultAndItsQuestionInSight) {
    PtyTerminal t(VELMAR_BINARY, Rows24());
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t); })) << t.screenDump();
    t.send(kDown + "\r");  // Speed/Velocity Calculations
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Speed to Slide to Stop"); })) << t.screenDump();
    t.settle();
    t.send("\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Work Area:  Speed to Slide to Stop"); })) << t.screenDump();
    EXPECT_TRUE(t.text(1, 1, 80).find("Work Area:") != std::string::npos) << t.screenDump();
    t.send("100\r0.7\r");  // braking stays 1: the cursor on the lowest field
    ASSERT_TRUE(t.waitUntil([&] { return t.cursorRow() == 7; })) << t.screenDump();
    t.send(kF10);
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Press any key to continue"); })) << t.screenDump();
    t.settle();
    EXPECT_TRUE(ScreenHas(t, "Result:")) << t.screenDump();
    t.send(" ");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Do Another?"); })) << t.screenDump();
    t.send("n");
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuTitleRow(t) != 0; })) << t.screenDump();
    t.send("q");
    EXPECT_EQ(t.waitExit(), 0);
}

// Grown to 25 rows the screen stands whole from row 1; shrunk to 24 again it keeps its view.
TEST(ShortTerminal, AResizeToAndFrom25RowsShowsTheScreenWhole) {
    PtyTerminal t(VELMAR_BINARY, Rows24());
    OpenDravik(t);
    t.resize(80, 25);
    ASSERT_TRUE(t.waitUntil([&] { return t.text(68, 16, 6) == "Dravik" && t.glyph(62, 25) == U'\u255A'; }))
        << t.screenDump();
    t.resize(80, 24);
    ASSERT_TRUE(t.waitUntil([&] { return t.text(68, 15, 6) == "Dravik" && t.glyph(62, 24) == U'\u255A'; }))
        << t.screenDump();
    t.send("\x1bOA\r");
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuTitleRow(t) != 0; })) << t.screenDump();
    t.send("q");
    EXPECT_EQ(t.waitExit(), 0);
}

}  // namespace
}  // namespace velmar::e2e
