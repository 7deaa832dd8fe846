/*
 * Drives the text-screen functions through a Ui bound to a virtual platform and compares the
 * cells, colours, cursor and tones they leave behind. Columns and rows count from 1 on an 80 by 25
 * grid, and most tests read the result straight from `ui.screen`. The slide-in and present tests
 * look at what reached the platform instead. Many tests first fill the screen with a marker
 * character, so that a cell written outside the expected area shows up as a missing marker.
 */
#include <gtest/gtest.h>

#include "support/screen_assert.h"
#include "support/virtual_platform.h"
#include "ui/screen.h"
#include "ui/ui.h"

namespace velmar::ui {
namespace {

using test::AreaHasColour;
using test::AreaHolds;
using test::HasText;

struct ScreenTest : ::testing::Test {
    test::VirtualPlatform vp;
    // Must stay below `vp`: members are initialised in declaration order and `ui` is built from
    // it.
    Ui ui{vp};
};

TEST_F(ScreenTest, WriteTextSetsCharactersAndColourAndRunsOnIntoNextRow) {
    // Columns 78 to 80 take "abc"; the remaining "de" continues at column 1 of row 4.
    WriteText(ui, 78, 3, kYellow, kBlue, "abcde");
    EXPECT_TRUE(HasText(ui.screen, 78, 3, "abc", kYellow, kBlue));
    EXPECT_TRUE(HasText(ui.screen, 1, 4, "de", kYellow, kBlue));
}

TEST_F(ScreenTest, TextsAreCutTo80Characters) {
    // The 82 characters lose "yz", which would otherwise land in columns 1 and 2 of row 2.
    WriteText(ui, 1, 1, kWhite, kBlack, std::string(80, 'x') + "yz");
    EXPECT_TRUE(AreaHolds(ui.screen, 1, 1, 80, 1, 'x'));
    EXPECT_TRUE(AreaHolds(ui.screen, 1, 2, 2, 2, ' '));  // nothing ran on
}

TEST_F(ScreenTest, WriteTextKeepColourLeavesAttributes) {
    ColourArea(ui, 1, 1, 10, 1, kRed, kGreen);
    WriteTextKeepColour(ui, 3, 1, "hi");
    EXPECT_TRUE(HasText(ui.screen, 3, 1, "hi", kRed, kGreen));
}

TEST_F(ScreenTest, WriteCentredStartsAt40LessHalfTheLength) {
    // The start column is 40 - len / 2 in whole numbers: 79 gives 40 - 39 = 1, and 1 gives 40 - 0
    // = 40.
    struct Case { std::size_t len; int col; } cases[] = {{22, 29}, {79, 1}, {1, 40}, {2, 39}};
    for (auto c : cases) {
        // Without this, the 79 characters of the second case would still surround the single one
        // of the third and fail its left-neighbour check.
        ClearScreen(ui);
        std::string t(c.len, 'q');
        WriteCentred(ui, 2, kWhite, kBlue, t);
        EXPECT_TRUE(HasText(ui.screen, c.col, 2, t)) << c.len;
        EXPECT_NE(ui.screen.at(c.col - 1, 2).ch, 'q') << c.len;
    }
    WriteCentred(ui, 2, kWhite, kBlue, "Press F1 for menu help");
    EXPECT_TRUE(HasText(ui.screen, 29, 2, "Press F1 for menu help", kWhite, kBlue));
}

TEST_F(ScreenTest, WriteCentredBetweenColumns) {
    // The start is left + (span - length) / 2, rounded down: here 1 + (80 - 9) / 2 = 36, and below
    // 16 + (48 - 22) / 2 = 29.
    WriteCentredBetween(ui, 1, 80, 15, kYellow, kBlue, " H E L P ");
    EXPECT_TRUE(HasText(ui.screen, 36, 15, " H E L P ", kYellow, kBlue));
    WriteCentredBetween(ui, 16, 63, 5, kWhite, kRed, "Velmar 2.4 - Main Menu");
    EXPECT_TRUE(HasText(ui.screen, 29, 5, "Velmar 2.4 - Main Menu"));
    // As long as the span, or longer: from the left column.
    WriteCentredBetween(ui, 10, 14, 6, kWhite, kRed, "12345");
    EXPECT_TRUE(HasText(ui.screen, 10, 6, "12345"));
    // Seven characters in a five-column span are not cut: they run past column 14 to column 16.
    WriteCentredBetween(ui, 10, 14, 7, kWhite, kRed, "1234567");
    EXPECT_TRUE(HasText(ui.screen, 10, 7, "1234567"));
}

TEST_F(ScreenTest, FillAreaColoursAndFills) {
    FillArea(ui, 1, 1, 80, 22, kWhite, kBlue, '\xB1');
    EXPECT_TRUE(AreaHolds(ui.screen, 1, 1, 80, 22, '\xB1', kWhite, kBlue));
    EXPECT_TRUE(AreaHolds(ui.screen, 1, 23, 80, 23, ' ', kLightGrey, kBlack));
}

TEST_F(ScreenTest, FillAreaWiderThan80WritesOneCharacterARow) {
    ClearScreen(ui);
    // Only the first cell gets the character, but the colour still reaches the cells after it, so
    // column 2 is a blank with the new attribute.
    FillArea(ui, 1, 3, 85, 3, kWhite, kBlue, '*');
    EXPECT_EQ(ui.screen.at(1, 3).ch, '*');
    EXPECT_EQ(ui.screen.at(2, 3).ch, ' ');
    EXPECT_EQ(ui.screen.at(2, 3).attr, TextAttr(kWhite, kBlue));
}

TEST_F(ScreenTest, ClearAreaClipsAtColumn80AndIgnoresUpsideDownRectangles) {
    FillArea(ui, 1, 1, 80, 25, kBlack, kGreen, '#');
    // Columns 81 to 95 are dropped. Had they wrapped, they would have overwritten the markers in
    // columns 1 to 15 of rows 3 and 4.
    ClearArea(ui, 70, 2, 95, 3, kWhite, kBlue);
    EXPECT_TRUE(AreaHolds(ui.screen, 70, 2, 80, 3, ' ', kWhite, kBlue));
    EXPECT_TRUE(AreaHolds(ui.screen, 1, 3, 69, 4, '#', kBlack, kGreen));  // nothing ran on
    // The bottom row, 9, lies above the top row, 10, so no cell may change.
    ClearArea(ui, 1, 10, 10, 9, kWhite, kBlue);
    EXPECT_TRUE(AreaHolds(ui.screen, 1, 9, 10, 10, '#', kBlack, kGreen));
}

TEST_F(ScreenTest, DrawBoxStyles) {
    // The six bytes are top left, top right, bottom left, bottom right, horizontal and vertical.
    // Style 3 pairs the horizontal of style 1 with the vertical of style 2, and style 4 does the
    // reverse. For 7 and 219 the style number is itself the character code, 219 being 0xDB.
    struct Case { int style; const char* six; } cases[] = {
        {0, "      "},
        {1, "\xDA\xBF\xC0\xD9\xC4\xB3"},
        {2, "\xC9\xBB\xC8\xBC\xCD\xBA"},
        {3, "\xD6\xB7\xD3\xBD\xC4\xBA"},
        {4, "\xD5\xB8\xD4\xBE\xCD\xB3"},
        {7, "\x07\x07\x07\x07\x07\x07"},
        {219, "\xDB\xDB\xDB\xDB\xDB\xDB"},
    };
    for (auto c : cases) {
        FillArea(ui, 1, 1, 80, 25, kBlack, kBlack, '.');
        DrawBox(ui, 5, 3, 9, 6, kCyan, kRed, c.style);
        std::string s = c.six;
        // The cast keeps bytes from 0x80 up positive where plain char is signed: 0xDA compares as
        // 218, not -38.
        EXPECT_EQ(ui.screen.at(5, 3).ch, static_cast<std::uint8_t>(s[0])) << c.style;
        EXPECT_EQ(ui.screen.at(9, 3).ch, static_cast<std::uint8_t>(s[1])) << c.style;
        EXPECT_EQ(ui.screen.at(5, 6).ch, static_cast<std::uint8_t>(s[2])) << c.style;
        EXPECT_EQ(ui.screen.at(9, 6).ch, static_cast<std::uint8_t>(s[3])) << c.style;
        EXPECT_TRUE(AreaHolds(ui.screen, 6, 3, 8, 3, s[4], kCyan, kRed)) << c.style;
        EXPECT_TRUE(AreaHolds(ui.screen, 6, 6, 8, 6, s[4])) << c.style;
        EXPECT_TRUE(AreaHolds(ui.screen, 5, 4, 5, 5, s[5], kCyan, kRed)) << c.style;
        EXPECT_TRUE(AreaHolds(ui.screen, 9, 4, 9, 5, s[5])) << c.style;
        EXPECT_TRUE(AreaHolds(ui.screen, 6, 4, 8, 5, '.', kBlack, kBlack)) << c.style;  // inside untouched
        EXPECT_TRUE(AreaHolds(ui.screen, 10, 3, 10, 6, '.')) << c.style;
    }
}

TEST_F(ScreenTest, DrawFilledBoxClearsTheInside) {
    FillArea(ui, 1, 1, 80, 25, kBlack, kBlack, '.');
    DrawFilledBox(ui, 5, 3, 9, 6, kCyan, kRed, 1);
    EXPECT_TRUE(AreaHolds(ui.screen, 6, 4, 8, 5, ' ', kCyan, kRed));
}

TEST_F(ScreenTest, LineStyles) {
    // Styles 5 and 177 draw their own number as the character. Unlike in boxes, 7 does not: 6 and
    // 8 repeat style 1, while 7 and 9 repeat style 2.
    struct Case { int style; char h; char v; } cases[] = {
        {0, ' ', ' '}, {1, '\xC4', '\xB3'}, {2, '\xCD', '\xBA'}, {3, '\xC4', '\xBA'}, {4, '\xCD', '\xB3'},
        {5, '\x05', '\x05'}, {6, '\xC4', '\xB3'}, {7, '\xCD', '\xBA'}, {8, '\xC4', '\xB3'},
        {9, '\xCD', '\xBA'}, {177, '\xB1', '\xB1'},
    };
    for (auto c : cases) {
        FillArea(ui, 1, 1, 80, 25, kBlack, kBlack, '.');
        DrawHorizontalLine(ui, 12, 8, 2, kWhite, kBlue, c.style);  // |12 - 8| + 1 from column 12
        EXPECT_TRUE(AreaHolds(ui.screen, 12, 2, 16, 2, c.h, kWhite, kBlue)) << c.style;
        EXPECT_TRUE(AreaHolds(ui.screen, 8, 2, 11, 2, '.')) << c.style;
        EXPECT_TRUE(AreaHolds(ui.screen, 17, 2, 17, 2, '.')) << c.style;
        // Reversed rows are put in order here, so the line covers 5 to 9, whereas the horizontal
        // one starts at its first column even when that is the larger.
        DrawVerticalLine(ui, 30, 9, 5, kWhite, kBlue, c.style);
        EXPECT_TRUE(AreaHolds(ui.screen, 30, 5, 30, 9, c.v, kWhite, kBlue)) << c.style;
        EXPECT_TRUE(AreaHolds(ui.screen, 30, 4, 30, 4, '.')) << c.style;
        EXPECT_TRUE(AreaHolds(ui.screen, 30, 10, 30, 10, '.')) << c.style;
    }
}

TEST_F(ScreenTest, SlideInTextGrowsFromItsLastCharacterWithTonesAndPauses) {
    ClearScreen(ui);
    std::vector<std::string> seen;
    // Installed after the clear, so only the slide's own frames are recorded. Offset 9 is column
    // 10, and the fourth character shows that nothing follows the text.
    vp.onPresent = [&](const test::VirtualPlatform& p) { seen.push_back(p.shownRow(4).substr(9, 4)); };
    std::int64_t start = vp.nowMs();
    SlideInText(ui, 10, 4, kYellow, kBlue, "abc");
    // Each frame shows a longer tail of the text, always starting at column 10.
    EXPECT_EQ(seen, (std::vector<std::string>{"c   ", "bc  ", "abc "}));
    EXPECT_TRUE(HasText(ui.screen, 10, 4, "abc", kYellow, kBlue));
    ASSERT_EQ(vp.tones.size(), 3u);
    for (const auto& t : vp.tones) {
        EXPECT_EQ(t.hz, 500);
        EXPECT_EQ(t.ms, 20);
    }
    // Three characters at 30 ms each on the platform's clock, longer than the 20 ms tone alone.
    EXPECT_EQ(vp.nowMs() - start, 90);

    vp.tones.clear();
    SlideInText(ui, 10, 5, kYellow, kBlue, "");
    EXPECT_TRUE(vp.tones.empty());
}

TEST_F(ScreenTest, ClearScreenUsesTheDefaultAttributeAndHomesTheCursor) {
    ui.screen.defaultAttr = TextAttr(kLightGrey, kBlue);
    // Moves the cursor away from the corner, so that finding it at 1, 1 proves the clear moved it.
    MoveCursor(ui, 30, 12);
    ClearScreen(ui);
    EXPECT_TRUE(AreaHolds(ui.screen, 1, 1, 80, 25, ' ', kLightGrey, kBlue));
    EXPECT_EQ(ui.screen.cursorCol, 1);
    EXPECT_EQ(ui.screen.cursorRow, 1);
}

TEST_F(ScreenTest, CursorShapesFollowTheDisplay) {
    SetNormalCursor(ui);
    EXPECT_EQ(ui.screen.cursor, (CursorShape{6, 7}));
    SetInsertCursor(ui);
    EXPECT_EQ(ui.screen.cursor, (CursorShape{4, 7}));
    SetBlockCursor(ui);
    EXPECT_EQ(ui.screen.cursor, (CursorShape{0, 7}));
    HideCursor(ui);
    EXPECT_EQ(ui.screen.cursor, (CursorShape{0x20, 0x20}));
    EXPECT_TRUE(ui.screen.cursor.hidden());

    // The shapes depend on the platform given to the Ui, so this one needs its own. Its shapes end
    // at 13 instead of 7.
    test::VirtualPlatform mono("", false);
    Ui m(mono);
    SetNormalCursor(m);
    EXPECT_EQ(m.screen.cursor, (CursorShape{12, 13}));
    SetInsertCursor(m);
    EXPECT_EQ(m.screen.cursor, (CursorShape{8, 13}));
    SetBlockCursor(m);
    EXPECT_EQ(m.screen.cursor, (CursorShape{0, 13}));
}

TEST_F(ScreenTest, RestoreStartupScreenBringsBackTheStartupCursor) {
    // This pair matches none of the shapes the cursor setters produce, so getting it back shows it
    // was read from `startupCursor`.
    ui.screen.startupCursor = CursorShape{11, 12};
    HideCursor(ui);
    WriteText(ui, 5, 5, kWhite, kRed, "x");
    RestoreStartupScreen(ui);
    EXPECT_EQ(ui.screen.cursor, (CursorShape{11, 12}));
    EXPECT_EQ(ui.screen.at(5, 5).ch, ' ');
}

TEST_F(ScreenTest, PresentHandsCellsAndCursorToTheDisplay) {
    WriteText(ui, 3, 3, kWhite, kRed, "shown");
    MoveCursor(ui, 7, 8);
    SetBlockCursor(ui);
    // Text, cursor position and shape are all set beforehand, so this one call has to carry all
    // three to the platform.
    PresentScreen(ui);
    Screen s = test::Shown(vp);
    EXPECT_TRUE(HasText(s, 3, 3, "shown", kWhite, kRed));
    EXPECT_EQ(s.cursorCol, 7);
    EXPECT_EQ(s.cursorRow, 8);
    EXPECT_EQ(s.cursor, (CursorShape{0, 7}));
}

}  // namespace
}  // namespace velmar::ui
