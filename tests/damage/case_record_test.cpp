// The case record file as a user makes it: New with a record, Reruns, a later New, failures.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "core/journal.h"
#include "core/sha256.h"
#include "support/record_check.h"
#include "support/session_files.h"
#include "damage/damage_scenario.h"
#include "damage/worked_cases.h"
#include "ui/record_file_name.h"
#include "ui/screen.h"
#include "ui/ui_scenario.h"

namespace fs = std::filesystem;

namespace velmar::damage {
namespace {

using test_files::kHeader;
using test_files::Slurp;
using test_files::StopOf;
using test::AreaHolds;
using test::HasText;
using test_cases::kTwoVehicleBlock;

// Menu: New; record question: Y; the file name.
std::string NewWithRecord(const std::string& name) { return "Enter \"Y\" \"" + name + "\" Enter "; }
// Typed after F10, before the results appear. The run with vehicle 2 as a barrier needs a single
// Enter there instead.
const std::string kTableCoefficients = "Enter Enter ";

// Vehicle 1 of the two-vehicle case against a fixed barrier.
const std::string kBarrierBlock =
    "Dravik Results\r\n"
    "==============\r\n"
    "                            MPH\r\n"
    "     Vehicle 1  \r\n"
    "     ---------  \r\n"
    "     Total Delta V:        21.5 (mph) 34.6 km/h\r\n"
    "     Longitudinal Delta V: -20.2 (mph) -32.5 km/h\r\n"
    "     Lateral Delta V:      7.3 (mph) 11.8 km/h\r\n"
    "     Energy Absorbed:      46541.1 FT/LB 63063.2 NT-M\r\n"
    " \r\n"
    "     Vehicle 2  \r\n"
    "     ---------  \r\n"
    "     Total Delta V:        0.0 (mph) 0.0 km/h\r\n"
    "     Longitudinal Delta V: 0.0 (mph) 0.0 km/h\r\n"
    "     Lateral Delta V:      0.0 (mph) 0.0 km/h\r\n"
    "     Energy Absorbed:      0.0 FT/LB 0.0 NT-M\r\n"
    " \r\n"
    "================================================ \r\n";

// Names typed by the user are relative to the working directory: each test works in its own.
struct CaseRecordTest : DamageScenario {
    // The working directory belongs to the whole process, so TearDown has to put it back or later
    // tests would run in this test's folder.
    void SetUp() override { fs::current_path(folder.path); }
    void TearDown() override { fs::current_path(home); }
    test_files::TempFolder folder;
    // Set while the fixture is constructed, before SetUp changes the directory, so it holds the
    // place to return to.
    fs::path home = fs::current_path();
};

TEST_F(CaseRecordTest, NewAndTwoRerunsGiveTheHeaderAndThreeBlocks) {
    // The second Rerun makes vehicle 2 a fixed barrier (field 19: up nine from the case number).
    ASSERT_TRUE(run(NewWithRecord("case.txt") + CaseKeys(kTwoVehicleFields) + "F10 " + kTableCoefficients +
                    kChooseRerun + "F10 " + kTableCoefficients + kChooseRerun +
                    "Up Up Up Up Up Up Up Up Up " + FieldKeys("11") + "F10 Enter"));
    // The whole file is compared byte for byte: one header, then a block for each calculation in
    // the order they were made. A Rerun adds to the record and does not start it afresh.
    EXPECT_EQ(Slurp("case.txt"), kHeader + kTwoVehicleBlock + kTwoVehicleBlock + kBarrierBlock);
    EXPECT_TRUE(HasText(shown(), 55, 4, "** File saved in: ", ui::kLightCyan, ui::kBlue));
    EXPECT_TRUE(HasText(shown(), 55, 5, "    case.txt", ui::kLightRed, ui::kBlue));
}

TEST_F(CaseRecordTest, EachBlockHasItsJournalLineNamingItsCaseFile) {
    // A journal is already there although no record is. Starting a new record must drop it, since
    // the count below allows just the two new lines.
    std::ofstream("case.journal") << "a line of an earlier record\n";
    ASSERT_TRUE(run(NewWithRecord("case.txt") + CaseKeys(kTwoVehicleFields) + "F10 " + kTableCoefficients +
                    kChooseRerun + "F10 " + kTableCoefficients));
    EXPECT_EQ(test::JournalFault("case.txt"), std::nullopt) << Slurp("case.journal");
    const core::JournalContents journal = core::ReadJournal(Slurp("case.journal"));
    ASSERT_EQ(journal.lines.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const core::JournalEntry& e = *journal.lines[i].entry;
        EXPECT_EQ(e.kind, "damage");
        // Case files are numbered from 1 in step with the blocks, so the line at index 0 names
        // case-1.case.
        EXPECT_EQ(e.caseFile, "case-" + std::to_string(i + 1) + ".case");
        // The hash in the journal is compared with the bytes now on disk, so the second
        // calculation must have left the first case file alone.
        EXPECT_EQ(e.caseSha256, core::Sha256Hex(Slurp(*e.caseFile)));
        ASSERT_FALSE(e.inputs.empty());
        EXPECT_EQ(e.inputs[1].symbol, "vehicle1.weight");
        EXPECT_EQ(e.inputs[1].unit, "lb");
        EXPECT_EQ(e.results[0].label, "Vehicle 1 total delta-V");
        EXPECT_EQ(e.results[0].text, "18.6");
        EXPECT_EQ(e.results[0].unit, "mph");
    }
}

TEST_F(CaseRecordTest, AJournalThatCannotBeWrittenStopsTheProgramAsTheRecordWould) {
    // The hook runs as the program presents a screen, which lets the test change the disk in the
    // middle of a run. The 18.6 on the screen shows that the first result is out. The check for a
    // regular file makes the swap happen once, because afterwards the path is a folder.
    vp.onPresent = [&](const test::VirtualPlatform&) {
        // A folder in the journal's place while the user edits the Rerun's form.
        if (shown().text(19, 20, 4) == "18.6" && fs::is_regular_file("case.journal")) {
            // The file has to go first, as a folder cannot be created where a file of that name
            // exists.
            fs::remove("case.journal");
            fs::create_directory("case.journal");
        }
    };
    const FatalExit stop = StopOf([&] {
        run(NewWithRecord("case.txt") + CaseKeys(kTwoVehicleFields) + "F10 " + kTableCoefficients + kChooseRerun +
            "F10 " + kTableCoefficients);
    });
    // The exit code is the system's own error number; opening a folder for writing gives EISDIR.
    EXPECT_EQ(stop.exitCode(), EISDIR);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(std::string(stop.what()).rfind("Runtime error " + std::to_string(EISDIR) + " ", 0), 0u) << stop.what();
    EXPECT_NE(std::string(stop.what()).find("journal \"case.journal\""), std::string::npos) << stop.what();
}

TEST_F(CaseRecordTest, RecordQuestionAndFileNamePrompt) {
    // The keys end after the Y, so the run stops with the file name prompt still on the screen.
    ASSERT_TRUE(run("Enter \"Y\""));
    // `showed` looks through the screens presented so far, which is needed here because the
    // question is gone from the current one. The final N is the answer offered.
    EXPECT_TRUE(showed(36, 15, "Create a record of this Dravik session?N"));
    EXPECT_TRUE(HasText(shown(), 6, 10, "Enter File Name:  "));
    // The empty name field is 40 fill characters wide.
    EXPECT_TRUE(HasText(shown(), 24, 10, std::string(40, '\xFA')));
    EXPECT_TRUE(AreaHolds(shown(), 1, 13, 80, 25, ' '));  // the screen was cleared for it
}

TEST_F(CaseRecordTest, AnExistingRecordIsAddedToReplacedOrLeftForANewName) {
    // Last week's record of two blocks, with their cases beside it.
    ASSERT_TRUE(run(NewWithRecord("case.txt") + CaseKeys(kTwoVehicleFields) + "F10 " + kTableCoefficients +
                    kChooseRerun + "F10 " + kTableCoefficients));
    const std::string old = Slurp("case.txt");
    ASSERT_EQ(old, kHeader + kTwoVehicleBlock + kTwoVehicleBlock);
    ASSERT_TRUE(fs::exists("case-2.case"));
    ASSERT_FALSE(fs::exists("case-3.case"));

    // N and Esc keep the old bytes and ask again, the name kept for editing; Esc there gives up.
    for (const char* no : {"\"N\"", "Esc"}) {
        // Without this, a question shown in an earlier run could satisfy `showed` below.
        presented.clear();
        ASSERT_TRUE(run(NewWithRecord("case.txt") + no)) << no;
        EXPECT_TRUE(showed(6, 13, std::string(ui::kAppendQuestion) + "A")) << no;
        // The name takes 8 of the field's 40 places, which leaves 32 fill characters.
        EXPECT_TRUE(HasText(shown(), 24, 10, "case.txt" + std::string(32, '\xFA'))) << no;
        EXPECT_EQ(Slurp("case.txt"), old) << no;
    }
    presented.clear();
    // N goes back to the name, Esc gives it up, and Space answers the "press any key" message. The
    // form then works as usual, but nothing is recorded.
    ASSERT_TRUE(run(NewWithRecord("case.txt") + "\"N\" Esc Space " + CaseKeys(kTwoVehicleFields) + "F10 " +
                    kTableCoefficients));
    EXPECT_TRUE(showed(1, 13, ui::Centred("No file name - no case record was started - press any key")));
    EXPECT_TRUE(HasText(shown(), 19, 20, "18.6"));
    EXPECT_EQ(Slurp("case.txt"), old);

    // A adds the next block after the old ones, no second header; its case is the third.
    ASSERT_TRUE(run(NewWithRecord("case.txt") + "\"A\" " + CaseKeys(kTwoVehicleFields) + "F10 " +
                    kTableCoefficients));
    EXPECT_EQ(Slurp("case.txt"), old + kTwoVehicleBlock);
    EXPECT_TRUE(fs::exists("case-3.case"));
    // The same keys give the same case bytes, so the third file must equal the first; only the
    // number in its name moves on from the two blocks already there.
    EXPECT_EQ(Slurp("case-3.case"), Slurp("case-1.case"));

    // R replaces it: its blocks count from one again.
    ASSERT_TRUE(run(NewWithRecord("case.txt") + "\"R\" " + CaseKeys(kTwoVehicleFields) + "F10 " +
                    kTableCoefficients));
    EXPECT_EQ(Slurp("case.txt"), kHeader + kTwoVehicleBlock);
}

TEST_F(CaseRecordTest, AFileThatIsNoRecordIsNeverAddedTo) {
    const std::string old(300, 'x');
    std::ofstream("case.txt", std::ios::binary) << old;
    presented.clear();
    // For a file that does not begin as a record the question is whether to replace it, with N
    // offered. A is no answer to that question and must leave the bytes alone.
    ASSERT_TRUE(run(NewWithRecord("case.txt") + "\"A\""));
    EXPECT_TRUE(showed(6, 13, std::string(ui::kReplaceQuestion) + "N"));
    EXPECT_EQ(Slurp("case.txt"), old);
    ASSERT_TRUE(run(NewWithRecord("case.txt") + "\"R\""));
    // The keys end before any calculation, so this also shows that the header is written when the
    // record is created, not with the first block.
    EXPECT_EQ(Slurp("case.txt"), kHeader);
}

TEST_F(CaseRecordTest, ALaterNewAnsweredNoStopsRecordingAndKeepsTheFile) {
    // The second "Enter Enter" picks New and accepts the N offered by the record question. Neither
    // the calculation that follows nor its Rerun may reach the file.
    ASSERT_TRUE(run(NewWithRecord("case.txt") + CaseKeys(kTwoVehicleFields) + "F10 " + kTableCoefficients +
                    "Enter Enter " + CaseKeys(kTwoVehicleFields) + "F10 " + kTableCoefficients + kChooseRerun +
                    "F10 " + kTableCoefficients));
    EXPECT_EQ(Slurp("case.txt"), kHeader + kTwoVehicleBlock);
    // Eighteen blanks cover exactly the length of "** File saved in: ", so the old notice must be
    // gone.
    EXPECT_TRUE(HasText(shown(), 55, 4, std::string(18, ' ')));
}

TEST_F(CaseRecordTest, ANewRecordLeavesTheOldOneComplete) {
    ASSERT_TRUE(run(NewWithRecord("one.txt") + CaseKeys(kTwoVehicleFields) + "F10 " + kTableCoefficients +
                    NewWithRecord("two.txt") + CaseKeys(kTwoVehicleFields) + "F10 " + kTableCoefficients));
    // The second New comes without any step that closes the first record, so one.txt must already
    // be complete by then and take nothing from the later case.
    EXPECT_EQ(Slurp("one.txt"), kHeader + kTwoVehicleBlock);
    EXPECT_EQ(Slurp("two.txt"), kHeader + kTwoVehicleBlock);
}

TEST_F(CaseRecordTest, AnEmptyNameCreatesNothingAndGoesOnToTheForm) {
    ASSERT_TRUE(run("Enter \"Y\" Enter Space " + CaseKeys(kTwoVehicleFields) + "F10 " + kTableCoefficients));
    EXPECT_TRUE(showed(1, 13, ui::Centred("No file name - no case record was started - press any key")));
    // An empty folder rules out a journal and a case file as well as the record itself.
    EXPECT_TRUE(fs::is_empty(folder.path));
    EXPECT_TRUE(HasText(shown(), 19, 20, "18.6"));
    EXPECT_FALSE(showed(55, 4, "** File saved in: "));
}

TEST_F(CaseRecordTest, ADeletedFileStopsTheProgramAtTheNextAppend) {
    // The file exists from the moment the record is created, so waiting for the 18.6 lets the
    // first block go through and makes the Rerun's append the one that fails.
    vp.onPresent = [&](const test::VirtualPlatform&) {
        // Gone while the user edits the Rerun's form.
        if (shown().text(19, 20, 4) == "18.6" && fs::exists("case.txt")) fs::remove("case.txt");
    };
    const FatalExit stop = StopOf([&] {
        run(NewWithRecord("case.txt") + CaseKeys(kTwoVehicleFields) + "F10 " + kTableCoefficients + kChooseRerun +
            "F10 " + kTableCoefficients);
    });
    // Appending needs the file to be there. A missing one ends the program with ENOENT and is not
    // created again, which would leave a record without its earlier blocks.
    EXPECT_EQ(stop.exitCode(), ENOENT);
    EXPECT_EQ(std::string(stop.what()).rfind("Runtime error " + std::to_string(ENOENT) + " at open of case record", 0),
              0u)
        << stop.what();
    EXPECT_FALSE(fs::exists("case.txt"));
}

TEST_F(CaseRecordTest, ANameThatCannotBeCreatedStopsTheProgram) {
    const FatalExit stop = StopOf([&] { run(NewWithRecord("nowhere/case.txt")); });
    EXPECT_EQ(stop.exitCode(), ENOENT);
    // The folder "nowhere" does not exist and is not made for the user. The message says "create"
    // here, while a failed append says "open", so the two can be told apart.
    EXPECT_EQ(std::string(stop.what()).rfind("Runtime error " + std::to_string(ENOENT) + " at create", 0), 0u)
        << stop.what();
}

}  // namespace
}  // namespace velmar::damage
