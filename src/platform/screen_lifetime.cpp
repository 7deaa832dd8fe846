#include "platform/screen_lifetime.h"

#include <unistd.h>

#include <utility>

namespace velmar::platform {
namespace {

// The mode the program reads keys in: each key at once (the interrupt and stop keys still signal),
// nothing echoed, Return as typed, and no flush of typed keys when an interrupt comes; line feeds
// are sent as they are.
termios ProgramMode(termios mode) {
    mode.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    mode.c_lflag |= NOFLSH;
    mode.c_iflag &= static_cast<tcflag_t>(~ICRNL);
    mode.c_oflag &= static_cast<tcflag_t>(~ONLCR);
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    return mode;
}

// xterm's mouse reports on or off: the terminal's own XM where it has one, else the normal
// tracking (with the SGR form where kmous says the reports come in it).
std::string MouseSwitch(const std::string& xm, bool sgr, bool on) {
    if (!xm.empty()) return Expand(xm, on ? 1 : 0);
    return std::string(sgr ? "\033[?1006;1000" : "\033[?1000") + (on ? "h" : "l");
}

}  // namespace

// Entering: the line-drawing set enabled, the alternate screen, a scrolling region of the whole
// screen, normal attributes, no insert mode, wrapping at the margin, the keypad's application
// mode, the terminal's own colours and the mouse. Leaving undoes it, with the cursor on the last
// line.
ScreenLifetime::ScreenLifetime(const TerminalCaps& caps, bool mouse, bool sgrMouse, MetaModes meta, Send send)
    : restore_(std::make_unique<TerminalRestore>(STDIN_FILENO, STDOUT_FILENO)), caps_(caps), send_(std::move(send)),
      meta_(meta) {
    const std::string& xm = caps.get(TerminfoCap::kXm);
    const std::string& op = caps.get(TerminfoCap::kOp);
    enterSequence_ = caps.get(TerminfoCap::kRmir) + caps.get(TerminfoCap::kSmam) + caps.get(TerminfoCap::kSmkx) + op;
    if (mouse) enterSequence_ += MouseSwitch(xm, sgrMouse, true);
    if (mouse) exitSequence_ = MouseSwitch(xm, sgrMouse, false);
    exitSequence_ += op;

    if (mouse) resetSequence_ += "\033[?1000l\033[?1002l\033[?1006l";
    resetSequence_ += caps.get(TerminfoCap::kSgr0) + caps.get(TerminfoCap::kCnorm) + caps.get(TerminfoCap::kRmkx) +
                      caps.get(TerminfoCap::kRmcup);
    armReset();

    termios shellMode{};
    haveProgramMode_ = tcgetattr(STDIN_FILENO, &shellMode) == 0;
    if (haveProgramMode_) programMode_ = ProgramMode(shellMode);
}

ScreenLifetime::~ScreenLifetime() { finish(); }

std::string ScreenLifetime::enter(int rows) {
    if (haveProgramMode_) tcsetattr(STDIN_FILENO, TCSADRAIN, &programMode_);
    onScreen_ = true;
    return caps_.get(TerminfoCap::kEnacs) + caps_.get(TerminfoCap::kSmcup) +
           Expand(caps_.get(TerminfoCap::kCsr), 0, rows - 1) + caps_.get(TerminfoCap::kSgr0) + enterSequence_ +
           meta_.enter();
}

void ScreenLifetime::leave(std::string_view first, int rows) {
    if (!onScreen_) return;
    send_(std::string(first) + styleReset_ + meta_.leave() + exitSequence_ + Expand(caps_.get(TerminfoCap::kCup), rows - 1, 0) +
          caps_.get(TerminfoCap::kRmcup) + caps_.get(TerminfoCap::kRmkx));
    restoreMode();
    onScreen_ = false;
}

void ScreenLifetime::finish() {
    if (!restore_) return;
    restore_->restoreMode();
    restore_.reset();
}

void ScreenLifetime::restoreMode() const {
    if (restore_) restore_->restoreMode();
}

void ScreenLifetime::cursorStyleSet(std::string reset) {
    styleReset_ = std::move(reset);
    armReset();
}

std::string ScreenLifetime::modeReported(int mode, int state) {
    const bool nowXtermLike = meta_.answered(mode, state);
    armReset();
    return nowXtermLike && onScreen_ ? meta_.set() : std::string();
}

// What an ending signal sends: what leaving sends, but for the cells' own and the cursor's place.
void ScreenLifetime::armReset() {
    if (restore_) restore_->setResetSequence(meta_.leave() + resetSequence_ + styleReset_);
}

}  // namespace velmar::platform
