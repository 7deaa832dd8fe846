#pragma once
// The reading end of a FIFO printer that takes a few bytes of a job and then leaves.

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace velmar::test {

// Waits (up to 30 s) for the writer's bytes on the non-blocking end, takes `bytes` of them and
// closes the end. Reading before the writer has come would see the end of the file at once.
inline void ReadSomeThenClose(int end, std::size_t bytes) {
    char buffer[256];
    for (std::size_t got = 0; got < bytes;) {
        pollfd in{end, POLLIN, 0};
        if (::poll(&in, 1, 30000) <= 0) break;
        const std::size_t want = bytes - got < sizeof buffer ? bytes - got : sizeof buffer;
        const ssize_t n = ::read(end, buffer, want);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) break;
        if (n > 0) got += static_cast<std::size_t>(n);
    }
    ::close(end);
}

}  // namespace velmar::test
