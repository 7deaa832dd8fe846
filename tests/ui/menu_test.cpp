/*
 * Drives ShowMenu with scripted keys on a virtual platform and checks the chosen item, the result
 * code and the cells drawn. A test fills the menu definition first, then sets its options, because
 * filling it resets them. Show is for scripts that end the menu, and its answer arrives in the
 * shared choice and ret. ShowUntilKeysEnd is for scripts that leave the menu open, so that the box
 * can be examined while it is still on the display.
 */
#include <gtest/gtest.h>

#include "support/screen_assert.h"
#include "support/virtual_platform.h"
#include "ui/screen.h"
#include "ui/cp437.h"
#include "ui/menu.h"
#include "ui/ui.h"

namespace velmar::ui {
namespace {

using test::AreaHolds;
using test::HasText;

struct MenuTest : ::testing::Test {
    test::VirtualPlatform vp;
    Ui ui{vp};
    MenuDef menu;
    // Passed to ShowMenu as the starting item and overwritten with the result, so a test that runs
    // a second menu sets it back first.
    int choice = 1;
    // Starts at a value that no test expects: 0 means an item was chosen, 1 means Esc, and a key
    // hook may supply its own code.
    int ret = -1;

    // The patterned background makes untouched cells recognisable, so a test can tell where the
    // box stops.
    void SetUp() override { FillArea(ui, 1, 1, 80, 25, kWhite, kBlue, '\xB1'); }

    // Resets the whole definition before filling it, so options such as PickKeys or TopRow must be
    // set after this call. Items are stored from index 0, while choice counts from 1.
    void Items(std::initializer_list<const char*> items) {
        ResetMenuDef(ui, menu);
        int i = 0;
        for (const char* t : items) menu.Items[static_cast<std::size_t>(i++)] = t;
        menu.ItemCount = i;
    }
    // The keys must include one that ends the menu, since nothing here handles a script that runs
    // out.
    void Show(const std::string& keys, bool inWindow = true) {
        vp.type(keys);
        ShowMenu(ui, menu, inWindow, choice, ret);
    }
    // Runs the menu until the keys run out and returns what the display showed then.
    Screen ShowUntilKeysEnd(const std::string& keys, bool inWindow = true) {
        vp.type(keys);
        // Fails if the menu returns by itself, which would mean that one of the keys chose an item
        // or cancelled.
        EXPECT_TRUE(test::RunUntilScriptEnds([&] { ShowMenu(ui, menu, inWindow, choice, ret); }));
        return test::Shown(vp);
    }
};

TEST_F(MenuTest, ResetMenuDefGivesTheColourOrMonochromeDefaults) {
    menu.Items[0] = "old one";
    menu.Items[1] = "old two";
    menu.ItemCount = 2;
    menu.Title1 = "t";
    menu.KeyHook = [](std::uint8_t&, int, int&) {};
    ResetMenuDef(ui, menu);
    EXPECT_EQ(menu.Items[0], "");
    // Only the first item is cleared. Later slots keep their old text, and the zero ItemCount is
    // what takes them out of use.
    EXPECT_EQ(menu.Items[1], "old two");
    EXPECT_EQ(menu.ItemCount, 0);
    EXPECT_EQ(menu.Title1, "");
    EXPECT_FALSE(menu.KeyHook);
    EXPECT_EQ(menu.PickKeys, PickKeyStyle::kDigits);
    EXPECT_EQ(menu.MenuFrame, MenuFrameStyle::kTopLine);
    EXPECT_EQ(menu.Margin, 5);
    EXPECT_TRUE(menu.AllowEsc);
    EXPECT_EQ(std::tie(menu.HighFore, menu.HighBack, menu.NormalFore, menu.NormalBack, menu.BorderFore),
              std::make_tuple(kWhite, kRed, kLightGrey, kBlue, kLightRed));

    test::VirtualPlatform mono("", false);
    Ui m(mono);
    ResetMenuDef(m, menu);
    EXPECT_EQ(std::tie(menu.HighFore, menu.HighBack, menu.NormalFore, menu.NormalBack, menu.BorderFore),
              std::make_tuple(kWhite, kBlack, kLightGrey, kBlack, kWhite));
}

// The box needs 11 rows: two borders, two titles, a blank row, four items and two more blank rows.
// From row 19 it would reach row 29, so it moves up to start at row 15 and end at row 25.
TEST_F(MenuTest, DamageAnalysisMenuIsPushedUpToFitInTheCorner) {
    Items({"New", "Rerun", "ShowIt", "Quit"});
    menu.Title1 = "DRAVIK";
    menu.Title2 = "Menu";
    menu.LeftColumn = 62;
    menu.TopRow = 19;
    menu.MenuFrame = MenuFrameStyle::kDouble;
    menu.PickKeys = PickKeyStyle::kHotLetters;
    Screen s = ShowUntilKeysEnd("");
    EXPECT_EQ(test::CharAt(s, 62, 15), 0xC9);
    EXPECT_EQ(test::CharAt(s, 80, 15), 0xBB);
    EXPECT_EQ(test::CharAt(s, 62, 25), 0xC8);
    EXPECT_EQ(test::CharAt(s, 80, 25), 0xBC);
    EXPECT_TRUE(AreaHolds(s, 63, 15, 79, 15, '\xCD', kLightRed, kBlue));
    EXPECT_TRUE(AreaHolds(s, 61, 15, 61, 25, '\xB1', kWhite, kBlue));  // no shadow, nothing left of it
    EXPECT_TRUE(AreaHolds(s, 62, 14, 80, 14, '\xB1'));
    // Text starts after the border, the margin of 5 and the marker column: 62 + 1 + 5 + 1 = 69.
    // Shorter items are padded to the six characters of the longest, so the highlight bar has an
    // even width.
    EXPECT_TRUE(HasText(s, 69, 19, "New   ", kWhite, kRed));
    EXPECT_EQ(test::CharAt(s, 68, 19), 0x10);
    EXPECT_TRUE(HasText(s, 69, 20, "Rerun "));
    EXPECT_TRUE(HasText(s, 69, 21, "ShowIt"));
    EXPECT_TRUE(HasText(s, 69, 22, "Quit  "));
    EXPECT_TRUE(AreaHolds(s, 63, 23, 79, 24, ' ', kLightGrey, kBlue));
    // Titles centred between 62 and 80 on rows 16 and 17, in the highlight foreground.
    EXPECT_TRUE(HasText(s, 68, 16, "DRAVIK", kWhite, kBlue));
    // Inside the border are 17 columns. Six letters leave 11 over, five of them on the left,
    // giving column 68; four letters leave 13, six on the left, giving 69.
    EXPECT_TRUE(HasText(s, 69, 17, "Menu", kWhite, kBlue));
}

TEST_F(MenuTest, ItemsAreDrawnPlainWithHotLettersAndOneHighlighted) {
    Items({"  Alpha", "  Beta", "  Gamma"});
    menu.PickKeys = PickKeyStyle::kHotLetters;
    menu.TopRow = 3;
    choice = 2;
    Screen s = ShowUntilKeysEnd("");
    // Width 2*5 + 8 + 1 = 19 -> columns 30-49; top line, titles none, items from row 4.
    EXPECT_TRUE(AreaHolds(s, 30, 3, 49, 3, '\xDF', kLightRed, kBlue));
    EXPECT_TRUE(HasText(s, 37, 4, "  Alpha"));
    EXPECT_TRUE(test::AreaHasColour(s, 37, 4, 38, 4, kLightGrey, kBlue));
    // Leading blanks are skipped when the hot letter is picked: the text starts at column 37, so
    // the A is at 39 and alone gets the highlight foreground.
    EXPECT_TRUE(test::AreaHasColour(s, 39, 4, 39, 4, kWhite, kBlue));
    EXPECT_TRUE(test::AreaHasColour(s, 40, 4, 43, 4, kLightGrey, kBlue));
    EXPECT_TRUE(HasText(s, 37, 5, "  Beta ", kWhite, kRed));
    EXPECT_EQ(test::CharAt(s, 36, 5), 0x10);
    EXPECT_EQ(test::AttrAt(s, 36, 5), TextAttr(kLightRed, kRed));
    EXPECT_EQ(test::CharAt(s, 36, 4), ' ');
    EXPECT_TRUE(s.cursor.hidden());
}

TEST_F(MenuTest, HotLetterSearchStartsAtTheHighlightedItem) {
    // The highlighted item itself is tried first, so 2 and 3 stay put. From 4 the search wraps
    // past item 1 to 2. Lower case matches the capital S, and the letter chooses without Enter.
    struct Case { int start; int chosen; } cases[] = {{1, 2}, {2, 2}, {3, 3}, {4, 2}};
    for (auto c : cases) {
        Items({"  Conservation", "  Speed/Velocity Calculations", "  Speeds from Damage", "  QUIT"});
        menu.PickKeys = PickKeyStyle::kHotLetters;
        choice = c.start;
        Show("\"s\"");
        EXPECT_EQ(choice, c.chosen) << c.start;
        EXPECT_EQ(ret, 0);
    }
}

TEST_F(MenuTest, MovingWrapsAndHomeEndJump) {
    struct Case { const char* keys; int chosen; } cases[] = {
        {"Up Enter", 4},          {"Down Down Down Down Enter", 1}, {"Left Enter", 4},
        {"Right Space Enter", 3}, {"End Enter", 4},                 {"End Home Enter", 1},
        // The mouse moves without wrapping; its left button chooses.
        {"MouseUp MouseMoveLeft MouseLeft", 1}, {"End MouseDown MouseLeft", 4},
        {"MouseDown MouseDown MouseMoveLeft MouseLeft", 2}, {"MouseMoveRight Enter", 1},
        {"\"x\" F5 Tab \"9\" Enter", 1},
    };
    for (auto c : cases) {
        Items({"one", "two", "three", "four"});
        menu.PickKeys = PickKeyStyle::kNone;
        choice = 1;
        Show(c.keys);
        EXPECT_EQ(choice, c.chosen) << c.keys;
        EXPECT_EQ(ret, 0) << c.keys;
        // Leftover keys would mean the menu ended before the last one, even if the choice happened
        // to be right.
        EXPECT_TRUE(vp.scriptDone()) << c.keys;
    }
}

TEST_F(MenuTest, EscEndsWithCodeOneOrMovesToTheLastItem) {
    Items({"one", "two", "three"});
    Show("Down Esc");
    EXPECT_EQ(choice, 2);
    EXPECT_EQ(ret, 1);

    Items({"one", "two", "three"});
    menu.AllowEsc = false;
    choice = 1;
    // With Esc disallowed, the first Esc jumps to item 3. The second Esc and the right button
    // neither end the menu nor leave that item, so Enter chooses 3.
    Show("Esc Esc MouseRight Enter");
    EXPECT_EQ(choice, 3);
    EXPECT_EQ(ret, 0);
}

TEST_F(MenuTest, DigitsChooseWithNumberedItems) {
    Items({"one", "two", "three"});
    menu.TopRow = 3;
    // Width 2*5 + 8 + 1 = 19: columns 30-49; no titles, so the items follow the top line.
    Screen s = ShowUntilKeysEnd("\"0\" \"7\"");
    EXPECT_TRUE(AreaHolds(s, 30, 3, 49, 3, '\xDF'));
    EXPECT_TRUE(HasText(s, 37, 4, "1 one  "));
    EXPECT_TRUE(HasText(s, 37, 6, "3 three"));
    EXPECT_TRUE(AreaHolds(s, 30, 2, 49, 2, '\xB1', kWhite, kBlue));
    choice = 1;
    Show("\"2\"");
    EXPECT_EQ(choice, 2);
    EXPECT_EQ(ret, 0);
}

TEST_F(MenuTest, TenNumberedItemsUseFunctionKeys) {
    ResetMenuDef(ui, menu);
    for (int i = 0; i < 10; ++i) menu.Items[static_cast<std::size_t>(i)] = "item" + std::to_string(i + 1);
    menu.ItemCount = 10;
    menu.TopRow = 2;
    Screen s = ShowUntilKeysEnd("\"a\" Tab");
    // The box position depends on the item width, so the label is searched for along row 3, the
    // first item row below the top line.
    int x = 0;
    for (int c = 1; c <= 80; ++c) {
        if (test::TextAt(s, c, 3, 3) == "F1 ") { x = c; break; }
    }
    ASSERT_NE(x, 0);
    EXPECT_TRUE(HasText(s, x, 3, "F1  item1 "));
    EXPECT_TRUE(HasText(s, x, 11, "F9  item9 "));
    EXPECT_TRUE(HasText(s, x, 12, "F10 item10"));
    choice = 1;
    Show("F7");
    EXPECT_EQ(choice, 7);
    choice = 1;
    // Digits still choose although the labels show function keys.
    Show("\"3\"");
    EXPECT_EQ(choice, 3);
    choice = 1;
    Show("F10");
    EXPECT_EQ(choice, 10);
}

TEST_F(MenuTest, ManyItemsUseLetters) {
    ResetMenuDef(ui, menu);
    for (int i = 0; i < 12; ++i) menu.Items[static_cast<std::size_t>(i)] = "entry";
    menu.ItemCount = 12;
    // Twelve items take the letters a to l, so z is ignored and l chooses the twelfth.
    Show("\"z\" \"l\"");
    EXPECT_EQ(choice, 12);
}

TEST_F(MenuTest, HookSeesEveryKeyAndCanEndTheMenu) {
    Items({"one", "two", "three"});
    std::vector<std::pair<int, int>> seen;
    menu.KeyHook = [&](std::uint8_t& k, int highlighted, int& code) {
        seen.push_back({k, highlighted});
        if (k == key::kF2) {
            k = 0;
            code = 42;
        }
    };
    Show("Down F2");
    // The hook runs before the key is acted on: Down is reported with item 1 still highlighted,
    // and F2 with item 2.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{key::kDown, 1}, {key::kF2, 2}}));
    EXPECT_EQ(choice, 2);
    EXPECT_EQ(ret, 42);
}

TEST_F(MenuTest, InWindowRestoresTheScreenAndTheCursor) {
    auto before = ui.screen.cells;
    SetCursorShape(ui, 6, 7);
    Items({"one", "two"});
    Show("Enter");
    EXPECT_TRUE(ui.screen.cells == before);
    EXPECT_TRUE(ui.windows.PopupStack.empty());
    EXPECT_EQ(ui.screen.cursor, (CursorShape{6, 7}));
    EXPECT_EQ(ui.keys.MouseHorizontalThreshold, 2);

    Items({"one", "two"});
    // Without a window the box is drawn straight onto the screen and stays there after the choice,
    // so the cells differ from the saved copy.
    Show("Enter", false);
    EXPECT_FALSE(ui.screen.cells == before);
    EXPECT_TRUE(ui.windows.PopupStack.empty());
}

TEST_F(MenuTest, LongItemsAreCutToTheAvailableWidth) {
    Items({"short"});
    // Set directly because Items takes only literals; ItemCount has to be raised by hand to
    // include it.
    menu.Items[1] = std::string(40, 'w');
    menu.ItemCount = 2;
    menu.Margin = 20;  // available 79 - 40 - 1 = 38: 37-character items
    menu.PickKeys = PickKeyStyle::kNone;
    menu.LeftColumn = 1;  // 1 + 79 reaches column 80: the box moves to columns 2-80
    Screen s = ShowUntilKeysEnd("");
    int row = 0;
    for (int r = 1; r <= 25; ++r) {
        if (test::TextAt(s, 24, r, 5) == "short") row = r;
    }
    ASSERT_NE(row, 0);
    // The blank after the 37th character shows that the remaining three were dropped and did not
    // spill into the margin.
    EXPECT_TRUE(HasText(s, 24, row + 1, std::string(37, 'w') + " "));
}

}  // namespace
}  // namespace velmar::ui
