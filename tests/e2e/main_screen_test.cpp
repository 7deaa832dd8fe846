// The real velmar in a terminal: the main screen, its help window and about box, and QUIT.
#include <gtest/gtest.h>

#include "terminal_expect.h"

namespace velmar::e2e {
namespace {

// Terminal colour numbers of the PC colours used here.
constexpr int kBlue = 4, kRed = 1, kCyan = 6, kGrey = 7, kWhite = 15, kYellow = 11, kDarkGrey = 8, kBlack = 0;

struct Colours {
    int fg;
    int bg;
};

// The colours as a 16-colour terminal shows them, or as an 8-colour one does (bright as bold).
void ExpectColours(const PtyTerminal& t, int col, int row, Colours expected, bool sixteen) {
    const CellLook look = t.look(col, row);
    SCOPED_TRACE("cell " + std::to_string(col) + "," + std::to_string(row));
    EXPECT_EQ(look.bg, expected.bg);
    if (sixteen) {
        EXPECT_EQ(look.fg, expected.fg);
    } else {
        EXPECT_EQ(look.fg, expected.fg & 7);
        EXPECT_EQ(look.bold, expected.fg >= 8);
    }
}

void StartAtMainMenu(PtyTerminal& t) {
    ASSERT_TRUE(t.waitForText(29, 5, "Velmar 2.4 - Main Menu")) << t.screenDump();
    t.settle();
}

class MainScreen : public ::testing::TestWithParam<const char*> {
protected:
    // xterm's description claims eight colours, but xterm takes the bright range.
    bool sixteen() const { return std::string(GetParam()).starts_with("xterm"); }
};

TEST_P(MainScreen, TextsGlyphsAndColoursAtTheirCells) {
    PtyTerminal t(VELMAR_BINARY, {.term = GetParam(), .args = {}, .env = {}});
    StartAtMainMenu(t);
    const bool s16 = sixteen();
    EXPECT_EQ(t.text(29, 2, 22), "Press F1 for menu help");
    ExpectColours(t, 29, 2, {kWhite, kBlue}, s16);
    EXPECT_EQ(t.glyph(1, 1), U'\u2592');  // ▒
    EXPECT_EQ(t.glyph(80, 22), U'\u2592');
    ExpectColours(t, 1, 1, {kWhite, kBlue}, s16);
    EXPECT_EQ(t.text(1, 23, 80), std::string(80, ' '));
    ExpectColours(t, 40, 24, {kWhite, kBlue}, s16);
    for (int col : {16, 40, 63}) {
        EXPECT_EQ(t.glyph(col, 4), U'\u2580');  // ▀
        EXPECT_EQ(t.glyph(col, 7), U'\u2500');  // ─
        ExpectColours(t, col, 4, {kCyan, kRed}, s16);
    }
    ExpectColours(t, 29, 5, {kWhite, kRed}, s16);
    EXPECT_EQ(t.glyph(22, 9), U'\u25BA');  // ► beside the highlighted item
    ExpectColours(t, 22, 9, {kCyan, kBlue}, s16);
    EXPECT_EQ(t.text(23, 9, 35), "  Conservation of Linear Momentum  ");
    ExpectColours(t, 25, 9, {kWhite, kBlue}, s16);
    EXPECT_EQ(t.text(23, 16, 6), "  QUIT");
    ExpectColours(t, 25, 16, {kWhite, kRed}, s16);  // hot letter
    ExpectColours(t, 26, 16, {kGrey, kRed}, s16);
    EXPECT_EQ(t.glyph(22, 16), U' ');
    EXPECT_EQ(t.glyph(15, 5), U'\u2588');  // the shadow
    ExpectColours(t, 15, 5, {kDarkGrey, kBlack}, s16);
    EXPECT_EQ(t.glyph(61, 18), U'\u2588');
    EXPECT_EQ(t.glyph(62, 18), U'\u2592');
    EXPECT_FALSE(t.cursorVisible());
}

TEST_P(MainScreen, HelpWindowAppearsAndGoes) {
    PtyTerminal t(VELMAR_BINARY, {.term = GetParam(), .args = {}, .env = {}});
    StartAtMainMenu(t);
    t.send("\x1bOP");  // F1
    ASSERT_TRUE(t.waitForText(36, 15, " H E L P ")) << t.screenDump();
    t.settle();
    ExpectColours(t, 37, 15, {kYellow, kBlue}, sixteen());
    EXPECT_NE(t.row(17).find("- Conservation of Momentum -"), std::string::npos);
    EXPECT_EQ(t.text(3, 18, 20), "Select this option t");
    t.send(" ");
    ASSERT_TRUE(t.waitUntil([&] { return t.text(36, 15, 9) != " H E L P "; })) << t.screenDump();
    t.settle();
    EXPECT_EQ(t.text(23, 9, 35), "  Conservation of Linear Momentum  ");
    EXPECT_EQ(t.glyph(1, 15), U'\u2592');
    // Any key closes it, the extended keys beyond F10 too.
    for (const char* key : {"\x1b[24~", "\x1b[1;2P", "\x1b[21;5~", "\x1b[1;3Q", "\x1b" "5", "\x1b[6;5~"}) {
        t.send("\x1bOP");
        ASSERT_TRUE(t.waitForText(36, 15, " H E L P ")) << t.screenDump();
        t.settle();
        t.send(key);
        ASSERT_TRUE(t.waitUntil([&] { return t.text(36, 15, 9) != " H E L P "; })) << key + 1 << "\n" << t.screenDump();
        t.settle();
    }
}

TEST_P(MainScreen, AboutBoxAppearsAndItsKeyGoesToTheMenu) {
    PtyTerminal t(VELMAR_BINARY, {.term = GetParam(), .args = {}, .env = {}});
    StartAtMainMenu(t);
    t.send("A");
    ASSERT_TRUE(t.waitUntil([&] { return t.row(11).find("Velmar Version 2.4") != std::string::npos; }))
        << t.screenDump();
    EXPECT_EQ(t.glyph(10, 10), U'\u2554');  // ╔
    t.send("\x1bOA");  // leaves the box and, read by the menu, moves from item 1 to QUIT
    ASSERT_TRUE(t.waitUntil([&] { return t.text(29, 5, 22) == "Velmar 2.4 - Main Menu" && t.glyph(22, 16) == U'\u25BA'; }))
        << t.screenDump();
    t.settle();
    EXPECT_EQ(t.glyph(1, 11), U'\u2592');
    t.send("A");
    ASSERT_TRUE(t.waitUntil([&] { return t.row(11).find("Velmar Version 2.4") != std::string::npos; }))
        << t.screenDump();
    t.send("Q");  // leaves the box and chooses QUIT
    EXPECT_EQ(t.waitExit(), 0) << t.screenDump();
}

INSTANTIATE_TEST_SUITE_P(Terminals, MainScreen, ::testing::Values("xterm-256color", "xterm", "linux", "screen"),
                         [](const auto& param) { return TermTestName(param.param); });

// Keys that arrive together (a held key, a paste) are all taken before the screen is sent: the
// terminal gets the change from before them to after them, not one screen a key.
TEST(QueuedKeys, ABurstOfMovesIsSentAsTheScreenAfterIt) {
    PtyTerminal t(VELMAR_BINARY);
    StartAtMainMenu(t);
    std::string burst;
    for (int i = 0; i < 50; ++i) burst += "\x1bOB";  // six rounds of eight items, then two more
    const std::size_t before = t.bytesReceived();
    t.send(burst);
    ASSERT_TRUE(t.waitUntil([&] { return t.glyph(22, 11) == U'\u25BA'; })) << t.screenDump();
    t.settle();
    for (int row = 9; row <= 16; ++row) EXPECT_EQ(t.glyph(22, row) == U'\u25BA', row == 11) << row;
    EXPECT_EQ(t.text(23, 11, 20), "  Speeds from Damage");
    EXPECT_EQ(t.text(23, 9, 33), "  Conservation of Linear Momentum");
    // One move's change is about a hundred bytes; fifty presents would be some five thousand.
    EXPECT_LT(t.bytesReceived() - before, 400u);
}

void ExpectLeftAsTheExitPathLeavesIt(const PtyTerminal& t) {
    ExpectTerminalGivenBack(t);
    // Cleared, the cursor at column 1, row 5.
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(t.row(row), std::string(80, ' ')) << row;
    EXPECT_EQ(t.cursorCol(), 1);
    EXPECT_EQ(t.cursorRow(), 5);
}

TEST(Quit, QEndsWithExitCodeZeroAndTheScreenCleared) {
    PtyTerminal t(VELMAR_BINARY);
    StartAtMainMenu(t);
    t.send("q");
    ASSERT_EQ(t.waitExit(), 0) << t.screenDump();
    ExpectLeftAsTheExitPathLeavesIt(t);
}

TEST(Quit, EndThenEnter) {
    PtyTerminal t(VELMAR_BINARY);
    StartAtMainMenu(t);
    t.send("\x1bOF");
    ASSERT_TRUE(t.waitUntil([&] { return t.glyph(22, 16) == U'\u25BA'; })) << t.screenDump();
    t.send("\r");
    ASSERT_EQ(t.waitExit(), 0) << t.screenDump();
    ExpectLeftAsTheExitPathLeavesIt(t);
}

TEST(Quit, EscMovesToQuit) {
    PtyTerminal t(VELMAR_BINARY);
    StartAtMainMenu(t);
    t.send("\x1b");
    ASSERT_TRUE(t.waitUntil([&] { return t.glyph(22, 16) == U'\u25BA'; }, 3000)) << t.screenDump();
    t.send("\r");
    ASSERT_EQ(t.waitExit(), 0) << t.screenDump();
    ExpectLeftAsTheExitPathLeavesIt(t);
}

TEST(Quit, EscAndUpInOneBurstMoveToQuitAndThenToAbout) {
    PtyTerminal t(VELMAR_BINARY);
    StartAtMainMenu(t);
    t.send("\x1b\x1bOA");
    // The highlight passed QUIT on its way: it ends on About, and QUIT's mark is gone.
    EXPECT_TRUE(t.waitUntil([&] { return t.glyph(22, 15) == U'\u25BA' && t.glyph(22, 16) == U' '; }, 3000))
        << t.screenDump();
    t.send("q");
    EXPECT_EQ(t.waitExit(), 0) << t.screenDump();
}

TEST(MonochromeMainScreen, NoColorShowsNoColours) {
    PtyTerminal t(VELMAR_BINARY, {.term = "xterm-256color", .args = {}, .env = {{"NO_COLOR", "1"}}});
    StartAtMainMenu(t);
    for (int row = 1; row <= 25; ++row)
        for (int col = 1; col <= 80; ++col) {
            const CellLook look = t.look(col, row);
            ASSERT_TRUE(look.fg == 7 && look.bg == 0) << col << "," << row;
        }
    EXPECT_EQ(t.glyph(1, 1), U'\u2592');
    EXPECT_EQ(t.text(29, 5, 22), "Velmar 2.4 - Main Menu");
    t.send("q");
    EXPECT_EQ(t.waitExit(), 0);
}

}  // namespace
}  // namespace velmar::e2e
