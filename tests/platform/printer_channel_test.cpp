#include "platform/printer_channel.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>

#include "support/file_bytes.h"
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
};

std::string CaseName(const ::testing::TestParamInfo<FailureCase>& param) { return param.param.name; }

class PrinterFailure : public PrinterChannel, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PrinterFailure, IsReportedOnOneLineAndLeavesTheProgramRunning) {
    std::string setting = GetParam().setting;
    if (const auto at = setting.find('@'); at != std::string::npos) setting.replace(at, 1, dir_);
    if (GetParam().fifo) {
        ASSERT_EQ(mkfifo((dir_ + "/fifo").c_str(), 0600), 0);
    }
    const auto failure = SendPrintJob(std::string(GetParam().jobBytes, 'x'), setting);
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
        FailureCase{"unknown_command", "|velmar-no-such-printer-command", 10, "was not found"},
        FailureCase{"killed", "|kill -9 $$", 10, "signal 9"},
        FailureCase{"no_command", "|  ", 10, "no command after |"}),
    CaseName);

}  // namespace
}  // namespace velmar::platform
