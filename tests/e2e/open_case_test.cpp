// velmar open CASEFILE in the real program: last week's case back in the damage module's form,
// computed and added to last week's record; a case that cannot be opened never takes the screen.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/file_bytes.h"
#include "damage_keys.h"
#include "terminal_expect.h"

namespace velmar::e2e {
namespace {

using test::Slurp;

// The two-vehicle case that TwoVehicleCaseKeys types, as a case file.
const char* const kTwoVehicleCase =
    "case = A-17\n"
    "vehicle1.weight = 3000\nvehicle1.cdc = 12FDEW2\nvehicle1.pdof = -20\nvehicle1.stiffness = 3\n"
    "vehicle1.crash-l = 60\nvehicle1.c1 = 10\nvehicle1.c2 = 12\nvehicle1.c3 = 14\nvehicle1.c4 = 12\n"
    "vehicle1.c5 = 10\nvehicle1.c6 = 8\n"
    "vehicle2.weight = 3500\nvehicle2.cdc = 03RPEW2\nvehicle2.pdof = 90\nvehicle2.stiffness = 3\n"
    "vehicle2.crash-l = 72\nvehicle2.c1 = 5\nvehicle2.c2 = 8\nvehicle2.c3 = 10\nvehicle2.c4 = 8\n"
    "vehicle2.c5 = 5\nvehicle2.c6 = 2\n";

using OpenCase = WithTempDir;

TerminalOptions OpenIn(const std::string& dir, const std::string& caseFile) {
    return {.args = {"-c", "cd '" + dir + "' && exec " + VELMAR_BINARY + " open " + caseFile}, .env = {}};
}

TEST_F(OpenCase, LastWeeksCaseComesBackInTheFormAndGoesOnInItsRecord) {
    std::ofstream(dir_ + "/a17.case") << kTwoVehicleCase;
    // Last week: the case computed into its record, its case saved beside it as rec-1.case.
    const PlainRun week = RunWithPipes(VELMAR_BINARY, {"damage", dir_ + "/a17.case", "--record", dir_ + "/rec.txt"});
    ASSERT_EQ(week.exitCode, 0) << week.err;
    ASSERT_EQ(Slurp(dir_ + "/rec-1.case").empty(), false);
    const std::string lastWeek = Slurp(dir_ + "/rec.txt");

    PtyTerminal t("/bin/sh", OpenIn(dir_, "rec-1.case"));
    // New's question first: a record can be chosen, and last week's is added to.
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Create a record of this Dravik session?N"); }))
        << t.screenDump();
    t.send("Y");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Enter File Name:"); })) << t.screenDump();
    t.send("rec.txt\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "File exists - Append, Replace or New name? (A/R/N)A"); }))
        << t.screenDump();
    t.send("A");

    // The case as if it had been typed.
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Press F10 to Process Input"); })) << t.screenDump();
    t.settle();
    EXPECT_EQ(t.text(16, 2, 4), "A-17");
    EXPECT_EQ(t.text(17, 7, 4), "3000");
    EXPECT_EQ(t.text(17, 8, 7), "12FDEW2");
    EXPECT_EQ(t.text(17, 9, 3), "-20");
    EXPECT_EQ(t.text(57, 7, 4), "3500");
    EXPECT_EQ(t.text(57, 11, 2), "72");
    EXPECT_EQ(t.text(59, 14, 1), "2");
    ASSERT_NO_FATAL_FAILURE(ProcessCase(t));
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "by valder"); })) << t.screenDump();
    t.settle();

    // Rerun computes the same case again at once.
    t.send(kDown + "\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Press F10 to Process Input"); })) << t.screenDump();
    t.settle();
    EXPECT_EQ(t.text(16, 2, 4), "A-17");
    ASSERT_NO_FATAL_FAILURE(ProcessCase(t));
    t.settle();

    // Quit leads to the main menu.
    t.send("\x1bOA\r");
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t) && !ScreenHas(t, "by valder"); })) << t.screenDump();
    t.send("q");
    EXPECT_EQ(t.waitExit(), 0);

    // Two more blocks after last week's, no second header, their cases numbered after it.
    const std::string record = Slurp(dir_ + "/rec.txt");
    const std::string block = lastWeek.substr(lastWeek.find("Dravik Results"));
    EXPECT_EQ(record, lastWeek + block + block);
    EXPECT_EQ(Slurp(dir_ + "/rec-2.case"), Slurp(dir_ + "/rec-1.case"));
    EXPECT_EQ(Slurp(dir_ + "/rec-3.case"), Slurp(dir_ + "/rec-1.case"));
}

TEST_F(OpenCase, ACaseThatCannotBeOpenedIsAMessageBeforeTheScreen) {
    std::ofstream(dir_ + "/ranged.case") << kTwoVehicleCase << "vehicle1.d = -2..2\n";
    std::ofstream(dir_ + "/wrong.case") << kTwoVehicleCase << "vehicle1.colour = red\n";
    const struct {
        const char* file;
        int status;
        const char* message;
    } cases[] = {
        {"missing.case", 3, "velmar: missing.case: No such file or directory"},
        {"ranged.case", 2, "velmar: ranged.case: vehicle1.d = -2..2: the form holds one value"},
        {"wrong.case", 2, "velmar: wrong.case:24: unknown key 'vehicle1.colour'"},
    };
    for (const auto& c : cases) {
        PtyTerminal t("/bin/sh", OpenIn(dir_, c.file));
        EXPECT_EQ(t.waitExit(), c.status) << c.file;
        EXPECT_TRUE(ScreenHas(t, c.message)) << t.screenDump();
        EXPECT_FALSE(ScreenHas(t, "Main Menu")) << t.screenDump();
        ExpectTerminalGivenBack(t);
    }
}

}  // namespace
}  // namespace velmar::e2e
