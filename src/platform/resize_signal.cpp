/*
 * Turns SIGWINCH into a readable descriptor by way of a pipe in static storage. The constructor
 * opens the pipe before it installs the handler, the handler writes to one end, and take() drains
 * the other. The destructor goes in the opposite order.
 */
#include "platform/resize_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace velmar::platform {
namespace {

// The handler reaches only static storage: the pipe's ends and the handler it replaced.
int g_pipe[2] = {-1, -1};
struct sigaction g_previous {};
std::atomic<bool> g_inUse{false};

extern "C" void OnResize(int) {
    // The signal may land between a failed call and the check of its errno.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] ssize_t n = write(g_pipe[1], &byte, 1);  // a full pipe already says enough
    errno = savedErrno;
}

}  // namespace

ResizeSignal::ResizeSignal() {
    if (g_inUse.exchange(true)) throw std::logic_error("ResizeSignal: only one at a time");
    // Non-blocking at both ends: the handler cannot hang on a full pipe, and take() stops at an
    // empty one.
    if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_inUse = false;
        throw std::runtime_error("ResizeSignal: no pipe");
    }
    struct sigaction action {};
    action.sa_handler = OnResize;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGWINCH, &action, &g_previous);
}

ResizeSignal::~ResizeSignal() {
    // The handler goes first, so that it cannot write to a closed descriptor.
    sigaction(SIGWINCH, &g_previous, nullptr);
    close(g_pipe[0]);
    close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
    g_inUse = false;
}

int ResizeSignal::fd() const { return g_pipe[0]; }

bool ResizeSignal::take() {
    bool any = false;
    char buffer[64];
    while (read(g_pipe[0], buffer, sizeof buffer) > 0) any = true;
    return any;
}

}  // namespace velmar::platform
