// The command line and the start without a terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include "pty_terminal.h"

namespace velmar::e2e {
namespace {

// Starts the built program with different arguments and checks its exit status, standard output
// and standard error. Most tests capture both streams through RunWithPipes; the one for unwritable
// output goes through the shell, which can redirect to /dev/full. The statuses expected are 0 for
// success, 1 or 2 for a refused calculation or command line, and 3 for output that cannot be
// written. Refusals are held to an empty standard output and one line on standard error, counted
// here by newlines, so a message without its final newline counts as none.
int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(CommandLine, HelpSaysWhatItIsHowToStartItAndWhatItReads) {
    const PlainRun run = RunWithPipes(VELMAR_BINARY, {"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // It fits the terminal it describes, as every command's usage does.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"calc", "--help"},
                                                 {"damage", "--help"}, {"report", "--help"}, {"open", "--help"}}) {
        std::istringstream lines(RunWithPipes(VELMAR_BINARY, args).out);
        // getline drops the newline, so 80 is the full width of the text. The size is in bytes,
        // which makes a multi-byte character count more than once.
        for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << args.front() << ": " << line;
    }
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
    // --help and --version are each valid alone but refused together, and an empty argument is
    // refused too, not taken as a start without arguments.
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
    // A missing value that has a preset is no error: the note goes to standard error, and B enters
    // the formula below as 1.00.
    EXPECT_EQ(run.err, "velmar: note: B not given; the form's preset 1 is used\n");
    // The range 0.65..0.75 is substituted by its middle, 0.70: 5.5 times the root of 84 is 50.41.
    // Its ends give the roots of 78 and 90, hence 48.57 and 52.18. The literal is split after \x9A
    // because a hex escape would otherwise swallow the digits of 120.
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
        // The label reads args[1], so each case needs at least two arguments.
        EXPECT_EQ(run.exitCode, c.code) << c.args[1];
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Lines(run.err), 1) << run.err;
    }
}

TEST(CommandLine, DamageComputesACaseFile) {
    const std::string file = testing::TempDir() + "velmar-e2e-case.txt";
    {
        std::FILE* f = std::fopen(file.c_str(), "w");
        ASSERT_NE(f, nullptr);
        // Vehicle 2 gets only stiffness class 11, the barrier's, and the case computes without a
        // weight or crush depths for it.
        std::fputs("vehicle1.weight = 3000\nvehicle1.cdc = 12FDEW2\nvehicle1.stiffness = 3\nvehicle1.crash-l = 60\n"
                   "vehicle1.c1 = 10\nvehicle1.c2 = 12\nvehicle1.c3 = 14\nvehicle1.c4 = 12\nvehicle1.c5 = 10\n"
                   "vehicle1.c6 = 8\nvehicle2.stiffness = 11\n",
                   f);
        // Closed before the program starts, since the text may still sit in the stdio buffer until
        // then.
        std::fclose(f);
    }
    const PlainRun run = RunWithPipes(VELMAR_BINARY, {"damage", file});
    std::remove(file.c_str());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("     Total Delta V:        20.2 (mph) 32.5 km/h\n"), std::string::npos) << run.out;
}

// Output that cannot be written is a failure with its reason, not a silent success.
TEST(CommandLine, StandardOutputThatCannotBeWrittenIsAFileError) {
    const std::string err = testing::TempDir() + "velmar-e2e-full.txt";
    for (const char* args : {"calc rear-impact", "calc --list --json", "damage --help"}) {
        // Every write to /dev/full fails with ENOSPC, while the message still reaches the file
        // through the separate redirection of standard error.
        const std::string command = std::string(VELMAR_BINARY) + " " + args + " >/dev/full 2>" + err;
        const int status = std::system(command.c_str());
        // The status is the shell's, which passes on the program's own exit code; WEXITSTATUS
        // means something only after a normal exit.
        ASSERT_TRUE(WIFEXITED(status)) << args;
        EXPECT_EQ(WEXITSTATUS(status), 3) << args;
        std::FILE* f = std::fopen(err.c_str(), "r");
        ASSERT_NE(f, nullptr);
        // Zeroed so that the comparison below still gets a terminated string if fgets reads
        // nothing.
        char line[256] = {};
        EXPECT_NE(std::fgets(line, sizeof line, f), nullptr);
        std::fclose(f);
        EXPECT_STREQ(line, "velmar: standard output: No space left on device\n") << args;
    }
    std::remove(err.c_str());

    // The record comes last: output that could not be written appends nothing.
    const std::string record = testing::TempDir() + "velmar-e2e-full-record.txt";
    // A record left by an earlier run would make the last check fail, so it is removed first.
    std::remove(record.c_str());
    const std::string command = std::string(VELMAR_BINARY) + " calc rear-impact --record " + record + " >/dev/full 2>/dev/null";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 3);
    // Opening for reading creates nothing, so a null result shows that the program did not even
    // create the record.
    EXPECT_EQ(std::fopen(record.c_str(), "r"), nullptr);
}

TEST(CommandLine, CalcAndDamageHelpExitZero) {
    for (const char* command : {"calc", "damage"}) {
        const PlainRun run = RunWithPipes(VELMAR_BINARY, {command, "--help"});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(RunWithPipes(VELMAR_BINARY, {command, "-h"}).out, run.out);
        // rfind with position 0 can match only at the start, so this tests that the help begins
        // with the usage line.
        EXPECT_EQ(run.out.rfind(std::string("Usage: velmar ") + command, 0), 0u) << run.out;
        EXPECT_NE(run.out.find("Exit status: 0 done"), std::string::npos);
    }
}

TEST(CommandLine, HelpDescribesTheCommandLine) {
    const PlainRun run = RunWithPipes(VELMAR_BINARY, {"--help"});
    for (const char* word : {"velmar calc --list", "velmar calc NAME SYMBOL=VALUE", "SYMBOL=LOW..HIGH", "--json",
                             "--record FILE", "velmar damage CASEFILE", "--png FILE"})
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
}

TEST(CommandLine, WithoutATerminalOneLineOnStderrAndFailure) {
    // A terminal on standard input alone is not enough: with the output on pipes the start must
    // fail in both rounds.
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
