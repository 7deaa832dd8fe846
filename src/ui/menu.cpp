#include "ui/menu.h"

#include "ui/screen.h"
#include "ui/cp437.h"
#include "ui/keyboard.h"
#include "ui/menu_layout.h"
#include "ui/popup.h"
#include "ui/ui.h"

namespace velmar::ui {
namespace {

void DrawFrameAndTitles(Ui& ui, const MenuLayout& lay, bool inWindow) {
    const MenuDef& m = lay.menu;
    if (inWindow) {
        OpenPopup(ui, lay.left, lay.top, lay.right, lay.bottom, m.NormalFore, m.NormalBack, PopupStyleOf(m.MenuFrame));
    } else {
        ClearArea(ui, lay.left, lay.top, lay.right, lay.bottom, m.NormalFore, m.NormalBack);
    }
    if (const int box = BoxStyleOf(m.MenuFrame); box != 0) {
        DrawBox(ui, lay.left, lay.top, lay.right, lay.bottom, m.BorderFore, m.NormalBack, box);
    } else if (m.MenuFrame == MenuFrameStyle::kTopLine) {
        int width = lay.right - lay.left + 1;
        WriteText(ui, lay.left, lay.top, m.BorderFore, m.NormalBack,
                  std::string(static_cast<std::size_t>(width), glyph::kUpperHalf));
        // The line under the titles; without titles it would fall on the row above the box,
        // outside the window that is to restore it.
        if (lay.titleRows > 0) {
            WriteText(ui, lay.left, lay.top + lay.titleRows - 1, m.BorderFore, m.NormalBack,
                      std::string(static_cast<std::size_t>(width), glyph::kSingleHorizontal));
        }
    }
    int titleRow = lay.top + (m.MenuFrame != MenuFrameStyle::kNone ? 1 : 0);
    if (!m.Title1.empty()) WriteCentredBetween(ui, lay.left, lay.right, titleRow, m.HighFore, m.NormalBack, m.Title1);
    if (!m.Title2.empty()) {
        WriteCentredBetween(ui, lay.left, lay.right, titleRow + (lay.titleRows == 2 ? 0 : 1), m.HighFore,
                            m.NormalBack, m.Title2);
    }
}

void DrawItem(Ui& ui, const MenuLayout& lay, int n, bool highlighted) {
    const MenuDef& m = lay.menu;
    const std::string& text = lay.items[static_cast<std::size_t>(n - 1)];
    int row = lay.itemRow(n);
    int x = lay.itemCol(n);
    if (highlighted) {
        WriteText(ui, x, row, m.HighFore, m.HighBack, text);
        WriteText(ui, x - 1, row, m.BorderFore, m.HighBack, std::string(1, glyph::kRightMarker));
        return;
    }
    WriteText(ui, x, row, m.NormalFore, m.NormalBack, text);
    WriteText(ui, x - 1, row, m.NormalFore, m.NormalBack, " ");
    if (m.PickKeys == PickKeyStyle::kHotLetters) {
        char hot = HotLetter(text);
        if (hot != 0) {
            int pos = static_cast<int>(text.find(hot));
            WriteText(ui, x + pos, row, m.HighFore, m.NormalBack, std::string(1, hot));
        }
    }
}

// The item that a pick key chooses, or 0.
int PickedItem(const MenuLayout& lay, std::uint8_t key, int highlighted) {
    int count = lay.count();
    switch (lay.menu.PickKeys) {
        case PickKeyStyle::kDigits:
        case PickKeyStyle::kFunctionKeys:
            if (key >= '0' && key <= '9') {
                int d = key - '0';
                return d >= 1 && d <= count ? d : 0;
            }
            if (lay.menu.PickKeys == PickKeyStyle::kFunctionKeys && key >= key::kF1 && key <= key::kF10) {
                int n = key - key::kF1 + 1;
                return n <= count ? n : 0;
            }
            return 0;
        case PickKeyStyle::kLetters:
            if (key >= 'A' && key <= 'Z') {
                int p = key - 'A' + 1;
                return p <= count ? p : 0;
            }
            return 0;
        case PickKeyStyle::kHotLetters:
            if (key >= 'A' && key <= 'Z') {
                for (int i = 0; i < count; ++i) {
                    int n = (highlighted - 1 + i) % count + 1;
                    if (HotLetter(lay.items[static_cast<std::size_t>(n - 1)]) == static_cast<char>(key)) return n;
                }
            }
            return 0;
        default:
            return 0;
    }
}

}  // namespace

// Considers A to Z alone: "eXit" gives X, and a text without a capital gives 0, so it has no hot
// letter.
char HotLetter(const std::string& text) {
    for (char c : text) {
        if (c >= 'A' && c <= 'Z') return c;
    }
    return 0;
}

void ResetMenuDef(Ui& ui, MenuDef& menu) {
    menu.Title1.clear();
    menu.Title2.clear();
    menu.Items[0].clear();
    menu.ItemCount = 0;
    menu.Columns = 1;
    menu.PickKeys = PickKeyStyle::kDigits;
    menu.LeftColumn = 0;
    menu.TopRow = 0;
    menu.MenuFrame = MenuFrameStyle::kTopLine;
    if (ui.ColourDisplay) {
        menu.HighFore = kWhite; menu.HighBack = kRed;
        menu.NormalFore = kLightGrey; menu.NormalBack = kBlue;
        menu.BorderFore = kLightRed;
    } else {
        menu.HighFore = kWhite; menu.HighBack = kBlack;
        menu.NormalFore = kLightGrey; menu.NormalBack = kBlack;
        menu.BorderFore = kWhite;
    }
    menu.Margin = 5;
    menu.AllowEsc = true;
    menu.KeyHook = nullptr;
}

void ShowMenu(Ui& ui, const MenuDef& menu, bool inWindow, int& choice, int& retCode) {
    MenuLayout lay = LayOutMenu(menu, ui.ScreenRows);
    int count = lay.count();
    // Compared at the end, so that ClosePopup runs just when a window has been added and does not
    // take one that was open before.
    std::size_t windowsBefore = ui.windows.PopupStack.size();
    DrawFrameAndTitles(ui, lay, inWindow);
    // The caller's choice is the starting highlight; a value outside the items becomes 1.
    if (choice < 1 || choice > count) choice = 1;
    for (int n = 1; n <= count; ++n) DrawItem(ui, lay, n, false);
    if (count > 0) DrawItem(ui, lay, choice, true);

    // Saved before HideCursor changes it.
    CursorShape savedCursor = ui.screen.cursor;
    HideCursor(ui);
    ui.keys.MouseHorizontalThreshold = 2;

    auto moveTo = [&](int n) {
        // Numbers outside the items are ignored, which is what stops the mouse at the first and
        // last item.
        if (n == choice || n < 1 || n > count) return;
        DrawItem(ui, lay, choice, false);
        choice = n;
        DrawItem(ui, lay, choice, true);
    };
    for (;;) {
        std::uint8_t k = ReadKeyCode(ui);
        // The hook runs before the change to capitals, so it is given the letter as typed.
        if (lay.menu.KeyHook) lay.menu.KeyHook(k, choice, retCode);
        if (k >= 'a' && k <= 'z') k = static_cast<std::uint8_t>(k - 'a' + 'A');
        // A code of 0 ends the menu without setting retCode here.
        if (k == 0) break;
        if (k == key::kEnter || k == key::kMouseLeftButton) {
            retCode = 0;
            break;
        }
        // Without items, Esc, movement and picking are passed over; Enter, the left button or a
        // code of 0 ends the menu.
        if (count == 0) continue;
        if (k == key::kEsc || k == key::kMouseRightButton) {
            if (lay.menu.AllowEsc) {
                retCode = 1;
                break;
            }
            // Where Esc may not leave, it moves to the last item, which then still needs Enter.
            moveTo(count);
            continue;
        }
        switch (k) {
            // Keyboard arrows wrap round, so down on the last of 5 items goes to 1; mouse movement
            // stops at the ends.
            case key::kDown: case key::kRight: case key::kSpace: moveTo(choice == count ? 1 : choice + 1); continue;
            case key::kUp: case key::kLeft: moveTo(choice == 1 ? count : choice - 1); continue;
            case key::kMouseDown: moveTo(choice + 1); continue;
            case key::kMouseUp: case key::kMouseLeft: moveTo(choice - 1); continue;
            case key::kHome: moveTo(1); continue;
            case key::kEnd: moveTo(count); continue;
            default: break;
        }
        // A pick key chooses at once, without Enter; the highlight moves first so that choice
        // holds the picked item.
        if (int picked = PickedItem(lay, k, choice); picked != 0) {
            moveTo(picked);
            retCode = 0;
            break;
        }
    }

    ui.screen.cursor = savedCursor;
    if (inWindow && ui.windows.PopupStack.size() > windowsBefore) ClosePopup(ui);
}

}  // namespace velmar::ui
