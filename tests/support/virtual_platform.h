#pragma once
// A platform for tests: keys come from a script, time from a fake clock that waits advance,
// tones and shell runs are recorded, and the last presented screen can be read.
//
// Script tokens, separated by blanks:
//   Enter Esc Tab ShiftTab Backspace Space Up Down Left Right Home End PgUp PgDn Ins Del
//   F1..F10 AltD AltE CtrlLeft CtrlRight MouseLeft MouseRight (buttons) MouseUp MouseDown
//   MouseMoveLeft MouseMoveRight
//   "typed text"   each character as its own key (\" for a quote inside)
//   key:N          the ordinary key with code N;  ext:N  the extended code N
//   wait:MS        the next key arrives MS milliseconds later

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace velmar::test {

// Thrown when the program waits for a key after the script has ended.
class ScriptExhausted : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ToneCall {
    int hz;
    int ms;
};

struct ShellCall {
    std::string banner;
    std::string program;
};

class VirtualPlatform : public platform::Platform {
public:
    explicit VirtualPlatform(const std::string& script = "", bool colour = true, bool mouse = false);

    // Appends keys to the script.
    void type(const std::string& script);
    bool scriptDone() const { return queue_.empty(); }

    bool colourDisplay() const override { return colour_; }
    bool mousePresent() const override { return mouse_; }
    void present(const platform::ScreenImage& image) override;
    void invalidate() override { ++invalidations; }
    bool waitForKey(int timeoutMs) override;
    std::optional<platform::Key> takeKey() override;
    std::int64_t nowMs() override { return now_; }
    void sleep(int ms) override { now_ += ms; }
    void tone(int hz, int ms) override { tones.push_back({hz, ms}); }
    std::optional<std::string> environment(const std::string& name) override;
    void runCommandInterpreter(const std::string& banner, const std::string& program) override;
    void showPicture(const graphics::Raster& picture) override;
    std::optional<std::string> printJob(std::string_view job) override;

    // What the display last showed.
    const std::array<platform::Cell, 80 * 25>& shown() const { return shown_; }
    std::string shownRow(int row) const;  // the 80 characters of a row (1-based)
    std::string dump() const;             // the whole shown screen as text
    // The last image presented: cursor position and shape (its cells pointer is the program's).
    const platform::ScreenImage& lastImage() const { return lastImage_; }

    // Called after each present(), e.g. to look at a window that a later key closes.
    std::function<void(const VirtualPlatform&)> onPresent;

    std::map<std::string, std::string> env;
    std::vector<ToneCall> tones;
    std::vector<ShellCall> shellCalls;
    std::vector<graphics::Raster> pictures;  // every picture shown
    std::vector<std::string> printJobs;      // every job the printer received
    std::optional<std::string> printFailure;  // when set, printJob() fails with this message
    int presents = 0;
    int invalidations = 0;

private:
    struct Pending {
        platform::Key key;
        std::int64_t at;
    };
    std::deque<Pending> queue_;
    std::int64_t now_ = 0;
    std::int64_t nextAt_ = 0;  // arrival time of the next key appended
    bool colour_;
    bool mouse_;
    std::array<platform::Cell, 80 * 25> shown_{};
    platform::ScreenImage lastImage_{};
};

// Parses a script into keys with their delays (ms before each key).
struct ScriptKey {
    platform::Key key;
    int delayMs = 0;
};
std::vector<ScriptKey> ParseKeyScript(const std::string& script);

}  // namespace velmar::test
