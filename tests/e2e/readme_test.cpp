// The README as a new user reads it: every example block runs as printed, and what it shows is
// what the program prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pty_terminal.h"
#include "support/temp_dir.h"

namespace velmar::e2e {
namespace {

namespace fs = std::filesystem;

// An indented block of the README: its lines without the indent of its first line.
struct Block {
    int line;  // of its first line in the README
    std::size_t indent;
    std::vector<std::string> lines;
};

std::vector<Block> ExampleBlocks() {
    std::ifstream in(std::string(VELMAR_SOURCE_DIR) + "/README.md");
    std::vector<Block> blocks;
    bool inBlock = false;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent != std::string::npos && indent >= 4) {
            if (!inBlock) blocks.push_back({number, indent, {}});
            blocks.back().lines.push_back(line.substr(std::min(indent, blocks.back().indent)));
            inBlock = true;
        } else {
            inBlock = false;
        }
    }
    return blocks;
}

std::string WithoutComment(const std::string& command) {
    const std::size_t hash = command.find("  #");
    std::string text = hash == std::string::npos ? command : command.substr(0, hash);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The lines of standard error that are not notes ("velmar: note: ...").
std::string WithoutNotes(const std::string& err) {
    std::istringstream in(err);
    std::string rest;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("velmar: note: ", 0) != 0) rest += line + "\n";
    return rest;
}

// Runs a command line through the shell in the current folder, with velmar on the PATH.
PlainRun Shell(const std::string& command) {
    const std::string bin = fs::path(VELMAR_BINARY).parent_path().string();
    return RunWithPipes("/bin/sh", {"-c", "PATH='" + bin + "':\"$PATH\"; " + command});
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

// Runs in a folder of its own, as a new user's would be.
class Readme : public test::WithTempDir {
protected:
    void SetUp() override { fs::current_path(dir_); }
    void TearDown() override { fs::current_path(home_); }
    const fs::path home_ = fs::current_path();
};

// "$ command" lines with the output printed under them; a file that starts with "# NAME" is
// written as printed before the commands after it run; shell lines (iconv, export) run as they
// stand. The package lines are run by the test command's package check.
TEST_F(Readme, EveryExampleRunsAsPrinted) {
    // The record the record-files section converts.
    ASSERT_EQ(Shell("velmar calc speed-to-slide-to-stop D=120 F=0.70 --record record.txt").exitCode, 0);
    int prompts = 0, files = 0, shellLines = 0;
    for (const Block& block : ExampleBlocks()) {
        SCOPED_TRACE("README line " + std::to_string(block.line));
        const std::string& first = block.lines.front();
        if (first.rfind("# ", 0) == 0) {
            const std::string name = first.substr(2, first.find(':') - 2);
            std::ofstream(name, std::ios::binary) << Joined(block.lines);
            ++files;
            continue;
        }
        if (first.rfind("$ ", 0) == 0) {
            for (std::size_t i = 0; i < block.lines.size();) {
                const std::string command = WithoutComment(block.lines[i].substr(2));
                std::vector<std::string> shown;
                for (++i; i < block.lines.size() && block.lines[i].rfind("$ ", 0) != 0; ++i) shown.push_back(block.lines[i]);
                const PlainRun run = Shell(command);
                EXPECT_EQ(run.exitCode, 0) << command << "\n" << run.err;
                if (!shown.empty()) {
                    // The notes on standard error come after the output, as a terminal shows them.
                    EXPECT_EQ(run.out + run.err, Joined(shown)) << command;
                } else {
                    EXPECT_EQ(WithoutNotes(run.err), "") << command;
                }
                ++prompts;
            }
            continue;
        }
        if (first.rfind("iconv ", 0) == 0 || first.rfind("export ", 0) == 0) {
            for (const std::string& line : block.lines) {
                const PlainRun run = Shell(line);
                EXPECT_EQ(run.exitCode, 0) << line << "\n" << run.err;
                ++shellLines;
            }
            continue;
        }
        const bool package = first.rfind("(cd build && cpack", 0) == 0;
        EXPECT_TRUE(package) << "an example the test does not know: " << first;
    }
    EXPECT_GE(prompts, 4);
    EXPECT_EQ(files, 1);
    EXPECT_GE(shellLines, 6);
    // What the commands made: the damage example's record and picture, the converted record.
    EXPECT_TRUE(fs::exists("cases.txt"));
    EXPECT_TRUE(fs::exists("case.png"));
    EXPECT_TRUE(fs::exists("cases.pdf"));
    std::ifstream converted("record-utf8.txt");
    std::stringstream text;
    text << converted.rdbuf();
    EXPECT_NE(text.str().find("Substituting: 5.5 \xE2\x88\x9A" "120.00 x 0.70 x 1.00\n"), std::string::npos) << text.str();
}

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// --help, the README and the man page say the same of the terminal Velmar needs: 80x24 serves.
TEST(ReadmeCommands, HelpReadmeAndManPageAgreeOnTheTerminalItNeeds) {
    const fs::path source = VELMAR_SOURCE_DIR;
    const PlainRun help = RunWithPipes(VELMAR_BINARY, {"-h"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out, RunWithPipes(VELMAR_BINARY, {"--help"}).out);
    const struct {
        const char* where;
        std::string text;
    } texts[] = {{"--help", help.out}, {"README.md", FileText(source / "README.md")},
                 {"velmar.1", FileText(source / "docs" / "velmar.1")}};
    for (const auto& t : texts) {
        std::string words = t.text;
        std::replace(words.begin(), words.end(), '\n', ' ');
        EXPECT_NE(words.find("at least 80 columns and 24 lines"), std::string::npos) << t.where;
        EXPECT_EQ(words.find("25 lines"), std::string::npos) << t.where;
    }
}

// "bash scripts/run" builds only the program, in build/, and starts it with the arguments given.
// Only where this test is itself built in build/: elsewhere (the sanitizer build) it would make a
// second build tree.
TEST(ReadmeCommands, RunBuildsTheProgramAndStartsIt) {
    const fs::path source = VELMAR_SOURCE_DIR;
    if (fs::path(VELMAR_BINARY) != source / "build" / "velmar") GTEST_SKIP() << "not built in build/";
    const PlainRun run = RunWithPipes("/bin/bash", {(source / "scripts" / "run").string(), "--version"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, std::string("velmar ") + VELMAR_VERSION + "\n");
    // Whatever the generator prints, it names no test program: only velmar is built.
    EXPECT_EQ(run.err.find("_tests"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace velmar::e2e
