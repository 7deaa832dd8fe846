/*
 * Drives the six submenus on a virtual platform with scripted keys and compares the text screen
 * with fixed columns, rows and character codes. A script that runs out while something waits for a
 * key leaves that moment on the display, which Shown reads; a submenu that returns by itself is
 * judged by the app's own screen and state. The list settings live in the App and stay changed
 * once the speed or utilities submenu has been shown, so tests that loop over submenus build a new
 * platform and app where they start one. The first tests cover frames, exit, scrolling, Esc and
 * letter keys; the last walks a table of entries and opens each one.
 */
#include "app/submenus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "support/screen_assert.h"
#include "support/virtual_platform.h"

namespace velmar::app {
namespace {

using test::AreaHolds;
using test::HasText;
using test::RunUntilScriptEnds;
using test::Shown;

// The platform is declared before the app because the app is built on a reference to it.
// Successive run calls inside one test share this app, so settings changed by one submenu are
// still in force for the next.
struct SubmenuTest : ::testing::Test {
    test::VirtualPlatform vp;
    App app{vp};
    // True when the script ran out while the submenu (or what it opened) was still waiting.
    bool run(void (*submenu)(App&), const std::string& script) {
        // Keys are queued before the submenu starts, since a wait with nothing queued ends the
        // run. Quoted parts of a script are typed characters, bare words are named keys.
        vp.type(script);
        return RunUntilScriptEnds([&] { submenu(app); });
    }
};

// One row of expected geometry for a submenu, as it looks when it is the first one shown by a new
// app.
struct Layout {
    const char* name;
    void (*submenu)(App&);
    // Frame corners in columns and rows counted from 1. The text column is x1 + 4 in each row:
    // frame, marker, tag and blank come before it, so momentum has 19 + 4 = 23.
    int x1, x2, y1, y2, textCol;
    const char* first;
    // Counts the EXIT entry too. It fixes the bottom of the frame, because at most ten entries
    // show: y2 = y1 + 1 + min(count, 10), so 7 + 1 + 3 = 11 for momentum and 7 + 1 + 10 = 18 for
    // speed.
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

// Checks opposite frame corners, the first entry and the background of each submenu, which
// together pin down the box without comparing the whole screen.
TEST_F(SubmenuTest, ListsStandWhereTheLayoutRulesPutThem) {
    for (const Layout& l : kLayouts) {
        // A new app for each row keeps the rows independent. With a shared one, the damage list
        // would follow the speed list and show the style 3 corner 0xD6 in place of 0xDA.
        test::VirtualPlatform p;
        App a{p};
        // With no keys at all the submenu draws its list and stops at its first wait, which is the
        // picture examined below.
        ASSERT_TRUE(RunUntilScriptEnds([&] { l.submenu(a); })) << l.name;
        ui::Screen s = Shown(p);
        // True for speed (11) and utilities (12), the two submenus that also change the settings,
        // so one flag decides both the frame style and the scroll arrow. A list of more than ten
        // entries that kept the start-up settings would need a flag of its own.
        const bool shaded = l.count > 10;
        EXPECT_EQ(s.at(l.x1, l.y1).ch, shaded ? 0xD6 : 0xDA) << l.name;
        EXPECT_EQ(s.at(l.x2, l.y2).ch, shaded ? 0xBD : 0xD9) << l.name;
        EXPECT_TRUE(HasText(s, l.textCol, l.y1 + 1, l.first)) << l.name;
        EXPECT_EQ(s.at(l.textCol - 3, l.y1 + 1).ch, 0x10) << l.name;  // left marker
        if (shaded) {
            // The box starts on row 7, so rows 1 to 6 show the shading above it; rows 23 to 25 are
            // blank but still blue.
            EXPECT_TRUE(AreaHolds(s, 1, 1, 80, 6, '\xB1', ui::kWhite, ui::kBlue)) << l.name;
            EXPECT_TRUE(AreaHolds(s, 1, 23, 80, 25, ' ', ui::kWhite, ui::kBlue)) << l.name;
            EXPECT_EQ(s.at(l.x2, l.y2 - 1).ch, 0x19) << l.name;  // more entries below
        } else {
            EXPECT_TRUE(AreaHolds(s, 1, 1, 80, 6, ' ')) << l.name;
        }
    }
}

// End moves to the last entry, EXIT, and Enter chooses it. The submenu must then return without a
// further key, hence the false result.
TEST_F(SubmenuTest, ExitOpensNothingAndLeavesABlankScreen) {
    for (const Layout& l : kLayouts) {
        test::VirtualPlatform p;
        App a{p};
        p.type("End Enter");
        EXPECT_FALSE(RunUntilScriptEnds([&] { l.submenu(a); })) << l.name;
        // The app's own screen is read here because the display still holds the last wait, when
        // the list was up.
        EXPECT_TRUE(AreaHolds(a.ui.screen, 1, 1, 80, 25, ' ', ui::kWhite, ui::kBlack)) << l.name;
        // This matters for DOS Operations, whose other entries start the command interpreter or a
        // session record; leaving through EXIT may do neither.
        EXPECT_TRUE(p.shellCalls.empty());
        EXPECT_FALSE(a.session.SessionActive);
    }
}

// The highlight starts on the first entry, so Enter alone opens it. The run ends true because the
// opened screen waits for input.
TEST_F(SubmenuTest, SpeedEntryOneOpensTheModelScreen) {
    ASSERT_TRUE(run(SpeedSubmenu, "Enter"));
    EXPECT_TRUE(HasText(Shown(vp), 22, 1, " Work Area:  Speed to Slide to Stop "));
}

TEST_F(SubmenuTest, SpeedListScrollsToItsExit) {
    // Ten steps down from entry 1 reach entry 11, one more than the page holds. The list scrolls
    // by one, so entry 2 stands on row 8 and EXIT on row 17.
    ASSERT_TRUE(run(SpeedSubmenu, "Down Down Down Down Down Down Down Down Down Down"));
    ui::Screen s = Shown(vp);
    EXPECT_TRUE(HasText(s, 21, 17, " EXIT"));
    // Column 61 is the right side of the frame; the arrows replace its vertical bar on the first
    // and last list rows, and the plain bar 0xBA returns where nothing is left to scroll to.
    EXPECT_EQ(s.at(61, 8).ch, 0x18);   // entries above
    EXPECT_EQ(s.at(61, 17).ch, 0xBA);  // none below
}

// The order of the runs is the point of this test: the same keys are sent to the same app before
// and after the utilities submenu, and only the settings in between differ.
TEST_F(SubmenuTest, EscCarriesOutTheEntryUntilSpeedOrUtilitiesChangeTheSettings) {
    // A new run: Esc on "Exit to DOS" starts the command interpreter.
    EXPECT_FALSE(run(DosOperationsSubmenu, "Esc"));
    EXPECT_EQ(vp.shellCalls.size(), 1u);
    ASSERT_TRUE(run(DosOperationsSubmenu, ""));
    ui::Screen before = Shown(vp);
    EXPECT_EQ(before.at(21, 7).ch, 0xDA);
    EXPECT_EQ(before.at(56, 8).ch, 0x11);  // right marker beside the highlight

    // Showing the utilities list is enough to change the settings; it is left through EXIT here,
    // so no operation has a part in it.
    EXPECT_FALSE(run(UtilitiesSubmenu, "End Enter"));

    // From now on Esc does nothing, in every submenu, and the frame is style 3 without ◄.
    ASSERT_TRUE(run(DosOperationsSubmenu, "Esc"));
    ui::Screen after = Shown(vp);
    EXPECT_EQ(after.at(21, 7).ch, 0xD6);
    EXPECT_EQ(after.at(56, 8).ch, 0x00);
    EXPECT_TRUE(HasText(after, 25, 8, "Exit to DOS"));
    // Esc is swallowed first, then End and Enter leave through EXIT. Had Esc still chosen "Exit to
    // DOS", the count below would be 2, not the 1 left from the first run.
    EXPECT_FALSE(run(DosOperationsSubmenu, "Esc End Enter"));
    EXPECT_EQ(vp.shellCalls.size(), 1u);
    // A submenu that does not change the settings itself also shows the style 3 corner, where a
    // new app would give 0xDA.
    ASSERT_TRUE(run(MomentumSubmenu, "Esc"));
    EXPECT_EQ(Shown(vp).at(19, 7).ch, 0xD6);
    EXPECT_FALSE(app.ui.pickList.AllowEsc);
}

TEST_F(SubmenuTest, LetterMovesTheHighlightWithoutChoosing) {
    // The highlight starts on "Exit to DOS", which begins with E as well, so the letter goes on to
    // the next entry with that initial, EXIT on row 10.
    ASSERT_TRUE(run(DosOperationsSubmenu, "\"E\""));
    ui::Screen s = Shown(vp);
    EXPECT_EQ(s.at(22, 10).ch, 0x10);  // the marker now stands beside "EXIT"
    // The list starts on its first entry again, so the letter has to be repeated. Enter then takes
    // EXIT, and the empty shell list proves the letter itself chose nothing.
    EXPECT_FALSE(run(DosOperationsSubmenu, "\"E\" Enter"));
    EXPECT_TRUE(vp.shellCalls.empty());
}

}  // namespace
}  // namespace velmar::app

namespace velmar::app {
namespace {

// Pairs an entry with a text that proves the right operation opened. Leading and trailing blanks
// belong to the entry's text and are compared.
struct Target {
    const char* entry;  // the entry's text as the list shows it
    const char* shows;  // a text that the operation it opens puts on the screen
    // Screen row on which that text is looked for, at any column.
    int row;
};

// Entry n has its text at column textCol on row firstRow + n - 1, as long as n is at most ten.
struct Submenu {
    const char* name;
    void (*open)(App&);
    int textCol, firstRow;
    std::vector<Target> targets;  // every entry before EXIT
};

// Each entry, highlighted with Down, shows its text and opens what it names.
const Submenu kSubmenus[] = {
    {"momentum", MomentumSubmenu, 23, 8,
     {{"Conservation of Momentum - 90", "Vehicle along 90\xF8 axis:", 4},
      {"Conservation of Momentum - Oblique", "Vehicle along other axis:", 9}}},
    {"speed", SpeedSubmenu, 21, 8,
     {{" Speed to Slide to Stop", " Work Area:  Speed to Slide to Stop ", 1},
      {" Speed to Slide to Stop - 2 surfaces", " Work Area:  Speed to Slide to Stop - Two Surfaces ", 1},
      {" Critical Curve ", " Work Area:  Speed to Sideslip ", 1},
      {" Fall", " Work Area:  Free Fall ", 1},
      {" Combined Speeds", " Work Area:  Combined Speeds ", 1},
      {" Velocity - Known Distance, Known Time", " Work Area:  Velocity - Known Distance, Known Time ", 1},
      {" Velocity Gained/Lost", " Work Area:  Velocity - AD rate and Time Known ", 1},
      {" Velocity At Any Time", " Work Area:  Velocity At Any Time - AD rate, Initial V and Time Known ", 1},
      {" Velocity At Any Distance",
       " Work Area:  Velocity At Any Distance - AD rate, Initial V, and Distance Known ", 1},
      {" Drag Factor Chart", " Drag Factor Data - Press any key... ", 3}}},
    {"damage", DamageSubmenu, 31, 8,
     {{"Speed from Damage", "Speed Estimates from Damage", 10},
      {"Calculate Stiffness", " Work Area:  Determine StIFfness Values ", 1}}},
    {"time and distance", TimeDistanceSubmenu, 22, 8,
     {{"Time and Distance to Decelerate", " Work Area:  Time and Distance to Decelerate ", 1},
      {"Time - Known Distance, Known Velocity", " Work Area:  Time - Known Distance, Known Velocity ", 1},
      {"Time - Decelerate From Known Velocity",
       " Work Area:  Time to Decelerate From One Velocity to Another ", 1},
      {"Time - Accelerate From Known Velocity",
       " Work Area:  Time to Accelerate From One Velocity to Another ", 1},
      {"Distance - Known Velocity, Known Time", " Work Area:  Distance - Known Velocity, Known Time ", 1},
      {"Constant Speed", " Work Area:  Time at any Speed ", 1},
      {"Accelerate from Stop", " Work Area:  Acceleration from a Stop ", 1}}},
    {"utilities", UtilitiesSubmenu, 14, 8,
     {{" Radius of Curvature", " Work Area:  Radius of Curvature ", 1},
      {" Convert FPS to MPH", " Work Area:  Feet-per-Second to Miles-Per=Hour ", 1},
      {" Convert MPH to FPS ", " Work Area:  Miles-Per-Hour to Feet-Per-Second ", 1},
      {" Conversion Formulae ", "Press F2 for Formula", 23},
      {" Compute Drag Factor", " Work Area:  Determine Drag Factor ", 1},
      {" Compute AD Factor: Speed and Distance Known", "Speed: ", 3},
      {" Compute AD Factor: Velocity and Time Known", "Velocity: ", 3},
      {" Compute AD Factor: Distance and Time Known", "Distance: ", 3},
      {" Compute Acceleration Factor: Vi, Vf, and Time Known", " Work Area:  Acceleration Factor ", 1},
      {" Compute Deceleration Factor: Vi, Vf, and Time Known", " Work Area:  Determine Deceleration Factor ", 1},
      {" Compute AD Rate: AD Factor Known", " Work Area:  Compute Acceleration and or Deceleration Rate ", 1}}},
    {"DOS Operations", DosOperationsSubmenu, 25, 8,
     {{"Create an ASCII Session Record", "Enter File Name:  ", 10}}},
};

// The column is left open, so a centred title is found without working out where it starts.
bool RowHolds(const ui::Screen& s, int row, const std::string& text) {
    return test::RowText(s, row).find(text) != std::string::npos;
}

// Each entry gets two runs on one app: the first stops in the list with the entry highlighted, the
// second repeats the way there and opens it.
TEST(SubmenuEntries, EachEntryShowsItsTextAndOpensItsOperation) {
    for (const Submenu& m : kSubmenus) {
        // Entries before the targets (the damage module, "Exit to DOS") are covered elsewhere.
        const int skipped = m.open == DamageSubmenu || m.open == DosOperationsSubmenu ? 1 : 0;
        for (std::size_t i = 0; i < m.targets.size(); ++i) {
            const Target& t = m.targets[i];
            SCOPED_TRACE(std::string(m.name) + ": " + t.entry);
            // Entry numbers count from 1. The first damage target has i = 0 and one entry skipped,
            // which gives entry 2 and so a single Down.
            const int entry = static_cast<int>(i) + 1 + skipped;
            test::VirtualPlatform vp;
            App app{vp};
            std::string downs;
            for (int d = 1; d < entry; ++d) downs += "Down ";
            vp.type(downs);
            ASSERT_TRUE(RunUntilScriptEnds([&] { m.open(app); }));
            // Entry 11 of the utilities list is capped to 10 and expected on row 8 + 10 - 1 = 17,
            // the last list row, because the page follows the highlight down.
            const int row = m.firstRow + std::min(entry, 10) - 1;  // lists show 10 entries
            // One character past the text is read and must be blank, so an entry whose last word
            // runs on is noticed.
            std::string shownEntry = test::TextAt(Shown(vp), m.textCol, row, static_cast<int>(std::strlen(t.entry)) + 1);
            EXPECT_EQ(shownEntry, std::string(t.entry) + " ");

            // The first run used up its keys, so the way down is typed again before Enter.
            vp.type(downs + "Enter");
            // True is required here: the opened operation must be waiting for a key, whereas a
            // submenu that had simply returned would give false.
            ASSERT_TRUE(RunUntilScriptEnds([&] { m.open(app); }));
            EXPECT_TRUE(RowHolds(Shown(vp), t.row, t.shows)) << test::RowText(Shown(vp), t.row);
        }
    }
}

}  // namespace
}  // namespace velmar::app
