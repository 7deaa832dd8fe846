#pragma once
// Pop-up windows that save and restore the cells they cover, and the one-line messages.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "ui/screen.h"

namespace velmar::ui {

struct Ui;

struct PopupWindow {
    std::vector<platform::Cell> saved;  // the saved rectangle, row by row
    int left = 0, top = 0, right = 0, bottom = 0;
    int cursorCol = 1, cursorRow = 1;
    platform::CursorShape cursor;
};

constexpr int kMaxPopups = 10;

struct WindowState {
    std::vector<PopupWindow> PopupStack;  // the last opened at the back
    Colour ShadowColour = kDarkGrey;
};

void OpenPopup(Ui& ui, int left, int top, int right, int bottom, Colour fg, Colour bg, int frameStyle);
void ClosePopup(Ui& ui);
std::uint8_t MessagePopup(Ui& ui, int col, int row, Colour fg, Colour bg, int frameStyle, const std::string& text);
std::uint8_t MessageLine(Ui& ui, int col, int row, Colour fg, Colour bg, const std::string& text);

}  // namespace velmar::ui
