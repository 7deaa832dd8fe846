#include "platform/terminal_restore.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include "platform/signal_disposition.h"

namespace velmar::platform {
namespace {

// Every signal whose default action ends the program, besides the real-time ones (added below).
constexpr int kEndingSignals[] = {
    SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT,   SIGBUS,  SIGFPE,  SIGUSR1, SIGSEGV, SIGUSR2,
    SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGPOLL, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};
constexpr int kSignalSlots = 65;  // signal numbers below this (Linux has 64)

template <typename Visit>
void ForEachEndingSignal(Visit visit) {
    for (int sig : kEndingSignals) visit(sig);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX && sig < kSignalSlots; ++sig) visit(sig);
}

// A signal handler can reach nothing but static storage, so this one record is the exception to
// "no globals": it holds what the handler needs, written before the handlers are installed.
struct HandlerState {
    std::atomic<bool> armed{false};
    int inFd = 0;
    int outFd = 1;
    bool haveMode = false;
    termios mode{};
    std::array<char, 256> reset{};
    std::atomic<std::size_t> resetLength{0};
    std::array<struct sigaction, kSignalSlots> previous{};
    std::array<bool, kSignalSlots> installed{};
};
HandlerState g_state;
std::atomic<bool> g_inUse{false};

extern "C" void OnEndingSignal(int sig) {
    const int savedErrno = errno;
    if (g_state.armed.exchange(false)) {
        const std::size_t len = g_state.resetLength.load();
        std::size_t done = 0;
        while (done < len) {
            const ssize_t n = write(g_state.outFd, g_state.reset.data() + done, len - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        if (g_state.haveMode) tcsetattr(g_state.inFd, TCSANOW, &g_state.mode);
    }
    signal(sig, SIG_DFL);
    raise(sig);  // delivered with the default action once this handler returns
    errno = savedErrno;
}

}  // namespace

TerminalRestore::TerminalRestore(int inFd, int outFd) {
    if (g_inUse.exchange(true)) throw std::logic_error("TerminalRestore: only one at a time");
    g_state.inFd = inFd;
    g_state.outFd = outFd;
    g_state.haveMode = tcgetattr(inFd, &g_state.mode) == 0;
    g_state.resetLength = 0;
    g_state.armed = true;
    // A signal ignored from the start (SIGHUP under nohup, say) cannot end the program and
    // stays ignored. Each handler goes in by one call that also returns the action it replaced;
    // one that replaced SIG_IGN is taken out again at once. The signals are held back meanwhile,
    // so an ignored one sent in between is never taken as an ending: it is dropped as the
    // ignoring comes back.
    sigset_t ending;
    sigemptyset(&ending);
    ForEachEndingSignal([&](int sig) { sigaddset(&ending, sig); });
    sigset_t before;
    sigprocmask(SIG_BLOCK, &ending, &before);
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    ForEachEndingSignal([&](int sig) {
        const auto slot = static_cast<std::size_t>(sig);
        struct sigaction& previous = g_state.previous[slot];
        if (sigaction(sig, &action, &previous) != 0) return;
        if ((previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler == SIG_IGN) {
            sigaction(sig, &previous, nullptr);
            return;
        }
        g_state.installed[slot] = true;
    });
    sigprocmask(SIG_SETMASK, &before, nullptr);
}

TerminalRestore::~TerminalRestore() {
    g_state.armed = false;
    for (std::size_t slot = 0; slot < g_state.installed.size(); ++slot) {
        if (!g_state.installed[slot]) continue;
        PutBackIfStillOurs(static_cast<int>(slot), OnEndingSignal, g_state.previous[slot]);
        g_state.installed[slot] = false;
    }
    g_inUse = false;
}

void TerminalRestore::setResetSequence(const std::string& bytes) {
    const std::size_t len = std::min(bytes.size(), g_state.reset.size() - 1);
    g_state.resetLength = 0;
    std::memcpy(g_state.reset.data(), bytes.data(), len);
    g_state.resetLength = len;
}

void TerminalRestore::restoreMode() const {
    if (g_state.haveMode) tcsetattr(g_state.inFd, TCSANOW, &g_state.mode);
}

}  // namespace velmar::platform
