#pragma once
// Putting a signal's handler back. A handler installed for a while is replaced by the one it
// displaced only while it is still the one in place: whatever installed a handler of its own
// meanwhile (a library, a debugger's helper, the test around us) keeps it.

#include <csignal>

namespace velmar::platform {

using SignalHandler = void (*)(int);

// Puts previous back for sig when the handler in place is still ours (a function, SIG_IGN or
// SIG_DFL); true when it did.
bool PutBackIfStillOurs(int sig, SignalHandler ours, const struct sigaction& previous);

}  // namespace velmar::platform
