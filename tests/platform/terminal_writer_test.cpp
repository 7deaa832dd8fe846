// The bytes of a present: only what changed, one colour sequence where one serves, no reset
// or cursor parking at the end, the cheaper of a jump and a rewritten gap.
#include "platform/terminal_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/xterm_caps.h"

namespace velmar::platform {
namespace {

TerminalCaps Xterm() { return test::XtermCaps(); }

using Screen = std::array<Cell, kScreenCols * kScreenRows>;

void Put(Screen& s, int col, int row, const std::string& text, std::uint8_t attr) {
    for (std::size_t i = 0; i < text.size(); ++i)
        s[static_cast<std::size_t>((row - 1) * kScreenCols + col - 1) + i] =
            Cell{static_cast<std::uint8_t>(text[i]), attr};
}

// A writer that has painted `before` (cursor hidden), and the bytes of the change to `after`.
std::string Change(const TerminalCaps& caps, const Screen& before, const Screen& after,
                   ColourDepth depth = ColourDepth::Sixteen, int visibility = 0, int col = 1, int row = 1,
                   int terminalCols = kScreenCols) {
    TerminalWriter w(caps, depth, terminalCols);
    Screen shown{};
    std::string ignored;
    w.repaint(ignored, before.data(), shown.data());
    w.cursor(ignored, 0, 1, 1);
    std::string out;
    w.cells(out, after.data(), shown.data());
    w.cursor(out, visibility, col, row);
    EXPECT_EQ(shown, after);
    return out;
}

struct ChangeCase {
    const char* name;
    void (*edit)(Screen&);
    std::string bytes;
    TerminalCaps caps = Xterm();
    int visibility = 0;
};

TEST(TerminalWriter, SendsOnlyTheChangeInTheFewestBytes) {
    TerminalCaps noBce = Xterm();
    noBce.setFlag(TerminfoCap::kBce, false);
    TerminalCaps noAnsi = Xterm();  // colours that cannot be joined into one sequence
    noAnsi.set(TerminfoCap::kSetaf, "\033[3%p1%dm\017");
    const ChangeCase cases[] = {
        {"nothing changed", [](Screen&) {}, ""},
        {"new colours in one sequence", [](Screen& s) { Put(s, 5, 3, "ab", 0x4F); }, "\033[3;5H\033[97;41mab"},
        {"only the foreground", [](Screen& s) { Put(s, 1, 1, "x", 0x01); }, "\033[1;1H\033[34mx"},
        {"colours not joinable", [](Screen& s) { Put(s, 5, 3, "a", 0x41); }, "\033[3;5H\033[34m\017\033[41ma", noAnsi},
        {"a short gap rewritten", [](Screen& s) { Put(s, 1, 2, "a", 0x07); Put(s, 4, 2, "b", 0x07); },
         "\033[2;1Ha  b"},
        {"a long gap jumped", [](Screen& s) { Put(s, 1, 2, "a", 0x07); Put(s, 40, 2, "b", 0x07); },
         "\033[2;1Ha\033[40Gb"},
        {"trailing blanks erased", [](Screen& s) { Put(s, 1, 4, "x          ", 0x17); },
         "\033[4;1H\033[44mx\033[10X"},
        {"trailing blanks written without bce", [](Screen& s) { Put(s, 1, 4, "x   ", 0x17); },
         "\033[4;1H\033[44mx   ", noBce},
        {"blinking off needs the reset", [](Screen& s) { Put(s, 1, 1, "a", 0x87); Put(s, 2, 1, "b", 0x07); },
         "\033[1;1H\033[5ma\033(B\033[m\033[37;40mb"},
        {"a visible cursor goes to its place", [](Screen& s) { Put(s, 1, 1, "a", 0x07); },
         "\033[1;1Ha\033[?12l\033[?25h\033[10;20H", Xterm(), 1},
    };
    Screen before{};
    for (auto& c : before) c = Cell{' ', 0x07};
    for (const ChangeCase& c : cases) {
        Screen after = before;
        c.edit(after);
        EXPECT_EQ(Change(c.caps, before, after, ColourDepth::Sixteen, c.visibility, 20, 10), c.bytes) << c.name;
    }
}

TEST(TerminalWriter, ChangedRunsAreTheMaximalRowsOfDifferingCellsWithinTheRowsAsked) {
    Screen shown{};
    Screen wanted{};
    Put(wanted, 1, 2, "ab", 0x07);
    Put(wanted, 4, 2, "c", 0x07);
    Put(wanted, 79, 3, "de", 0x07);  // ends at the right edge: does not run on into the next row
    Put(wanted, 1, 4, "f", 0x07);
    Put(wanted, 5, 6, " ", 0x17);  // the same character in a new colour
    Put(wanted, 1, 9, "g", 0x07);  // outside the rows asked
    std::vector<ChangedRun> runs;
    FindChangedRuns(runs, wanted.data(), shown.data(), 0, 8);
    const std::vector<ChangedRun> expected = {{1, 0, 1}, {1, 3, 3}, {2, 78, 79}, {3, 0, 0}, {5, 4, 4}};
    EXPECT_EQ(runs, expected);
    runs.clear();
    FindChangedRuns(runs, wanted.data(), nullptr, 3, 5);  // nothing known: each row whole
    EXPECT_EQ(runs, (std::vector<ChangedRun>{{3, 0, 79}, {4, 0, 79}}));
}

TEST(TerminalWriter, HiddenCursorIsNeverParkedAndAVisibleOneMovesOnlyWhenElsewhere) {
    TerminalWriter w(Xterm(), ColourDepth::Sixteen);
    std::string out;
    w.cursor(out, 0, 30, 12);
    EXPECT_EQ(out, "\033[?25l");
    out.clear();
    w.cursor(out, 1, 30, 12);
    EXPECT_EQ(out, "\033[?12l\033[?25h\033[12;30H");
    out.clear();
    w.cursor(out, 1, 30, 12);
    EXPECT_EQ(out, "");
}

TEST(TerminalWriter, TheLastCellIsLeftAloneWhereWritingItWouldScroll) {
    TerminalCaps caps = Xterm();
    caps.setFlag(TerminfoCap::kXenl, false);  // the cursor wraps, and the screen scrolls, as soon as it is written
    Screen before{};
    Screen after{};
    Put(after, 79, 25, "ab", 0x07);
    EXPECT_EQ(Change(caps, before, after), "\033[79Ga");
    // A wider terminal has room.
    EXPECT_EQ(Change(caps, before, after, ColourDepth::Sixteen, 0, 1, 1, 81), "\033[79Gab");
}

TEST(TerminalWriter, AfterTheRightEdgeTheNextCellIsReachedByAnAbsoluteMove) {
    Screen before{};
    Screen after{};
    Put(after, 80, 3, "a", 0x07);
    Put(after, 1, 4, "b", 0x07);
    EXPECT_EQ(Change(Xterm(), before, after), "\033[3;80Ha\033[4;1Hb");
}

TEST(TerminalWriter, ReleaseLeavesNormalAttributesAndAVisibleCursor) {
    TerminalWriter w(Xterm(), ColourDepth::Sixteen);
    Screen s{};
    Screen shown{};
    Put(s, 1, 1, "a", 0x1E);
    std::string out;
    w.repaint(out, s.data(), shown.data());
    w.cursor(out, 0, 1, 1);
    out.clear();
    w.release(out);
    EXPECT_EQ(out, "\033(B\033[m\033[?12l\033[?25h");
}

}  // namespace
}  // namespace velmar::platform
