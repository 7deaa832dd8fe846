/*
 * Drives the main menu with scripted keys on a virtual platform and checks what it paints, which
 * action it calls and how it ends. The fixture swaps the real actions for ones that note their
 * item number, and stores each presented screen so that boxes which have gone by the end can still
 * be examined. A script either leads to QUIT, and the exit code is checked, or runs out while the
 * menu waits, and the last screen is checked. Time is the platform's own clock, so long waits cost
 * nothing.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/main_menu.h"
#include "support/screen_assert.h"
#include "support/virtual_platform.h"
#include "ui/screen.h"

namespace velmar::app {
namespace {

using namespace velmar::ui;
using test::AreaHasColour;
using test::AreaHolds;
using test::HasText;

// Each text is padded to 35 characters, the width of the highlight bar in columns 23 to 57, so
// comparing a text also checks the blanks up to the end of the bar.
const char* const kItemTexts[] = {
    "  Conservation of Linear Momentum  ", "  Speed/Velocity Calculations      ",
    "  Speeds from Damage               ", "  Time/Distance/Energy Calculations",
    "  Utilities                        ", "  DOS Operations                   ",
    "  About                            ", "  QUIT                             ",
};

// The members are built in this order because app needs vp. A test that needs a second run from a
// fresh state makes its own platform and App, but can pass the same actions, which still write to
// "called".
struct MainMenuTest : ::testing::Test {
    test::VirtualPlatform vp;
    App app{vp};
    MainMenuActions actions;
    std::vector<int> called;
    std::vector<Screen> presented;

    void SetUp() override {
        for (std::size_t i = 0; i < actions.size(); ++i) {
            // Items are noted from 1, as in the rest of the tests, while the array counts from 0.
            actions[i] = [this, i](App&) { called.push_back(static_cast<int>(i) + 1); };
        }
        // Takes a copy of each frame as it is presented. The final screen alone would not show a
        // help or About box, since the menu is painted over it.
        vp.onPresent = [this](const test::VirtualPlatform& p) { presented.push_back(test::Shown(p)); };
    }
    // The keys must lead out of the menu, as RunApp returns only after QUIT.
    int Run(const std::string& keys) {
        vp.type(keys);
        return RunApp(app, actions);
    }
    // For scripts that stop inside the menu: running out of keys is the expected end here, and the
    // picture at that moment is returned.
    Screen RunUntilKeysEnd(const std::string& keys) {
        vp.type(keys);
        EXPECT_TRUE(test::RunUntilScriptEnds([&] { RunApp(app, actions); }));
        return test::Shown(vp);
    }
    // The highlighted item, read from the marker column.
    static int Highlighted(const Screen& s) {
        for (int row = 9; row <= 16; ++row) {
            if (test::CharAt(s, 22, row) == 0x10) return row - 8;
        }
        return 0;
    }
    static bool ShowsHelp(const Screen& s) { return test::TextAt(s, 36, 15, 9) == " H E L P "; }
};

// Accounts for the whole screen area by area, with characters and colours, so a window that is one
// column off fails at its edges. The empty script leaves the menu as it is first shown, with item
// 1 highlighted.
TEST_F(MainMenuTest, WhatTheMainMenuLooksLike) {
    Screen s = RunUntilKeysEnd("");
    // The shaded screen around the window and its shadow; the three blank rows at the bottom.
    EXPECT_TRUE(AreaHolds(s, 1, 1, 80, 1, '\xB1', kWhite, kBlue));
    EXPECT_TRUE(AreaHolds(s, 1, 3, 80, 3, '\xB1', kWhite, kBlue));
    EXPECT_TRUE(AreaHolds(s, 1, 4, 14, 22, '\xB1', kWhite, kBlue));
    EXPECT_TRUE(AreaHolds(s, 15, 4, 15, 4, '\xB1', kWhite, kBlue));
    EXPECT_TRUE(AreaHolds(s, 64, 4, 80, 22, '\xB1', kWhite, kBlue));
    EXPECT_TRUE(AreaHolds(s, 62, 18, 63, 18, '\xB1', kWhite, kBlue));
    EXPECT_TRUE(AreaHolds(s, 15, 19, 63, 22, '\xB1', kWhite, kBlue));
    EXPECT_TRUE(AreaHolds(s, 1, 23, 80, 25, ' ', kWhite, kBlue));
    EXPECT_TRUE(HasText(s, 29, 2, "Press F1 for menu help", kWhite, kBlue));
    EXPECT_TRUE(AreaHolds(s, 1, 2, 28, 2, '\xB1'));
    EXPECT_TRUE(AreaHolds(s, 51, 2, 80, 2, '\xB1'));

    // The window, columns 16-63 and rows 4-17.
    EXPECT_TRUE(AreaHolds(s, 16, 4, 63, 4, '\xDF', kCyan, kRed));
    EXPECT_TRUE(HasText(s, 29, 5, "Velmar 2.4 - Main Menu", kWhite, kRed));
    EXPECT_TRUE(AreaHolds(s, 16, 5, 28, 5, ' ', kLightGrey, kRed));
    EXPECT_TRUE(AreaHolds(s, 51, 5, 63, 5, ' ', kLightGrey, kRed));
    std::string title2 = "Accident Reconstruction Calculator";
    // Centred in the 48 columns of the window: the title has 34 characters, (48 - 34) / 2 is 7,
    // and 16 + 7 puts it in column 23.
    EXPECT_TRUE(HasText(s, 16 + (48 - static_cast<int>(title2.size())) / 2, 6, title2, kWhite, kRed));
    EXPECT_TRUE(AreaHolds(s, 16, 7, 63, 7, '\xC4', kCyan, kRed));
    EXPECT_TRUE(AreaHolds(s, 16, 8, 63, 8, ' ', kLightGrey, kRed));
    EXPECT_TRUE(AreaHolds(s, 16, 9, 21, 16, ' ', kLightGrey, kRed));
    EXPECT_TRUE(AreaHolds(s, 58, 9, 63, 16, ' ', kLightGrey, kRed));
    EXPECT_TRUE(AreaHolds(s, 16, 17, 63, 17, ' ', kLightGrey, kRed));

    EXPECT_EQ(test::CharAt(s, 22, 9), 0x10);
    EXPECT_EQ(test::AttrAt(s, 22, 9), TextAttr(kCyan, kBlue));
    EXPECT_TRUE(HasText(s, 23, 9, kItemTexts[0], kWhite, kBlue));
    // Item n stands in row 8 + n. None of these is highlighted, so column 22 has no marker and the
    // hot letter in column 25 stands out only by its colour.
    for (int n = 2; n <= 8; ++n) {
        int row = 8 + n;
        EXPECT_TRUE(HasText(s, 23, row, kItemTexts[n - 1])) << n;
        EXPECT_TRUE(AreaHolds(s, 22, row, 22, row, ' ', kLightGrey, kRed)) << n;
        EXPECT_TRUE(AreaHasColour(s, 23, row, 24, row, kLightGrey, kRed)) << n;
        EXPECT_TRUE(AreaHasColour(s, 25, row, 25, row, kWhite, kRed)) << n;  // the hot letter
        EXPECT_TRUE(AreaHasColour(s, 26, row, 57, row, kLightGrey, kRed)) << n;
    }

    // The shadow: column 15 rows 5-18, row 18 columns 16-61.
    EXPECT_TRUE(AreaHolds(s, 15, 5, 15, 18, '\xDB', kDarkGrey, kBlack));
    EXPECT_TRUE(AreaHolds(s, 16, 18, 61, 18, '\xDB', kDarkGrey, kBlack));
    EXPECT_TRUE(s.cursor.hidden());
}

TEST_F(MainMenuTest, HotLettersChooseFromTheHighlightedItemOn) {
    // The search starts at the highlighted item itself and wraps around. After two Downs "S" takes
    // item 3, where the bar already is; after three it starts at item 4, passes the end and takes
    // item 2. Keys without a meaning leave the bar alone, and the mouse moves and clicks act as
    // Down and Enter.
    struct Case { const char* keys; int item; } cases[] = {
        {"\"c\"", 1}, {"\"s\"", 2}, {"Down Down \"S\"", 3}, {"Down Down Down \"s\"", 2},
        {"\"T\"", 4}, {"\"u\"", 5}, {"\"d\"", 6}, {"Down Enter", 2}, {"End Up Up Enter", 6},
        {"Up Up Up Home Enter", 1}, {"Down \"x\" F2 Tab Enter", 2}, {"MouseDown MouseLeft", 2},
    };
    for (auto c : cases) {
        called.clear();
        // The chosen action returns to the menu, so the "q" is needed to make RunApp end.
        EXPECT_EQ(Run(std::string(c.keys) + " \"q\""), 0) << c.keys;
        EXPECT_EQ(called, (std::vector<int>{c.item})) << c.keys;
    }
}

TEST_F(MainMenuTest, EachPassRepaintsTheWholeMainScreen) {
    // Stands for a module that leaves its own screen behind: nothing of it may show through the
    // menu afterwards.
    actions[1] = [](App& a) {
        ClearScreen(a.ui);
        WriteText(a.ui, 1, 1, kRed, kBlack, "leftover");
    };
    Screen s = RunUntilKeysEnd("Down Enter");
    EXPECT_TRUE(AreaHolds(s, 1, 1, 80, 1, '\xB1', kWhite, kBlue));
    EXPECT_TRUE(AreaHolds(s, 1, 23, 80, 25, ' ', kWhite, kBlue));
    // The bar does not stay on the item just used; it starts again at the first.
    EXPECT_EQ(Highlighted(s), 1);
}

TEST_F(MainMenuTest, F1ShowsTheHelpOfTheHighlightedItemForAboutTwentySeconds) {
    // The same menu position without the help serves as the picture to compare with. The run with
    // F1 needs its own platform, since this one has used up its script.
    Screen before = RunUntilKeysEnd("Down");

    test::VirtualPlatform vp2("Down F1");
    App app2(vp2);
    std::vector<Screen> shown;
    vp2.onPresent = [&](const test::VirtualPlatform& p) { shown.push_back(test::Shown(p)); };
    EXPECT_TRUE(test::RunUntilScriptEnds([&] { RunApp(app2, actions); }));
    // No key follows F1, so the clock shows the full time that the help stays by itself.
    EXPECT_EQ(vp2.nowMs(), 19900);  // 199 steps of 100 ms
    // The first frame with the help title is examined; by the end of the run the box has been
    // taken down.
    auto help = std::find_if(shown.begin(), shown.end(), ShowsHelp);
    ASSERT_NE(help, shown.end());
    const Screen& h = *help;
    EXPECT_TRUE(HasText(h, 36, 15, " H E L P ", kYellow, kBlue));
    EXPECT_EQ(test::CharAt(h, 1, 15), 0xDA);
    EXPECT_EQ(test::CharAt(h, 80, 21), 0xD9);
    EXPECT_TRUE(HasText(h, 30, 17, "- Speed Calculations -", kYellow, kBlue));
    EXPECT_TRUE(HasText(h, 3, 18, "Select this option to provide speed calculations from a wide VARiety of",
                        kWhite, kBlue));
    EXPECT_TRUE(HasText(h, 3, 19, "data sources.  Special attention is paid to the interpretation of skidmarks.",
                        kWhite, kBlue));
    EXPECT_TRUE(HasText(h, 31, 21, " press any key ... ", kWhite, kBlue));
    EXPECT_TRUE(AreaHolds(h, 2, 16, 79, 16, ' ', kWhite, kBlue));
    EXPECT_TRUE(HasText(h, 23, 9, kItemTexts[0]));  // the menu above stays

    // Afterwards the menu is back as it was, on the same item.
    Screen after = test::Shown(vp2);
    // All cells are compared, so the box must put back exactly what it covered.
    EXPECT_TRUE(after.cells == before.cells);
    EXPECT_EQ(Highlighted(after), 2);
}

TEST_F(MainMenuTest, AKeyEndsTheHelpAndIsConsumed) {
    called.clear();
    // From QUIT, three Ups lead to item 5. The help is closed by the Enter after 3000 ms and the
    // rest of its time is dropped, so with the next wait the clock stands at 4000 ms rather than
    // 19900 or more.
    EXPECT_EQ(Run("End Up Up Up F1 wait:3000 Enter wait:1000 \"q\""), 0);
    EXPECT_EQ(vp.nowMs(), 4000);
    EXPECT_TRUE(called.empty());  // the Enter closed the help and chose nothing
    auto help = std::find_if(presented.begin(), presented.end(), ShowsHelp);
    ASSERT_NE(help, presented.end());
    EXPECT_TRUE(HasText(*help, 3, 18, "Select this option to handle standard equations, conversions, acceleration "));
}

TEST_F(MainMenuTest, HelpForEveryItemButQuit) {
    const char* headings[] = {"- Conservation of Momentum -", "- Speed Calculations -",
                              "- Speeds from Damage -",       "- Time/Distance/Energy Calculations -",
                              "- Utilities -",                "- DOS Operations -",
                              "About"};
    std::string keys;
    // Each round opens the help, closes it and goes one item down, so seven rounds end on QUIT.
    // Outside the help, Esc would jump to QUIT at once.
    for (int n = 1; n <= 7; ++n) keys += "F1 Esc Down ";  // Esc only closes the help here
    // F1 on QUIT opens nothing that could swallow the Enter, so the Enter still leaves the
    // program.
    EXPECT_EQ(Run(keys + "F1 Enter"), 0);
    std::vector<std::string> seen;
    for (const Screen& s : presented) {
        if (!ShowsHelp(s)) continue;
        std::string row = test::TextAt(s, 2, 17, 78);
        // The headings are centred, so the blanks around them are cut off before comparing.
        std::string heading = row.substr(row.find_first_not_of(' '));
        heading = heading.substr(0, heading.find_last_not_of(' ') + 1);
        // A help box may be presented in several frames; a heading counts once as long as it does
        // not change.
        if (seen.empty() || seen.back() != heading) seen.push_back(heading);
    }
    EXPECT_EQ(seen, std::vector<std::string>(std::begin(headings), std::end(headings)));
    auto about = std::find_if(presented.begin(), presented.end(),
                              [](const Screen& s) { return ShowsHelp(s) && test::TextAt(s, 38, 17, 5) == "About"; });
    ASSERT_NE(about, presented.end());
    EXPECT_TRUE(HasText(*about, 3, 18, "       If you don't know what ABOUT means why are you here?"));
    EXPECT_TRUE(AreaHolds(*about, 3, 19, 79, 19, ' '));
}

// The clock stays at 0 and the cells are unchanged, so F1 neither waits nor draws here.
TEST_F(MainMenuTest, F1OnQuitShowsNothing) {
    Screen before = RunUntilKeysEnd("End");
    test::VirtualPlatform vp2("End F1");
    App app2(vp2);
    EXPECT_TRUE(test::RunUntilScriptEnds([&] { RunApp(app2, actions); }));
    EXPECT_EQ(vp2.nowMs(), 0);
    EXPECT_TRUE(test::Shown(vp2).cells == before.cells);
    EXPECT_EQ(Highlighted(test::Shown(vp2)), 8);
}

TEST_F(MainMenuTest, TheKeyThatLeavesTheAboutBoxGoesToTheMenu) {
    // Unlike in the help, the key that closes this box is not used up: the Enter goes on to the
    // menu, whose bar is on item 1, and chooses it.
    EXPECT_EQ(Run("\"a\" wait:2000 Enter \"q\""), 0);
    EXPECT_EQ(called, (std::vector<int>{1}));
    auto box = std::find_if(presented.begin(), presented.end(),
                            [](const Screen& s) { return test::TextAt(s, 31, 11, 18) == "Velmar Version 2.4"; });
    ASSERT_NE(box, presented.end());
    const Screen& b = *box;
    EXPECT_TRUE(HasText(b, 31, 11, "Velmar Version 2.4", kYellow, kBlue));
    EXPECT_EQ(test::CharAt(b, 10, 10), 0xC9);
    EXPECT_EQ(test::CharAt(b, 70, 15), 0xBC);
    EXPECT_TRUE(AreaHolds(b, 9, 11, 9, 16, '\xDB', kDarkGrey, kBlack));
    EXPECT_TRUE(AreaHolds(b, 10, 16, 68, 16, '\xDB', kDarkGrey, kBlack));
    for (int row = 12; row <= 14; ++row) {  // the notice lines: centred, inside the frame
        // The frame is in columns 10 and 70, which leaves the 59 columns from 11 to 69. The
        // wording is read from the screen, so only its position and colours are fixed here.
        std::string inside = test::TextAt(b, 11, row, 59);
        std::size_t first = inside.find_first_not_of(' ');
        ASSERT_NE(first, std::string::npos) << row;
        std::string text = inside.substr(first, inside.find_last_not_of(' ') - first + 1);
        // Centred on column 40: the 18 characters of the version line above begin at 40 - 9, which
        // is 31.
        EXPECT_TRUE(HasText(b, 40 - static_cast<int>(text.size()) / 2, row, text, kYellow, kBlue)) << row;
    }
    EXPECT_TRUE(AreaHolds(b, 1, 1, 80, 9, ' ', kLightGrey, kBlack));  // the screen was cleared

    called.clear();
    // With one key less, the "q" both closes the box and quits, so no action is called.
    EXPECT_EQ(Run("\"a\" \"q\""), 0);
    EXPECT_TRUE(called.empty());
}

// Esc moves the bar to QUIT but does not quit, however often it is pressed. The right mouse button
// does not quit either, and only the Enter ends the second run.
TEST_F(MainMenuTest, EscMovesToQuit) {
    Screen s = RunUntilKeysEnd("Down Esc Esc");
    EXPECT_EQ(Highlighted(s), 8);
    test::VirtualPlatform vp2("Esc MouseRight Esc Enter");
    App app2(vp2);
    EXPECT_EQ(RunApp(app2, actions), 0);
    EXPECT_TRUE(called.empty());
}

TEST_F(MainMenuTest, QuitClearsTheScreenAndLeavesTheCursorAtColumnOneRowFive) {
    // The menu hides the cursor, so a known shape is stored as the one from startup to see it
    // given back on leaving.
    app.ui.screen.startupCursor = CursorShape{6, 7};
    // Set by hand so that the check below proves that quitting clears it.
    app.session.SessionActive = true;
    EXPECT_EQ(Run("Down Down \"q\""), 0);
    Screen s = test::Shown(vp);
    EXPECT_TRUE(AreaHolds(s, 1, 1, 80, 25, ' ', kLightGrey, kBlack));
    EXPECT_EQ(s.cursorCol, 1);
    EXPECT_EQ(s.cursorRow, 5);
    EXPECT_EQ(s.cursor, (CursorShape{6, 7}));
    EXPECT_FALSE(app.session.SessionActive);
    EXPECT_TRUE(app.ui.windows.PopupStack.empty());
}

TEST_F(MainMenuTest, RunVelmarEndsWithExitCodeZeroAfterQuit) {
    // RunVelmar is given nothing but the platform, so the result is read from the last image the
    // platform received.
    test::VirtualPlatform p("End Enter");
    EXPECT_EQ(RunVelmar(p), 0);
    EXPECT_EQ(p.lastImage().cursorRow, 5);
}

}  // namespace
}  // namespace velmar::app
