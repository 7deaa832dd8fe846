// ShowIt after the picture: printing, the PNG beside the case record, the notes of what failed,
// and the key that ended the picture left for the module menu.
#include "damage/show_case.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "graphics/pcl_job.h"
#include "graphics/png.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "support/screen_assert.h"
#include "support/virtual_platform.h"
#include "ui/ui.h"

namespace velmar::damage {
namespace {

namespace fs = std::filesystem;

using test::Slurp;

// Runs ShowCase on a virtual platform that starts with one Enter typed, then checks what it leaves
// behind: pictures, print jobs, PNG files, note rows and the unused key. The fixture's case is
// already entered, a crushed vehicle against a barrier, with neither printing nor recording turned
// on. A test sets PrintPicture or calls recordIn before ShowCase to get those outputs. Screen text
// is read through row, which presents the screen again first.
struct ShowCaseTest : ::testing::Test {
    test::VirtualPlatform vp{"Enter"};
    ui::Ui ui{vp};
    DamageState state;
    test::TempFolder folder;
    // Copied from folder.path, so folder must stay declared above it: members are initialised in
    // declaration order.
    fs::path dir = folder.path;

    ShowCaseTest() {
        state.CaseEntered = true;
        state.Case.Vehicle[0].SizeClass = 3;
        state.Case.Vehicle[0].Cdc = "12FDEW1";
        state.Case.Vehicle[0].CrushWidth = 60;
        state.Case.Vehicle[0].Crush = {10, 12, 14, 12, 10, 8};
        state.Case.Vehicle[1].StiffnessClass = kBarrierClass;
    }
    // Only fills in the state and creates no file or folder, so a test can name a record in a
    // folder that does not exist. Block 1 makes the first picture case-1.png for a record named
    // case.txt.
    void recordIn(const fs::path& record) {
        state.CaseRecordActive = true;
        state.CaseRecordFileName = record.string();
        state.CaseBlockNumber = 1;
    }
    std::string row(int r) {
        ui::PresentScreen(ui);
        return vp.shownRow(r);
    }
};

TEST(PicturePath, TakesTheRecordsExtensionOffTheNameOnly) {
    struct Case {
        const char* record;
        int n;
        const char* png;
    };
    // Only the last extension of the final name goes: a/b.c.txt keeps b.c, the dot in dir.d is
    // left alone, and the leading dot of .record starts a name, not an extension.
    for (const Case& c : {Case{"case.txt", 1, "case-1.png"}, Case{"case.txt", 2, "case-2.png"},
                          Case{"case", 1, "case-1.png"}, Case{"dir.d/case", 3, "dir.d/case-3.png"},
                          Case{"a/b.c.txt", 1, "a/b.c-1.png"}, Case{".record", 1, ".record-1.png"},
                          Case{"CASE.TXT", 12, "CASE-12.png"}})
        EXPECT_EQ(PicturePath(c.record, c.n), c.png) << c.record;
}

TEST_F(ShowCaseTest, ShowsThePictureLeavesTheKeyAndComesBackBlank) {
    ShowCase(ui, state);
    ASSERT_EQ(vp.pictures.size(), 1u);
    EXPECT_EQ(vp.pictures[0].at(160, 96), 15);  // vehicle 1's damage centre
    EXPECT_TRUE(vp.printJobs.empty());
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(row(r), std::string(80, ' ')) << r;
    // The Enter that ended the picture must still be waiting, as code 13, for the menu to act on.
    const auto key = vp.takeKey();
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->code, 13);
}

TEST_F(ShowCaseTest, PrintsTheShownPictureAsOneJob) {
    state.PrintPicture = true;
    ShowCase(ui, state);
    ASSERT_EQ(vp.printJobs.size(), 1u);
    EXPECT_EQ(vp.printJobs[0], graphics::PclRasterJob(vp.pictures[0]));
}

TEST_F(ShowCaseTest, APrinterFaultIsNotedAboveTheMenuAndKeepsTheCase) {
    state.PrintPicture = true;
    vp.printFailure = "Printer: VELMAR_PRINTER is not set";
    const DamageCase before = state.Case;
    ShowCase(ui, state);
    // Index 0 of the row is column 1, so the note starts in column 2.
    EXPECT_EQ(row(13).substr(1, 34), "Printer: VELMAR_PRINTER is not set");
    EXPECT_EQ(state.Case.Vehicle[0].Crush, before.Vehicle[0].Crush);
    EXPECT_TRUE(state.CaseEntered);
    EXPECT_TRUE(vp.takeKey().has_value());  // the note waited for no key
}

TEST_F(ShowCaseTest, EveryPictureIsSavedBesideTheRecordAsAPngOfItsBlock) {
    recordIn(dir / "case.txt");
    ShowCase(ui, state);
    vp.type("Enter");
    // The new PDOF makes the second picture differ from the first. With equal pictures the
    // comparisons below could not tell whether case-1.png had been overwritten by block 2.
    state.Case.Vehicle[0].Pdof = 90;  // as a Rerun that records block 2
    ++state.CaseBlockNumber;
    ShowCase(ui, state);
    ASSERT_EQ(vp.pictures.size(), 2u);
    for (int n = 1; n <= 2; ++n) {
        const auto png = graphics::DecodePng(Slurp(dir / ("case-" + std::to_string(n) + ".png")));
        ASSERT_TRUE(png.has_value()) << n;
        EXPECT_EQ(*png, vp.pictures[static_cast<std::size_t>(n - 1)]) << n;
    }
    EXPECT_NE(vp.pictures[0], vp.pictures[1]);
    for (const auto& entry : fs::directory_iterator(dir))  // no temporary left behind
        EXPECT_TRUE(entry.path().extension() == ".png" || entry.path().filename() == "case.txt")
            << entry.path();
}

TEST_F(ShowCaseTest, AnExistingPngIsReplaced) {
    recordIn(dir / "case.txt");
    { std::ofstream(dir / "case-1.png") << "old"; }
    // The temporary stream was closed at the end of its statement, so "old" is in the file before
    // ShowCase runs.
    ShowCase(ui, state);
    EXPECT_TRUE(graphics::DecodePng(Slurp(dir / "case-1.png")).has_value());
}

TEST_F(ShowCaseTest, APngThatCannotBeWrittenIsNotedAndTheProgramGoesOn) {
    // Nothing creates the folder "missing", so the PNG has nowhere to go.
    recordIn(dir / "missing" / "case.txt");
    state.PrintPicture = true;
    vp.printFailure = "Printer: cannot open /nowhere";
    ShowCase(ui, state);
    EXPECT_EQ(row(13).substr(1, 29), "Printer: cannot open /nowhere");
    // With both outputs failing, each keeps its own row: the printer's note on 13, the picture's
    // on 14.
    EXPECT_EQ(row(14).substr(1, 19), "Picture not saved (");
    EXPECT_NE(row(14).find("case-1.png"), std::string::npos);
    EXPECT_TRUE(vp.takeKey().has_value());
}

TEST_F(ShowCaseTest, NoRecordNoPng) {
    ShowCase(ui, state);
    EXPECT_TRUE(fs::is_empty(dir));
}

}  // namespace
}  // namespace velmar::damage
