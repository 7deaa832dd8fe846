// The command line and the start without a terminal.
#include <gtest/gtest.h>

#include <algorithm>

#include "pty_terminal.h"

namespace velmar::e2e {
namespace {

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(CommandLine, HelpSaysWhatItIsHowToStartItAndWhatItReads) {
    const PlainRun run = RunWithPipes(VELMAR_BINARY, {"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    for (const char* word : {"Usage: velmar", "COMSPEC", "SHELL", "NO_COLOR", "ESCDELAY", "TERM", "80 columns"})
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
}

TEST(CommandLine, VersionPrintsNameAndVersion) {
    const PlainRun run = RunWithPipes(VELMAR_BINARY, {"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, std::string("velmar ") + VELMAR_VERSION + "\n");
}

TEST(CommandLine, AnyOtherArgumentIsAOneLineUsageError) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-x"}, {"extra"}, {"--help", "--version"}, {""}}) {
        const PlainRun run = RunWithPipes(VELMAR_BINARY, args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Lines(run.err), 1) << run.err;
    }
}

TEST(CommandLine, CalcComputesWithoutATerminal) {
    const PlainRun run = RunWithPipes(VELMAR_BINARY, {"calc", "speed-to-slide-to-stop", "D=120", "F=0.65..0.75"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("Substituting:  5.5 \xE2\x88\x9A" "120.00 x 0.70 x 1.00\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Result:        50.41 MPH\n"), std::string::npos);
    EXPECT_NE(run.out.find("Range:         48.57 MPH to 52.18 MPH\n"), std::string::npos);
}

TEST(CommandLine, CalcExitCodesSayWhatWentWrong) {
    const struct {
        std::vector<std::string> args;
        int code;
    } cases[] = {
        {{"calc", "speed-to-slide-to-stop", "D=5000"}, 2},
        {{"calc", "no-such-screen"}, 2},
        {{"calc", "free-fall"}, 1},
    };
    for (const auto& c : cases) {
        const PlainRun run = RunWithPipes(VELMAR_BINARY, c.args);
        EXPECT_EQ(run.exitCode, c.code) << c.args[1];
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Lines(run.err), 1) << run.err;
    }
}

TEST(CommandLine, HelpDescribesTheCommandLine) {
    const PlainRun run = RunWithPipes(VELMAR_BINARY, {"--help"});
    for (const char* word : {"velmar calc --list", "velmar calc NAME SYMBOL=VALUE", "SYMBOL=LOW..HIGH", "--json",
                             "--record FILE"})
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
}

TEST(CommandLine, WithoutATerminalOneLineOnStderrAndFailure) {
    for (bool stdinIsTerminal : {false, true}) {
        const PlainRun run = RunWithPipes(VELMAR_BINARY, {}, stdinIsTerminal);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Lines(run.err), 1) << run.err;
        EXPECT_NE(run.err.find("terminal"), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace velmar::e2e
