#pragma once
// Gives the terminal back when a signal ends the program: the handler writes the saved terminal
// mode back and sends the reset sequences (leave the alternate screen, show the cursor, ...),
// then re-raises the signal with its default action. endwin() is not async-signal-safe, so the
// handler uses only tcsetattr() and write().

#include <string>

namespace velmar::platform {

class TerminalRestore {
public:
    // Saves the mode of the terminal on inFd as it is now and installs the handler for every
    // signal that can end the program (SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGTRAP, SIGSYS, SIGXCPU,
    // SIGXFSZ, the real-time signals, ...; best effort for SIGSEGV, SIGBUS, SIGFPE, SIGILL and
    // SIGABRT), except those ignored from the start. Only one may exist at a time.
    TerminalRestore(int inFd, int outFd);
    ~TerminalRestore();  // puts the previous handlers back where ours are still in place
    TerminalRestore(const TerminalRestore&) = delete;
    TerminalRestore& operator=(const TerminalRestore&) = delete;

    // The bytes a handler sends to the terminal (at most 255; more are cut).
    void setResetSequence(const std::string& bytes);

    // Writes the saved mode back (outside signal handlers too).
    void restoreMode() const;
};

}  // namespace velmar::platform
