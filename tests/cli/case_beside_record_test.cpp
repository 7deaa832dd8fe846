// Every block of a case record can be computed again from the case file saved beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "cli/command_line.h"
#include "support/session_files.h"
#include "damage/damage_scenario.h"

namespace fs = std::filesystem;

namespace velmar::damage {
namespace {

using test_files::Slurp;

struct CaseBesideRecordTest : DamageScenario {
    void SetUp() override { fs::current_path(folder.path); }
    void TearDown() override { fs::current_path(home); }
    test_files::TempFolder folder;
    fs::path home = fs::current_path();
};

// The record's blocks after its header, each as the command line prints it: LF line ends.
std::vector<std::string> PrintedBlocks(const std::string& record) {
    std::vector<std::string> blocks;
    std::istringstream lines(record);
    std::string line, block;
    for (int n = 0; std::getline(lines, line); ++n) {
        if (n < 2) continue;
        block += line.substr(0, line.size() - 1) + "\n";  // without its CR
        if ((n - 1) % 18 == 0) blocks.push_back(std::exchange(block, ""));
    }
    return blocks;
}

TEST_F(CaseBesideRecordTest, EachBlocksCaseFileGivesTheVeryBlockThroughTheCommandLine) {
    std::vector<std::string> fields = kTwoVehicleFields;
    fields[0] = "A-17 M\x81ller";  // CP437 in the form, UTF-8 in the file
    fields[8] = "10.35";
    fields[13] = "7.5";  // vehicle 1's offset
    // Block 1 with the table's coefficients; block 2 with vehicle 1's typed (g left empty: 0);
    // block 3 with vehicle 2 a fixed barrier.
    ASSERT_TRUE(run("Enter \"Y\" \"case.txt\" Enter " + CaseKeys(fields) + "F10 Enter Enter " + kChooseRerun +
                    "F10 \"Y\" \"317.5\" Enter \"56.25\" Enter Enter Enter " + kChooseRerun +
                    "Up Up Up Up Up Up Up Up Up " + FieldKeys("11") + "F10 Enter"));

    const std::vector<std::string> blocks = PrintedBlocks(Slurp("case.txt"));
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_NE(blocks[0], blocks[1]);
    EXPECT_NE(blocks[1], blocks[2]);
    for (std::size_t n = 1; n <= blocks.size(); ++n) {
        const std::string file = "case-" + std::to_string(n) + ".case";
        std::ostringstream out, err;
        EXPECT_EQ(cli::RunCommandLine({"damage", file}, out, err), 0) << file << ": " << err.str();
        EXPECT_EQ(out.str(), blocks[n - 1]) << file;
    }

    const std::string typed = Slurp("case-2.case");
    EXPECT_NE(typed.find("case = A-17 M\xC3\xBCller\n"), std::string::npos) << typed;
    EXPECT_NE(typed.find("vehicle1.a = 317.5\nvehicle1.b = 56.25\nvehicle1.g = 0\n"), std::string::npos) << typed;
    EXPECT_EQ(typed.find("vehicle2.a"), std::string::npos) << typed;
    EXPECT_EQ(Slurp("case-1.case").find("vehicle1.a"), std::string::npos);

    std::set<std::string> names;  // nothing half-made left behind
    for (const auto& entry : fs::directory_iterator(folder.path)) names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"case.txt", "case.journal", "case-1.case", "case-2.case", "case-3.case"}));
}

// The form range-checks what is typed, so fields never reached keep their defaults (vehicle 2's
// weight 1 lb, crush width 0 in) and an emptied field holds 0 (vehicle 1's size class); a text
// keeps its blanks as typed: a leading blank in a CDC moves its damage area.
TEST_F(CaseBesideRecordTest, ACaseLeftAtItsDefaultsOrWithBlanksAroundItsTextsIsReproduced) {
    std::vector<std::string> fields(kTwoVehicleFields.begin(), kTwoVehicleFields.begin() + 14);  // vehicle 1 only
    fields[0] = "  A-17";
    fields[3] = " 2FDEW2";  // damage area F, third as typed
    std::string keys = CaseKeys(fields);
    keys.replace(keys.find("\"1\" Enter"), 9, "Enter");  // the size's field emptied
    ASSERT_TRUE(run("Enter \"Y\" \"case.txt\" Enter " + keys + "F10 Enter Enter"));

    const std::vector<std::string> blocks = PrintedBlocks(Slurp("case.txt"));
    ASSERT_EQ(blocks.size(), 1u);
    std::ostringstream out, err;
    EXPECT_EQ(cli::RunCommandLine({"damage", "case-1.case"}, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), blocks[0]);
    const std::string saved = Slurp("case-1.case");
    EXPECT_NE(saved.find("case = \"  A-17\"\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("vehicle1.size = \nvehicle1.weight = 3000\nvehicle1.cdc = \" 2FDEW2\"\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("vehicle2.weight = 1\nvehicle2.cdc = \n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("vehicle2.crash-l = 0\n"), std::string::npos) << saved;
}

TEST_F(CaseBesideRecordTest, ACaseFileThatCannotBeWrittenStopsTheProgramBeforeItsBlock) {
    fs::create_directory("case-1.case");  // in the way of the rename
    try {
        run("Enter \"Y\" \"case.txt\" Enter " + CaseKeys(kTwoVehicleFields) + "F10 Enter Enter");
        ADD_FAILURE() << "no fatal stop";
    } catch (const FatalExit& stop) {
        EXPECT_EQ(std::string(stop.what()).rfind("Runtime error ", 0), 0u) << stop.what();
        EXPECT_NE(std::string(stop.what()).find("case-1.case"), std::string::npos) << stop.what();
    }
    // A block goes in with its case or not at all: the record keeps its header alone.
    EXPECT_EQ(PrintedBlocks(Slurp("case.txt")).size(), 0u);
    EXPECT_EQ(Slurp("case.txt").size(), 74u);
}

// The files beside a case record are named by the block's place in the record, whoever
// appended the blocks before: here the full-screen module's block 1, then the command line's
// block 2 (with its case), then the module's Rerun, block 3, and its picture.
TEST_F(CaseBesideRecordTest, BlocksAreNumberedByTheirPlaceAcrossTheModuleAndTheCommandLine) {
    std::ofstream("other.case") << "case = B-2\nvehicle1.weight = 4100\nvehicle1.cdc = 12FDEW2\nvehicle1.stiffness = 3\n"
                                   "vehicle1.crash-l = 60\nvehicle1.c1 = 9\nvehicle1.c2 = 12\nvehicle2.stiffness = 11\n";
    bool ran = false;
    const auto previous = vp.onPresent;
    vp.onPresent = [&](const test::VirtualPlatform& v) {
        previous(v);
        if (ran || PrintedBlocks(Slurp("case.txt")).size() != 1) return;
        ran = true;
        std::ostringstream out, err;
        EXPECT_EQ(cli::RunCommandLine({"damage", "other.case", "--record", "case.txt"}, out, err), 0) << err.str();
    };
    std::vector<std::string> fields = kTwoVehicleFields;
    ASSERT_TRUE(run("Enter \"Y\" \"case.txt\" Enter " + CaseKeys(fields) + "F10 Enter Enter " + kChooseRerun +
                    FieldKeys("A-18") + "F10 Enter Enter " + kChooseShowIt + "Enter Up"));  // Up ends the picture
    ASSERT_TRUE(ran);

    const std::vector<std::string> blocks = PrintedBlocks(Slurp("case.txt"));
    ASSERT_EQ(blocks.size(), 3u);
    for (std::size_t n = 1; n <= blocks.size(); ++n) {
        const std::string file = "case-" + std::to_string(n) + ".case";
        std::ostringstream out, err;
        EXPECT_EQ(cli::RunCommandLine({"damage", file}, out, err), 0) << file << ": " << err.str();
        EXPECT_EQ(out.str(), blocks[n - 1]) << file;
    }
    EXPECT_NE(Slurp("case-2.case").find("case = B-2\n"), std::string::npos);
    EXPECT_NE(Slurp("case-3.case").find("case = A-18\n"), std::string::npos);
    EXPECT_TRUE(fs::exists("case-3.png"));
    EXPECT_FALSE(fs::exists("case-2.png"));
}

}  // namespace
}  // namespace velmar::damage
