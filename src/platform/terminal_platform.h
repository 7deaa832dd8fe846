#pragma once
// The real terminal: the 80x25 cells at the top left of the terminal, described by terminfo (on a
// terminal of 24 rows, through a view that follows the cursor or what changed), keys and mouse
// decoded into PC key codes, the monotonic clock, the bell, the environment and the command
// interpreter.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>

#include "platform/cursor_style.h"
#include "platform/key_input.h"
#include "platform/platform.h"
#include "platform/screen_lifetime.h"
#include "platform/screen_view.h"
#include "platform/signal_event.h"
#include "platform/terminal_colours.h"
#include "platform/terminal_keys.h"
#include "platform/terminal_modes.h"
#include "platform/terminal_writer.h"
#include "platform/terminfo_capability.h"

namespace velmar::platform {

class TerminalPlatform final : public Platform {
public:
    // Takes the terminal on standard input and output over. Throws FatalExit when it cannot be
    // used (an unknown TERM, or one that cannot place the cursor).
    TerminalPlatform();
    // Gives the terminal back as it was found (on every path, FatalExit unwinding included).
    ~TerminalPlatform() override;
    TerminalPlatform(const TerminalPlatform&) = delete;
    TerminalPlatform& operator=(const TerminalPlatform&) = delete;

    // The normal end: gives the terminal back and leaves the last presented screen on it (its
    // text, without colours, and the cursor where the program put it), so that the shell's
    // prompt comes back where the program left the cursor.
    void finish();

    bool colourDisplay() const override { return colour_; }
    bool mousePresent() const override { return mouse_; }
    void present(const ScreenImage& image) override;
    void invalidate() override;
    bool waitForKey(int timeoutMs) override;
    std::optional<Key> takeKey() override;
    std::int64_t nowMs() override;
    void sleep(int ms) override;
    void tone(int hz, int ms) override;
    std::optional<std::string> environment(const std::string& name) override;
    void runCommandInterpreter(const std::string& banner, const std::string& program) override;
    void showPicture(const graphics::Raster& picture) override;
    std::optional<std::string> printJob(std::string_view job) override;

private:
    void send(std::string_view bytes);
    KeyInput& keyInput();
    void readInput(int timeoutMs);
    void decodeInput(bool final);
    void followTerminalSize();  // after a resize signal or a return to the screen
    void pushKey(const Key& key);
    void onResize();
    void paint();  // sends what changed since the last paint, in one write
    void paintTooSmall();
    // The screen's lifetime (screen_lifetime) with the cells around it: enter takes the screen
    // over; leave gives it back for a stop, the command interpreter or the picture, and resume
    // takes it again and shows the cells; suspend is the keyboard's stop between them.
    void enter();
    void leave();
    void resume();
    void suspend();
    void takeOverAgain();  // after a stop from outside
    void showCursor(std::string& out);  // appends the cursor's visibility, place and style
    void forgetTerminal();
    void takeReply(std::string_view reply);
    void waitForEnter();

    std::unique_ptr<TerminfoDescription> terminfo_;
    std::unique_ptr<SignalEvent> resize_;
    std::unique_ptr<SignalEvent> suspend_;  // none where the keyboard's stop was ignored at start
    std::unique_ptr<SignalEvent> continued_;  // a stop from outside (kill -STOP, a debugger) has ended
    std::unique_ptr<TerminalKeys> keys_;
    std::unique_ptr<KeyInput> input_;
    bool sgrMouse_ = false;
    std::string held_;  // bytes that go out before the next ones sent (entering the screen)
    int escDelayMs_ = 25;
    int rows_ = 0;
    int cols_ = 0;
    int colours_ = 0;  // the terminal's colours, 0 where they are not used
    std::int64_t heldSince_ = 0;  // when the bytes the key input holds arrived
    ColourDepth depth_ = ColourDepth::Mono;
    bool colour_ = false;
    bool mouse_ = false;
    bool tooSmall_ = false;
    bool quitAsked_ = false;  // q while the terminal was too small

    TerminalCaps caps_;  // read once, when the terminal's description is loaded
    std::unique_ptr<ScreenLifetime> screen_;
    std::unique_ptr<TerminalWriter> writer_;
    std::array<Cell, kScreenCols * kScreenRows> wanted_{};
    std::array<Cell, kScreenCols * kScreenRows> shown_{};
    std::array<Cell, kScreenCols * kScreenRows> presented_{};  // wanted_ at the last paint: what changed since
    ScreenRowSet lastChanged_;  // the rows that changed at the last paint that changed any
    bool shownValid_ = false;
    bool painted_ = true;  // wanted_ and the cursor have reached the terminal
    int cursorCol_ = 1;
    int cursorRow_ = 1;
    CursorLook cursorLook_ = CursorLook::Underline;
    int shownVisibility_ = -1;   // 0 hidden, 1 visible; -1 not known
    std::optional<CursorLook> shownLook_;  // the style last set, where the terminal has styles
    CursorStyle cursorStyle_;
    bool styleSet_ = false;      // a style was set, so the terminal's own must be given back

    std::deque<Key> keysWaiting_;
    std::int64_t lastToneAt_ = -1000000;
};

}  // namespace velmar::platform
