/*
 * Turns screen cells into test results whose failure messages say where the first mismatch is and
 * what was found. Shown copies the virtual platform's last display into a ui::Screen, so the same
 * checks serve for it and for the program's own buffer. The text and character checks run first
 * and hand over to AreaHasColour when a colour is asked for.
 */
#include "support/screen_assert.h"

#include <sstream>

#include "ui/screen.h"

namespace velmar::test {
namespace {

// Bytes outside printable ASCII are written as hex, so that box characters stay readable in a
// failure message: 0xC4 becomes \xc4. Without the unsigned cast such a byte could be negative and
// count as a control character.
std::string Printable(const std::string& s) {
    std::ostringstream out;
    for (char ch : s) {
        auto u = static_cast<unsigned char>(ch);
        if (u >= 32 && u < 127) {
            out << ch;
        } else {
            out << "\\x" << std::hex << static_cast<int>(u) << std::dec;
        }
    }
    return out.str();
}

std::string Where(int col, int row) {
    return "(" + std::to_string(col) + "," + std::to_string(row) + ")";
}

}  // namespace

ui::Screen Shown(const VirtualPlatform& vp) {
    ui::Screen s;
    // std::copy does not check the room in s.cells, so both cell arrays must match in size.
    std::copy(vp.shown().begin(), vp.shown().end(), s.cells.begin());
    s.cursorCol = vp.lastImage().cursorCol;
    s.cursorRow = vp.lastImage().cursorRow;
    s.cursor = vp.lastImage().cursor;
    return s;
}

std::string TextAt(const ui::Screen& s, int col, int row, int len) { return s.text(col, row, len); }
std::string RowText(const ui::Screen& s, int row) { return s.text(1, row, 80); }
std::uint8_t AttrAt(const ui::Screen& s, int col, int row) { return s.at(col, row).attr; }
std::uint8_t CharAt(const ui::Screen& s, int col, int row) { return s.at(col, row).ch; }

::testing::AssertionResult HasText(const ui::Screen& s, int col, int row, const std::string& text) {
    std::string got = s.text(col, row, static_cast<int>(text.size()));
    if (got == text) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at " << Where(col, row) << " expected \"" << Printable(text)
                                         << "\" but found \"" << Printable(got) << "\"; row reads \""
                                         << Printable(RowText(s, row)) << "\"";
}

::testing::AssertionResult HasText(const ui::Screen& s, int col, int row, const std::string& text,
                                   int fg, int bg) {
    ::testing::AssertionResult r = HasText(s, col, row, text);
    if (!r) return r;
    // The right edge is inclusive: two characters at column 10 cover 10 to 11. An empty text gives
    // a right edge before the left, so no cell is checked and it passes.
    return AreaHasColour(s, col, row, col + static_cast<int>(text.size()) - 1, row, fg, bg);
}

::testing::AssertionResult AreaHasColour(const ui::Screen& s, int left, int top, int right, int bottom,
                                         int fg, int bg) {
    std::uint8_t want = ui::TextAttr(fg, bg);
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col) {
            std::uint8_t got = s.at(col, row).attr;
            if (got != want) {
                // The low four bits are the foreground and the rest the background: 0x1F reads as
                // 15 on 1.
                return ::testing::AssertionFailure()
                       << "attribute at " << Where(col, row) << " is " << (got & 15) << " on " << (got >> 4)
                       << ", expected " << fg << " on " << bg;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult AreaHolds(const ui::Screen& s, int left, int top, int right, int bottom,
                                     char ch, int fg, int bg) {
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col) {
            std::uint8_t got = s.at(col, row).ch;
            // Both sides are compared unsigned, since a plain char may be signed and 0xDB would
            // then be -37, not 219.
            if (got != static_cast<std::uint8_t>(ch)) {
                return ::testing::AssertionFailure()
                       << "character at " << Where(col, row) << " is " << static_cast<int>(got) << ", expected "
                       << static_cast<int>(static_cast<std::uint8_t>(ch)) << "; row reads \""
                       << Printable(RowText(s, row)) << "\"";
            }
        }
    }
    // A negative fg means the colour does not matter, and bg is then ignored.
    if (fg < 0) return ::testing::AssertionSuccess();
    return AreaHasColour(s, left, top, right, bottom, fg, bg);
}

}  // namespace velmar::test
