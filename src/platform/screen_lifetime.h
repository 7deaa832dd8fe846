#pragma once
// The screen's lifetime on the terminal, apart from presenting its cells: the program's mode, the
// alternate screen, the keypad and the mouse taken (enter) and given back (leave), and the
// terminal given back for good (finish). A stop and the command interpreter leave and enter
// again. An ending signal sends what leaving sends, from the handler of terminal_restore.

#include <termios.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/terminal_modes.h"
#include "platform/terminal_restore.h"
#include "platform/terminfo_capability.h"

namespace velmar::platform {

class ScreenLifetime {
public:
    using Send = std::function<void(std::string_view bytes)>;

    // Saves the terminal's mode as found and arms the signal handler. caps describes the
    // terminal; with mouse, the reports are switched on (in the SGR form with sgrMouse); meta
    // says whether Meta and Alt are asked to send Esc; send writes to the terminal.
    ScreenLifetime(const TerminalCaps& caps, bool mouse, bool sgrMouse, MetaModes meta, Send send);
    ~ScreenLifetime();
    ScreenLifetime(const ScreenLifetime&) = delete;
    ScreenLifetime& operator=(const ScreenLifetime&) = delete;

    // Sets the program's mode; the bytes that take the screen over (a terminal of rows lines)
    // are returned, to go out with the first paint, in the same write.
    [[nodiscard]] std::string enter(int rows);
    // Sends first (the cells' own giving back: normal attributes, the cursor shown) and then
    // the bytes that give the screen back, with the cursor on the last of rows lines, in one
    // write; then the terminal's own mode. Nothing where the screen is not taken.
    void leave(std::string_view first, int rows);
    // The terminal's own mode again, the signal handler disarmed: after this nothing is sent.
    void finish();

    bool onScreen() const { return onScreen_; }
    // The terminal's own mode set again, while the screen is left (after a stop, whoever held
    // the terminal may have changed it).
    void restoreMode() const;
    // A cursor style of ours was set: leaving (and an ending signal) sends reset to give the
    // terminal its own back.
    void cursorStyleSet(std::string reset);
    // The terminal told a mode's state (DECRQM): the bytes to send now (Meta and Alt asked for,
    // where this shows the terminal xterm-like), and leaving then puts the state back.
    [[nodiscard]] std::string modeReported(int mode, int state);
    bool xtermLike() const { return meta_.xtermLike(); }

private:
    std::unique_ptr<TerminalRestore> restore_;
    const TerminalCaps& caps_;
    Send send_;
    termios programMode_{};
    bool haveProgramMode_ = false;
    bool onScreen_ = false;
    std::string enterSequence_;  // after the program's mode is set
    std::string exitSequence_;   // before the terminal's own mode is set back
    std::string resetSequence_;  // what an ending signal sends, without the cursor style
    std::string styleReset_;     // the cursor style's giving back, once one of ours was set
    MetaModes meta_;

    void armReset();
};

}  // namespace velmar::platform
