// Every way out of the curses platform gives the terminal back: normal mode, no alternate
// screen, a visible cursor.
#include <gtest/gtest.h>

#include <csignal>

#include "terminal_expect.h"

namespace velmar::e2e {
namespace {

// Starts the probe, ends it by its own key, by a signal or by a terminal type it cannot use, and
// then checks the exit code and the state of the terminal. Where the probe does start, the tests
// wait for "keys:" first, so that the platform is already up when the end comes. A signal's exit
// code is 128 plus its number.
TEST(PlatformExit, NormalEndGivesTheTerminalBack) {
    PtyTerminal t(VELMAR_PROBE, {.args = {"keys"}, .env = {}});
    ASSERT_TRUE(t.waitForText(1, 1, "keys:")) << t.screenDump();
    // Shows that the terminal really was changed; otherwise the check after the exit would prove
    // nothing.
    EXPECT_TRUE(t.altScreen());
    EXPECT_FALSE(t.mode().c_lflag & ICANON);
    t.send("\x18");
    ASSERT_EQ(t.waitExit(), 0);
    ExpectTerminalGivenBack(t);
}

class PlatformSignal : public ::testing::TestWithParam<int> {};

TEST_P(PlatformSignal, EndsTheProgramWithTheTerminalGivenBack) {
    PtyTerminal t(VELMAR_PROBE, {.args = {"keys"}, .env = {}});
    ASSERT_TRUE(t.waitForText(1, 1, "keys:")) << t.screenDump();
    t.signal(GetParam());
    ASSERT_EQ(t.waitExit(), 128 + GetParam());
    ExpectTerminalGivenBack(t);
}

// The default action of each of these signals ends the process, which would leave the terminal as
// curses had set it. sigabbrev_np names the cases without the prefix, such as TERM.
INSTANTIATE_TEST_SUITE_P(Signals, PlatformSignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGTRAP, SIGSYS,
                                                                      SIGXCPU, SIGXFSZ, SIGUSR1, SIGALRM),
                         [](const auto& param) { return std::string(sigabbrev_np(param.param)); });

TEST(PlatformExit, ControlCFromTheKeyboardEndsItCleanly) {
    PtyTerminal t(VELMAR_PROBE, {.args = {"keys"}, .env = {}});
    ASSERT_TRUE(t.waitForText(1, 1, "keys:")) << t.screenDump();
    // Typed as byte 3, not sent with signal(), so the way through the terminal is tested too; the
    // code is 128 + 2 = 130.
    t.send("\x03");
    ASSERT_EQ(t.waitExit(), 128 + SIGINT);
    ExpectTerminalGivenBack(t);
}

TEST(PlatformExit, AnUnknownOrUnfitTerminalTypeIsAOneLineError) {
    for (const char* term : {"no-such-terminal", "dumb"}) {
        PtyTerminal t(VELMAR_PROBE, {.term = term, .args = {"keys"}, .env = {}});
        ASSERT_EQ(t.waitExit(), 1) << term;
        // The message must name the refused type in quotes.
        EXPECT_NE(t.output().find(std::string("\"") + term + "\""), std::string::npos) << t.output();
        ExpectTerminalGivenBack(t);
    }
}

}  // namespace
}  // namespace velmar::e2e
