// Command-line runs started together on one record, as scripts do: every block once and whole
// under one header, and each case block's `.case` beside the record giving that very block.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "cli/command_line.h"
#include "support/file_bytes.h"
#include "support/record_check.h"
#include "support/run_together.h"
#include "support/temp_dir.h"

namespace velmar::cli {
namespace {

namespace fs = std::filesystem;
using test::Slurp;

// Gives back the exit code alone. Each call has its own streams, so runs started together share no
// output buffer, and the text they print is dropped because the tests judge them by the record.
int RunArgs(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    return RunCommandLine(args, out, err);
}

// The record's lines after its header, CR LF taken off.
std::vector<std::string> LinesAfterHeader(const std::string& bytes) {
    // The header is taken to be two lines, n = 0 and n = 1, and is skipped. getline removes the LF
    // and the substr drops one more character, the CR, so every line in the record must end in CR
    // LF for its text to come through whole.
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    std::string line;
    for (int n = 0; std::getline(in, line); ++n)
        if (n >= 2) lines.push_back(line.substr(0, line.size() - 1));
    return lines;
}

// One load: how many runs start at once, and how many times that is repeated, each time in a new
// folder with no record yet.
struct Trials {
    int runs, trials;
};
constexpr Trials kTrials[] = {{2, 30}, {8, 8}};

TEST(RecordRuns, CalculationsStartedTogetherOnANewRecordKeepEveryBlock) {
    for (const Trials t : kTrials) {
        for (int trial = 0; trial < t.trials; ++trial) {
            test::TempFolder folder;
            const std::string record = (folder.path / "rec.txt").string();
            // The run number goes into D, so 8 runs substitute 100 to 107 and no two blocks can be
            // alike.
            const std::vector<int> statuses = test::RunTogether(folder.path, t.runs, [&](int run) {
                return RunArgs({"calc", "speed-to-slide-to-stop", "D=" + std::to_string(100 + run), "F=0.7", "B=1",
                            "--record", record});
            });
            ASSERT_EQ(statuses, std::vector<int>(static_cast<std::size_t>(t.runs), 0));
            ASSERT_EQ(test::RecordFault(record), std::nullopt) << Slurp(record);
            EXPECT_EQ(test::JournalFault(record), std::nullopt) << Slurp(record);
            // The set folds equal lines together, so it reaches t.runs only if each run's own
            // block is there. The line count after it catches the opposite error, a block written
            // twice: at 6 lines a block, 8 runs must leave exactly 48.
            std::set<std::string> substituted;
            for (const std::string& line : LinesAfterHeader(Slurp(record)))
                if (line.rfind("Substituting: ", 0) == 0) substituted.insert(line);
            EXPECT_EQ(substituted.size(), static_cast<std::size_t>(t.runs)) << t.runs << " runs, trial " << trial;
            EXPECT_EQ(LinesAfterHeader(Slurp(record)).size(), static_cast<std::size_t>(6 * t.runs));
        }
    }
}

TEST(RecordRuns, CasesStartedTogetherEachGetTheCaseFileOfTheirOwnBlock) {
    for (const Trials t : kTrials) {
        // Half the trials and one more: 16 for the pairs and 5 for the groups of eight.
        for (int trial = 0; trial < t.trials / 2 + 1; ++trial) {
            test::TempFolder folder;
            const std::string record = (folder.path / "cases.txt").string();
            for (int run = 0; run < t.runs; ++run) {
                // The stream is a temporary, closed at the end of this statement, so each input is
                // complete on disk before any run starts. Case name and weight both follow the run
                // number.
                std::ofstream(folder.path / ("in-" + std::to_string(run) + ".case"))
                    << "case = R" << run << "\nvehicle1.weight = " << 3000 + 100 * run
                    << "\nvehicle1.cdc = 12FDEW2\nvehicle1.stiffness = 3\nvehicle1.crash-l = 60\nvehicle1.c1 = 9\n"
                       "vehicle1.c2 = 12\nvehicle2.stiffness = 11\n";
            }
            const std::vector<int> statuses = test::RunTogether(folder.path, t.runs, [&](int run) {
                return RunArgs({"damage", (folder.path / ("in-" + std::to_string(run) + ".case")).string(), "--record", record});
            });
            ASSERT_EQ(statuses, std::vector<int>(static_cast<std::size_t>(t.runs), 0));
            ASSERT_EQ(test::RecordFault(record), std::nullopt) << Slurp(record);
            EXPECT_EQ(test::JournalFault(record), std::nullopt) << Slurp(record);
            const std::vector<std::string> lines = LinesAfterHeader(Slurp(record));
            // This must be an ASSERT, since the loop below indexes lines by 18 per block without a
            // check of its own.
            ASSERT_EQ(lines.size(), static_cast<std::size_t>(18 * t.runs));
            std::set<std::string> blocks;
            for (int n = 1; n <= t.runs; ++n) {
                std::string block;
                for (std::size_t i = 18 * static_cast<std::size_t>(n - 1); i < 18 * static_cast<std::size_t>(n); ++i)
                    block += lines[i] + "\n";
                std::ostringstream out, err;
                // The file number is the block's place in the record, not the run number, as the
                // runs may finish in any order. Running that file without --record must print the
                // very block at that place.
                const std::string beside = (folder.path / ("cases-" + std::to_string(n) + ".case")).string();
                EXPECT_EQ(RunCommandLine({"damage", beside}, out, err), 0) << err.str();
                EXPECT_EQ(out.str(), block) << "block " << n << " of " << t.runs;
                blocks.insert(block);
            }
            // Every input differs, so fewer distinct blocks than runs would mean that one run's
            // block stands in another's place.
            EXPECT_EQ(blocks.size(), static_cast<std::size_t>(t.runs));
        }
    }
}

}  // namespace
}  // namespace velmar::cli
