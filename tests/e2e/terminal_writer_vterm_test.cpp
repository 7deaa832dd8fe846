// Whatever the writer leaves out (unchanged cells, gaps, trailing blanks, a reset at the end),
// a terminal fed its bytes shows exactly the cells wanted: random changes over many presents,
// read back through libvterm.
#include <gtest/gtest.h>
#include <vterm.h>

#include <array>
#include <random>
#include <string>

#include "platform/cp437_unicode.h"
#include "platform/terminal_colours.h"
#include "platform/terminal_writer.h"
#include "support/xterm_caps.h"

namespace velmar::platform {
namespace {

using Screen = std::array<Cell, kScreenCols * kScreenRows>;

TerminalCaps Xterm(bool bce) {
    TerminalCaps c = test::XtermCaps();
    c.setFlag(TerminfoCap::kBce, bce);
    return c;
}

int Index(const VTermColor& c) { return VTERM_COLOR_IS_INDEXED(&c) ? c.indexed.idx : -1; }

class Terminal {
public:
    explicit Terminal(int rows = kScreenRows) : vt_(vterm_new(rows, kScreenCols)), rows_(rows) {
        vterm_set_utf8(vt_, 1);
        screen_ = vterm_obtain_screen(vt_);
        vterm_screen_reset(screen_, 1);
    }
    ~Terminal() { vterm_free(vt_); }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    void feed(const std::string& bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }

    // The first cell that does not look as wanted, as text; "" when all do. The terminal's first
    // row shows the screen's row top (0-based).
    std::string mismatch(const Screen& wanted, ColourDepth depth, int top = 0) const {
        for (int row = top; row < top + rows_; ++row)
            for (int col = 0; col < kScreenCols; ++col) {
                const Cell& w = wanted[static_cast<std::size_t>(row * kScreenCols + col)];
                VTermScreenCell cell{};
                vterm_screen_get_cell(screen_, VTermPos{row - top, col}, &cell);
                const char32_t shown = cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]);
                const Pen pen = PenFor(w.attr, depth);
                const bool same = shown == Cp437ToUnicode(w.ch) && Index(cell.fg) == pen.fg &&
                                  Index(cell.bg) == pen.bg && (cell.attrs.blink != 0) == pen.blink;
                if (!same)
                    return "cell " + std::to_string(col + 1) + "," + std::to_string(row + 1) + " shows U+" +
                           std::to_string(static_cast<unsigned>(shown)) + " in " + std::to_string(Index(cell.fg)) +
                           " on " + std::to_string(Index(cell.bg)) + ", wanted code " + std::to_string(w.ch) +
                           " attr " + std::to_string(w.attr);
            }
        return {};
    }

private:
    VTerm* vt_;
    VTermScreen* screen_;
    int rows_;
};

// Random cells over a few runs of text, blanks or glyphs, in a few attributes (blinking ones
// among them).
void ChangeSomeCells(Screen& wanted, std::mt19937& random) {
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int run = pick(6); run >= 0; --run) {
        const int start = pick(kScreenCols * kScreenRows);
        const int length = 1 + pick(pick(4) == 0 ? 120 : 12);
        const std::uint8_t attr = static_cast<std::uint8_t>(pick(3) == 0 ? 0x07 : pick(256));
        const bool blanks = pick(3) == 0;
        for (int k = start; k < start + length && k < kScreenCols * kScreenRows; ++k)
            wanted[static_cast<std::size_t>(k)] = Cell{static_cast<std::uint8_t>(blanks ? ' ' : 1 + pick(255)), attr};
    }
}

TEST(TerminalWriterOnATerminal, ShowsExactlyTheWantedCellsAfterEveryPresent) {
    for (const bool bce : {true, false}) {
        std::mt19937 random(bce ? 7 : 11);
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        TerminalWriter writer(Xterm(bce), ColourDepth::Sixteen);
        Terminal terminal;
        Screen wanted{};
        Screen shown{};
        std::string out;
        writer.repaint(out, wanted.data(), shown.data());
        for (int present = 0; present < 300; ++present) {
            ChangeSomeCells(wanted, random);
            writer.cells(out, wanted.data(), shown.data());
            writer.cursor(out, pick(2), 1 + pick(kScreenCols), 1 + pick(kScreenRows));
            terminal.feed(out);
            out.clear();
            const std::string fault = terminal.mismatch(wanted, ColourDepth::Sixteen);
            ASSERT_EQ(fault, "") << "present " << present << (bce ? " with" : " without") << " bce";
        }
    }
}

// On a terminal one row short the view moves between presents, by scrolling where the terminal
// can and by a repaint where it cannot; either way the rows in sight show what is wanted.
TEST(TerminalWriterOnATerminal, AViewOneRowShortShowsItsRowsAfterEveryMove) {
    for (const bool canScroll : {true, false}) {
        TerminalCaps caps = Xterm(true);
        if (!canScroll) {
            caps.set(TerminfoCap::kInd, "");
            caps.set(TerminfoCap::kRi, "");
        }
        constexpr int kRows = kScreenRows - 1;
        std::mt19937 random(canScroll ? 5 : 9);
        TerminalWriter writer(caps, ColourDepth::Sixteen, kScreenCols, kRows);
        Terminal terminal(kRows);
        Screen wanted{};
        Screen shown{};
        std::string out;
        writer.repaint(out, wanted.data(), shown.data());
        std::size_t scrolledBytes = 0;
        for (int present = 0; present < 300; ++present) {
            ChangeSomeCells(wanted, random);
            const int top = static_cast<int>(random() % 2);
            const bool moves = top != writer.viewTop();
            writer.moveView(out, top, wanted.data(), shown.data());
            if (moves && canScroll) scrolledBytes = std::max(scrolledBytes, out.size());
            writer.cells(out, wanted.data(), shown.data());
            writer.cursor(out, static_cast<int>(random() % 2), 1, top + 1 + static_cast<int>(random() % kRows));
            terminal.feed(out);
            out.clear();
            ASSERT_EQ(terminal.mismatch(wanted, ColourDepth::Sixteen, top), "")
                << "present " << present << (canScroll ? " scrolling" : " repainting");
        }
        // A scroll costs the row that comes in, not the whole screen.
        if (canScroll) {
            EXPECT_LT(scrolledBytes, 2000u);
        }
    }
}

}  // namespace
}  // namespace velmar::platform
