/*
 * Gives each signal number a slot with its own pipe, so that one handler can serve several signals
 * at once. A SignalPipe claims its slot, opens the pipe and then installs the handler; fd() and
 * take() find the slot again by the stored number. StopAsTheKeyboardAsks uses no slot and swaps
 * the SIGTSTP action only for the length of the stop.
 */
#include "platform/signal_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <string>

#include "platform/signal_disposition.h"

namespace velmar::platform {
namespace {

// A handler reaches only static storage: for each signal, the pipe's ends and the handler it
// replaced.
struct Slot {
    int pipe[2] = {-1, -1};
    struct sigaction previous {};
    std::atomic<bool> inUse{false};
};
// The signal number is the index: 1 to 64 fit, and slot 0 stays unused.
constexpr int kSlots = 65;
std::array<Slot, kSlots> g_slots;

extern "C" void OnSignal(int sig) {
    const int savedErrno = errno;
    const char byte = 1;
    if (sig > 0 && sig < kSlots) {
        // A full pipe already says enough.
        [[maybe_unused]] ssize_t n = write(g_slots[static_cast<std::size_t>(sig)].pipe[1], &byte, 1);
    }
    errno = savedErrno;
}

}  // namespace

SignalPipe::SignalPipe(int signal) : signal_(signal) {
    if (signal <= 0 || signal >= kSlots) throw std::logic_error("SignalPipe: no such signal");
    Slot& slot = g_slots[static_cast<std::size_t>(signal)];
    // Claimed in one atomic step, before a second object could overwrite the pipe and the saved
    // handler.
    if (slot.inUse.exchange(true)) throw std::logic_error("SignalPipe: only one at a time for signal " + std::to_string(signal));
    if (pipe2(slot.pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        slot.inUse = false;
        throw std::runtime_error("SignalPipe: no pipe");
    }
    struct sigaction action {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, &slot.previous);
}

SignalPipe::~SignalPipe() {
    Slot& slot = g_slots[static_cast<std::size_t>(signal_)];
    // Comes before the closes, while the handler may still write to the pipe.
    PutBackIfStillOurs(signal_, OnSignal, slot.previous);
    close(slot.pipe[0]);
    close(slot.pipe[1]);
    slot.pipe[0] = slot.pipe[1] = -1;
    slot.inUse = false;
}

int SignalPipe::fd() const { return g_slots[static_cast<std::size_t>(signal_)].pipe[0]; }

// Several signals since the last call give a single true.
bool SignalPipe::take() {
    bool any = false;
    char buffer[64];
    while (read(fd(), buffer, sizeof buffer) > 0) any = true;
    return any;
}

void StopAsTheKeyboardAsks() {
    struct sigaction dfl {}, previous {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    // With OnSignal still in place, the raise below would only write a byte.
    sigaction(SIGTSTP, &dfl, &previous);
    sigset_t tstp, before;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    // A blocked SIGTSTP would stay pending, and raise would return without a stop.
    sigprocmask(SIG_UNBLOCK, &tstp, &before);
    raise(SIGTSTP);  // the process stops here until it is continued
    sigprocmask(SIG_SETMASK, &before, nullptr);
    PutBackIfStillOurs(SIGTSTP, SIG_DFL, previous);
}

}  // namespace velmar::platform
