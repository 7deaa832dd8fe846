#include "ui/popup.h"

#include <algorithm>

#include "ui/screen.h"
#include "ui/keyboard.h"
#include "ui/ui.h"

namespace velmar::ui {
namespace {

constexpr char kShadowChar = '\xDB';

bool HasShadow(int left, int frameStyle) { return frameStyle >= 5 && frameStyle <= 9 && left > 1; }

std::vector<Cell> SaveCells(const Screen& screen, int left, int top, int right, int bottom) {
    std::vector<Cell> cells;
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col) cells.push_back(screen.at(col, row));
    }
    return cells;
}

void RestoreCells(Screen& screen, const std::vector<Cell>& cells, int left, int top, int right, int bottom) {
    std::size_t i = 0;
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col) screen.set(col, row, cells[i++]);
    }
}

}  // namespace

void OpenPopup(Ui& ui, int left, int top, int right, int bottom, Colour fg, Colour bg, int frameStyle) {
    WindowState& w = ui.windows;
    if (static_cast<int>(w.PopupStack.size()) >= kMaxPopups) {
        // Nothing is drawn either, so the windows below and what they saved stay intact. Nothing
        // reads a failure code, so none is kept.
        return;
    }
    bool shadow = HasShadow(left, frameStyle);
    PopupWindow win;
    win.left = shadow ? left - 1 : left;
    win.top = top;
    win.right = right;
    win.bottom = shadow ? bottom + 1 : bottom;
    win.saved = SaveCells(ui.screen, win.left, win.top, win.right, win.bottom);
    win.cursorCol = ui.screen.cursorCol;
    win.cursorRow = ui.screen.cursorRow;
    win.cursor = ui.screen.cursor;
    w.PopupStack.push_back(std::move(win));

    DrawFilledBox(ui, left, top, right, bottom, fg, bg, shadow ? frameStyle - 5 : frameStyle);
    if (shadow) {
        std::uint8_t attr = TextAttr(w.ShadowColour, kBlack);
        for (int row = top + 1; row <= bottom + 1; ++row) ui.screen.set(left - 1, row, Cell{0xDB, attr});
        std::string run(static_cast<std::size_t>(std::max(right - left - 1, 0)), kShadowChar);
        WriteText(ui, left, bottom + 1, w.ShadowColour, kBlack, run);
    }
}

void ClosePopup(Ui& ui) {
    WindowState& w = ui.windows;
    if (w.PopupStack.empty()) return;
    PopupWindow win = std::move(w.PopupStack.back());
    w.PopupStack.pop_back();
    RestoreCells(ui.screen, win.saved, win.left, win.top, win.right, win.bottom);
    MoveCursor(ui, win.cursorCol, win.cursorRow);
    ui.screen.cursor = win.cursor;
}

std::uint8_t MessagePopup(Ui& ui, int col, int row, Colour fg, Colour bg, int frameStyle, const std::string& text) {
    std::size_t open = ui.windows.PopupStack.size();
    OpenPopup(ui, col, row, col + static_cast<int>(text.size()) + 1, row + 2, fg, bg, frameStyle);
    WriteText(ui, col + 1, row + 1, fg, bg, text);
    std::uint8_t key = ReadKeyCode(ui);
    // A window that could not be opened must not close the one below it.
    if (ui.windows.PopupStack.size() > open) ClosePopup(ui);
    return key;
}

std::uint8_t MessageLine(Ui& ui, int col, int row, Colour fg, Colour bg, const std::string& text) {
    // Only the message's own cells change until the key arrives, so keeping the whole screen
    // restores exactly those cells, a message that runs on into the next row included.
    auto saved = ui.screen.cells;
    WriteText(ui, col, row, fg, bg, text);
    std::uint8_t key = ReadKeyCode(ui);
    ui.screen.cells = saved;
    return key;
}

}  // namespace velmar::ui
