#include "platform/signal_event.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/signal_disposition.h"

namespace velmar::platform {
namespace {

// A handler reaches only static storage: for each signal, its counter and the handler it
// replaced. The counter is an eventfd, readable while it is above zero: one descriptor, and
// cheaper to make than a pipe.
struct Slot {
    int counter = -1;
    struct sigaction previous {};
    std::atomic<bool> inUse{false};
};
constexpr int kSlots = 65;
std::array<Slot, kSlots> g_slots;

extern "C" void OnSignal(int sig) {
    const int savedErrno = errno;
    const std::uint64_t one = 1;
    if (sig > 0 && sig < kSlots) {
        [[maybe_unused]] ssize_t n = write(g_slots[static_cast<std::size_t>(sig)].counter, &one, sizeof one);
    }
    errno = savedErrno;
}

}  // namespace

SignalEvent::SignalEvent(int signal) : signal_(signal) {
    if (signal <= 0 || signal >= kSlots) throw std::logic_error("SignalEvent: no such signal");
    Slot& slot = g_slots[static_cast<std::size_t>(signal)];
    if (slot.inUse.exchange(true)) throw std::logic_error("SignalEvent: only one at a time for signal " + std::to_string(signal));
    slot.counter = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (slot.counter < 0) {
        slot.inUse = false;
        throw std::runtime_error("SignalEvent: no eventfd");
    }
    struct sigaction action {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, &slot.previous);
}

SignalEvent::~SignalEvent() {
    Slot& slot = g_slots[static_cast<std::size_t>(signal_)];
    PutBackIfStillOurs(signal_, OnSignal, slot.previous);
    close(slot.counter);
    slot.counter = -1;
    slot.inUse = false;
}

int SignalEvent::fd() const { return g_slots[static_cast<std::size_t>(signal_)].counter; }

bool SignalEvent::take() {
    std::uint64_t count = 0;
    return read(fd(), &count, sizeof count) == sizeof count && count > 0;
}

void StopAsTheKeyboardAsks() {
    struct sigaction dfl {}, previous {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(SIGTSTP, &dfl, &previous);
    sigset_t tstp, before;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &tstp, &before);
    raise(SIGTSTP);  // the process stops here until it is continued
    sigprocmask(SIG_SETMASK, &before, nullptr);
    PutBackIfStillOurs(SIGTSTP, SIG_DFL, previous);
}

}  // namespace velmar::platform
