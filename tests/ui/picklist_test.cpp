/*
 * Checks a scrolling pick list: its layout, highlight movement, paging, letter jumps, tags and
 * hook. Settings go into ui.pickList before a call, and the answers come back in ui.pickResults,
 * where entries are numbered from 1 although the vector starts at 0. Pick() runs a script that
 * closes the list, while ShowUntilKeysEnd() stops with the list still open and returns the
 * display. Settings stay in the Ui between calls of one test, whereas tags start clear in each
 * call.
 */
#include <gtest/gtest.h>

#include "support/screen_assert.h"
#include "support/virtual_platform.h"
#include "ui/screen.h"
#include "ui/picklist.h"
#include "ui/ui.h"

namespace velmar::ui {
namespace {

using test::AreaHolds;
using test::HasText;

// The generated texts have no capital letter, so they bring no hot letters into the paging and
// scrolling tests.
std::vector<std::string> Numbered(int n) {
    std::vector<std::string> v;
    for (int i = 1; i <= n; ++i) v.push_back("entry " + std::to_string(i));
    return v;
}

struct PickListTest : ::testing::Test {
    test::VirtualPlatform vp;
    Ui ui{vp};
    std::vector<std::string> entries;

    // The script has to contain the closing key and nothing after it: too few keys make the list
    // run out of input, and surplus ones fail the check below.
    int Pick(const std::string& keys) {
        vp.type(keys);
        ShowPickList(ui, entries, 60, static_cast<int>(entries.size()));
        EXPECT_TRUE(vp.scriptDone()) << keys;
        return ui.pickResults.MenuChoice;
    }
    Screen ShowUntilKeysEnd(const std::string& keys) {
        vp.type(keys);
        EXPECT_TRUE(test::RunUntilScriptEnds(
            [&] { ShowPickList(ui, entries, 60, static_cast<int>(entries.size())); }));
        return test::Shown(vp);
    }
};

TEST_F(PickListTest, ThreeEntriesWithStartupSettings) {
    entries = {"Alpha", "Bravo two", "charlie"};
    Screen s = ShowUntilKeysEnd("");
    // Width 9 + 1 = 10, box 16 columns centred: 32-47, rows 7-11.
    EXPECT_EQ(test::CharAt(s, 32, 7), 0xDA);
    EXPECT_EQ(test::CharAt(s, 47, 11), 0xD9);
    EXPECT_TRUE(AreaHolds(s, 33, 7, 46, 7, '\xC4', kYellow, kBlue));
    EXPECT_TRUE(AreaHolds(s, 32, 8, 32, 10, '\xB3', kYellow, kBlue));
    EXPECT_TRUE(AreaHolds(s, 47, 8, 47, 10, '\xB3'));  // no scroll marks
    // A row consists of the marker, the tag position, a blank, the text padded to the list width
    // and the right marker: 1 + 1 + 1 + 10 + 1 = 14 cells inside the frame.
    EXPECT_TRUE(HasText(s, 33, 8, "\x10  Alpha     \x11", kWhite, kRed));
    EXPECT_TRUE(HasText(s, 33, 9, "   Bravo two  "));
    EXPECT_TRUE(test::AreaHasColour(s, 33, 9, 35, 9, kLightGrey, kBlue));
    EXPECT_TRUE(test::AreaHasColour(s, 36, 9, 36, 9, kWhite, kBlue));  // hot letter B
    EXPECT_TRUE(test::AreaHasColour(s, 37, 9, 46, 9, kLightGrey, kBlue));
    EXPECT_TRUE(test::AreaHasColour(s, 33, 10, 46, 10, kLightGrey, kBlue));  // no capital, no hot letter
}

TEST_F(PickListTest, NonScrollingListWrapsWithTheKeysButNotTheMouse) {
    entries = {"Alpha", "Bravo", "Charlie"};
    // Three entries fit on one page, so PgDn and PgUp go to the last and first entry. Three Downs
    // wrap from 3 to 1, while MouseUp on entry 1 and MouseDown on entry 3 stay put.
    struct Case { const char* keys; int chosen; } cases[] = {
        {"Enter", 1}, {"Down Down Down Enter", 1}, {"Up Enter", 3}, {"MouseUp MouseLeft", 1},
        {"End MouseDown Enter", 3}, {"PgDn Enter", 3}, {"End PgUp Enter", 1}, {"End Home Enter", 1},
        {"Down \"z\" Tab F1 Enter", 2},
    };
    for (auto c : cases) EXPECT_EQ(Pick(c.keys), c.chosen) << c.keys;
    EXPECT_EQ(ui.pickResults.PickListLastKey, 13);
}

TEST_F(PickListTest, ElevenEntriesScrollWithMarks) {
    entries = Numbered(11);
    // Nine Downs reach entry 10 on the last visible row without scrolling. Entry 11 is still
    // below, so the lower right frame cell shows the down mark while the upper one stays plain.
    Screen s = ShowUntilKeysEnd("Down Down Down Down Down Down Down Down Down");
    // Width 9: box 15 columns, 32-46; 10 visible rows 8-17, frame rows 7 and 18.
    EXPECT_EQ(test::CharAt(s, 32, 18), 0xC0);
    EXPECT_TRUE(HasText(s, 33, 17, "\x10  entry 10 \x11"));
    EXPECT_EQ(test::CharAt(s, 46, 8), 0xB3);
    EXPECT_EQ(test::CharAt(s, 46, 17), 0x19);
    EXPECT_EQ(test::AttrAt(s, 46, 17), TextAttr(kYellow, kBlue));

    // The tenth Down moves the page by one: entry 2 is now on top, the up mark appears, and the
    // down mark gives way to the frame because nothing follows entry 11.
    s = ShowUntilKeysEnd("Down Down Down Down Down Down Down Down Down Down");
    EXPECT_TRUE(HasText(s, 33, 8, "   entry 2  "));
    EXPECT_TRUE(HasText(s, 33, 17, "\x10  entry 11 \x11"));
    EXPECT_EQ(test::CharAt(s, 46, 8), 0x18);
    EXPECT_EQ(test::CharAt(s, 46, 17), 0xB3);

    EXPECT_EQ(Pick("End Down Enter"), 11);
    EXPECT_EQ(Pick("Up Enter"), 1);  // no wrap when the list scrolls
    s = ShowUntilKeysEnd("End Up Up Up Up Up Up Up Up Up Up");  // entry 1 above the page again
    EXPECT_TRUE(HasText(s, 33, 8, "\x10  entry 1  \x11"));
    EXPECT_EQ(test::CharAt(s, 46, 8), 0xB3);
    EXPECT_EQ(test::CharAt(s, 46, 17), 0x19);
}

TEST_F(PickListTest, PagingKeysInAScrollingList) {
    entries = Numbered(25);
    // Paging moves highlight and page by 10, and the top entry is limited to 25 - 10 + 1 = 16. Two
    // Downs and PgDn give 3 + 10 = 13 with top 1 + 10 = 11. A second PgDn reaches 21 but stops the
    // page at 16. End and PgUp give 25 - 10 = 15 with top 16 - 10 = 6.
    struct Case { const char* keys; int chosen; int topRowEntry; } cases[] = {
        {"PgDn", 11, 11},           {"PgDn PgDn", 21, 16},       {"PgDn PgDn PgDn", 25, 16},
        {"Down Down PgDn", 13, 11}, {"End PgUp", 15, 6},         {"Down PgUp", 1, 1},
        {"End", 25, 16},            {"End Home", 1, 1},          {"PgDn Down PgUp", 2, 1},
    };
    for (auto c : cases) {
        Screen s = ShowUntilKeysEnd(c.keys);
        std::string first = "entry " + std::to_string(c.topRowEntry);
        EXPECT_TRUE(HasText(s, 36, 8, first)) << c.keys;
        std::string chosen = "entry " + std::to_string(c.chosen);
        // The first entry of the page is on row 8, so entry 13 on a page starting at 11 is on row
        // 10.
        int row = 8 + c.chosen - c.topRowEntry;
        EXPECT_TRUE(HasText(s, 33, row, std::string("\x10  ") + chosen)) << c.keys;
    }
}

TEST_F(PickListTest, LettersOnlyMoveTheHighlight) {
    entries = {"Alpha", "Bravo", "Beta", "Charlie", "Delta"};
    // The search starts behind the highlighted entry, so repeating b goes from Bravo to Beta and
    // then wraps back to Bravo. An a on Alpha comes round to Alpha again. The list stays open
    // until Enter.
    struct Case { const char* keys; int chosen; } cases[] = {
        {"\"b\" Enter", 2}, {"\"b\" \"b\" Enter", 3}, {"\"b\" \"b\" \"b\" Enter", 2},
        {"\"a\" Enter", 1}, {"End \"a\" Enter", 1}, {"\"q\" Enter", 1},
    };
    for (auto c : cases) EXPECT_EQ(Pick(c.keys), c.chosen) << c.keys;
}

TEST_F(PickListTest, LetterJumpOffThePageMovesThePage) {
    entries = Numbered(30);
    // Index 14 is entry 15 and index 28 is entry 29. A page starting at 29 would run past the end,
    // so it starts at 30 - 10 + 1 = 21 and Yankee lands on row 8 + 29 - 21 = 16.
    entries[14] = "Zulu";
    entries[28] = "Yankee";
    Screen s = ShowUntilKeysEnd("\"z\"");
    EXPECT_TRUE(HasText(s, 33, 8, "\x10  Zulu"));  // page starts at the entry
    s = ShowUntilKeysEnd("\"y\"");
    EXPECT_TRUE(HasText(s, 36, 8, "entry 21"));  // page ends at the last entry
    EXPECT_TRUE(HasText(s, 33, 16, "\x10  Yankee"));
}

TEST_F(PickListTest, SpaceTagsAndTagsStartClearEachTime) {
    entries = {"Alpha", "Bravo", "Charlie"};
    // Space toggles the entry without moving: Alpha is tagged, Bravo tagged and cleared again,
    // Charlie tagged, and Up returns to Bravo.
    Screen s = ShowUntilKeysEnd("Space Down Space Space Down Space Up");
    EXPECT_TRUE(HasText(s, 34, 8, " \xFB Alpha"));
    EXPECT_TRUE(HasText(s, 34, 9, "\x10  Bravo"));
    EXPECT_TRUE(HasText(s, 34, 10, " \xFB Charlie"));
    // Both outcomes depend on a clear start. A tag kept from the run above would make one Space
    // clear entry 1 and two Spaces leave entry 3 tagged.
    Pick("Space Down Down Space Space Enter");
    EXPECT_TRUE(ui.pickResults.PickListTags[1]);
    EXPECT_FALSE(ui.pickResults.PickListTags[2]);
    EXPECT_FALSE(ui.pickResults.PickListTags[3]);
    ui.pickList.TaggingAllowed = false;
    // With tagging off Space changes nothing, and the tag entry 1 had from the previous call is
    // gone too.
    Pick("Space Enter");
    EXPECT_FALSE(ui.pickResults.PickListTags[1]);
}

TEST_F(PickListTest, EscEndsOnTheHighlightedEntryUnlessTurnedOff) {
    entries = {"Alpha", "Bravo", "Charlie"};
    // Esc also returns the highlighted entry, so a caller can recognise a cancel only by
    // PickListLastKey.
    EXPECT_EQ(Pick("Down Esc"), 2);
    EXPECT_EQ(ui.pickResults.PickListLastKey, key::kEsc);
    EXPECT_EQ(Pick("Down MouseRight"), 2);
    EXPECT_EQ(ui.pickResults.PickListLastKey, key::kMouseRightButton);
    ui.pickList.AllowEsc = false;
    EXPECT_EQ(Pick("Esc Down Esc MouseLeft"), 2);
    EXPECT_EQ(ui.pickResults.PickListLastKey, key::kMouseLeftButton);
}

TEST_F(PickListTest, HookSeesKeysAndCanSwallowThem) {
    entries = {"Alpha", "Bravo", "Charlie"};
    std::vector<std::pair<int, int>> seen;
    ui.pickList.Hook = [&](std::uint8_t& k, int highlighted) {
        seen.push_back({k, highlighted});
        // Setting the key to 0 makes the list ignore it. The first Enter is swallowed on entry 1,
        // Down moves to 2, and the second Enter passes and closes the list.
        if (k == key::kEnter && highlighted == 1) k = 0;
    };
    EXPECT_EQ(Pick("Enter Down Enter"), 2);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{key::kEnter, 1}, {key::kDown, 1}, {key::kEnter, 2}}));
}

TEST_F(PickListTest, PositionSettings) {
    entries = Numbered(5);  // width 8, box 14 columns
    ui.pickList.Left = 60;
    ui.pickList.LeftIsLeftEdge = false;
    ui.pickList.Top = 21;
    Screen s = ShowUntilKeysEnd("");
    // Right edge 60, left 47; rows from 21 would need 27: the box ends on row 25 with 3 visible.
    EXPECT_EQ(test::CharAt(s, 47, 21), 0xDA);
    EXPECT_EQ(test::CharAt(s, 60, 25), 0xD9);
    EXPECT_TRUE(HasText(s, 48, 24, "   entry 3"));
    // Two of the five entries do not fit, so the down mark is shown.
    EXPECT_EQ(test::CharAt(s, 60, 24), 0x19);

    ui.pickList.LeftIsLeftEdge = true;
    ui.pickList.Left = 3;
    ui.pickList.Top = 2;
    // A fixed width of 4 replaces the measured one: the box has 4 + 6 = 10 columns, 3-12, and the
    // texts are cut to "entr".
    ui.pickList.Width = 4;
    ui.pickList.FrameStyle = 3;
    ui.pickList.RightMarker = '\0';
    s = ShowUntilKeysEnd("");
    EXPECT_EQ(test::CharAt(s, 3, 2), 0xD6);
    EXPECT_EQ(test::CharAt(s, 12, 8), 0xBD);
    // The explicit length of 8 keeps the zero byte in the expected text; without it the string
    // would end before the right marker.
    EXPECT_TRUE(HasText(s, 4, 3, std::string("\x10  entr\0", 8)));
}

}  // namespace
}  // namespace velmar::ui
