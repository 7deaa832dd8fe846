/*
 * Edits a line of text at a 1-based cursor, so the character under it has index cursor - 1.
 * editKey turns key codes into edits and tells the caller whether the key was used, while put
 * takes the characters to be typed. endPosition limits how far right the keys can move the cursor.
 */
#include "ui/edit_line.h"

#include <algorithm>

#include "platform/key_codes.h"

namespace velmar::ui {

// In a width of 5, a text of 3 gives 4 and a text of 5 gives 5; a width of 0 gives 1.
int EditLine::endPosition() const { return std::max(1, std::min(length() + 1, width)); }

void EditLine::left() {
    if (cursor > 1) --cursor;
}

void EditLine::right() {
    if (cursor < endPosition()) ++cursor;
}

void EditLine::backspace() {
    if (cursor <= 1) return;
    // On a full line the cursor stands on the last character, so "abcde" in width 5 loses the d.
    --cursor;
    if (cursor <= length()) text.erase(static_cast<std::size_t>(cursor - 1), 1);
}

void EditLine::del() {
    if (cursor <= length()) text.erase(static_cast<std::size_t>(cursor - 1), 1);
}

void EditLine::clear() {
    text.clear();
    cursor = 1;
}

bool EditLine::editKey(std::uint8_t code, bool extended) {
    namespace key = platform::key;
    if (!extended) {
        if (code != key::kBackspace) return false;
        backspace();
        return true;
    }
    switch (code) {
        case key::kLeft: left(); return true;
        case key::kRight: right(); return true;
        case key::kHome: home(); return true;
        case key::kEnd: end(); return true;
        case key::kDel: del(); return true;
        case key::kAltD: clear(); return true;
        default: return false;
    }
}

bool EditLine::put(char c, bool insert) {
    const auto at = static_cast<std::size_t>(cursor - 1);
    if (insert) {
        if (full()) return false;
        text.insert(std::min(at, text.size()), 1, c);
    } else if (at < text.size()) {
        text[at] = c;
    } else {
        text.push_back(c);
    }
    cursor = std::min(cursor + 1, std::max(width, 1));
    return true;
}

}  // namespace velmar::ui
