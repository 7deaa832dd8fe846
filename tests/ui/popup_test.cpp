/*
 * Checks that pop-up windows put back exactly what they covered. OpenPopup saves the cells under
 * the window and its shadow, along with the cursor, on a stack; ClosePopup takes the newest entry
 * off and restores it, so windows close in reverse order of opening. Message boxes and message
 * lines go through show, wait and restore in one call, which is why their keys are scripted
 * beforehand. Tests compare whole copies of the cells to find any stray change.
 */
#include <gtest/gtest.h>

#include "support/screen_assert.h"
#include "support/virtual_platform.h"
#include "ui/screen.h"
#include "ui/ui.h"

namespace velmar::ui {
namespace {

using test::AreaHolds;
using test::HasText;

struct PopupTest : ::testing::Test {
    test::VirtualPlatform vp;
    Ui ui{vp};
    void SetUp() override { FillArea(ui, 1, 1, 80, 25, kWhite, kBlue, '\xB1'); }
};

TEST_F(PopupTest, DoubleFrameWithShadowSavesTheShadowAndRestoresEverything) {
    // Position and shape are set before opening because closing has to bring both back.
    MoveCursor(ui, 33, 3);
    SetCursorShape(ui, 6, 7);
    auto before = ui.screen.cells;
    OpenPopup(ui, 10, 10, 70, 15, kWhite, kBlue, 7);
    ASSERT_EQ(ui.windows.PopupStack.size(), 1u);
    const PopupWindow& w = ui.windows.PopupStack.back();
    EXPECT_EQ(w.left, 9);
    EXPECT_EQ(w.top, 10);
    EXPECT_EQ(w.right, 70);
    EXPECT_EQ(w.bottom, 16);
    // The saved area is the window plus one shadow column on the left and one shadow row below: 70
    // - 9 + 1 = 62 columns by 16 - 10 + 1 = 7 rows.
    EXPECT_EQ(w.saved.size(), 62u * 7u);

    EXPECT_EQ(ui.screen.at(10, 10).ch, 0xC9);
    EXPECT_EQ(ui.screen.at(70, 15).ch, 0xBC);
    EXPECT_TRUE(AreaHolds(ui.screen, 11, 10, 69, 10, '\xCD', kWhite, kBlue));
    EXPECT_TRUE(AreaHolds(ui.screen, 11, 11, 69, 14, ' ', kWhite, kBlue));
    // Shadow: column 9 from row 11 to 16, and row 16 from column 10 to 68.
    EXPECT_TRUE(AreaHolds(ui.screen, 9, 11, 9, 16, '\xDB', kDarkGrey, kBlack));
    EXPECT_TRUE(AreaHolds(ui.screen, 10, 16, 68, 16, '\xDB', kDarkGrey, kBlack));
    // The shadow is offset: it begins one row below the top edge and stops two columns short of
    // the right edge.
    EXPECT_TRUE(AreaHolds(ui.screen, 9, 10, 9, 10, '\xB1', kWhite, kBlue));
    EXPECT_TRUE(AreaHolds(ui.screen, 69, 16, 70, 16, '\xB1', kWhite, kBlue));

    MoveCursor(ui, 12, 12);
    HideCursor(ui);
    ClosePopup(ui);
    EXPECT_TRUE(ui.windows.PopupStack.empty());
    EXPECT_TRUE(ui.screen.cells == before);
    EXPECT_EQ(ui.screen.cursorCol, 33);
    EXPECT_EQ(ui.screen.cursorRow, 3);
    EXPECT_EQ(ui.screen.cursor, (CursorShape{6, 7}));
}

TEST_F(PopupTest, StyleFiveIsABlankFrameWithShadow) {
    OpenPopup(ui, 16, 4, 63, 17, kLightGrey, kRed, 5);
    EXPECT_TRUE(AreaHolds(ui.screen, 16, 4, 63, 17, ' ', kLightGrey, kRed));
    EXPECT_TRUE(AreaHolds(ui.screen, 15, 5, 15, 18, '\xDB', kDarkGrey, kBlack));
    EXPECT_TRUE(AreaHolds(ui.screen, 16, 18, 61, 18, '\xDB', kDarkGrey, kBlack));
    EXPECT_TRUE(AreaHolds(ui.screen, 62, 18, 63, 18, '\xB1'));
    EXPECT_TRUE(AreaHolds(ui.screen, 15, 4, 15, 4, '\xB1'));
}

TEST_F(PopupTest, AtColumnOneTheStyleNumberIsTheFrameCharacterAndThereIsNoShadow) {
    OpenPopup(ui, 1, 15, 80, 21, kWhite, kBlue, 7);
    // Column 1 leaves no room for a shadow on the left, so the saved area is the window alone and
    // row 22 is not touched.
    EXPECT_EQ(ui.windows.PopupStack.back().left, 1);
    EXPECT_EQ(ui.windows.PopupStack.back().bottom, 21);
    EXPECT_TRUE(AreaHolds(ui.screen, 1, 15, 80, 15, '\x07', kWhite, kBlue));
    EXPECT_TRUE(AreaHolds(ui.screen, 1, 22, 80, 22, '\xB1'));
}

TEST_F(PopupTest, SingleFrameWithoutShadowSavesOnlyTheWindow) {
    OpenPopup(ui, 1, 15, 80, 21, kWhite, kBlue, 1);
    EXPECT_EQ(ui.windows.PopupStack.back().saved.size(), 80u * 7u);
    EXPECT_EQ(ui.screen.at(1, 15).ch, 0xDA);
    EXPECT_EQ(ui.screen.at(80, 21).ch, 0xD9);
}

TEST_F(PopupTest, NestedWindowsCloseInReverseOrder) {
    auto base = ui.screen.cells;
    OpenPopup(ui, 5, 5, 30, 12, kWhite, kRed, 6);
    WriteText(ui, 6, 6, kWhite, kRed, "first");
    auto first = ui.screen.cells;
    // It overlaps the first window in columns 20-30 and rows 8-12, so its saved cells include part
    // of that window. Closing in another order would bring those cells back at the wrong time.
    OpenPopup(ui, 20, 8, 50, 14, kYellow, kBlue, 2);
    ClosePopup(ui);
    EXPECT_TRUE(ui.screen.cells == first);
    ClosePopup(ui);
    EXPECT_TRUE(ui.screen.cells == base);
}

TEST_F(PopupTest, AnEleventhWindowChangesNothingAndTheTenthClosesOverWhatItCovered) {
    // Each window is shifted by one cell. The tenth, with i = 9, covers columns 11-29 and rows
    // 11-17, plus its shadow.
    for (int i = 0; i < kMaxPopups; ++i) OpenPopup(ui, 2 + i, 2 + i, 20 + i, 8 + i, kWhite, kRed, 6);
    ASSERT_EQ(ui.windows.PopupStack.size(), 10u);
    auto cells = ui.screen.cells;
    // A full stack makes OpenPopup return without drawing or saving. A close that follows such a
    // call therefore takes away the tenth window.
    OpenPopup(ui, 40, 10, 60, 20, kYellow, kBlue, 2);
    EXPECT_EQ(ui.windows.PopupStack.size(), 10u);
    EXPECT_TRUE(ui.screen.cells == cells);
    // Had the eleventh saved anything, the tenth would now close over the wrong cells.
    ClosePopup(ui);
    EXPECT_EQ(ui.windows.PopupStack.size(), 9u);
    EXPECT_TRUE(AreaHolds(ui.screen, 29, 11, 29, 18, '\xB1', kWhite, kBlue));  // only the tenth covered it
    OpenPopup(ui, 40, 10, 60, 20, kYellow, kBlue, 2);
    EXPECT_EQ(ui.windows.PopupStack.size(), 10u);
}

TEST_F(PopupTest, ClosePopupWithNoWindowDoesNothing) {
    auto cells = ui.screen.cells;
    ClosePopup(ui);
    EXPECT_TRUE(ui.screen.cells == cells);
}

TEST_F(PopupTest, MessagePopupShowsTheTextReturnsTheKeyAndRestores) {
    auto cells = ui.screen.cells;
    vp.type("\"y\"");
    std::uint8_t key = MessagePopup(ui, 20, 10, kYellow, kRed, 1, "Hello there");
    EXPECT_EQ(key, 'y');
    // The display keeps the last image presented, which still has the box, while ui.screen has
    // already been restored. That is why the two are checked separately.
    Screen shown = test::Shown(vp);
    EXPECT_TRUE(HasText(shown, 20, 10, "\xDA\xC4"));
    EXPECT_EQ(test::CharAt(shown, 32, 12), 0xD9);  // columns 20 .. 20 + 11 + 1
    EXPECT_TRUE(HasText(shown, 21, 11, "Hello there", kYellow, kRed));
    EXPECT_TRUE(ui.screen.cells == cells);
    EXPECT_TRUE(ui.windows.PopupStack.empty());
}

TEST_F(PopupTest, MessagePopupOverTenWindowsLeavesThemOpen) {
    for (int i = 0; i < kMaxPopups; ++i) OpenPopup(ui, 2 + i, 2 + i, 20 + i, 8 + i, kWhite, kRed, 6);
    vp.type("Enter");
    // With no free place the message opens no window of its own, so it must not close one either;
    // otherwise the count would drop to 9.
    MessagePopup(ui, 20, 10, kYellow, kRed, 1, "no room");
    EXPECT_EQ(ui.windows.PopupStack.size(), 10u);
}

TEST_F(PopupTest, MessageLineShowsTheTextAndPutsTheCellsBack) {
    auto cells = ui.screen.cells;
    vp.type("Esc");
    // The return value is the code of the key that ended the wait; 27 is Esc.
    EXPECT_EQ(MessageLine(ui, 5, 24, kYellow, kRed, "Out of range"), 27);
    EXPECT_TRUE(HasText(test::Shown(vp), 5, 24, "Out of range", kYellow, kRed));
    EXPECT_TRUE(ui.screen.cells == cells);
}

}  // namespace
}  // namespace velmar::ui
