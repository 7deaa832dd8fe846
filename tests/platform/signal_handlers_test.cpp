// Handlers installed for a while give way to the ones they displaced, but never to something
// installed over them meanwhile; signals ignored from the start stay ignored.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>

#include "platform/signal_disposition.h"
#include "platform/signal_event.h"
#include "platform/terminal_restore.h"

namespace velmar::platform {
namespace {

// Does nothing; its address alone marks a handler that somebody else put in place.
extern "C" void SomeoneElses(int) {}

SignalHandler HandlerOf(int sig) {
    struct sigaction current {};
    // With no new action given, sigaction just reports the current one, so looking leaves the
    // disposition as it is.
    sigaction(sig, nullptr, &current);
    return current.sa_handler;
}

void Install(int sig, SignalHandler handler) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, nullptr);
}

TEST(SignalHandlers, ASignalEventGivesWayOnlyWhileItsHandlerIsInPlace) {
    // A known start, since the check after the block expects SIG_DFL to be back.
    Install(SIGUSR1, SIG_DFL);
    {
        SignalEvent event(SIGUSR1);
        raise(SIGUSR1);
        EXPECT_TRUE(event.take());
    }
    EXPECT_EQ(HandlerOf(SIGUSR1), SIG_DFL);
    {
        SignalEvent event(SIGUSR1);
        // Displaces the event's handler while the event lives, so its destructor finds a stranger
        // in place and has to leave it there.
        Install(SIGUSR1, SomeoneElses);
    }
    EXPECT_EQ(HandlerOf(SIGUSR1), SomeoneElses);
    Install(SIGUSR1, SIG_DFL);
}

TEST(SignalHandlers, TheTerminalRestoreCoversEveryEndingSignalAndGivesWayOnlyWhereStillInPlace) {
    const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    ASSERT_GE(devNull, 0);
    // Ignored before the guard exists, which the guard has to respect both when it installs its
    // handlers and when it goes.
    Install(SIGHUP, SIG_IGN);
    sigset_t maskBefore, maskWhileInstalled;
    sigprocmask(SIG_SETMASK, nullptr, &maskBefore);
    {
        TerminalRestore restore(devNull, devNull);
        // The signals held back while the handlers went in are let through again.
        sigprocmask(SIG_SETMASK, nullptr, &maskWhileInstalled);
        // sigset_t has no comparison of its own, so the two masks are compared signal by signal.
        for (int sig = 1; sig < NSIG; ++sig)
            EXPECT_EQ(sigismember(&maskWhileInstalled, sig), sigismember(&maskBefore, sig)) << sig;
        for (int sig : {SIGTERM, SIGINT, SIGQUIT, SIGTRAP, SIGSYS, SIGXCPU, SIGXFSZ, SIGUSR2, SIGALRM, SIGRTMIN, SIGRTMAX})
            EXPECT_NE(HandlerOf(sig), SIG_DFL) << sigabbrev_np(sig);
        EXPECT_EQ(HandlerOf(SIGHUP), SIG_IGN);
        Install(SIGUSR2, SomeoneElses);
    }
    EXPECT_EQ(HandlerOf(SIGTRAP), SIG_DFL);
    EXPECT_EQ(HandlerOf(SIGTERM), SIG_DFL);
    EXPECT_EQ(HandlerOf(SIGUSR2), SomeoneElses);
    EXPECT_EQ(HandlerOf(SIGHUP), SIG_IGN);
    // Dispositions belong to the whole process and would carry over into tests that run later.
    Install(SIGUSR2, SIG_DFL);
    Install(SIGHUP, SIG_DFL);
    close(devNull);
}

}  // namespace
}  // namespace velmar::platform
