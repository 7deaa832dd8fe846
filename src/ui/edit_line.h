#pragma once
// The editing of one line of input shared by form fields and prompts: a text, a 1-based cursor,
// the number of input positions and the keys that edit it.

#include <cstdint>
#include <string>

namespace velmar::ui {

struct EditLine {
    std::string text;
    int cursor = 1;
    int width = 1;

    int length() const { return static_cast<int>(text.size()); }
    bool full() const { return length() >= width; }
    // After the text, but on the last position when the text fills the width.
    int endPosition() const;

    void left();
    void right();
    void home() { cursor = 1; }
    void end() { cursor = endPosition(); }
    void backspace();
    void del();
    void clear();
    // Puts a character at the cursor and moves it right (never beyond the width). In insert mode a
    // full line takes nothing: returns false.
    bool put(char c, bool insert);

    // The editing keys of every field and prompt: Left, Right, Home, End, Del, Alt-D (clear) and
    // Backspace. Applies the key and returns true when it is one of them; any other key is left
    // to the caller.
    bool editKey(std::uint8_t code, bool extended);
};

}  // namespace velmar::ui
