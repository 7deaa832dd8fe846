#pragma once
// Terminal keys as the one-byte key codes of the PC keyboard: ncurses' keypad codes, the
// sequences terminfo does not name (Ctrl-arrows and Ctrl-Home/End/PgUp/PgDn, F11, F12 and the
// function keys with Shift, Ctrl or Alt, Alt+letter and Alt+digit, the variants that xterm, rxvt,
// tmux, screen and the Linux console send), typed Unicode characters as CP437, and mouse buttons.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/platform.h"

namespace velmar::platform {

class CursesKeys {
public:
    // Function keys numbered as xterm numbers them until bind() reads the terminal's own.
    CursesKeys();

    // Binds the extra sequences on the current curses screen (keypad mode on). Sequences that
    // terminfo already names keep their meaning.
    void bind();

    // A key from wget_wch: isKeyCode is its KEY_CODE_YES result. Nothing for keys that have no
    // PC code (they are dropped). KEY_MOUSE and KEY_RESIZE are not handled here.
    std::optional<Key> decode(bool isKeyCode, std::uint32_t value) const;

    // Alt and a typed character: letters and the top row's keys have PC codes, others none.
    static std::optional<Key> alt(std::uint32_t ch);

    // A mouse event's button state: left press 133, right press 132, wheel up 128, down 129.
    static std::optional<Key> decodeMouse(unsigned long buttonState);

    // The curses key code that bind() gives an extended PC key code.
    static int boundCode(std::uint8_t pcCode);

private:
    static constexpr int kFunctionKeys = 64;  // KEY_F(0) to KEY_F(63)
    std::array<std::uint8_t, kFunctionKeys> functionKeys_{};  // PC code of KEY_F(n), 0 for none
    std::vector<std::pair<int, std::uint8_t>> named_;  // terminfo-assigned codes (kLFT5, kRIT5)
    std::vector<std::pair<int, std::uint8_t>> typed_;  // terminfo-assigned keypad characters
};

}  // namespace velmar::platform
