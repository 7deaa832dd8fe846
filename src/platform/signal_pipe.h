#pragma once
// A signal as something to wait on: its handler writes a byte into a pipe, so that a wait for
// input can wait for the signal too and none slips between a check and the wait. Velmar waits so
// on terminal resizes (SIGWINCH) and on the keyboard's stop (SIGTSTP), which it answers when it
// has given the terminal back.

namespace velmar::platform {

class SignalPipe {
public:
    // Installs the handler. Only one may exist at a time for each signal.
    explicit SignalPipe(int signal);
    ~SignalPipe();  // puts the previous handler back where ours is still in place
    SignalPipe(const SignalPipe&) = delete;
    SignalPipe& operator=(const SignalPipe&) = delete;

    // Readable when the signal has come since the last take().
    int fd() const;
    // True when the signal has come since the last call; empties the pipe.
    bool take();

private:
    int signal_;
};

// Stops this process as SIGTSTP does by default, and returns when it is continued (at once where
// no job control can continue it: a stop there would never end). The terminal must have been
// given back first.
void StopAsTheKeyboardAsks();

}  // namespace velmar::platform
