#pragma once
// A signal as something to wait on: its handler counts it in an eventfd, so that a wait for
// input can wait for the signal too and none slips between a check and the wait. Velmar waits so
// on terminal resizes (SIGWINCH) and on the keyboard's stop (SIGTSTP), which it answers when it
// has given the terminal back.

namespace velmar::platform {

class SignalEvent {
public:
    // Installs the handler. Only one may exist at a time for each signal.
    explicit SignalEvent(int signal);
    ~SignalEvent();  // puts the previous handler back where ours is still in place
    SignalEvent(const SignalEvent&) = delete;
    SignalEvent& operator=(const SignalEvent&) = delete;

    // Readable when the signal has come since the last take().
    int fd() const;
    // True when the signal has come since the last call; sets the count back to none.
    bool take();

private:
    int signal_;
};

// Stops this process as SIGTSTP does by default, and returns when it is continued (at once where
// no job control can continue it: a stop there would never end). The terminal must have been
// given back first.
void StopAsTheKeyboardAsks();

}  // namespace velmar::platform
