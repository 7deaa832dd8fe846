#pragma once
// The services that the rest of Velmar asks of the machine: the cell display, the keyboard and
// mouse, the clock, tones, the command interpreter and files. Two implementations exist: the
// terminal (terminal_platform.h) and the virtual platform of the tests.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/raster.h"
#include "platform/cell.h"

namespace velmar::platform {

constexpr int kScreenCols = 80;
constexpr int kScreenRows = 25;

// Cursor shape as scan lines of an 8-line (colour) or 14-line (monochrome) character cell.
struct CursorShape {
    int start = 6;
    int end = 7;
    bool hidden() const { return (start & 0x20) != 0 || (start == 0 && end == 0); }
    friend bool operator==(const CursorShape&, const CursorShape&) = default;
};

// What the display shows: the cells row after row, and the cursor (1-based column and row).
struct ScreenImage {
    const Cell* cells = nullptr;
    int cols = kScreenCols;
    int rows = kScreenRows;
    int cursorCol = 1;
    int cursorRow = 1;
    CursorShape cursor;
};

// A key as the rest of the system sees it: one byte, plus whether it came from an extended key
// (function and cursor keys: scan code + 128) or the mouse (128-133).
struct Key {
    std::uint8_t code = 0;
    bool extended = false;
    friend bool operator==(const Key&, const Key&) = default;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Display classification, fixed for the run.
    virtual bool colourDisplay() const = 0;
    virtual bool mousePresent() const = 0;

    // Shows the image. Called before every wait for input; only changed cells need to be sent.
    virtual void present(const ScreenImage& image) = 0;
    // Forgets what the display is known to show, so that the next present() sends everything.
    virtual void invalidate() = 0;

    // Blocks until a key is available or timeoutMs milliseconds have passed (-1: no limit).
    // Returns true when a key is available. Uses no CPU while waiting.
    virtual bool waitForKey(int timeoutMs) = 0;
    // Takes the next key without waiting; nothing when none is available.
    virtual std::optional<Key> takeKey() = 0;

    // Milliseconds since some fixed point; sleep() waits (the virtual clock just advances).
    virtual std::int64_t nowMs() = 0;
    virtual void sleep(int ms) = 0;

    // A tone of the given frequency and duration (a terminal rings its bell instead).
    virtual void tone(int hz, int ms) = 0;

    virtual std::optional<std::string> environment(const std::string& name) = 0;

    // The "Exit to DOS" operation: gives the terminal back in its normal mode, writes the banner
    // line, runs the program with no arguments and waits for it (a program that cannot be started
    // ends this step silently), then reads one line from the keyboard and takes the terminal over
    // again. The next present() repaints everything.
    virtual void runCommandInterpreter(const std::string& banner, const std::string& program) = 0;

    // The damage picture: leaves the text screen as for the command interpreter, shows the
    // picture in the terminal's best graphics until a key is waiting, and comes back. The key is
    // not taken: takeKey() returns it next. The next present() repaints everything.
    virtual void showPicture(const graphics::Raster& picture) = 0;

    // Sends one print job, unchanged, to the printer channel (VELMAR_PRINTER: a path, or
    // "|command"). Nothing on success; otherwise a message saying what failed and how to set
    // the printer.
    virtual std::optional<std::string> printJob(std::string_view job) = 0;
};

}  // namespace velmar::platform
