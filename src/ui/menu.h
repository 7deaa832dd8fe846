#pragma once
// MenuDef menus: a framed box with titles, items, a highlight bar, pick keys and a key hook.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ui/screen.h"

namespace velmar::ui {

struct Ui;

// Called with every key: (key code in/out, highlighted item, return code in/out). Setting the key
// code to 0 ends the menu with the hook's return code.
using MenuKeyHook = std::function<void(std::uint8_t& key, int highlighted, int& retCode)>;

constexpr int kMaxMenuItems = 30;

struct MenuDef {
    std::string Title1;
    std::string Title2;
    std::array<std::string, kMaxMenuItems> Items;
    int ItemCount = 0;
    int Columns = 1;
    int PickKeys = 1;
    int LeftColumn = 0;
    int TopRow = 0;
    int MenuFrame = 5;
    Colour HighFore = kWhite; Colour HighBack = kRed;
    Colour NormalFore = kLightGrey; Colour NormalBack = kBlue;
    Colour BorderFore = kLightRed;
    int Margin = 5;
    bool AllowEsc = true;
    MenuKeyHook KeyHook;
};

// The first capital letter "A"-"Z" of a text, or 0.
char HotLetter(const std::string& text);

void ResetMenuDef(Ui& ui, MenuDef& menu);
// choice: in, the item to highlight first; out, the chosen item. retCode: 0 chosen, 1 Esc, or the hook's.
void ShowMenu(Ui& ui, const MenuDef& menu, bool inWindow, int& choice, int& retCode);

}  // namespace velmar::ui
