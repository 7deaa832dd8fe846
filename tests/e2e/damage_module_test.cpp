// The damage module in the real program: from the main menu through the case form to the
// results window, and a case record deleted while the module is open.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/fifo_reader.h"
#include "support/file_bytes.h"
#include "damage_keys.h"
#include "terminal_expect.h"

namespace velmar::e2e {
namespace {

const std::string kUp = "\x1bOA";

TEST(DamageModule, FromTheMainMenuToTheResultsWindow) {
    PtyTerminal t(VELMAR_BINARY);
    OpenDravik(t);
    t.send("\r");  // New
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Create a record of this Dravik session?"); })) << t.screenDump();
    t.send("\r");  // no record
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Press F10 to Process Input"); })) << t.screenDump();
    ASSERT_NO_FATAL_FAILURE(EnterTwoVehicleCase(t));
    t.settle();
    EXPECT_EQ(t.text(19, 21, 5), "-17.5");
    EXPECT_EQ(t.text(30, 20, 4), "29.9");
    EXPECT_EQ(t.text(40, 22, 5), "-15.9");
    EXPECT_EQ(t.text(19, 18, 9), "Vehicle 1");
    // Terminal colour numbers: light blue (PC 9) is 12, red (PC 4) is 1.
    EXPECT_EQ(t.look(30, 20).fg, 12);  // km/h
    EXPECT_EQ(t.look(19, 19).fg, 1);   // the column heads
    EXPECT_EQ(t.text(17, 8, 7), "12FDEW2");
    EXPECT_TRUE(ScreenHas(t, "New")) << t.screenDump();

    t.send(kUp + "\r");  // Quit: back through the damage submenu to the main menu
    // The main menu's screen covers everything the module left.
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t) && !ScreenHas(t, "by valder"); }))
        << t.screenDump();
    t.send("q");
    EXPECT_EQ(t.waitExit(), 0);
}

using DamageRecord = WithTempDir;

// Cells that show braille or block symbols, as a picture drawn in symbols has.
int SymbolCells(const PtyTerminal& t) {
    int n = 0;
    for (int row = 1; row <= 25; ++row)
        for (int col = 1; col <= 80; ++col) {
            const char32_t g = t.glyph(col, row);
            n += (g >= 0x2800 && g <= 0x28FF) || (g >= 0x2580 && g <= 0x259F) ? 1 : 0;
        }
    return n;
}

using test::Slurp;

TerminalOptions SymbolsAndPrinter(const std::string& printer) {
    TerminalOptions options;
    options.env["VELMAR_GRAPHICS"] = "symbols";
    options.env["VELMAR_PRINTER"] = printer;
    return options;
}

// ShowIt from the module's menu with "New" highlighted, printing: the picture fills the
// terminal in symbols.
void ShowItPrinting(PtyTerminal& t) {
    t.send(kDown + kDown + "\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Send image to printer?"); })) << t.screenDump();
    t.send("Y");
    ASSERT_TRUE(t.waitUntil([&] { return SymbolCells(t) > 100 && !ScreenHas(t, "by valder"); })) << t.screenDump();
    t.settle();
}

TEST_F(DamageRecord, ShowItShowsPrintsAndSavesThePictureAndLeavesItsKeyToTheMenu) {
    const std::string record = dir_ + "/case.txt", printer = dir_ + "/printer.pcl";
    PtyTerminal t(VELMAR_BINARY, SymbolsAndPrinter(printer));
    OpenDravik(t);
    t.send("\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Create a record of this Dravik session?"); })) << t.screenDump();
    t.send("Y");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Enter File Name:"); })) << t.screenDump();
    t.send(record + "\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Press F10 to Process Input"); })) << t.screenDump();
    ASSERT_NO_FATAL_FAILURE(EnterTwoVehicleCase(t));
    t.settle();

    ASSERT_NO_FATAL_FAILURE(ShowItPrinting(t));
    EXPECT_FALSE(std::ifstream(printer).good());  // printing waits for the key

    t.send("\r");  // ends the picture; the menu, with New highlighted, takes it: a New at once
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Create a record of this Dravik session?"); })) << t.screenDump();
    t.settle();
    EXPECT_EQ(SymbolCells(t), 0);

    const std::string job = Slurp(printer);
    ASSERT_EQ(job.size(), 53224u);
    EXPECT_EQ(job.substr(0, 2), "\x1b" "E");
    const std::string png = Slurp(dir_ + "/case-1.png");
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");

    t.send("N");  // no record: the form of a new case
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Press F10 to Process Input"); })) << t.screenDump();
}

// A FIFO printer whose reader stops: the job fails with its line above the menu, and the
// program, with its case, goes on.
enum class FifoReader { LeavesAfter100Bytes, NeverReads };

class FifoPrinter : public WithTempDir, public ::testing::WithParamInterface<FifoReader> {};

TEST_P(FifoPrinter, FailsTheJobAndKeepsTheCase) {
    const std::string printer = dir_ + "/printer";
    ASSERT_EQ(mkfifo(printer.c_str(), 0600), 0);
    // The reader's end is open from the start (the printer is there) and not inherited.
    const int end = ::open(printer.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(end, 0);
    ::fcntl(end, F_SETPIPE_SZ, 4096);  // smaller than the job, so that a reader that stops is felt
    std::jthread reader([&] {
        if (GetParam() == FifoReader::LeavesAfter100Bytes) test::ReadSomeThenClose(end, 100);
    });
    PtyTerminal t(VELMAR_BINARY, SymbolsAndPrinter(printer));
    OpenDravik(t);
    t.send("\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Create a record of this Dravik session?"); })) << t.screenDump();
    t.send("\r");  // no record
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Press F10 to Process Input"); })) << t.screenDump();
    ASSERT_NO_FATAL_FAILURE(EnterTwoVehicleCase(t));
    t.settle();
    ASSERT_NO_FATAL_FAILURE(ShowItPrinting(t));
    t.send(kDown);  // ends the picture; the menu takes it

    const std::string expected = GetParam() == FifoReader::NeverReads ? "took nothing for 5 s" : "(Broken pipe)";
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, expected); }, 15000)) << t.screenDump();
    EXPECT_EQ(t.row(13).rfind(" Printer: ", 0), 0u) << t.screenDump();
    reader.join();
    if (GetParam() == FifoReader::NeverReads) ::close(end);

    // The case is still there: Rerun brings its form back with what was typed.
    t.send("\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Press F10 to Process Input"); })) << t.screenDump();
    EXPECT_EQ(t.text(17, 8, 7), "12FDEW2");
}

INSTANTIATE_TEST_SUITE_P(Readers, FifoPrinter, ::testing::Values(FifoReader::LeavesAfter100Bytes, FifoReader::NeverReads),
                         [](const ::testing::TestParamInfo<FifoReader>& param) {
                             return std::string(param.param == FifoReader::NeverReads ? "never_reads" : "leaves_early");
                         });

TEST_F(DamageRecord, ADeletedCaseRecordEndsTheProgramWithTheTerminalGivenBack) {
    PtyTerminal t(VELMAR_BINARY);
    OpenDravik(t);
    t.send("\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Create a record of this Dravik session?"); })) << t.screenDump();
    t.send("Y");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Enter File Name:"); })) << t.screenDump();
    const std::string record = dir_ + "/case.txt";
    t.send(record + "\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Press F10 to Process Input"); })) << t.screenDump();
    t.send(kF10 + "\r\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "** File saved in:") && t.text(19, 24, 6) == "FT/LBS"; }))
        << t.screenDump();
    t.settle();
    ASSERT_TRUE(std::ifstream(record).good());
    std::remove(record.c_str());

    t.send(kDown + "\r");  // Rerun
    // The new form is drawn without the file's name.
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Press F10 to Process Input") && !ScreenHas(t, "File saved"); }))
        << t.screenDump();
    t.send(kF10 + "\r\r");
    const auto code = t.waitExit();
    ASSERT_TRUE(code.has_value()) << t.screenDump();
    EXPECT_EQ(*code, ENOENT);
    ExpectTerminalGivenBack(t);
    EXPECT_TRUE(ScreenHas(t, "Runtime error 2")) << t.screenDump();
    EXPECT_TRUE(ScreenHas(t, "case record")) << t.screenDump();
}

}  // namespace
}  // namespace velmar::e2e
