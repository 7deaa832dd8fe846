#pragma once
// Keys as one-byte codes (platform/key_codes.h: typed characters are their own code, extended
// keys scan code + 128, mouse 128-133), the waits, and tones.

#include <cstdint>
#include <optional>

#include "platform/key_codes.h"
#include "platform/platform.h"

namespace velmar::ui {

struct Ui;

namespace key = platform::key;  // the codes as the platform makes them

struct KeyState {
    bool ExtendedKey = false;   // of the last ReadKeyCode
    std::uint8_t LastCode = 0;  // the code of the last ReadKeyCode
    int MouseHorizontalThreshold = 1;
    int MouseVerticalThreshold = 1;
    // A key taken from the platform to look at and put back: the next read returns it first.
    std::optional<platform::Key> Unread;
};

// Presents the screen, waits for a key and returns it (consumed); sets ui.keys.ExtendedKey.
std::uint8_t ReadKeyCode(Ui& ui);
// True when a key is waiting; nothing is read and nothing waits.
bool KeyWaiting(Ui& ui);
// Presents the screen and blocks until a key is waiting, without reading it.
void WaitUntilKeyWaiting(Ui& ui);
// Presents the screen and blocks until a key is waiting; when it is the extended key given, reads
// it and returns true, else leaves it unread (the next read returns it) and returns false.
bool WaitAndTakeExtendedKey(Ui& ui, std::uint8_t code);
// Waits about ms milliseconds in 100 ms steps; a key ends the wait and is consumed.
void TimedWait(Ui& ui, int ms);
// Pauses without looking at the keyboard.
void Pause(Ui& ui, int ms);
void Tone(Ui& ui, int hz, int ms);
void AlertTone(Ui& ui);

}  // namespace velmar::ui
