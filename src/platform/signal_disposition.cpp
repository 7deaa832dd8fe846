/*
 * Queries the current action first and writes only on a match.
 */
#include "platform/signal_disposition.h"

namespace velmar::platform {

bool PutBackIfStillOurs(int sig, SignalHandler ours, const struct sigaction& previous) {
    struct sigaction current {};
    if (sigaction(sig, nullptr, &current) != 0) return false;
    // With SA_SIGINFO set the handler is in sa_sigaction, so sa_handler says nothing.
    if ((current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler != ours) return false;
    return sigaction(sig, &previous, nullptr) == 0;
}

}  // namespace velmar::platform
