#include "platform/terminal_platform.h"

#include "platform/environment.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "platform/cp437_unicode.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/screen_view.h"
#include "platform/terminfo_capability.h"

namespace velmar::platform {

namespace {

constexpr int kEscDelayMs = 25;      // a lone Esc takes effect this quickly unless ESCDELAY says otherwise
constexpr int kBadEscDelayMs = 1000;  // what an ESCDELAY that is no number of milliseconds gives
constexpr int kBellGapMs = 200;      // tones closer together than this ring the bell once
constexpr int kFewestRows = kScreenRows - 1;  // one row fewer is shown through a view that follows the work

// ESCDELAY in milliseconds, as curses programs read it (one that is no number waits a second).
int EscDelayMs(const char* setting) {
    if (setting == nullptr) return kEscDelayMs;
    char* end = nullptr;
    const long ms = std::strtol(setting, &end, 10);
    if (end == setting || *end != '\0' || ms < 0 || ms > 60000) return kBadEscDelayMs;
    return static_cast<int>(ms);
}

}  // namespace

// No locale is set up: the writer sends the cells as UTF-8 itself and the key input decodes
// UTF-8 itself, and the "C" locale keeps numbers' decimal point.
TerminalPlatform::TerminalPlatform() {
    resize_ = std::make_unique<SignalEvent>(SIGWINCH);
    // The keyboard's stop is answered between keys, with the terminal given back first; where it
    // was ignored at start, it stays ignored.
    struct sigaction stop {};
    if (sigaction(SIGTSTP, nullptr, &stop) == 0 && stop.sa_handler == SIG_DFL)
        suspend_ = std::make_unique<SignalEvent>(SIGTSTP);
    continued_ = std::make_unique<SignalEvent>(SIGCONT);
    terminfo_ = std::make_unique<TerminfoDescription>(STDOUT_FILENO);
    caps_ = ReadTerminalCaps();
    if (!caps_.has(TerminfoCap::kCup)) {
        const char* term = std::getenv("TERM");
        throw FatalExit(1, std::string("velmar: the terminal type \"") + (term ? term : "") +
                               "\" cannot place the cursor; set TERM to the terminal's type");
    }
    const char* termSetting = std::getenv("TERM");
    const std::string term = termSetting != nullptr ? termSetting : "";
    if (XtermLikeTerm(term)) TakeBrightColours(caps_);
    rows_ = std::max(caps_.number(TerminfoNumber::kLines), 1);
    cols_ = std::max(caps_.number(TerminfoNumber::kCols), 1);
    escDelayMs_ = EscDelayMs(std::getenv("ESCDELAY"));

    // Colours where the terminal sets them; the writer sends each pair's colours itself.
    const char* noColour = std::getenv("NO_COLOR");
    const int colours = caps_.number(TerminfoNumber::kColors);
    const int pairs = caps_.number(TerminfoNumber::kPairs);
    const bool setsColours = (caps_.has(TerminfoCap::kSetaf) && caps_.has(TerminfoCap::kSetab)) ||
                             (caps_.has(TerminfoCap::kSetf) && caps_.has(TerminfoCap::kSetb));
    if ((noColour == nullptr || *noColour == '\0') && setsColours && colours >= 0 && pairs >= 0) {
        if (colours >= 16 && pairs > ColourPairsNeeded(ColourDepth::Sixteen))
            depth_ = ColourDepth::Sixteen;
        else if (colours >= 8 && pairs >= ColourPairsNeeded(ColourDepth::Eight))
            depth_ = ColourDepth::Eight;
    }
    colour_ = depth_ != ColourDepth::Mono;
    colours_ = colour_ ? colours : 0;

    // Mouse reports where the terminal names its mouse sequence.
    const std::string& mouseStart = caps_.get(TerminfoCap::kKmous);
    sgrMouse_ = !mouseStart.empty() && mouseStart.back() == '<';
    mouse_ = !mouseStart.empty();

    // The cursor's style by terminfo's Ss, else DECSCUSR where the terminal follows xterm.
    const bool linuxConsole = term.starts_with("linux");
    if (caps_.has(TerminfoCap::kSs) || !XtermLikeTerm(term))
        cursorStyle_ = CursorStyle(caps_.get(TerminfoCap::kSs), caps_.get(TerminfoCap::kSe), linuxConsole);
    else
        cursorStyle_ = CursorStyle(std::string(kDecscusr), "", false);

    screen_ = std::make_unique<ScreenLifetime>(caps_, mouse_, sgrMouse_,
                                               MetaModes(AsksTerminalModes(term), XtermLikeTerm(term)),
                                               [this](std::string_view bytes) { send(bytes); });
    writer_ = std::make_unique<TerminalWriter>(caps_, depth_, cols_, rows_);
    enter();

    wanted_.fill(Cell{});
    tooSmall_ = rows_ < kFewestRows || cols_ < kScreenCols;
    if (tooSmall_) paintTooSmall();
}

// The bytes go out with the screen's first paint, in the same write.
void TerminalPlatform::enter() { held_ += screen_->enter(rows_); }

// The cells' pen and cursor given back first, then the screen; what the terminal shows is then
// not known.
void TerminalPlatform::leave() {
    std::string out;
    writer_->release(out);
    screen_->leave(out, rows_);
    forgetTerminal();
}

// Gives the terminal back as it was found, on every way out.
TerminalPlatform::~TerminalPlatform() {
    if (screen_ && screen_->onScreen()) leave();
    resize_.reset();
    suspend_.reset();
    continued_.reset();
    screen_.reset();
}

// One write for all the bytes, those held first (more only where the terminal takes them in
// parts). A terminal that has gone is noticed by the next read.
void TerminalPlatform::send(std::string_view bytes) {
    if (!held_.empty()) {
        held_.append(bytes);
        WriteAll(STDOUT_FILENO, held_);
        held_.clear();
        return;
    }
    WriteAll(STDOUT_FILENO, bytes);
}

// The key table is built when the first key comes, not before the first screen.
KeyInput& TerminalPlatform::keyInput() {
    if (!input_) {
        keys_ = std::make_unique<TerminalKeys>([this](const char* name) { return caps_.key(name); });
        input_ = std::make_unique<KeyInput>(*keys_, sgrMouse_);
        input_->setReplySink([this](std::string_view reply) { takeReply(reply); });
    }
    return *input_;
}

// A mode's state, asked on entering. A terminal not known by TERM that knows xterm's Meta mode
// follows xterm: it gets Meta as Esc, DECSCUSR where terminfo has no Ss, and the bright colours.
void TerminalPlatform::takeReply(std::string_view reply) {
    const auto report = ModeReport(reply);
    if (!report) return;
    const bool wasXtermLike = screen_->xtermLike();
    send(screen_->modeReported(report->first, report->second));
    if (wasXtermLike || !screen_->xtermLike()) return;
    if (!caps_.has(TerminfoCap::kSs)) {
        cursorStyle_ = CursorStyle(std::string(kDecscusr), "", false);
        shownLook_.reset();
        painted_ = false;
    }
    if (depth_ == ColourDepth::Eight && caps_.number(TerminfoNumber::kColors) == 8) {
        TakeBrightColours(caps_);
        if (caps_.number(TerminfoNumber::kColors) == 16) {
            depth_ = ColourDepth::Sixteen;
            colours_ = 16;
            const int top = writer_->viewTop();
            writer_ = std::make_unique<TerminalWriter>(caps_, depth_, cols_, rows_);
            writer_->setViewTop(top);
            invalidate();
        }
    }
}

// Something else wrote to the terminal: what it shows, its pen and its cursor are not known.
void TerminalPlatform::forgetTerminal() {
    writer_->forget();
    shownVisibility_ = -1;
    shownLook_.reset();
}

void TerminalPlatform::finish() {
    if (!screen_ || !screen_->onScreen()) return;
    const bool showLast = shownValid_ && !tooSmall_;
    leave();
    if (showLast) {
        // The alternate screen is gone; the normal screen shows what the program left, from the
        // row that lets the last text and the cursor fit on a terminal with fewer rows.
        std::string out = caps_.get(TerminfoCap::kClear);
        int lastRow = 0;
        for (int row = 1; row <= kScreenRows; ++row)
            for (int col = 1; col <= kScreenCols; ++col) {
                const std::uint8_t ch = wanted_[(row - 1) * kScreenCols + col - 1].ch;
                if (ch != ' ' && ch != 0 && ch != 255) lastRow = row;
            }
        const int firstRow = std::max(1, std::max(lastRow, cursorRow_) - rows_ + 1);
        for (int row = firstRow; row <= lastRow; ++row) {
            std::string text;
            for (int col = 1; col <= kScreenCols; ++col) text += static_cast<char>(wanted_[(row - 1) * kScreenCols + col - 1].ch);
            text.erase(text.find_last_not_of(std::string(" \0\xFF", 3)) + 1);
            out += Cp437ToUtf8(text) + (row < lastRow ? "\r\n" : "");
        }
        out += Expand(caps_.get(TerminfoCap::kCup), cursorRow_ - firstRow, cursorCol_ - 1);
        send(out);
    }
    screen_->finish();
}

void TerminalPlatform::present(const ScreenImage& image) {
    const int rows = std::min(image.rows, kScreenRows);
    const int cols = std::min(image.cols, kScreenCols);
    if (image.cells != nullptr)
        for (int r = 0; r < rows; ++r)
            std::copy_n(image.cells + r * image.cols, cols, wanted_.begin() + r * kScreenCols);
    cursorCol_ = std::clamp(image.cursorCol, 1, kScreenCols);
    cursorRow_ = std::clamp(image.cursorRow, 1, kScreenRows);
    cursorLook_ = LookOf(image.cursor);
    // Sent when the program next waits with no key waiting (see waitForKey).
    painted_ = false;
}

void TerminalPlatform::invalidate() {
    shownValid_ = false;
    painted_ = false;
    forgetTerminal();
}

void TerminalPlatform::paint() {
    if (tooSmall_ || painted_) return;
    std::optional<int> cursorRow;
    if (cursorLook_ != CursorLook::Hidden) cursorRow = cursorRow_ - 1;
    // Where nothing changed (a repaint after a resize, say), the rows of the last change still
    // say what the user works on.
    const ScreenRowSet changed = ChangedRows(wanted_.data(), presented_.data());
    if (changed.any()) lastChanged_ = changed;
    const int top = ViewTop(writer_->viewTop(), std::min(rows_, kScreenRows), cursorRow, lastChanged_);
    // The view's move and the cells go out in the one write below.
    std::string out;
    if (shownValid_) {
        writer_->moveView(out, top, wanted_.data(), shown_.data());
        writer_->cells(out, wanted_.data(), shown_.data());
    } else {
        writer_->setViewTop(top);
        writer_->repaint(out, wanted_.data(), shown_.data());
    }
    presented_ = wanted_;
    shownValid_ = true;
    showCursor(out);
    send(out);
    painted_ = true;
}

// After the cells: visibility first, since showing the cursor may set the terminal's normal style
// again (the Linux console's cnorm does), then the place and the style.
void TerminalPlatform::showCursor(std::string& out) {
    const int visibility = cursorLook_ == CursorLook::Hidden ? 0 : 1;
    if (visibility != shownVisibility_) {
        shownVisibility_ = visibility;
        shownLook_.reset();
    }
    writer_->cursor(out, visibility, cursorCol_, cursorRow_);
    if (visibility == 0 || shownLook_ == cursorLook_) return;
    const std::string style = cursorStyle_.set(cursorLook_);
    if (!style.empty()) {
        if (!styleSet_) {
            styleSet_ = true;
            screen_->cursorStyleSet(cursorStyle_.reset());
        }
        out += style;
    }
    shownLook_ = cursorLook_;
}

// The message on a cleared screen, the cursor hidden; the writer then knows nothing of what the
// terminal shows.
void TerminalPlatform::paintTooSmall() {
    shownVisibility_ = 0;
    shownValid_ = false;
    const std::string lines[] = {
        "Velmar needs a terminal of at least " + std::to_string(kScreenCols) + " columns and " +
            std::to_string(kFewestRows) + " lines.",
        "This one has " + std::to_string(cols_) + " columns and " + std::to_string(rows_) + " lines.",
        "Make it larger, or press q or Ctrl-C to quit.",
    };
    std::string out = caps_.get(TerminfoCap::kSgr0) + caps_.get(TerminfoCap::kCivis) + caps_.get(TerminfoCap::kClear);
    // Each line word-wrapped to the terminal's width.
    const std::size_t width = static_cast<std::size_t>(std::max(cols_, 1));
    int row = 0;
    for (const std::string& message : lines) {
        std::size_t pos = 0;
        for (; row < rows_ && pos < message.size(); ++row) {
            std::size_t len = std::min(width, message.size() - pos);
            if (pos + len < message.size()) {
                const std::size_t space = message.rfind(' ', pos + len);
                if (space != std::string::npos && space > pos) len = space - pos;
            }
            out += Expand(caps_.get(TerminfoCap::kCup), row, 0) + message.substr(pos, len);
            pos += len;
            while (pos < message.size() && message[pos] == ' ') ++pos;
        }
    }
    send(out);
    forgetTerminal();
}

void TerminalPlatform::onResize() {
    tooSmall_ = rows_ < kFewestRows || cols_ < kScreenCols;
    writer_->resize(cols_, rows_);
    // The scrolling region the view moves in is the whole screen again, in the repaint's write.
    held_ += Expand(caps_.get(TerminfoCap::kCsr), 0, rows_ - 1);
    if (tooSmall_) {
        paintTooSmall();
        return;
    }
    invalidate();
    paint();
}

// Everything the terminal has sent is read at once into the key input and decoded there. Bytes
// that may still go on (a sequence cut short, a lone Esc) are waited for until the Esc delay
// after the last of them has passed; then they are taken as they are.
void TerminalPlatform::readInput(int timeoutMs) {
    const std::int64_t now = nowMs();
    bool escDelayWait = false;
    if (input_ && input_->holding()) {
        const int left = static_cast<int>(std::max<std::int64_t>(0, heldSince_ + escDelayMs_ - now));
        if (timeoutMs < 0 || left <= timeoutMs) {
            timeoutMs = left;
            escDelayWait = true;
        }
    }
    pollfd fds[4] = {{STDIN_FILENO, POLLIN, 0},
                     {resize_->fd(), POLLIN, 0},
                     {suspend_ ? suspend_->fd() : -1, POLLIN, 0},
                     {continued_->fd(), POLLIN, 0}};
    int ready;
    do ready = poll(fds, 4, timeoutMs);
    while (ready < 0 && errno == EINTR && timeoutMs < 0);
    if (ready <= 0) {
        if (escDelayWait) decodeInput(true);
        return;
    }
    if ((fds[2].revents & POLLIN) && suspend_->take()) {
        suspend();
        return;
    }
    if ((fds[3].revents & POLLIN) && continued_->take()) {
        takeOverAgain();
        return;
    }
    if ((fds[1].revents & POLLIN) && resize_->take()) followTerminalSize();
    if (fds[0].revents & POLLNVAL) throw FatalExit(1, "velmar: the terminal has gone");
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n > 0) {
            keyInput().add(std::string_view(buffer, static_cast<std::size_t>(n)));
            heldSince_ = nowMs();
            decodeInput(false);
        } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
            throw FatalExit(1, "velmar: the terminal has gone");
        }
    }
}

void TerminalPlatform::decodeInput(bool final) {
    keyInput().decode(final, [this](const Key& key) { pushKey(key); });
    // Quitting from the message of a terminal too small: the terminal is given back on the way.
    if (quitAsked_) throw FatalExit(0, "");
}

void TerminalPlatform::followTerminalSize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
    if (size.ws_row == rows_ && size.ws_col == cols_) return;
    rows_ = size.ws_row;
    cols_ = size.ws_col;
    onResize();
}

// While the terminal is too small only q counts, and it quits.
void TerminalPlatform::pushKey(const Key& key) {
    if (!tooSmall_) keysWaiting_.push_back(key);
    else if (!key.extended && (key.code == 'q' || key.code == 'Q')) quitAsked_ = true;
}

// A key that is waiting already is taken without presenting the screen: under a burst of keys
// (a held key, a paste, a slow link catching up) only the screen after the burst is sent.
bool TerminalPlatform::waitForKey(int timeoutMs) {
    if (!keysWaiting_.empty()) return true;
    readInput(0);
    if (!keysWaiting_.empty()) return true;
    paint();
    const std::int64_t deadline = timeoutMs < 0 ? -1 : nowMs() + timeoutMs;
    for (;;) {
        const int wait = deadline < 0 ? -1 : static_cast<int>(std::max<std::int64_t>(0, deadline - nowMs()));
        readInput(wait);
        if (!keysWaiting_.empty()) return true;
        paint();  // where a reply of the terminal changed how the screen is shown
        if (deadline >= 0 && nowMs() >= deadline) return false;
    }
}

std::optional<Key> TerminalPlatform::takeKey() {
    if (keysWaiting_.empty()) readInput(0);
    if (keysWaiting_.empty()) return std::nullopt;
    const Key key = keysWaiting_.front();
    keysWaiting_.pop_front();
    return key;
}

std::int64_t TerminalPlatform::nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void TerminalPlatform::sleep(int ms) {
    paint();  // a pause shows what was drawn before it
    if (ms <= 0) return;
    timespec left{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

void TerminalPlatform::tone(int /*hz*/, int /*ms*/) {
    const std::int64_t now = nowMs();
    if (now - lastToneAt_ >= kBellGapMs) {
        send(caps_.has(TerminfoCap::kBel) ? caps_.get(TerminfoCap::kBel) : caps_.get(TerminfoCap::kFlash));
    }
    lastToneAt_ = now;
}

std::optional<std::string> TerminalPlatform::environment(const std::string& name) { return EnvironmentValue(name); }

// The terminal is taken over again as it was and the screen shown again; a size changed
// meanwhile is then handled as any resize.
void TerminalPlatform::resume() {
    continued_->take();  // a continue meanwhile is answered by this
    enter();
    invalidate();
    if (tooSmall_)
        paintTooSmall();
    else
        paint();
    followTerminalSize();
}

// A stop from outside gave the terminal back to nobody: the shell (or whoever held it meanwhile)
// may have set its own modes and written over the screen. The screen is left, the terminal's own
// mode set back, and taken over again as after the keyboard's stop.
void TerminalPlatform::takeOverAgain() {
    leave();
    resume();
}

void TerminalPlatform::suspend() {
    leave();
    StopAsTheKeyboardAsks();
    resume();
}

void TerminalPlatform::runCommandInterpreter(const std::string& banner, const std::string& program) {
    leave();
    // The banner starts at the top left of a cleared screen, where the interpreter then writes.
    send(caps_.get(TerminfoCap::kClear) + Cp437ToUtf8(banner) + "\n");
    RunProgramAndWait(program);
    waitForEnter();
    resume();
}

// The line after the interpreter is read with echo, as typed, whatever mode the program left the
// terminal in. A stop meanwhile stops Velmar as it is, on the normal screen; after it the wait
// goes on in the same mode.
void TerminalPlatform::waitForEnter() {
    screen_->restoreMode();
    for (;;) {
        pollfd fds[3] = {{STDIN_FILENO, POLLIN, 0}, {suspend_ ? suspend_->fd() : -1, POLLIN, 0}, {continued_->fd(), POLLIN, 0}};
        if (poll(fds, 3, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if ((fds[1].revents & POLLIN) && suspend_->take()) {
            StopAsTheKeyboardAsks();
            screen_->restoreMode();
            continued_->take();
            continue;
        }
        if ((fds[2].revents & POLLIN) && continued_->take()) {
            screen_->restoreMode();
            continue;
        }
        if (fds[0].revents == 0) continue;
        char c = 0;
        const ssize_t n = read(STDIN_FILENO, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || c == '\n') return;
    }
}

}  // namespace velmar::platform
