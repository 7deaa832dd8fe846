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
    for (const char* word : {"Usage: velmar", "COMSPEC", "SHELL", "NO_COLOR", "ESCDELAY", "TERM", "80 columns",
                             "VELMAR_GRAPHICS", "VELMAR_PRINTER"})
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
