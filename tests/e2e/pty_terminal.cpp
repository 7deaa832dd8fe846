/*
 * Runs a program on a pseudo-terminal and keeps a libvterm screen of what it draws, so that tests
 * can type at it and look at the result. The constructor sets up the emulator, then forks the
 * program; from there every byte it prints comes in through pump(), which stores it in output_ and
 * feeds libvterm. There is no reader thread: the screen, cursor and bell count move only while a
 * send, wait or settle call is pumping, so a test waits before it looks. RunWithPipes is the
 * separate path for runs that need no screen, sharing the environment and exit-code helpers.
 */
#include "pty_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/cp437_unicode.h"

extern char** environ;

namespace velmar::e2e {
namespace {

using platform::Utf8;

using Clock = std::chrono::steady_clock;

// Never negative: poll() takes a negative timeout as "wait for ever", which would defeat the
// deadline.
int MsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

// The environment of the child: ours with the options applied. Without a locale of its own the
// program meets the common case of a terminal session without one.
std::vector<std::string> ChildEnvironment(const TerminalOptions& options) {
    // nullopt marks a variable to leave out. Later assignments win: the inherited value, then the
    // fixed ones below, then options.env, so a test can still set LC_ALL or even TERM itself.
    std::map<std::string, std::optional<std::string>> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        // Splits at the first '=' only, since a value may hold more of them.
        const auto eq = entry.find('=');
        if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    env["TERM"] = options.term;
    // LINES, COLUMNS, TMUX and STY describe the terminal the tests were started from, not this
    // one.
    for (const char* name : {"NO_COLOR", "ESCDELAY", "LC_ALL", "LC_CTYPE", "LINES", "COLUMNS", "TMUX", "STY"})
        env[name] = std::nullopt;
    env["LANG"] = "C";
    for (const auto& [name, value] : options.env) env[name] = value;
    std::vector<std::string> out;
    for (const auto& [name, value] : env)
        if (value) out.push_back(name + "=" + *value);
    return out;
}

// Called in the child after a fork. argv and envp only borrow the strings' storage, which must
// live until execve. There is no PATH search, so program has to be a path.
[[noreturn]] void ExecProgram(const std::string& program, const std::vector<std::string>& args,
                              const std::vector<std::string>& env) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    execve(program.c_str(), argv.data(), envp.data());
    // Reached only when execve failed. _exit skips the exit handlers and stdio buffers copied from
    // the test process; the parent sees exit code 127, as from a shell.
    _exit(127);
}

// Follows the shell's convention: a program ended by SIGKILL (9) gives 137. A status that is
// neither an exit nor a signal gives -1.
int DecodeStatus(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

int ColourIndex(VTerm* vt, VTermScreen* screen, const VTermColor& colour, int fallback) {
#ifdef VTERM_COLOR_IS_INDEXED
    if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) return fallback;
    // Returned as it stands, so a program using the 256-colour palette can yield a number above
    // 15.
    if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
#endif
    // Older headers hold RGB only: find the palette entry.
    VTermState* state = vterm_obtain_state(vt);
    for (int i = 0; i < 16; ++i) {
        VTermColor p;
        vterm_state_get_palette_color(state, i, &p);
        // A copy, because the conversion works in place and colour is const.
        VTermColor c = colour;
#ifdef VTERM_COLOR_IS_INDEXED
        vterm_screen_convert_color_to_rgb(screen, &c);
        if (p.rgb.red == c.rgb.red && p.rgb.green == c.rgb.green && p.rgb.blue == c.rgb.blue) return i;
#else
        if (p.red == c.red && p.green == c.green && p.blue == c.blue) return i;
#endif
    }
    // An RGB colour outside the first 16 palette entries ends here and looks the same as the
    // default colour.
    return fallback;
}

// libvterm keeps the pointer to this table rather than a copy, so it needs static storage. All
// terminals share it; what differs between them travels in the user pointer.
VTermScreenCallbacks g_callbacks{};

}  // namespace

int PtyTerminal::onTermProp(int prop, void* value, void* user) {
    auto* self = static_cast<PtyTerminal*>(user);
    const auto* v = static_cast<VTermValue*>(value);
    if (prop == VTERM_PROP_CURSORVISIBLE) self->cursorVisible_ = v->boolean != 0;
    if (prop == VTERM_PROP_ALTSCREEN) self->altScreen_ = v->boolean != 0;
    if (prop == VTERM_PROP_CURSORBLINK) self->cursorBlink_ = v->boolean != 0;
    if (prop == VTERM_PROP_CURSORSHAPE) self->cursorShape_ = v->number;
    return 1;
}

PtyTerminal::PtyTerminal(const std::string& program, TerminalOptions options)
    : cols_(options.cols), rows_(options.rows) {
    vt_ = vterm_new(rows_, cols_);
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    g_callbacks.settermprop = [](VTermProp prop, VTermValue* val, void* user) {
        return onTermProp(static_cast<int>(prop), val, user);
    };
    g_callbacks.bell = [](void* user) {
        ++static_cast<PtyTerminal*>(user)->bells_;
        return 1;
    };
    // Set before the reset below, which already reports the starting cursor properties through
    // these callbacks.
    vterm_screen_set_callbacks(screen_, &g_callbacks, this);
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);
    // Answers to the program's queries go back to it, as a terminal's would.
    scriptedAnswers_ = options.scriptedAnswers;
    if (options.answerQueries && !scriptedAnswers_) {
        // Called from within vterm_input_write, so only once pump() runs. It reads master_ through
        // self at that moment, which is why it can be installed before forkpty has filled it in.
        vterm_output_set_callback(
            vt_,
            [](const char* bytes, size_t len, void* user) {
                auto* self = static_cast<PtyTerminal*>(user);
                [[maybe_unused]] ssize_t n = write(self->master_, bytes, len);
            },
            this);
    }

    const std::vector<std::string> env = ChildEnvironment(options);
    winsize size{};
    size.ws_col = static_cast<unsigned short>(cols_);
    size.ws_row = static_cast<unsigned short>(rows_);
    size.ws_xpixel = options.pixels.width;
    size.ws_ypixel = options.pixels.height;
    // The size goes in with the fork, so the program finds the right one at its first query.
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ < 0) throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
    if (pid_ == 0) ExecProgram(program, options.args, env);
    // Non-blocking, so that a full input queue gives send() EAGAIN instead of blocking it while
    // the program is itself stuck writing output nobody reads.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtyTerminal::~PtyTerminal() {
    // A set exitCode_ means waitExit has reaped the child, and its pid may by now belong to
    // another process.
    if (!exitCode_ && pid_ > 0) {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    if (master_ >= 0) close(master_);
    vterm_free(vt_);
}

// Writes may be partial, so done tracks the progress. It stops after five seconds or on a real
// write error, without reporting it.
void PtyTerminal::send(const std::string& bytes) {
    std::size_t done = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (done < bytes.size() && Clock::now() < deadline) {
        const ssize_t n = write(master_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return;
        } else {
            pump(10);  // the program may be waiting for us to read
        }
    }
}

// True only when bytes were read and processed; a timeout, an interrupted poll and a closed
// program side all give false.
bool PtyTerminal::pump(int timeoutMs) {
    pollfd pfd{master_, POLLIN, 0};
    if (poll(&pfd, 1, timeoutMs) <= 0) return false;
    char buffer[8192];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) {
        // EIO once the program has closed its side; avoid spinning on it.
        if (timeoutMs > 0) usleep(static_cast<useconds_t>(std::min(timeoutMs, 10)) * 1000);
        return false;
    }
    output_.append(buffer, static_cast<std::size_t>(n));
    vterm_input_write(vt_, buffer, static_cast<size_t>(n));
    if (scriptedAnswers_) {
        constexpr std::string_view kAttributesQuestion = "\x1b[c";
        for (std::size_t at; (at = output_.find(kAttributesQuestion, askedUpTo_)) != std::string::npos;) {
            [[maybe_unused]] ssize_t written = write(master_, scriptedAnswers_->data(), scriptedAnswers_->size());
            askedUpTo_ = at + kAttributesQuestion.size();
        }
        // Keeps the last two bytes for the next search, as a question may be split between reads.
        // With 100 bytes and no question the search resumes at 98, so ESC [ at the end still
        // matches a c that follows. The max stops it from going back over a question already
        // answered.
        askedUpTo_ = std::max(askedUpTo_, output_.size() - std::min(output_.size(), kAttributesQuestion.size() - 1));
    }
    return true;
}

// The program's side of the pseudo-terminal is opened only while waiting: held open, it would
// keep the master from seeing the program close its side.
bool PtyTerminal::waitInputTaken(int timeoutMs) {
    const char* name = ptsname(master_);
    if (name == nullptr) return false;
    // O_NOCTTY keeps this terminal from becoming the test process's own controlling terminal.
    const int side = open(name, O_RDWR | O_NOCTTY);
    if (side < 0) return false;
    const bool taken = waitUntil([&] {
        int waiting = 0;
        // FIONREAD on the program's side counts the input it has not read yet.
        return ioctl(side, FIONREAD, &waiting) == 0 && waiting == 0;
    }, timeoutMs);
    close(side);
    return taken;
}

// pred is tested before the deadline, so it runs at least once even with a timeout of 0, and again
// after the last read.
bool PtyTerminal::waitUntil(const std::function<bool()>& pred, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!pred()) {
        if (Clock::now() >= deadline) return false;
        // Capped at 50 ms because pred may turn true without any output, as in waitInputTaken.
        pump(std::min(MsLeft(deadline), 50));
    }
    return true;
}

void PtyTerminal::settle(int quietMs, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // Each read that brings something starts a new quiet period; the deadline ends it for a
    // program that never stops drawing.
    while (Clock::now() < deadline && pump(std::min(quietMs, MsLeft(deadline)))) {
    }
}

bool PtyTerminal::waitForText(int col, int row, const std::string& utf8, int timeoutMs) {
    // Takes the rest of the row and compares its start, as utf8.size() counts bytes, not cells. At
    // column 76 of 80 that is 5 cells.
    return waitUntil([&] { return text(col, row, cols_ - col + 1).rfind(utf8, 0) == 0; }, timeoutMs);
}

// libvterm counts from 0. A cell never written holds 0 and reads as a space; only the first code
// point of a cell is returned, without combining marks.
char32_t PtyTerminal::glyph(int col, int row) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &cell);
    return cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]);
}

// len counts cells. The range is cut at the right edge, and blanks are kept as spaces.
std::string PtyTerminal::text(int col, int row, int len) const {
    std::string out;
    for (int c = col; c < col + len && c <= cols_; ++c) out += Utf8(glyph(c, row));
    return out;
}

std::string PtyTerminal::screenDump() const {
    std::string out;
    for (int r = 1; r <= rows_; ++r) out += row(r) + "\n";
    return out;
}

CellLook PtyTerminal::look(int col, int row) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &cell);
    CellLook look;
    // Reverse video does not swap fg and bg here; it shows only in look.reverse.
    look.fg = ColourIndex(vt_, screen_, cell.fg, 7);
    look.bg = ColourIndex(vt_, screen_, cell.bg, 0);
    look.bold = cell.attrs.bold != 0;
    look.blink = cell.attrs.blink != 0;
    look.reverse = cell.attrs.reverse != 0;
    look.underline = cell.attrs.underline != 0;
    return look;
}

int PtyTerminal::cursorCol() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.col + 1;
}

int PtyTerminal::cursorRow() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.row + 1;
}

// The size lives in three places that must agree: cols_ and rows_ bound text() and screenDump(),
// libvterm lays out by its own, and the kernel's is what the program asks for.
void PtyTerminal::resize(int cols, int rows) {
    cols_ = cols;
    rows_ = rows;
    vterm_set_size(vt_, rows, cols);
    winsize size{};
    size.ws_col = static_cast<unsigned short>(cols);
    size.ws_row = static_cast<unsigned short>(rows);
    ioctl(master_, TIOCSWINSZ, &size);  // the kernel sends SIGWINCH to the foreground group
}

void PtyTerminal::signal(int sig) { kill(pid_, sig); }

pid_t PtyTerminal::foregroundGroup() const { return tcgetpgrp(master_); }

termios PtyTerminal::mode() const {
    termios t{};
    tcgetattr(master_, &t);
    return t;
}

// The child can be reaped only once, so the code is cached and later calls return it at once.
std::optional<int> PtyTerminal::waitExit(int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!exitCode_) {
        int status = 0;
        const pid_t got = waitpid(pid_, &status, WNOHANG);
        if (got == pid_) {
            exitCode_ = DecodeStatus(status);
            break;
        }
        if (Clock::now() >= deadline) return std::nullopt;
        // Reading goes on while waiting: a program blocked on a full terminal buffer would never
        // get to its exit.
        pump(std::min(MsLeft(deadline), 20));
    }
    // Takes in what the program wrote just before it ended, such as its restoring of the terminal.
    while (pump(0)) {
    }
    return exitCode_;
}

namespace {

// Reads to end of file, which comes only when every copy of the write end is closed.
std::string ReadAll(int fd) {
    std::string out;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0) out.append(buffer, static_cast<std::size_t>(n));
    return out;
}

}  // namespace

PlainRun RunWithPipes(const std::string& program, const std::vector<std::string>& args, bool stdinIsTerminal) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe");
    int master = -1, slave = -1;
    if (stdinIsTerminal && openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) throw std::runtime_error("openpty");
    const std::vector<std::string> env = ChildEnvironment(TerminalOptions{});
    const pid_t pid = fork();
    if (pid == 0) {
        int in = slave;
        if (stdinIsTerminal) {
            // Only a session leader without a controlling terminal can take one, so setsid has to
            // come before TIOCSCTTY.
            setsid();
            ioctl(slave, TIOCSCTTY, 0);
        } else {
            in = open("/dev/null", O_RDONLY);
        }
        dup2(in, 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        ExecProgram(program, args, env);
    }
    // The parent's write ends must go before ReadAll, or it would never see end of file.
    close(out[1]);
    close(err[1]);
    if (slave >= 0) close(slave);
    PlainRun run;
    // The outputs are short; read stdout fully, then stderr.
    run.out = ReadAll(out[0]);
    run.err = ReadAll(err[0]);
    close(out[0]);
    close(err[0]);
    int status = 0;
    // Waits after reading, since a child with a full pipe could not exit.
    waitpid(pid, &status, 0);
    // Held open until the child has ended; closing it earlier would hang up the child's terminal.
    if (master >= 0) close(master);
    run.exitCode = DecodeStatus(status);
    return run;
}

std::string TermTestName(std::string term) {
    for (char& c : term)
        if (c == '-') c = '_';
    return term;
}

double CpuMs(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name stands in parentheses and may itself hold spaces or ')', so fields are
    // counted from the last one. Skipping ") " lands on field 3; 14 and 15 are user and system
    // time.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) {
            stime = std::stol(field);
            break;
        }
    }
    // Clock ticks to milliseconds: 12 + 3 ticks at 100 per second are 150 ms.
    return static_cast<double>(utime + stime) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace velmar::e2e
