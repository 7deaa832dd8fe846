#pragma once
// How the damage picture is shown in the user's terminal: the choice between the kitty graphics
// protocol, sixel, the iTerm2 inline image and character symbols, from VELMAR_GRAPHICS, the
// environment and the terminal's answers. No terminal is touched here.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal_answers.h"

namespace velmar::platform {

enum class PictureMethod { Kitty, Sixel, Iterm, Symbols };

// The characters that symbols may use: block and braille characters where the terminal shows
// Unicode, the few block characters of the Linux console's font, or plain ASCII.
enum class SymbolSet { Unicode, LinuxConsole, Ascii };

// "kitty", "sixel", "iterm" or "symbols" (any case); nothing for anything else.
std::optional<PictureMethod> ParseGraphicsSetting(std::string_view setting);

// What is known of the terminal before it is asked anything.
struct TerminalFacts {
    std::string term;
    std::optional<PictureMethod> forced;  // VELMAR_GRAPHICS
    bool multiplexer = false;             // inside tmux or screen
    bool itermSession = false;            // the environment iTerm2 sets up
    SymbolSet symbols = SymbolSet::Unicode;
};

using EnvironmentLookup = std::function<std::optional<std::string>(const std::string&)>;
TerminalFacts FactsFromEnvironment(const EnvironmentLookup& env);

struct QueryPlan {
    bool kitty = false;       // the kitty graphics query
    bool pixelSize = false;   // CSI 16 t, XTSMGRAPHICS's sixel area and CSI 14 t
    bool attributes = false;  // the primary device attributes, always last
    bool any() const { return kitty || pixelSize || attributes; }
};

// What to ask. The sizes are asked even where the window-size ioctl gives pixels: those may take
// in the window's border. A method set by VELMAR_GRAPHICS needs at most the sizes; a multiplexer
// is asked only what it answers itself (it would take the kitty query for a window title), and
// the Linux console, which has no graphics, nothing.
QueryPlan PlanQueries(const TerminalFacts& facts);
// The bytes of the plan. Terminals answer in order, so the device attributes, asked last, tell
// that every earlier answer is in.
std::string QueryBytes(const QueryPlan& plan);

PictureMethod ChooseMethod(const TerminalFacts& facts, const TerminalAnswers& answers);

}  // namespace velmar::platform
