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

namespace velmar::platform {
namespace {

constexpr std::array kSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGABRT};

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
    std::array<struct sigaction, kSignals.size()> previous{};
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
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &g_state.previous[i]);
}

TerminalRestore::~TerminalRestore() {
    g_state.armed = false;
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &g_state.previous[i], nullptr);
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
