#include "platform/curses_platform.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

#include "platform/cp437_unicode.h"
#include "platform/curses_include.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/screen_view.h"
#include "platform/terminfo_capability.h"

namespace velmar::platform {

struct CursesPlatform::ScreenHandle {
    SCREEN* screen = nullptr;
};

namespace {

constexpr int kEscDelayMs = 25;      // a lone Esc takes effect this quickly unless ESCDELAY says otherwise
constexpr int kBellGapMs = 200;      // tones closer together than this ring the bell once
constexpr int kFewestRows = kScreenRows - 1;  // one row fewer is shown through a view that follows the work

bool TooSmall() { return LINES < kFewestRows || COLS < kScreenCols; }

// One write for all the bytes (more only where the terminal takes them in parts). A terminal
// that has gone is noticed by the next read.
void WriteToTerminal(std::string_view bytes) { WriteAll(STDOUT_FILENO, bytes); }

}  // namespace

// No locale is set up: the writer sends the cells as UTF-8 itself and the key input decodes
// UTF-8 itself, so curses (the terminal description, the key table, the modes) has no use for
// the character encoding, and the "C" locale keeps numbers' decimal point.
CursesPlatform::CursesPlatform() : screen_(std::make_unique<ScreenHandle>()) {
    // Installed before curses starts, so that curses keeps its own handlers for these off.
    restore_ = std::make_unique<TerminalRestore>(STDIN_FILENO, STDOUT_FILENO);
    resize_ = std::make_unique<SignalPipe>(SIGWINCH);
    // The keyboard's stop is answered between keys, with the terminal given back first; where it
    // was ignored at start, it stays ignored.
    struct sigaction stop {};
    if (sigaction(SIGTSTP, nullptr, &stop) == 0 && stop.sa_handler == SIG_DFL)
        suspend_ = std::make_unique<SignalPipe>(SIGTSTP);
    continued_ = std::make_unique<SignalPipe>(SIGCONT);
    screen_->screen = newterm(nullptr, stdout, stdin);
    if (screen_->screen == nullptr) {
        const char* term = std::getenv("TERM");
        throw FatalExit(1, std::string("velmar: cannot use the terminal type \"") + (term ? term : "") + "\"");
    }
    set_term(screen_->screen);
    caps_ = ReadTerminalCaps();
    if (!caps_.has(TerminfoCap::kCup)) {
        leaveCurses(false);
        const char* term = std::getenv("TERM");
        throw FatalExit(1, std::string("velmar: the terminal type \"") + (term ? term : "") +
                               "\" cannot place the cursor; set TERM to the terminal's type");
    }
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    if (std::getenv("ESCDELAY") == nullptr) set_escdelay(kEscDelayMs);

    const char* noColour = std::getenv("NO_COLOR");
    if ((noColour == nullptr || *noColour == '\0') && has_colors() && start_color() == OK) {
        if (COLORS >= 16 && COLOR_PAIRS > ColourPairsNeeded(ColourDepth::Sixteen))
            depth_ = ColourDepth::Sixteen;
        else if (COLORS >= 8 && COLOR_PAIRS >= ColourPairsNeeded(ColourDepth::Eight))
            depth_ = ColourDepth::Eight;
        // No pairs are set up in curses: the writer sends the colours of each pair itself, and
        // what curses draws (the message of a terminal too small) is in the terminal's own.
    }
    colour_ = depth_ != ColourDepth::Mono;

    mouseinterval(0);  // report presses at once instead of waiting to see a click
    mmask_t buttons = BUTTON1_PRESSED | BUTTON1_CLICKED | BUTTON3_PRESSED | BUTTON3_CLICKED | BUTTON4_PRESSED;
#ifdef BUTTON5_PRESSED
    buttons |= BUTTON5_PRESSED;
#endif
    mouse_ = mousemask(buttons, nullptr) != 0 && has_mouse();
    keys_.bind();
    // Bytes with a NUL in them match nothing; curses would read the NUL as the string's end.
    const std::string& mouseStart = caps_.get(TerminfoCap::kKmous);
    input_ = std::make_unique<KeyInput>(
        keys_,
        [](std::string_view bytes) {
            if (bytes.find('\0') != std::string_view::npos) return 0;
            return key_defined(std::string(bytes).c_str());
        },
        KEY_MOUSE, !mouseStart.empty() && mouseStart.back() == '<');

    const char* term = std::getenv("TERM");
    cursorStyle_ = CursorStyle(caps_.get(TerminfoCap::kSs), caps_.get(TerminfoCap::kSe),
                               term != nullptr && std::string_view(term).starts_with("linux"));

    if (mouse_ && caps_.has(TerminfoCap::kKmous)) resetSequence_ += "\033[?1000l\033[?1002l\033[?1006l";
    resetSequence_ += caps_.get(TerminfoCap::kSgr0) + caps_.get(TerminfoCap::kCnorm) + caps_.get(TerminfoCap::kRmkx) +
                      caps_.get(TerminfoCap::kRmcup);
    restore_->setResetSequence(resetSequence_);

    // The cells reach the terminal through the writer; curses' own window stays untouched so
    // that reading a key never makes curses draw.
    writer_ = std::make_unique<TerminalWriter>(caps_, depth_, COLS, LINES);
    wnoutrefresh(stdscr);

    wanted_.fill(Cell{});
    tooSmall_ = TooSmall();
    if (tooSmall_) paintTooSmall();
}

CursesPlatform::~CursesPlatform() { leaveCurses(false); }

void CursesPlatform::handBack() {
    std::string out;
    writer_->release(out);
    WriteToTerminal(out);
    forgetTerminal();
}

// Something else wrote to the terminal: what it shows, its pen and its cursor are not known.
void CursesPlatform::forgetTerminal() {
    writer_->forget();
    shownVisibility_ = -1;
    shownLook_.reset();
}

void CursesPlatform::leaveCurses(bool ended) {
    if (screen_ && screen_->screen != nullptr) {
        if (!ended) {
            if (writer_) handBack();
            giveCursorStyleBack();
            endwin();
        }
        delscreen(screen_->screen);
        screen_->screen = nullptr;
    }
    resize_.reset();
    suspend_.reset();
    continued_.reset();
    if (restore_) {
        restore_->restoreMode();
        restore_.reset();
    }
}

void CursesPlatform::finish() {
    if (!screen_ || screen_->screen == nullptr) return;
    const bool showLast = shownValid_ && !tooSmall_;
    handBack();
    giveCursorStyleBack();
    endwin();
    if (showLast) {
        // The alternate screen is gone with endwin; the normal screen shows what the program left,
        // from the row that lets the last text and the cursor fit on a terminal with fewer rows.
        std::string out = caps_.get(TerminfoCap::kClear);
        int lastRow = 0;
        for (int row = 1; row <= kScreenRows; ++row)
            for (int col = 1; col <= kScreenCols; ++col) {
                const std::uint8_t ch = wanted_[(row - 1) * kScreenCols + col - 1].ch;
                if (ch != ' ' && ch != 0 && ch != 255) lastRow = row;
            }
        const int firstRow = std::max(1, std::max(lastRow, cursorRow_) - LINES + 1);
        for (int row = firstRow; row <= lastRow; ++row) {
            std::string text;
            for (int col = 1; col <= kScreenCols; ++col) text += static_cast<char>(wanted_[(row - 1) * kScreenCols + col - 1].ch);
            text.erase(text.find_last_not_of(std::string(" \0\xFF", 3)) + 1);
            out += Cp437ToUtf8(text) + (row < lastRow ? "\r\n" : "");
        }
        const std::string& cup = caps_.get(TerminfoCap::kCup);
        if (!cup.empty()) out += tiparm(cup.c_str(), cursorRow_ - firstRow, cursorCol_ - 1);
        WriteToTerminal(out);
    }
    leaveCurses(true);
}

void CursesPlatform::present(const ScreenImage& image) {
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

void CursesPlatform::invalidate() {
    shownValid_ = false;
    painted_ = false;
    forgetTerminal();
}

void CursesPlatform::paint() {
    if (tooSmall_ || painted_) return;
    std::optional<int> cursorRow;
    if (cursorLook_ != CursorLook::Hidden) cursorRow = cursorRow_ - 1;
    // Where nothing changed (a repaint after a resize, say), the rows of the last change still
    // say what the user works on.
    const ScreenRowSet changed = ChangedRows(wanted_.data(), presented_.data());
    if (changed.any()) lastChanged_ = changed;
    const int top = ViewTop(writer_->viewTop(), std::min(LINES, kScreenRows), cursorRow, lastChanged_);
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
    WriteToTerminal(out);
    painted_ = true;
}

// After the cells: visibility first, since showing the cursor may set the terminal's normal style
// again (the Linux console's cnorm does), then the place and the style.
void CursesPlatform::showCursor(std::string& out) {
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
            restore_->setResetSequence(resetSequence_ + cursorStyle_.reset());
        }
        out += style;
    }
    shownLook_ = cursorLook_;
}

// Before every endwin(): the terminal's own cursor style, when one of ours was set.
void CursesPlatform::giveCursorStyleBack() {
    if (!styleSet_) return;
    WriteToTerminal(cursorStyle_.reset());
    shownLook_.reset();
}

void CursesPlatform::paintTooSmall() {
    werase(stdscr);
    curs_set(0);
    shownVisibility_ = 0;
    shownValid_ = false;
    const std::string lines[] = {
        "Velmar needs a terminal of at least " + std::to_string(kScreenCols) + " columns and " +
            std::to_string(kFewestRows) + " lines.",
        "This one has " + std::to_string(COLS) + " columns and " + std::to_string(LINES) + " lines.",
        "Make it larger, or press q or Ctrl-C to quit.",
    };
    // Each line word-wrapped to the terminal's width.
    const std::size_t width = static_cast<std::size_t>(std::max(COLS, 1));
    int row = 0;
    for (const std::string& message : lines) {
        std::size_t pos = 0;
        for (; row < LINES && pos < message.size(); ++row) {
            std::size_t len = std::min(width, message.size() - pos);
            if (pos + len < message.size()) {
                const std::size_t space = message.rfind(' ', pos + len);
                if (space != std::string::npos && space > pos) len = space - pos;
            }
            mvwaddnstr(stdscr, row, 0, message.c_str() + pos, static_cast<int>(len));
            pos += len;
            while (pos < message.size() && message[pos] == ' ') ++pos;
        }
    }
    // curses does not know what the writer left on the terminal: it draws the message whole.
    clearok(curscr, TRUE);
    wnoutrefresh(stdscr);
    doupdate();
    forgetTerminal();
}

void CursesPlatform::onResize() {
    const bool small = TooSmall();
    tooSmall_ = small;
    writer_->resize(COLS, LINES);
    if (small) {
        paintTooSmall();
        return;
    }
    werase(stdscr);
    wnoutrefresh(stdscr);  // leaves curses' window untouched, as above
    invalidate();
    paint();
}

// Everything the terminal has sent is read at once into the key input and decoded there. Bytes
// that may still go on (a sequence cut short, a lone Esc) are waited for until the Esc delay
// after the last of them has passed; then they are taken as they are.
void CursesPlatform::readInput(int timeoutMs) {
    const std::int64_t now = nowMs();
    bool escDelayWait = false;
    if (input_->holding()) {
        const int left = static_cast<int>(std::max<std::int64_t>(0, heldSince_ + get_escdelay() - now));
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
            input_->add(std::string_view(buffer, static_cast<std::size_t>(n)));
            heldSince_ = nowMs();
            decodeInput(false);
        } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
            throw FatalExit(1, "velmar: the terminal has gone");
        }
    }
}

void CursesPlatform::decodeInput(bool final) {
    input_->decode(final, [this](const Key& key) { pushKey(key); });
    // Quitting from the message of a terminal too small: the terminal is given back on the way.
    if (quitAsked_) throw FatalExit(0, "");
}

// curses queues KEY_RESIZE when the size has changed; taking it from curses' queue costs no read
// of the terminal, as nothing else is ever left there.
void CursesPlatform::followTerminalSize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
    if (!is_term_resized(size.ws_row, size.ws_col)) return;
    resizeterm(size.ws_row, size.ws_col);
    wtimeout(stdscr, 0);
    wgetch(stdscr);  // only the one KEY_RESIZE: a second call would read the terminal
    onResize();
}

// While the terminal is too small only q counts, and it quits.
void CursesPlatform::pushKey(const Key& key) {
    if (!tooSmall_) keysWaiting_.push_back(key);
    else if (!key.extended && (key.code == 'q' || key.code == 'Q')) quitAsked_ = true;
}

// A key that is waiting already is taken without presenting the screen: under a burst of keys
// (a held key, a paste, a slow link catching up) only the screen after the burst is sent.
bool CursesPlatform::waitForKey(int timeoutMs) {
    if (!keysWaiting_.empty()) return true;
    readInput(0);
    if (!keysWaiting_.empty()) return true;
    paint();
    const std::int64_t deadline = timeoutMs < 0 ? -1 : nowMs() + timeoutMs;
    for (;;) {
        const int wait = deadline < 0 ? -1 : static_cast<int>(std::max<std::int64_t>(0, deadline - nowMs()));
        readInput(wait);
        if (!keysWaiting_.empty()) return true;
        if (deadline >= 0 && nowMs() >= deadline) return false;
    }
}

std::optional<Key> CursesPlatform::takeKey() {
    if (keysWaiting_.empty()) readInput(0);
    if (keysWaiting_.empty()) return std::nullopt;
    const Key key = keysWaiting_.front();
    keysWaiting_.pop_front();
    return key;
}

std::int64_t CursesPlatform::nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void CursesPlatform::sleep(int ms) {
    paint();  // a pause shows what was drawn before it
    if (ms <= 0) return;
    timespec left{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

void CursesPlatform::tone(int /*hz*/, int /*ms*/) {
    const std::int64_t now = nowMs();
    if (now - lastToneAt_ >= kBellGapMs) beep();
    lastToneAt_ = now;
}

std::optional<std::string> CursesPlatform::environment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

void CursesPlatform::leaveScreen() {
    handBack();
    giveCursorStyleBack();
    def_prog_mode();
    endwin();
}

// Curses takes the terminal over again as it was and shows the screen again; a size changed
// meanwhile is then handled as any resize.
void CursesPlatform::resumeScreen() {
    continued_->take();  // a continue meanwhile is answered by this
    reset_prog_mode();
    // curses takes the terminal over again (alternate screen, keypad mode), then the writer
    // paints it all.
    werase(stdscr);
    clearok(curscr, TRUE);
    wnoutrefresh(stdscr);
    doupdate();
    invalidate();
    if (tooSmall_)
        paintTooSmall();
    else
        paint();
    followTerminalSize();
}

// A stop from outside gave the terminal back to nobody: the shell (or whoever held it meanwhile)
// may have set its own modes and written over the screen. Curses leaves the terminal, keeping the
// modes it works in, and takes it over again as after the keyboard's stop.
void CursesPlatform::takeOverAgain() {
    handBack();
    giveCursorStyleBack();
    endwin();
    resumeScreen();
}

void CursesPlatform::suspend() {
    leaveScreen();
    StopAsTheKeyboardAsks();
    resumeScreen();
}

void CursesPlatform::runCommandInterpreter(const std::string& banner, const std::string& program) {
    leaveScreen();
    // The banner starts at the top left of a cleared screen, where the interpreter then writes.
    WriteToTerminal(caps_.get(TerminfoCap::kClear) + Cp437ToUtf8(banner) + "\n");
    RunProgramAndWait(program);
    waitForEnter();
    resumeScreen();
}

// The line after the interpreter is read with echo, as typed, whatever mode the program left the
// terminal in. A stop meanwhile stops Velmar as it is, on the normal screen; after it the wait
// goes on in the same mode.
void CursesPlatform::waitForEnter() {
    restore_->restoreMode();
    for (;;) {
        pollfd fds[3] = {{STDIN_FILENO, POLLIN, 0}, {suspend_ ? suspend_->fd() : -1, POLLIN, 0}, {continued_->fd(), POLLIN, 0}};
        if (poll(fds, 3, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if ((fds[1].revents & POLLIN) && suspend_->take()) {
            StopAsTheKeyboardAsks();
            restore_->restoreMode();
            continued_->take();
            continue;
        }
        if ((fds[2].revents & POLLIN) && continued_->take()) {
            restore_->restoreMode();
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
