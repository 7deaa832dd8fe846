// No output of a command takes the place of one of its inputs or of another output, by name or
// by another name of the same file; outputs reached through links and devices are written
// where they lead, never replaced; an output that cannot be written leaves what was there.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "cli/command_line.h"
#include "support/command_run.h"
#include "support/fifo_reader.h"
#include "support/file_bytes.h"
#include "support/full_disk.h"
#include "support/temp_dir.h"

namespace velmar::cli {
namespace {

namespace fs = std::filesystem;
using test::Slurp;

const std::string kCase =
    "vehicle1.weight=3000\nvehicle1.cdc=12FDEW2\nvehicle1.stiffness=3\nvehicle1.crash-l=60\n"
    "vehicle1.c1=10\nvehicle1.c2=12\nvehicle2.stiffness = 11\n";

using test::Command;
using test::CommandRun;

// Every name in the folder with its bytes (a link as where it points).
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        files[name] = e.is_symlink() ? "-> " + fs::read_symlink(e.path()).string() : Slurp(e.path());
    }
    return files;
}

struct DistinctFiles : ::testing::Test {
    test::TempFolder folder;
    fs::path home = fs::current_path();
    DistinctFiles() {
        fs::current_path(folder.path);
        std::ofstream("c.case") << kCase;
        // A case record of one block, with its case beside it.
        EXPECT_EQ(Command({"damage", "c.case", "--record", "cases.txt"}).code, 0);
        fs::create_hard_link("c.case", "other-name.case");
    }
    ~DistinctFiles() override { fs::current_path(home); }
};

TEST_F(DistinctFiles, AnOutputThatNamesAnInputOrAnotherOutputIsRefusedAndNothingIsWritten) {
    std::ofstream("cases-2.case") << kCase;  // the name the record's next block gives its case
    const std::vector<std::vector<std::string>> refused = {
        {"damage", "c.case", "--record", "keep.txt", "--png", "keep.txt"},
        {"damage", "c.case", "--png", "c.case"},
        {"damage", "c.case", "--png", "./c.case"},
        {"damage", "other-name.case", "--png", "c.case"},  // one file by two names
        {"damage", "c.case", "--record", "c.case"},
        {"damage", "cases-2.case", "--record", "cases.txt"},
        {"damage", "c.case", "--record", "cases.txt", "--png", "cases-2.case"},
        {"calc", "speed-to-slide-to-stop", "D=100", "F=0.7", "B=1+-0.1", "--record", "r.txt", "--png", "r.txt"},
        {"report", "cases.txt", "-o", "cases-1.case"},
        {"report", "cases.txt", "-o", "./cases-1.png"},
        {"report", "cases.txt", "-o", "cases.txt"},
    };
    const auto before = Contents(folder.path);
    for (const std::vector<std::string>& args : refused) {
        std::string line;
        for (const std::string& a : args) line += a + " ";
        const CommandRun r = Command(args);
        EXPECT_EQ(r.code, 2) << line << r.err;
        EXPECT_EQ(r.err.rfind("velmar: ", 0), 0u) << line << r.err;
        EXPECT_EQ(r.out, "") << line;
        EXPECT_EQ(Contents(folder.path), before) << line;
    }
}

TEST_F(DistinctFiles, AReportThroughALinkIsWrittenWhereTheLinkPointsAndTheLinkStays) {
    fs::create_directory("sub");
    fs::create_symlink("sub/report.pdf", "dangling.pdf");
    fs::create_symlink("sub/report.pdf", "again.pdf");
    ASSERT_EQ(Command({"report", "cases.txt", "-o", "dangling.pdf"}).code, 0);
    EXPECT_TRUE(fs::is_symlink("dangling.pdf"));
    EXPECT_EQ(Slurp("sub/report.pdf").rfind("%PDF-", 0), 0u);
    ASSERT_EQ(Command({"report", "cases.txt", "-o", "again.pdf"}).code, 0);
    EXPECT_TRUE(fs::is_symlink("again.pdf"));
    EXPECT_EQ(Slurp("sub/report.pdf").rfind("%PDF-", 0), 0u);
}

TEST_F(DistinctFiles, AnOutputThatIsNotARegularFileIsWrittenIntoAndStaysWhatItWas) {
    // A FIFO that nobody reads is a file error at once, never a wait.
    ASSERT_EQ(::mkfifo("fifo.pdf", 0600), 0);
    const CommandRun unread = Command({"report", "cases.txt", "-o", "fifo.pdf"});
    EXPECT_EQ(unread.code, 3) << unread.err;
    EXPECT_TRUE(fs::is_fifo("fifo.pdf"));

    // Read, it takes the whole PDF. The reading end opens first, without waiting for a writer,
    // and holds the PDF until the command has ended.
    const int end = ::open("fifo.pdf", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(end, 0);
    ::fcntl(end, F_SETPIPE_SZ, 1 << 20);
    const CommandRun r = Command({"report", "cases.txt", "-o", "fifo.pdf"});
    std::string received;
    char buffer[65536];
    for (ssize_t n; (n = ::read(end, buffer, sizeof buffer)) > 0;) received.append(buffer, static_cast<std::size_t>(n));
    ::close(end);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(received.rfind("%PDF-", 0), 0u);
    EXPECT_NE(received.find("%%EOF"), std::string::npos);
    EXPECT_TRUE(fs::is_fifo("fifo.pdf"));

    if (::geteuid() != 0) GTEST_SKIP() << "a device node needs root";
    ASSERT_EQ(::mknod("null.pdf", S_IFCHR | 0666, makedev(1, 3)), 0);  // as /dev/null
    const CommandRun device = Command({"report", "cases.txt", "-o", "null.pdf"});
    EXPECT_EQ(device.code, 0) << device.err;
    EXPECT_TRUE(fs::is_character_file("null.pdf"));
    EXPECT_EQ(Command({"damage", "c.case", "--png", "null.pdf"}).code, 0);
    EXPECT_TRUE(fs::is_character_file("null.pdf"));
}

TEST_F(DistinctFiles, AReportThatCannotBeWrittenWholeLeavesTheOldFileAsItWas) {
    // The PDF goes out as it is set and fails past the limit: the old report stays, and no part
    // of the new one is left beside it.
    std::ofstream("report.pdf") << "the old report";
    const std::map<std::string, std::string> before = Contents(folder.path);
    CommandRun r;
    {
        const test::FullDisk full(4096);
        r = Command({"report", "cases.txt", "-o", "report.pdf"});
    }
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.err.find("'report.pdf' cannot be written: File too large (at write)"), std::string::npos) << r.err;
    EXPECT_EQ(Contents(folder.path), before);
    EXPECT_EQ(Command({"report", "cases.txt", "-o", "report.pdf"}).code, 0);
    EXPECT_EQ(Slurp("report.pdf").rfind("%PDF-", 0), 0u);
}

TEST_F(DistinctFiles, AReportToAFifoWhoseReaderLeavesIsAFileError) {
    // The reader takes less than the PDF (its pipe holds a page) and leaves: the write fails,
    // said as such, and the process goes on.
    ASSERT_EQ(::mkfifo("fifo.pdf", 0600), 0);
    const int end = ::open("fifo.pdf", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(end, 0);
    ::fcntl(end, F_SETPIPE_SZ, 4096);
    std::thread reader(test::ReadSomeThenClose, end, std::size_t{1000});
    const CommandRun r = Command({"report", "cases.txt", "-o", "fifo.pdf"});
    reader.join();
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.err.find("'fifo.pdf' cannot be written: Broken pipe (at write)"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::is_fifo("fifo.pdf"));
}

}  // namespace
}  // namespace velmar::cli
