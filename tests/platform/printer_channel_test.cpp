#include "platform/printer_channel.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <cstdlib>
#include <fstream>
#include <string>

#include "support/fifo_reader.h"
#include "support/file_bytes.h"
#include "support/full_disk.h"
#include "support/temp_dir.h"

namespace velmar::platform {
namespace {

// Bytes a text channel would change: Ctrl-Z, CR, LF, NUL, and every other byte value once.
std::string BinaryJob() {
    std::string job = "\x1b" "E\x1a\r\n";
    job += '\0';
    for (int b = 0; b < 256; ++b) job += static_cast<char>(b);
    return job;
}

class PrinterChannel : public test::WithTempDir {
protected:
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    static std::string read(const std::string& file) { return test::Slurp(file); }
};

// A failure is one line the text screen can show: plain ASCII, 78 characters at most.
void ExpectOneLine(const std::string& message) {
    EXPECT_LE(message.size(), 78u) << message;
    for (char c : message) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << message;
    EXPECT_EQ(message.rfind("Printer: ", 0), 0u) << message;
}

TEST_F(PrinterChannel, NoSettingSaysHowToSetIt) {
    for (const std::optional<std::string>& setting : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        const auto failure = SendPrintJob("job", setting);
        ASSERT_TRUE(failure);
        EXPECT_EQ(*failure, "Printer: VELMAR_PRINTER is not set; set it to a device, a file or |command");
    }
}

TEST_F(PrinterChannel, EachJobIsAppendedUnchangedToAFileItCreates) {
    const std::string file = path("lp.prn");
    const mode_t mask = umask(022);
    EXPECT_EQ(SendPrintJob(BinaryJob(), file), std::nullopt);
    EXPECT_EQ(SendPrintJob("second", file), std::nullopt);
    umask(mask);
    EXPECT_EQ(read(file), BinaryJob() + "second");
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(PrinterChannel, ACommandGetsTheJobOnItsInputOnceAJob) {
    const std::string file = path("piped");
    EXPECT_EQ(SendPrintJob(BinaryJob(), "|cat > '" + file + "'"), std::nullopt);
    EXPECT_EQ(read(file), BinaryJob());
    EXPECT_EQ(SendPrintJob("x", "|cat >> '" + file + "'; echo run >> '" + file + "'"), std::nullopt);
    EXPECT_EQ(read(file), BinaryJob() + "xrun\n");
}

struct FailureCase {
    const char* name;
    std::string setting;     // "@" stands for the test's directory
    std::size_t jobBytes;
    std::string expected;    // a part of the message
    bool fifo = false;       // "@/fifo" is made a FIFO that nobody reads
    int stallMs = kPrinterStallMs;
};

std::string CaseName(const ::testing::TestParamInfo<FailureCase>& param) { return param.param.name; }

class PrinterFailure : public PrinterChannel, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PrinterFailure, IsReportedOnOneLineAndLeavesTheProgramRunning) {
    std::string setting = GetParam().setting;
    if (const auto at = setting.find('@'); at != std::string::npos) setting.replace(at, 1, dir_);
    if (GetParam().fifo) {
        ASSERT_EQ(mkfifo((dir_ + "/fifo").c_str(), 0600), 0);
    }
    const auto failure = SendPrintJob(std::string(GetParam().jobBytes, 'x'), setting, GetParam().stallMs);
    ASSERT_TRUE(failure) << setting;
    ExpectOneLine(*failure);
    EXPECT_NE(failure->find(GetParam().expected), std::string::npos) << *failure;
    // Whatever the command did, the dispositions are as before.
    struct sigaction now {};
    sigaction(SIGPIPE, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, PrinterFailure,
    ::testing::Values(
        FailureCase{"missing_directory", "@/no/such/dir/lp", 10, "cannot open"},
        FailureCase{"directory", "@", 10, "Is a directory"},
        FailureCase{"long_path", "@/" + std::string(200, 'd') + "/lp", 10, "...d"},
        FailureCase{"fifo_without_reader", "@/fifo", 10, "cannot open", true},
        FailureCase{"full_device", "/dev/full", 10, "cannot write"},
        FailureCase{"exit_status", "|exit 3", 10, "ended with status 3"},
        FailureCase{"exit_status_unread_big_job", "|exit 3", 1 << 20, "ended with status 3"},
        FailureCase{"stops_reading", "|exit 0", 1 << 20, "did not take the whole job"},
        // Status 0 after reading part of a job that fitted the pipe is no print either.
        FailureCase{"reads_a_part", "|head -c 10", 1000, "did not take the whole job"},
        FailureCase{"never_reads", "|sleep 30", 1 << 20, "took nothing for 1 s", false, 300},
        FailureCase{"unknown_command", "|velmar-no-such-printer-command", 10, "was not found"},
        FailureCase{"killed", "|kill -9 $$", 10, "signal 9"},
        FailureCase{"no_command", "|  ", 10, "no command after |"}),
    CaseName);

// A FIFO printer with a reader at the other end that does what `reader` does with its end.
template <typename Reader>
std::optional<std::string> PrintToFifo(const std::string& fifo, std::size_t jobBytes, int stallMs, Reader reader) {
    EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int end = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    EXPECT_GE(end, 0);
    std::thread other([&] { reader(end); });
    auto failure = SendPrintJob(std::string(jobBytes, 'x'), fifo, stallMs);
    other.join();
    return failure;
}

TEST_F(PrinterChannel, AFifoWhoseReaderLeavesEarlyIsAFailedJobNotTheEnd) {
    const auto failure =
        PrintToFifo(path("fifo"), 1 << 20, kPrinterStallMs, [](int end) { test::ReadSomeThenClose(end, 100); });
    ASSERT_TRUE(failure);
    ExpectOneLine(*failure);
    EXPECT_NE(failure->find("Broken pipe"), std::string::npos) << *failure;
}

TEST_F(PrinterChannel, AFifoThatTakesNothingMeetsTheDeadline) {
    const auto started = std::chrono::steady_clock::now();
    const auto failure = PrintToFifo(path("fifo"), 1 << 20, 300, [&](int end) {
        // Holds its end open, reading nothing, until the job has been given up.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        ::close(end);
    });
    ASSERT_TRUE(failure);
    ExpectOneLine(*failure);
    EXPECT_NE(failure->find("took nothing for 1 s"), std::string::npos) << *failure;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

// A spool file on a disk that fills ends as it was before the job: no half job for the next
// one to follow.
TEST_F(PrinterChannel, ASpoolFileThatFillsTheDiskIsCutBackToWhereTheJobBegan) {
    const std::string file = path("lp.prn");
    ASSERT_EQ(SendPrintJob("first job", file), std::nullopt);
    {
        const test::FullDisk full(100);
        const auto failure = SendPrintJob(std::string(1000, 'x'), file);
        ASSERT_TRUE(failure);
        ExpectOneLine(*failure);
    }
    EXPECT_EQ(read(file), "first job");
}

}  // namespace
}  // namespace velmar::platform
