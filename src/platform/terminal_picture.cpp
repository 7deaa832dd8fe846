// The damage picture in the terminal: the text screen steps aside while the picture is up, and the keys
// typed meanwhile are handed back to the key input in order, for the menu to read.
#include <unistd.h>

#include "platform/terminal_platform.h"
#include "platform/picture_display.h"

namespace velmar::platform {

void TerminalPlatform::showPicture(const graphics::Raster& picture) {
    PictureTerminal terminal;
    terminal.inFd = STDIN_FILENO;
    terminal.outFd = STDOUT_FILENO;
    terminal.resizeFd = resize_->fd();
    terminal.takeResize = [this] { return resize_->take(); };
    if (suspend_) {
        terminal.suspendFd = suspend_->fd();
        terminal.takeSuspend = [this] { return suspend_->take(); };
    }
    terminal.continueFd = continued_->fd();
    terminal.takeContinue = [this] { return continued_->take(); };
    terminal.nowMs = [this] { return nowMs(); };
    terminal.facts = FactsFromEnvironment([this](const std::string& name) { return environment(name); });
    const std::string colourTerm = environment("COLORTERM").value_or("");
    terminal.colours.colours = colours_;
    terminal.colours.trueColour = colour_ && (colourTerm == "truecolor" || colourTerm == "24bit");
    // The keypad sends what it sends on the text screen, so that the keys decode alike.
    terminal.enterScreen = caps_.get(TerminfoCap::kSmcup) + caps_.get(TerminfoCap::kSmkx);
    terminal.leaveScreen = caps_.get(TerminfoCap::kRmkx) + caps_.get(TerminfoCap::kRmcup);
    terminal.hideCursor = caps_.get(TerminfoCap::kCivis);
    terminal.showCursor = caps_.get(TerminfoCap::kCnorm);
    terminal.clear = caps_.get(TerminfoCap::kClear);

    leave();
    const std::string typed = ShowPictureUntilKey(terminal, picture, !keysWaiting_.empty());
    // The text screen comes back blank; the next present() paints all of it. A resize while the
    // picture was up is taken there, before the keys typed meanwhile, as it came before them.
    wanted_.fill(Cell{});
    resume();
    // The keys go to the key input after what it held from before the picture.
    if (!typed.empty()) {
        keyInput().add(typed);
        heldSince_ = nowMs();
        decodeInput(false);
    }
}

}  // namespace velmar::platform
