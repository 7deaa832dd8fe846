// The damage picture in the terminal: curses steps aside while the picture is up, and the keys
// typed meanwhile are handed back to it in order, for the menu to read.
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/curses_include.h"
#include "platform/curses_platform.h"
#include "platform/picture_display.h"
#include "platform/terminfo_capability.h"

namespace velmar::platform {
namespace {

// What curses would have read from the bytes: the sequences of the keys it knows as their key
// codes (curses hands back pushed-back input as it is, without decoding it again), every other
// byte as itself.
std::vector<int> AsCursesInput(const std::string& typed) {
    constexpr std::size_t kLongestKey = 16;
    std::vector<int> out;
    for (std::size_t at = 0; at < typed.size();) {
        std::size_t length = 1;
        int code = static_cast<unsigned char>(typed[at]);
        for (std::size_t n = std::min(kLongestKey, typed.size() - at); n >= 1; --n) {
            if (const int known = key_defined(typed.substr(at, n).c_str()); known > 0) {
                length = n;
                code = known;
                break;
            }
        }
        out.push_back(code);
        at += length;
    }
    return out;
}

}  // namespace

void CursesPlatform::showPicture(const graphics::Raster& picture) {
    PictureTerminal terminal;
    terminal.inFd = STDIN_FILENO;
    terminal.outFd = STDOUT_FILENO;
    terminal.resizeFd = resize_->fd();
    terminal.takeResize = [this] { return resize_->take(); };
    if (suspend_) {
        terminal.suspendFd = suspend_->fd();
        terminal.takeSuspend = [this] { return suspend_->take(); };
    }
    terminal.nowMs = [this] { return nowMs(); };
    terminal.facts = FactsFromEnvironment([this](const std::string& name) { return environment(name); });
    const std::string colourTerm = environment("COLORTERM").value_or("");
    terminal.colours.colours = colour_ ? COLORS : 0;
    terminal.colours.trueColour = colour_ && (colourTerm == "truecolor" || colourTerm == "24bit");
    // The keypad sends what it sends on the text screen, so that the keys decode alike.
    terminal.enterScreen = Capability("smcup") + Capability("smkx");
    terminal.leaveScreen = Capability("rmkx") + Capability("rmcup");
    terminal.hideCursor = Capability("civis");
    terminal.showCursor = Capability("cnorm");
    terminal.clear = Capability("clear");

    leaveScreen();
    const std::string typed = ShowPictureUntilKey(terminal, picture, !keysWaiting_.empty());
    // The keys go back to curses last first, so that it reads them first to last; a resize while
    // the picture was up comes before them, as it came before them in time.
    const std::vector<int> input = AsCursesInput(typed);
    for (auto c = input.rbegin(); c != input.rend(); ++c) ungetch(*c);
    // The text screen comes back blank; the next present() paints all of it.
    wanted_.fill(Cell{});
    resumeScreen();
}

}  // namespace velmar::platform
