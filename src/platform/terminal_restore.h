#pragma once
// Gives the terminal back when a signal ends the program: the handler writes the saved terminal
// mode back and sends the reset sequences (leave the alternate screen, show the cursor, ...),
// then re-raises the signal with its default action. endwin() is not async-signal-safe, so the
// handler uses only tcsetattr() and write().

#include <string>

namespace velmar::platform {

class TerminalRestore {
public:
    // Saves the mode of the terminal on inFd as it is now and installs the handlers for SIGTERM,
    // SIGHUP, SIGINT, SIGQUIT and, best effort, SIGSEGV, SIGBUS, SIGFPE and SIGABRT. Only one
    // may exist at a time.
    TerminalRestore(int inFd, int outFd);
    ~TerminalRestore();  // puts the previous handlers back
    TerminalRestore(const TerminalRestore&) = delete;
    TerminalRestore& operator=(const TerminalRestore&) = delete;

    // The bytes a handler sends to the terminal (at most 255; more are cut).
    void setResetSequence(const std::string& bytes);

    // Writes the saved mode back (outside signal handlers too).
    void restoreMode() const;
};

}  // namespace velmar::platform
