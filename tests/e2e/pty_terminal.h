#pragma once
// A terminal for the end-to-end tests: runs a program in a pseudo-terminal, sends it the bytes a
// terminal sends, and reads its screen back through libvterm (characters, colours, cursor,
// alternate screen). Every wait has a timeout, so a test never hangs.

#include <sys/types.h>
#include <termios.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace velmar::e2e {

struct PixelExtent {
    unsigned short width = 0;
    unsigned short height = 0;
};

struct TerminalOptions {
    std::string term = "xterm-256color";
    int cols = 80;
    int rows = 25;
    std::vector<std::string> args;                        // after the program's name
    std::map<std::string, std::optional<std::string>> env;  // set, or unset when nullopt
    bool answerQueries = true;  // false: a terminal that answers nothing (device attributes, ...)
    // What the terminal answers, in place of libvterm's answers, each time the program asks for
    // the device attributes (ESC [ c), which come last of its questions.
    std::optional<std::string> scriptedAnswers{};
    PixelExtent pixels{};  // the window-size ioctl's pixels
};

// The colours of a cell as terminal colour numbers (0-15); the terminal's default colours count
// as 7 on 0.
struct CellLook {
    int fg = 7;
    int bg = 0;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool underline = false;
};

class PtyTerminal {
public:
    explicit PtyTerminal(const std::string& program, TerminalOptions options = {});
    ~PtyTerminal();  // kills the program if it still runs
    PtyTerminal(const PtyTerminal&) = delete;
    PtyTerminal& operator=(const PtyTerminal&) = delete;

    void send(const std::string& bytes);
    // Reads the program's output until pred() holds or timeoutMs passes; returns pred().
    bool waitUntil(const std::function<bool()>& pred, int timeoutMs = 10000);
    // Reads output until none arrives for quietMs (or timeoutMs passes).
    void settle(int quietMs = 150, int timeoutMs = 5000);
    bool waitForText(int col, int row, const std::string& utf8, int timeoutMs = 10000);
    // Reads output until the program has read every byte sent (the pseudo-terminal's input is
    // drained); returns whether it has.
    bool waitInputTaken(int timeoutMs = 5000);

    // 1-based positions, as the program counts them.
    std::string text(int col, int row, int len) const;  // UTF-8
    std::string row(int row) const { return text(1, row, cols_); }
    std::string screenDump() const;
    char32_t glyph(int col, int row) const;
    CellLook look(int col, int row) const;
    int cursorCol() const;
    int cursorRow() const;
    bool cursorVisible() const { return cursorVisible_; }
    bool altScreen() const { return altScreen_; }
    bool cursorBlinking() const { return cursorBlink_; }
    // The cursor style set with DECSCUSR: 1 block, 2 underline, 3 bar (libvterm's numbers).
    int cursorShape() const { return cursorShape_; }
    int bells() const { return bells_; }

    void resize(int cols, int rows);
    void signal(int sig);
    pid_t pid() const { return pid_; }
    // The process group the terminal is given to (the foreground job under a shell).
    pid_t foregroundGroup() const;
    // The pseudo-terminal's mode as the program left it.
    termios mode() const;
    // Bytes the program wrote so far.
    const std::string& output() const { return output_; }
    std::size_t bytesReceived() const { return output_.size(); }

    // Waits for the program to end: its exit code, 128 + n when signal n ended it, nothing on
    // timeout.
    std::optional<int> waitExit(int timeoutMs = 10000);

private:
    bool pump(int timeoutMs);  // one read; false when nothing came
    static int onTermProp(int prop, void* value, void* user);

    int master_ = -1;
    pid_t pid_ = -1;
    std::optional<int> exitCode_;
    int cols_;
    int rows_;
    VTerm* vt_ = nullptr;
    VTermScreen* screen_ = nullptr;
    bool cursorVisible_ = true;
    bool altScreen_ = false;
    bool cursorBlink_ = false;
    int cursorShape_ = 1;
    int bells_ = 0;
    std::string output_;
    std::optional<std::string> scriptedAnswers_;
    std::size_t askedUpTo_ = 0;  // where the search for the next question starts in output_
};

// Runs the program with stdout and stderr captured through pipes, and stdin from /dev/null or,
// when stdinIsTerminal, from a pseudo-terminal.
struct PlainRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};
PlainRun RunWithPipes(const std::string& program, const std::vector<std::string>& args,
                      bool stdinIsTerminal = false);

// A terminal type as a test name: "xterm-256color" becomes "xterm_256color".
std::string TermTestName(std::string term);

// Milliseconds of CPU time (user + system) the process has used so far.
double CpuMs(pid_t pid);

}  // namespace velmar::e2e
