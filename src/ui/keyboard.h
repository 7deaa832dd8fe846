#pragma once
// Keys as one-byte codes (Part of the system's contract: typed characters are their own code,
// extended keys scan code + 128, mouse 128-133), the waits, and tones.

#include <cstdint>

namespace velmar::ui {

struct Ui;

namespace key {
constexpr std::uint8_t kBackspace = 8, kTab = 9, kEnter = 13, kEsc = 27, kSpace = 32;
constexpr std::uint8_t kMouseUp = 128, kMouseDown = 129, kMouseLeft = 130, kMouseRight = 131;
constexpr std::uint8_t kMouseRightButton = 132, kMouseLeftButton = 133;
constexpr std::uint8_t kShiftTab = 143, kAltE = 146, kAltD = 160;
constexpr std::uint8_t kF1 = 187, kF2 = 188, kF10 = 196;
constexpr std::uint8_t kHome = 199, kUp = 200, kPgUp = 201, kLeft = 203, kRight = 205;
constexpr std::uint8_t kEnd = 207, kDown = 208, kPgDn = 209, kIns = 210, kDel = 211;
constexpr std::uint8_t kCtrlLeft = 243, kCtrlRight = 244;
}  // namespace key

struct KeyState {
    bool extendedKey = false;   // ExtendedKey of the last ReadKeyCode
    int mouseHorizontalThreshold = 1;
    int mouseVerticalThreshold = 1;
};

// Presents the screen, waits for a key and returns it (consumed); sets ui.keys.extendedKey.
std::uint8_t ReadKeyCode(Ui& ui);
// True when a key is waiting; nothing is read and nothing waits.
bool KeyWaiting(Ui& ui);
// Presents the screen and blocks until a key is waiting, without reading it.
void WaitUntilKeyWaiting(Ui& ui);
// Waits about ms milliseconds in 100 ms steps; a key ends the wait and is consumed.
void TimedWait(Ui& ui, int ms);
// Pauses without looking at the keyboard.
void Pause(Ui& ui, int ms);
void Tone(Ui& ui, int hz, int ms);
void AlertTone(Ui& ui);

}  // namespace velmar::ui
