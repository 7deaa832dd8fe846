// The damage module in the real program: from the main menu through the case form to the
// results window, and a case record deleted while the module is open.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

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

TEST_F(DamageRecord, ShowItShowsPrintsAndSavesThePictureAndLeavesItsKeyToTheMenu) {
    const std::string record = dir_ + "/case.txt", printer = dir_ + "/printer.pcl";
    TerminalOptions options;
    options.env["VELMAR_GRAPHICS"] = "symbols";
    options.env["VELMAR_PRINTER"] = printer;
    PtyTerminal t(VELMAR_BINARY, options);
    OpenDravik(t);
    t.send("\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Create a record of this Dravik session?"); })) << t.screenDump();
    t.send("Y");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Enter File Name:"); })) << t.screenDump();
    t.send(record + "\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Press F10 to Process Input"); })) << t.screenDump();
    ASSERT_NO_FATAL_FAILURE(EnterTwoVehicleCase(t));
    t.settle();

    t.send(kDown + kDown + "\r");  // ShowIt
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Send image to printer?"); })) << t.screenDump();
    t.send("Y");
    // The picture fills the terminal in symbols; the text screen is gone.
    ASSERT_TRUE(t.waitUntil([&] { return SymbolCells(t) > 100 && !ScreenHas(t, "by valder"); })) << t.screenDump();
    t.settle();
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
