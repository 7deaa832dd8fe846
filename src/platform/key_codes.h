#pragma once
// The one-byte key codes of the PC keyboard, as a Key carries them: typed characters are their
// own code; extended keys (function and cursor keys) are their scan code + 128, or + 6 for scan
// codes 128-140 (the enhanced keyboard's F11, F12 and the keys with Ctrl and Alt); the mouse
// takes 128-133. Several extended codes stand for two keys (Ctrl-F11 is Shift-Tab's 143, Alt-F12
// is Alt-E's 146), as on the PC.

#include <cstdint>

namespace velmar::platform::key {

// Ordinary keys.
constexpr std::uint8_t kBackspace = 8, kTab = 9, kEnter = 13, kEsc = 27, kSpace = 32;

// The mouse: the wheel and moves, then the buttons.
constexpr std::uint8_t kMouseUp = 128, kMouseDown = 129, kMouseLeft = 130, kMouseRight = 131;
constexpr std::uint8_t kMouseRightButton = 132, kMouseLeftButton = 133;

// Cursor and editing keys.
constexpr std::uint8_t kHome = 199, kUp = 200, kPgUp = 201, kLeft = 203, kRight = 205;
constexpr std::uint8_t kEnd = 207, kDown = 208, kPgDn = 209, kIns = 210, kDel = 211;
constexpr std::uint8_t kShiftTab = 143;
constexpr std::uint8_t kCtrlLeft = 243, kCtrlRight = 244, kCtrlEnd = 245, kCtrlPgDn = 246, kCtrlHome = 247;
constexpr std::uint8_t kCtrlPgUp = 138;

// The function keys alone and with Shift, Ctrl and Alt, F1 to F12.
constexpr std::uint8_t kF1 = 187, kF2 = 188, kF3 = 189, kF4 = 190, kF5 = 191, kF6 = 192;
constexpr std::uint8_t kF7 = 193, kF8 = 194, kF9 = 195, kF10 = 196, kF11 = 139, kF12 = 140;
constexpr std::uint8_t kFunctionKeys[12] = {kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12};
constexpr std::uint8_t kShiftFunctionKeys[12] = {212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 141, 142};
constexpr std::uint8_t kCtrlFunctionKeys[12] = {222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 143, 144};
constexpr std::uint8_t kAltFunctionKeys[12] = {232, 233, 234, 235, 236, 237, 238, 239, 240, 241, 145, 146};

// Alt with a letter or a key of the top row is its scan code + 128 (+ 6 past scan code 127).
constexpr std::uint8_t kExtendedBase = 128;
constexpr int kFirstLetterScan = 16;   // q; the letters follow in the keyboard's rows
constexpr int kAltTopRowScan = 120;    // Alt-1; Alt-2 to Alt-= follow
constexpr std::uint8_t kAltD = 160, kAltE = 146;

// The extended codes some key can produce: the mouse (128-133), scan codes 128-140 (+6), and
// scan codes 15, 16-25, 30-38, 44-50, 59-68, 71-73, 75, 77 and 79-127 (+128).
constexpr bool IsKnownExtendedCode(std::uint8_t code) {
    const int c = code;
    if (c >= kMouseUp && c <= 153) return true;  // the mouse, 134-146, 143-153
    if (c >= 158 && c <= 166) return true;
    if (c >= 172 && c <= 178) return true;
    if (c >= kF1 && c <= kF10) return true;
    if (c >= kHome && c <= kPgUp) return true;
    if (c == kLeft || c == kRight) return true;
    return c >= kEnd;
}

}  // namespace velmar::platform::key
