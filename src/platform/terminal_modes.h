#pragma once
// What Velmar asks of a terminal beyond its terminfo description, from TERM and from the
// terminal's answers: Meta and Alt sent as Esc before the key (xterm's modes 1036 and 1039, with
// what was set before asked by DECRQM and put back on leaving), the cursor's style by DECSCUSR
// where terminfo has no Ss, and the bright colours 90-97 and 100-107 where terminfo claims 8
// colours. Pure: the platform sends the bytes.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/terminfo_capability.h"

namespace velmar::platform {

// The terminals that take xterm's private modes, DECSCUSR and the bright colours whatever their
// terminfo says: xterm and those that follow it (mlterm, kitty, foot, ...), by TERM.
bool XtermLikeTerm(std::string_view term);

// Whether the terminal is asked about its modes at all: not the Linux console (which has none of
// them) nor a multiplexer (which reads the keys itself).
bool AsksTerminalModes(std::string_view term);

// The description with the bright colours where an xterm-like terminal's terminfo has only the
// eight (TERM=xterm, mlterm): setaf and setab send 90-97 and 100-107 for colours 8-15.
void TakeBrightColours(TerminalCaps& caps);

// DECSCUSR with one parameter, for an xterm-like terminal whose terminfo has no Ss.
inline constexpr std::string_view kDecscusr = "\033[%p1%d q";

// Meta and Alt as Esc before the key: asked for on entering where the terminal is known to take
// them, and put back as found on leaving.
class MetaModes {
public:
    explicit MetaModes(bool ask, bool xtermLike) : ask_(ask), set_(xtermLike) {}

    // The bytes on entering: the question of each mode's state (DECRQM), then, where the terminal
    // is xterm-like, the modes set.
    std::string enter() const;
    // The bytes on leaving: each mode set as it was found (reset where no answer told).
    std::string leave() const;
    // A DECRQM answer (CSI ? mode ; state $ y). True where it shows the terminal xterm-like for
    // the first time: then set() gives the bytes that ask for the modes.
    bool answered(int mode, int state);
    std::string set() const;
    bool xtermLike() const { return set_; }

private:
    static constexpr std::array<int, 2> kModes{1036, 1039};  // metaSendsEscape, altSendsEscape
    bool ask_;
    bool set_;
    std::array<std::optional<bool>, 2> found_{};  // set before we came
};

// The mode and its state from a DECRQM answer token (ESC [ ? mode ; state $ y); nothing for any
// other token.
std::optional<std::pair<int, int>> ModeReport(std::string_view token);

}  // namespace velmar::platform
