#pragma once
// The 80x25 cell screen and the operations that write into it. Nothing reaches the terminal
// while drawing: the keyboard presents the cells when the program next waits for a key.

#include <array>
#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace velmar::ui {

struct Ui;
using platform::Cell;
using platform::Colour;
using enum platform::Colour;
using platform::CursorShape;
using platform::TextAttr;

struct Screen {
    std::array<Cell, platform::kScreenCols * platform::kScreenRows> cells{};
    int cursorCol = 1;
    int cursorRow = 1;
    CursorShape cursor;             // current shape
    CursorShape startupCursor;      // shape found at start, for RestoreStartupScreen
    std::uint8_t defaultAttr = TextAttr(kLightGrey, kBlack);  // ClearScreen's attribute

    // 1-based access; out-of-range positions are ignored on write and read as blanks.
    Cell at(int col, int row) const;
    void set(int col, int row, Cell cell);
    // The characters of a row from col over len cells, as a CP437 string (for tests and saving).
    std::string text(int col, int row, int len) const;
};

// The six characters of a frame style: 0 blanks, 1 single, 2 double, 3 and 4 mixed, any other n
// the character n for all six.
struct FrameChars {
    char topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};
FrameChars FrameOf(int frameStyle);

// Screen operations. Columns and rows count from 1; texts are CP437 and cut to 80.
void WriteText(Ui& ui, int col, int row, Colour fg, Colour bg, const std::string& text);
void WriteTextKeepColour(Ui& ui, int col, int row, const std::string& text);
void WriteCentred(Ui& ui, int row, Colour fg, Colour bg, const std::string& text);
void WriteCentredBetween(Ui& ui, int left, int right, int row, Colour fg, Colour bg, const std::string& text);
void ColourArea(Ui& ui, int left, int top, int right, int bottom, Colour fg, Colour bg);
void FillArea(Ui& ui, int left, int top, int right, int bottom, Colour fg, Colour bg, char ch);
void ClearArea(Ui& ui, int left, int top, int right, int bottom, Colour fg, Colour bg);
void DrawBox(Ui& ui, int left, int top, int right, int bottom, Colour fg, Colour bg, int frameStyle);
void DrawFilledBox(Ui& ui, int left, int top, int right, int bottom, Colour fg, Colour bg, int frameStyle);
void DrawHorizontalLine(Ui& ui, int col1, int col2, int row, Colour fg, Colour bg, int lineStyle);
void DrawVerticalLine(Ui& ui, int col, int row1, int row2, Colour fg, Colour bg, int lineStyle);
void SlideInText(Ui& ui, int col, int row, Colour fg, Colour bg, const std::string& text);
void ClearScreen(Ui& ui);
void MoveCursor(Ui& ui, int col, int row);
void HideCursor(Ui& ui);
void SetCursorShape(Ui& ui, int startLine, int endLine);
void RestoreStartupScreen(Ui& ui);
// Hands the cells and the cursor to the platform's display (done before every wait).
void PresentScreen(Ui& ui);

// The three standard cursor shapes of the prompts and forms (colour or monochrome scan lines).
void SetNormalCursor(Ui& ui);
void SetInsertCursor(Ui& ui);
void SetBlockCursor(Ui& ui);

}  // namespace velmar::ui
