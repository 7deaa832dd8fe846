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

// The keys that pick an item at once, and the prefix each item gets for them.
enum class PickKeyStyle : std::uint8_t {
    kNone = 0,          // no pick keys, no prefixes
    kDigits = 1,        // "1 " .. "9 "; ten items take function keys, more take letters
    kLetters = 2,       // "A " .. "Z "
    kFunctionKeys = 3,  // "F1 " .. "F10 "
    kHotLetters = 4,    // each item's HotLetter, shown in the highlight colour; no prefixes
};

// A menu's frame: the frame styles of DrawBox (1-4), a top line, or a frame with a shadow (6-9:
// styles 1-4). Frames from the top line on are shadowed where the menu is shown in a window.
enum class MenuFrameStyle : std::uint8_t {
    kNone = 0,
    kSingle = 1,
    kDouble = 2,
    kDoubleSides = 3,  // double vertical lines, single horizontal ones
    kDoubleTop = 4,    // double horizontal lines, single vertical ones
    kTopLine = 5,      // a row of upper halves on top, a single line under the titles
    kShadowedSingle = 6,
    kShadowedDouble = 7,
    kShadowedDoubleSides = 8,
    kShadowedDoubleTop = 9,
};

struct MenuDef {
    std::string Title1;
    std::string Title2;
    std::array<std::string, kMaxMenuItems> Items;
    int ItemCount = 0;
    int Columns = 1;
    PickKeyStyle PickKeys = PickKeyStyle::kDigits;
    int LeftColumn = 0;
    int TopRow = 0;
    MenuFrameStyle MenuFrame = MenuFrameStyle::kTopLine;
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
