#pragma once
// Terminal resizes as something to wait on: a SIGWINCH handler writes a byte into a pipe, so
// that a wait for input can wait for both at once and no resize slips between a check and the
// wait.

namespace velmar::platform {

class ResizeSignal {
public:
    // Installs the handler (before curses starts, so that curses leaves SIGWINCH to it). Only
    // one may exist at a time.
    ResizeSignal();
    ~ResizeSignal();  // puts the previous handler back
    ResizeSignal(const ResizeSignal&) = delete;
    ResizeSignal& operator=(const ResizeSignal&) = delete;

    // Readable when a resize has happened since the last take().
    int fd() const;
    // True when a resize has happened since the last call; empties the pipe.
    bool take();
};

}  // namespace velmar::platform
