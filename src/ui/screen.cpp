/*
 * Text, boxes, lines and colours are drawn into the array of cells in Ui, which the display gets
 * only when PresentScreen hands it over. Boxes, lines, centred text and cleared areas go through
 * WriteText, which cuts the text and lets WriteRun place it by cell offset. Screen::at and
 * Screen::set check column and row instead, so they do not run on into the next row. The cursor
 * calls store a position and a shape that wait for the next PresentScreen in the same way.
 */
#include "ui/screen.h"

#include <algorithm>
#include <cstdlib>

#include "ui/keyboard.h"
#include "ui/ui.h"

namespace velmar::ui {
namespace {

constexpr int kCols = platform::kScreenCols;
constexpr int kCells = platform::kScreenCols * platform::kScreenRows;
constexpr int kMaxText = 80;

// Cell offset of a 1-based position, laid out row after row: a column past 80 runs on into the
// next row, as in screen memory.
int Offset(int col, int row) { return (row - 1) * kCols + (col - 1); }

std::string Cut(const std::string& text) {
    return text.size() > kMaxText ? text.substr(0, kMaxText) : text;
}

}  // namespace

FrameChars FrameOf(int style) {
    switch (style) {
        case 0: return {' ', ' ', ' ', ' ', ' ', ' '};
        case 1: return {'\xDA', '\xBF', '\xC0', '\xD9', '\xC4', '\xB3'};
        case 2: return {'\xC9', '\xBB', '\xC8', '\xBC', '\xCD', '\xBA'};
        case 3: return {'\xD6', '\xB7', '\xD3', '\xBD', '\xC4', '\xBA'};
        case 4: return {'\xD5', '\xB8', '\xD4', '\xBE', '\xCD', '\xB3'};
        // Any other number is itself the character: style 65 frames the box with the letter A.
        default: {
            char c = static_cast<char>(style);
            return {c, c, c, c, c, c};
        }
    }
}

namespace {

// The horizontal and vertical characters of a line style.
std::pair<char, char> LineOf(int style) {
    switch (style) {
        case 0: return {' ', ' '};
        // Styles 6 to 9 repeat single and double lines here, while FrameOf takes the same numbers
        // as characters.
        case 1: case 6: case 8: return {'\xC4', '\xB3'};
        case 2: case 7: case 9: return {'\xCD', '\xBA'};
        case 3: return {'\xC4', '\xBA'};
        case 4: return {'\xCD', '\xB3'};
        default: {
            char c = static_cast<char>(style);
            return {c, c};
        }
    }
}

// Puts text into consecutive cells; a null attr leaves the colours that are there. Four characters
// from column 79 of row 1 take offsets 78 to 81, so the last two land in columns 1 and 2 of row 2.
void WriteRun(Ui& ui, int col, int row, const std::string& text, const std::uint8_t* attr) {
    int start = Offset(col, row);
    for (std::size_t i = 0; i < text.size(); ++i) {
        int off = start + static_cast<int>(i);
        // Cells before the first or after the last are skipped one by one, so a text partly off
        // the screen still shows its remaining part.
        if (off < 0 || off >= kCells) continue;
        Cell& cell = ui.screen.cells[static_cast<std::size_t>(off)];
        cell.ch = static_cast<std::uint8_t>(text[i]);
        if (attr != nullptr) cell.attr = *attr;
    }
}

}  // namespace

Cell Screen::at(int col, int row) const {
    // The column needs its own test: column 81 of row 1 has offset 80, a valid cell that belongs
    // to row 2.
    if (col < 1 || col > kCols || row < 1 || row > platform::kScreenRows) return Cell{};
    return cells[static_cast<std::size_t>(Offset(col, row))];
}

void Screen::set(int col, int row, Cell cell) {
    if (col < 1 || col > kCols || row < 1 || row > platform::kScreenRows) return;
    cells[static_cast<std::size_t>(Offset(col, row))] = cell;
}

std::string Screen::text(int col, int row, int len) const {
    std::string s;
    // Positions past column 80 come back as blanks, so the result has len characters even at the
    // right edge.
    for (int i = 0; i < len; ++i) s += static_cast<char>(at(col + i, row).ch);
    return s;
}

void WriteText(Ui& ui, int col, int row, Colour fg, Colour bg, const std::string& text) {
    std::uint8_t attr = TextAttr(fg, bg);
    WriteRun(ui, col, row, Cut(text), &attr);
}

void WriteTextKeepColour(Ui& ui, int col, int row, const std::string& text) {
    WriteRun(ui, col, row, Cut(text), nullptr);
}

void WriteCentred(Ui& ui, int row, Colour fg, Colour bg, const std::string& text) {
    std::string t = Cut(text);
    // Column 40 counts as the middle: a text of 10 characters starts at column 35 and ends at 44.
    WriteText(ui, 40 - static_cast<int>(t.size()) / 2, row, fg, bg, t);
}

void WriteCentredBetween(Ui& ui, int left, int right, int row, Colour fg, Colour bg, const std::string& text) {
    std::string t = Cut(text);
    int width = right - left + 1;
    int len = static_cast<int>(t.size());
    // A text as wide as the space or wider starts at left and may pass right. Four characters
    // between columns 1 and 10 start at 1 + 6 / 2 = 4.
    int col = len < width ? left + (width - len) / 2 : left;
    WriteText(ui, col, row, fg, bg, t);
}

void ColourArea(Ui& ui, int left, int top, int right, int bottom, Colour fg, Colour bg) {
    std::uint8_t attr = TextAttr(fg, bg);
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col) {
            int off = Offset(col, row);
            if (off >= 0 && off < kCells) ui.screen.cells[static_cast<std::size_t>(off)].attr = attr;
        }
    }
}

void FillArea(Ui& ui, int left, int top, int right, int bottom, Colour fg, Colour bg, char ch) {
    // Colours come first, since the characters are then written without touching the attributes.
    ColourArea(ui, left, top, right, bottom, fg, bg);
    int width = right - left + 1;
    if (width > kMaxText) width = 1;
    std::string run(static_cast<std::size_t>(std::max(width, 0)), ch);
    for (int row = top; row <= bottom; ++row) WriteTextKeepColour(ui, left, row, run);
}

void ClearArea(Ui& ui, int left, int top, int right, int bottom, Colour fg, Colour bg) {
    if (bottom < top) return;
    // Clipping at column 80 keeps the blanks from running on into the next row and wiping its
    // start.
    right = std::min(right, kCols);
    // An empty width must stop here, before it becomes a string length. DrawFilledBox gets here
    // with a box two columns wide, whose inside has right one less than left.
    if (right < left) return;
    std::string blanks(static_cast<std::size_t>(right - left + 1), ' ');
    for (int row = top; row <= bottom; ++row) WriteText(ui, left, row, fg, bg, blanks);
}

void DrawBox(Ui& ui, int left, int top, int right, int bottom, Colour fg, Colour bg, int frameStyle) {
    FrameChars f = FrameOf(frameStyle);
    // The edge between the corners: columns 1 to 80 leave 78 characters, and a box one or two
    // columns wide leaves none.
    std::string run(static_cast<std::size_t>(std::max(right - left - 1, 0)), f.horizontal);
    std::string one(1, ' ');
    auto put = [&](int col, int row, char c) {
        one[0] = c;
        WriteText(ui, col, row, fg, bg, one);
    };
    put(left, top, f.topLeft);
    WriteText(ui, left + 1, top, fg, bg, run);
    put(right, top, f.topRight);
    for (int row = top + 1; row <= bottom - 1; ++row) {
        put(left, row, f.vertical);
        put(right, row, f.vertical);
    }
    put(left, bottom, f.bottomLeft);
    WriteText(ui, left + 1, bottom, fg, bg, run);
    put(right, bottom, f.bottomRight);
}

void DrawFilledBox(Ui& ui, int left, int top, int right, int bottom, Colour fg, Colour bg, int frameStyle) {
    DrawBox(ui, left, top, right, bottom, fg, bg, frameStyle);
    ClearArea(ui, left + 1, top + 1, right - 1, bottom - 1, fg, bg);
}

void DrawHorizontalLine(Ui& ui, int col1, int col2, int row, Colour fg, Colour bg, int lineStyle) {
    std::string line(static_cast<std::size_t>(std::abs(col2 - col1) + 1), LineOf(lineStyle).first);
    WriteText(ui, col1, row, fg, bg, line);
}

void DrawVerticalLine(Ui& ui, int col, int row1, int row2, Colour fg, Colour bg, int lineStyle) {
    std::string one(1, LineOf(lineStyle).second);
    // The two rows may come in either order.
    for (int row = std::min(row1, row2); row <= std::max(row1, row2); ++row) {
        WriteText(ui, col, row, fg, bg, one);
    }
}

void SlideInText(Ui& ui, int col, int row, Colour fg, Colour bg, const std::string& text) {
    std::string t = Cut(text);
    // Counts down so that the tail of the text is written first, each time from the same column:
    // "abc" shows as "c", "bc", "abc". Each step covers the one before, and an empty text writes
    // nothing and makes no sound.
    for (std::size_t p = t.size(); p >= 1; --p) {
        WriteText(ui, col, row, fg, bg, t.substr(p - 1));
        Tone(ui, 500, 20);
        Pause(ui, 30);
    }
}

void ClearScreen(Ui& ui) {
    // Uses the screen's default attribute, where RestoreStartupScreen fills with a plain Cell.
    ui.screen.cells.fill(Cell{' ', ui.screen.defaultAttr});
    MoveCursor(ui, 1, 1);
}

void MoveCursor(Ui& ui, int col, int row) {
    ui.screen.cursorCol = col;
    ui.screen.cursorRow = row;
}

// Both scan lines lie beyond those of the visible shapes below, which end at 7 or 13.
void HideCursor(Ui& ui) { SetCursorShape(ui, 0x20, 0x20); }

void SetCursorShape(Ui& ui, int startLine, int endLine) {
    ui.screen.cursor = CursorShape{startLine, endLine};
}

void RestoreStartupScreen(Ui& ui) {
    // Setting the video mode again blanks the screen and homes the cursor.
    ui.screen.cells.fill(Cell{});
    MoveCursor(ui, 1, 1);
    ui.screen.cursor = ui.screen.startupCursor;
}

void SetNormalCursor(Ui& ui) {
    if (ui.ColourDisplay) SetCursorShape(ui, 6, 7); else SetCursorShape(ui, 12, 13);
}

void SetInsertCursor(Ui& ui) {
    if (ui.ColourDisplay) SetCursorShape(ui, 4, 7); else SetCursorShape(ui, 8, 13);
}

void SetBlockCursor(Ui& ui) {
    if (ui.ColourDisplay) SetCursorShape(ui, 0, 7); else SetCursorShape(ui, 0, 13);
}

void PresentScreen(Ui& ui) {
    platform::ScreenImage image;
    // The image points at the live cells and holds no copy of them, while the cursor fields are
    // copied.
    image.cells = ui.screen.cells.data();
    image.cursorCol = ui.screen.cursorCol;
    image.cursorRow = ui.screen.cursorRow;
    image.cursor = ui.screen.cursor;
    ui.platform.present(image);
}

}  // namespace velmar::ui
