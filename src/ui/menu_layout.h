#pragma once
// Where a MenuDef menu stands and what its items read once prefixes, widths and screen limits
// are applied. ShowMenu works on this prepared copy; the caller's MenuDef is left alone.

#include <string>
#include <vector>

#include "ui/menu.h"

namespace velmar::ui {

struct MenuLayout {
    MenuDef menu;                    // the corrected copy (columns, pick keys, frame)
    std::vector<std::string> items;  // items in use, prefixed and padded to itemWidth
    int itemWidth = 0;               // L
    int left = 0, top = 0, right = 0, bottom = 0;
    int titleRows = 0;               // T

    int count() const { return static_cast<int>(items.size()); }
    int itemRow(int n) const;
    int itemCol(int n) const;
};

MenuLayout LayOutMenu(const MenuDef& menu, int screenRows);

// The frame as a window's frame style: its number, so that 5-9 are shadowed.
int PopupStyleOf(MenuFrameStyle frame);
// The DrawBox style of a boxed frame (1-4 and 6-9), 0 for the others.
int BoxStyleOf(MenuFrameStyle frame);
// The top line and the frames after it have a shadow.
bool IsShadowed(MenuFrameStyle frame);

}  // namespace velmar::ui
