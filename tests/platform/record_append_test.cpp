// The locked step of a record: header once, blocks whole and once, the files beside a block
// named from what the record held under the lock, also when many processes append at once.
#include "platform/record_append.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/file_bytes.h"
#include "support/full_disk.h"
#include "support/run_together.h"
#include "support/temp_dir.h"

namespace velmar::platform {
namespace {

namespace fs = std::filesystem;
using test::Slurp;

constexpr std::string_view kHeader = "header\r\n";

// Counts the blocks ("block ...") the record holds before the new one.
int NextNumber(std::string_view bytes) {
    int n = 1;
    for (std::size_t at = bytes.find("block "); at != std::string_view::npos; at = bytes.find("block ", at + 1)) ++n;
    return n;
}

struct RecordAppendTest : ::testing::Test {
    test::TempFolder folder;
    std::string record = (folder.path / "rec.txt").string();
    std::string where, failed;

    int Append(std::string_view block, RecordOpen open,
               std::function<std::vector<BesideWrite>(const RecordBefore&)> beside = {}) {
        return AppendRecord({.record = {record}, .header = kHeader, .block = block, .open = open, .beside = std::move(beside)},
                            &where, &failed);
    }
};

TEST_F(RecordAppendTest, TheHeaderComesOnceBeforeTheFirstBlockHoweverTheRecordBegins) {
    EXPECT_EQ(Append("block 1\r\n", RecordOpen::kExisting), ENOENT);
    EXPECT_EQ(where, "open");
    EXPECT_FALSE(fs::exists(record));

    ASSERT_EQ(Append("block 1\r\n", RecordOpen::kCreateIfMissing), 0);
    ASSERT_EQ(Append("block 2\r\n", RecordOpen::kCreateIfMissing), 0);  // made before: appended to, never emptied
    ASSERT_EQ(Append("block 3\r\n", RecordOpen::kExisting), 0);
    EXPECT_EQ(Slurp(record), "header\r\nblock 1\r\nblock 2\r\nblock 3\r\n");

    ASSERT_EQ(Append({}, RecordOpen::kReplace), 0);  // a record the user begins anew
    EXPECT_EQ(Slurp(record), kHeader);
    ASSERT_EQ(Append("block 1\r\n", RecordOpen::kExisting), 0);
    EXPECT_EQ(Slurp(record), "header\r\nblock 1\r\n");

    std::ofstream(record, std::ios::trunc).close();  // a header that never reached the disk
    ASSERT_EQ(Append("block 1\r\n", RecordOpen::kExisting), 0);
    EXPECT_EQ(Slurp(record), "header\r\nblock 1\r\n");
}

TEST_F(RecordAppendTest, FilesBesideTheBlockAreNamedFromWhatTheRecordHeldAndWrittenInTheirPlace) {
    const fs::path journal = folder.path / "rec.journal";
    const auto beside = [&](const std::string& text) {
        return [&, text](const RecordBefore& before) {
            EXPECT_TRUE(before.regular);
            const int n = NextNumber(before.bytes);
            // The journal's line is written after the block: it sees the block in the record.
            return std::vector<BesideWrite>{
                {{(folder.path / ("rec-" + std::to_string(n) + ".case")).string()}, text},
                {{journal.string()}, std::to_string(n) + " " + text + "\n", BesideWrite::When::kAfterBlock, true}};
        };
    };
    ASSERT_EQ(Append("block A\r\n", RecordOpen::kCreateIfMissing, beside("A")), 0);
    ASSERT_EQ(Append("block B\r\n", RecordOpen::kExisting, beside("B")), 0);
    EXPECT_EQ(Slurp(folder.path / "rec-1.case"), "A");
    EXPECT_EQ(Slurp(folder.path / "rec-2.case"), "B");
    EXPECT_EQ(Slurp(journal), "1 A\n2 B\n");
}

// A block goes in with the files beside it or not at all; a record the step made is not left
// empty behind it.
TEST_F(RecordAppendTest, AFileBesideThatCannotBeWrittenKeepsTheBlockOut) {
    const std::string blocked = (folder.path / "no-such-folder" / "rec-1.case").string();
    const auto beside = [&](const RecordBefore&) { return std::vector<BesideWrite>{{{blocked}, "case"}}; };
    EXPECT_EQ(Append("block 1\r\n", RecordOpen::kCreateIfMissing, beside), ENOENT);
    EXPECT_EQ(failed, blocked);
    EXPECT_FALSE(fs::exists(record));

    ASSERT_EQ(Append("block 1\r\n", RecordOpen::kCreateIfMissing), 0);
    const auto late = [&](const RecordBefore&) {
        return std::vector<BesideWrite>{{{blocked}, "line", BesideWrite::When::kAfterBlock, true}};
    };
    EXPECT_EQ(Append("block 2\r\n", RecordOpen::kExisting, late), ENOENT);
    EXPECT_EQ(Slurp(record), "header\r\nblock 1\r\n");  // cut back to its last whole block
}

TEST_F(RecordAppendTest, ABlockThatDoesNotFitIsCutBackOff) {
    ASSERT_EQ(Append("block 1\r\n", RecordOpen::kCreateIfMissing), 0);
    {
        const test::FullDisk full(Slurp(record).size() + 4);
        EXPECT_EQ(Append("block 2\r\n", RecordOpen::kExisting), EFBIG);
        EXPECT_EQ(where, "write");
    }
    EXPECT_EQ(Slurp(record), "header\r\nblock 1\r\n");
}

TEST_F(RecordAppendTest, ADeviceIsWrittenIntoWithNothingToCount) {
    std::string devWhere, devFailed;
    bool regular = true;
    const RecordAppend step{.record = {"/dev/null"},
                            .header = kHeader,
                            .block = "block\r\n",
                            .open = RecordOpen::kCreateIfMissing,
                            .beside = [&](const RecordBefore& before) {
                                regular = before.regular;
                                return std::vector<BesideWrite>{};
                            }};
    EXPECT_EQ(AppendRecord(step, &devWhere, &devFailed), 0);
    EXPECT_FALSE(regular);
    RecordAppend full = step;
    full.record = {"/dev/full"};
    EXPECT_EQ(AppendRecord(full, &devWhere, &devFailed), ENOSPC);
    EXPECT_EQ(devWhere, "write");

    // A FIFO nobody reads is refused at once; one that is read gets the block.
    const std::string fifo = (folder.path / "fifo.txt").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    RecordAppend piped = step;
    piped.record = {fifo};
    EXPECT_EQ(AppendRecord(piped, &devWhere, &devFailed), ENXIO);
    const int end = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(end, 0);
    EXPECT_EQ(AppendRecord(piped, &devWhere, &devFailed), 0);
    char got[16] = {};
    EXPECT_EQ(::read(end, got, sizeof got), 7);
    EXPECT_EQ(std::string(got, 7), "block\r\n");
    ::close(end);
}

// Runs that start together on a record that does not exist yet: every block once and whole,
// one header, and each block's file beside it holding that block's own text.
TEST_F(RecordAppendTest, RunsThatStartTogetherKeepEveryBlockOnceUnderOneHeader) {
    struct Trials {
        int runs, trials;
    };
    for (const Trials t : {Trials{2, 30}, Trials{8, 10}}) {
        for (int trial = 0; trial < t.trials; ++trial) {
            fs::remove_all(folder.path);
            fs::create_directory(folder.path);
            const std::vector<int> statuses = test::RunTogether(folder.path, t.runs, [&](int run) {
                const std::string block = "block " + std::to_string(run) + "\r\n";
                const auto beside = [&](const RecordBefore& before) {
                    const std::string name = "rec-" + std::to_string(NextNumber(before.bytes)) + ".case";
                    return std::vector<BesideWrite>{{{(folder.path / name).string()}, block}};
                };
                std::string w, f;
                return AppendRecord({.record = {record}, .header = kHeader, .block = block,
                                     .open = RecordOpen::kCreateIfMissing, .beside = beside},
                                    &w, &f);
            });
            ASSERT_EQ(statuses, std::vector<int>(static_cast<std::size_t>(t.runs), 0)) << t.runs << " runs";

            const std::string bytes = Slurp(record);
            ASSERT_EQ(bytes.rfind(kHeader, 0), 0u) << bytes;
            std::set<std::string> blocks;
            std::size_t at = kHeader.size();
            for (int n = 1; at < bytes.size(); ++n) {
                const std::size_t end = bytes.find("\r\n", at) + 2;
                const std::string block = bytes.substr(at, end - at);
                ASSERT_EQ(block.rfind("block ", 0), 0u) << bytes;
                EXPECT_EQ(Slurp(folder.path / ("rec-" + std::to_string(n) + ".case")), block) << n;
                blocks.insert(block);
                at = end;
            }
            ASSERT_EQ(blocks.size(), static_cast<std::size_t>(t.runs)) << t.runs << " runs, trial " << trial << ":\n" << bytes;
        }
    }
}

}  // namespace
}  // namespace velmar::platform
