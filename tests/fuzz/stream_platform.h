#pragma once
// A fuzzer's bytes as a stream of keys, resizes and pauses, and the virtual platform that plays
// such a stream to the whole program.
//
// The first byte chooses the machine: bit 0 a monochrome display, bit 1 a mouse, bit 2 COMSPEC
// set, bit 3 a printer that fails. Each further byte is one event:
//   0x00-0x1B  a named key: Enter Esc Tab ShiftTab Backspace Up Down Left Right Home End PgUp
//              PgDn Ins Del F1 F2 F10 AltD AltE CtrlLeft CtrlRight, then the mouse's left and
//              right buttons, wheel up and down, moves left and right
//   0x1C       the terminal shrinks below 80x25 (keys are lost until it grows again)
//   0x1D       the terminal grows back (the display forgets what it showed)
//   0x1E       thirty seconds pass before the next key
//   0x1F       the next byte is an ordinary key code as it stands (a CP437 character)
//   0x20-0x7F  that character typed
//   0x80-0xFF  the extended key of that code (scan code + 128: F3-F9, Alt letters, ...)
// A '/' typed or given as a code becomes '\': file names the program is given stay inside the
// fuzzer's working directory.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "support/virtual_platform.h"

namespace velmar::fuzz {

struct StreamEvent {
    enum Kind { Key, Shrink, Grow };
    Kind kind = Key;
    platform::Key key;
    std::int64_t at = 0;  // virtual milliseconds
};

struct Stream {
    bool colour = true;
    bool mouse = false;
    bool comspec = false;
    bool printerFails = false;
    std::vector<StreamEvent> events;
};

Stream DecodeStream(const std::uint8_t* data, std::size_t size);

class StreamPlatform : public test::VirtualPlatform {
public:
    explicit StreamPlatform(const Stream& stream);

    bool waitForKey(int timeoutMs) override;
    std::optional<platform::Key> takeKey() override;
    std::int64_t nowMs() override { return now_; }
    void sleep(int ms) override { now_ += ms; }
    void showPicture(const graphics::Raster& picture) override;
    std::optional<std::string> printJob(std::string_view job) override;

    unsigned long keysFed() const { return keysFed_; }
    std::size_t keysLeft() const { return events_.size(); }

private:
    void applyDue();  // resizes that are due, and keys lost while the terminal is too small

    std::deque<StreamEvent> events_;
    std::int64_t now_ = 0;
    bool small_ = false;
    bool printerFails_ = false;
    unsigned long keysFed_ = 0;
    unsigned long waits_ = 0;
    unsigned long waitLimit_ = 0;
};

}  // namespace velmar::fuzz
