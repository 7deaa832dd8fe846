#include "ui/menu_layout.h"

#include <algorithm>
#include <string_view>

namespace velmar::ui {
namespace {

constexpr int kMaxItemText = 40;
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string Cut(std::string s, int len) {
    if (static_cast<int>(s.size()) > len) s.resize(static_cast<std::size_t>(len));
    return s;
}

std::string Prefixed(const std::string& text, int i, PickKeyStyle pickKeys, int count) {
    switch (pickKeys) {
        case PickKeyStyle::kDigits: return std::to_string(i) + " " + text;
        case PickKeyStyle::kLetters: return std::string(1, kLetters[static_cast<std::size_t>(i - 1)]) + " " + text;
        case PickKeyStyle::kFunctionKeys:
            if (count < 10) return "F" + std::to_string(i) + " " + text;
            return i < 10 ? "F" + std::to_string(i) + "  " + text : "F" + std::to_string(i) + " " + text;
        case PickKeyStyle::kNone:
        case PickKeyStyle::kHotLetters: break;
    }
    return text;
}

// Columns the frame takes from the width: a box two, the top line one, a shadowed box three.
int FrameWidth(MenuFrameStyle frame) {
    if (frame == MenuFrameStyle::kTopLine) return 1;
    if (IsShadowed(frame)) return 3;
    return frame == MenuFrameStyle::kNone ? 0 : 2;
}

int FrameRows(MenuFrameStyle frame) {
    if (frame == MenuFrameStyle::kNone) return 0;
    return frame <= MenuFrameStyle::kTopLine ? 2 : 3;
}

}  // namespace

int PopupStyleOf(MenuFrameStyle frame) { return static_cast<int>(frame); }

int BoxStyleOf(MenuFrameStyle frame) {
    if (frame == MenuFrameStyle::kTopLine) return 0;
    const int style = static_cast<int>(frame);
    return IsShadowed(frame) ? style - 5 : style;
}

bool IsShadowed(MenuFrameStyle frame) { return frame >= MenuFrameStyle::kTopLine; }

int MenuLayout::itemRow(int n) const {
    int cols = menu.Columns;
    return top + n / cols + (n % cols != 0 ? 1 : 0) + titleRows - (menu.MenuFrame == MenuFrameStyle::kNone ? 1 : 0);
}

int MenuLayout::itemCol(int n) const {
    int cols = menu.Columns;
    int c = n % cols == 0 ? cols : n % cols;
    return left + menu.Margin + (c - 1) * (itemWidth + 1) + 1 + (menu.MenuFrame != MenuFrameStyle::kNone ? 1 : 0);
}

MenuLayout LayOutMenu(const MenuDef& source, int screenRows) {
    MenuLayout lay;
    lay.menu = source;
    MenuDef& m = lay.menu;
    int count = std::clamp(m.ItemCount, 0, kMaxMenuItems);

    if (m.Columns <= 0) m.Columns = 1;
    if (count == 10 && m.PickKeys == PickKeyStyle::kDigits) m.PickKeys = PickKeyStyle::kFunctionKeys;
    if (count > 10 && (m.PickKeys == PickKeyStyle::kDigits || m.PickKeys == PickKeyStyle::kFunctionKeys))
        m.PickKeys = PickKeyStyle::kLetters;
    if (m.PickKeys > PickKeyStyle::kHotLetters || count > 26) m.PickKeys = PickKeyStyle::kNone;

    for (int i = 1; i <= count; ++i) {
        lay.items.push_back(Cut(Prefixed(m.Items[static_cast<std::size_t>(i - 1)], i, m.PickKeys, count),
                                kMaxItemText));
    }
    int itemWidth = 0;
    for (const std::string& s : lay.items) itemWidth = std::max(itemWidth, static_cast<int>(s.size()));
    if (m.MenuFrame > MenuFrameStyle::kShadowedDoubleTop) m.MenuFrame = MenuFrameStyle::kNone;

    int available = 79 - 2 * m.Margin - FrameWidth(m.MenuFrame);
    if (m.Columns * (itemWidth + 1) > available) {
        if (m.Columns * (itemWidth - 2) <= available) {
            itemWidth = available / m.Columns - 1;
        } else {
            while (m.Columns > 0 && m.Columns * (itemWidth + 1) > available) --m.Columns;
            if (m.Columns == 0) {
                itemWidth = available - 1;
                m.Columns = 1;
            }
        }
    }
    itemWidth = std::max(itemWidth, 0);
    for (std::string& s : lay.items) {
        s = Cut(s, itemWidth);
        s += std::string(static_cast<std::size_t>(std::max(itemWidth - static_cast<int>(s.size()), 0)), ' ');
    }
    lay.itemWidth = itemWidth;

    int width = 2 * m.Margin + m.Columns * (itemWidth + 1) + FrameWidth(m.MenuFrame);
    if (m.LeftColumn == 0) m.LeftColumn = (80 - width) / 2;
    if (m.LeftColumn + width < 80) {
        lay.right = m.LeftColumn + width;
    } else {
        lay.right = 80;
        m.LeftColumn = 81 - width;
    }

    int rows = count / m.Columns + (count % m.Columns != 0 ? 1 : 0);
    int frameRows = FrameRows(m.MenuFrame);
    int titleRows = (m.Title1.empty() ? 0 : 1) + (m.Title2.empty() ? 0 : 1);
    if (titleRows > 0) ++titleRows;
    if (titleRows > 0 && m.MenuFrame == MenuFrameStyle::kTopLine) ++titleRows;
    int height = frameRows + rows + titleRows + (titleRows > 0 ? 1 : 0);
    if (height > screenRows) {
        int keep = m.Columns * (screenRows - frameRows - titleRows - (titleRows > 0 ? 1 : 0));
        if (keep < static_cast<int>(lay.items.size())) lay.items.resize(static_cast<std::size_t>(std::max(keep, 0)));
        height = 25;
    }
    lay.titleRows = titleRows;

    bool shadowed = IsShadowed(m.MenuFrame);
    if (m.TopRow == 0) m.TopRow = (screenRows - height) / 2 + 1;
    if (m.TopRow + height - 1 <= screenRows) {
        lay.bottom = m.TopRow + height - (shadowed ? 2 : 1);
    } else {
        lay.bottom = shadowed ? screenRows - 1 : screenRows;
        m.TopRow = screenRows - height;
    }
    lay.left = m.LeftColumn;
    lay.top = m.TopRow;
    m.ItemCount = lay.count();
    return lay;
}

}  // namespace velmar::ui
