// "Create an ASCII Session Record" and the record that calculations then write.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "app/app.h"
#include "core/journal.h"
#include "support/record_check.h"
#include "support/session_files.h"
#include "app/submenus.h"
#include "support/screen_assert.h"
#include "support/virtual_platform.h"
#include "ui/record_file_name.h"

namespace fs = std::filesystem;

namespace velmar::app {
namespace {

using test::AreaHolds;
using test::HasText;
using test::RunUntilScriptEnds;
using test::Shown;

using test_files::kHeader;
using test_files::kSeparator;
using test_files::Slurp;
using test_files::StopOf;

// Names typed by the user are relative to the working directory: each test works in its own.
struct CreateSessionRecordTest : ::testing::Test {
    void SetUp() override { fs::current_path(dir); }
    // Goes back before the members are destroyed, so the folder is no longer the working directory
    // when its destructor removes it.
    void TearDown() override { fs::current_path(home); }
    // Returns true when op was still waiting for a key as the script ran out, so the screen can be
    // looked at in mid-dialogue, and false when op came back by itself.
    bool run(void (*op)(App&), const std::string& script) {
        vp.type(script);
        return RunUntilScriptEnds([&] { op(app); });
    }
    test_files::TempFolder folder;
    // Read while the fixture is being built, before SetUp changes the directory. The order of the
    // members matters: dir is taken from folder, and app is built on vp, so each must come after
    // its source.
    fs::path home = fs::current_path();
    fs::path dir = folder.path;
    test::VirtualPlatform vp;
    App app{vp};
};

TEST_F(CreateSessionRecordTest, PromptBoxAndInputPositions) {
    ASSERT_TRUE(run(CreateSessionRecord, ""));
    ui::Screen s = Shown(vp);
    // Positions are column, then row. The box runs from its upper left corner at 5, 9 to its lower
    // right corner at 64, 11, drawn with code page 437 characters.
    EXPECT_EQ(s.at(5, 9).ch, 0xDA);
    EXPECT_EQ(s.at(64, 11).ch, 0xD9);
    EXPECT_TRUE(HasText(s, 6, 10, "Enter File Name:  ", ui::kWhite, ui::kBlack));
    // The prompt is 18 characters long from column 6, so the field starts at 6 + 18 = 24. Its 40
    // dots end at column 63, right beside the border at 64.
    EXPECT_TRUE(HasText(s, 24, 10, std::string(40, '\xFA'), ui::kBlack, ui::kLightGrey));
    EXPECT_TRUE(HasText(s, 64, 10, "\xB3"));
}

TEST_F(CreateSessionRecordTest, TypedNameCreatesTheFileWithItsHeader) {
    EXPECT_FALSE(run(CreateSessionRecord, "\"rec.txt\" Enter"));
    EXPECT_TRUE(app.session.SessionActive);
    EXPECT_EQ(app.session.SessionFileName, "rec.txt");
    EXPECT_EQ(Slurp(dir / "rec.txt"), kHeader);
}

TEST_F(CreateSessionRecordTest, NameTakesAtMostFortyCharacters) {
    // The last five of the 45 characters are dropped without a stop, and Enter still accepts the
    // name.
    EXPECT_FALSE(run(CreateSessionRecord, "\"" + std::string(45, 'a') + "\" Enter"));
    EXPECT_EQ(app.session.SessionFileName, std::string(40, 'a'));
    EXPECT_TRUE(fs::exists(dir / std::string(40, 'a')));
}

TEST_F(CreateSessionRecordTest, EmptyNameOrEscStartsNothingAndSaysSo) {
    for (const char* keys : {"Enter", "Esc"}) {
        // Each key is tried twice. Without a further key the notice is still on the screen and can
        // be read; with Space added it is dismissed and the operation returns.
        ASSERT_TRUE(run(CreateSessionRecord, keys)) << keys;
        EXPECT_NE(test::RowText(Shown(vp), 13).find(kNoSessionRecordText), std::string::npos) << keys;
        EXPECT_FALSE(run(CreateSessionRecord, std::string(keys) + " Space")) << keys;
        EXPECT_FALSE(app.session.SessionActive);
    }
    EXPECT_TRUE(fs::is_empty(dir));

    // A running record stays as it was.
    EXPECT_FALSE(run(CreateSessionRecord, "\"one.txt\" Enter"));
    // Esc gives up at the name and Enter then dismisses the notice, as Space does above.
    EXPECT_FALSE(run(CreateSessionRecord, "Esc Enter"));
    EXPECT_TRUE(app.session.SessionActive);
    EXPECT_EQ(app.session.SessionFileName, "one.txt");
}

TEST_F(CreateSessionRecordTest, AnExistingRecordIsAddedToReplacedOrLeftForANewName) {
    // Starts with the full header, which is what earns it the offer to add; the block after it
    // need not be a sound one.
    const std::string old = kHeader + "Program: last week's block\r\n" + kSeparator;
    auto keepOld = [&] { std::ofstream(dir / "rec.txt", std::ios::binary) << old; };
    keepOld();

    // The question stands under the name prompt and offers A.
    ASSERT_TRUE(run(CreateSessionRecord, "\"rec.txt\" Enter"));
    EXPECT_TRUE(HasText(Shown(vp), 6, 10, "Enter File Name:  rec.txt"));
    EXPECT_TRUE(HasText(Shown(vp), 6, 13, std::string(ui::kAppendQuestion) + "A"));
    EXPECT_EQ(Slurp(dir / "rec.txt"), old);

    // N and Esc keep the old bytes and ask again with the name kept for editing; Y is no answer.
    for (const char* no : {"\"N\"", "\"n\"", "Esc", "\"Y\" Esc"}) {
        ASSERT_TRUE(run(CreateSessionRecord, "\"rec.txt\" Enter " + std::string(no))) << no;
        // The name takes 7 of the 40 places, which leaves 33 dots. The rows of the question, 12 to
        // 14, must be blank again.
        EXPECT_TRUE(HasText(Shown(vp), 24, 10, "rec.txt" + std::string(33, '\xFA'))) << no;
        EXPECT_TRUE(AreaHolds(Shown(vp), 1, 12, 80, 14, ' ')) << no;
        EXPECT_EQ(Slurp(dir / "rec.txt"), old) << no;
    }
    // The kept name is edited from its end: three Backspaces turn rec.txt into rec., and log
    // completes the new name.
    EXPECT_FALSE(run(CreateSessionRecord, "\"rec.txt\" Enter \"N\" Backspace Backspace Backspace \"log\" Enter"));
    EXPECT_EQ(app.session.SessionFileName, "rec.log");
    EXPECT_EQ(Slurp(dir / "rec.log"), kHeader);
    EXPECT_EQ(Slurp(dir / "rec.txt"), old);

    // Esc at the name asked again gives up as an empty name does; the running record goes on.
    ASSERT_TRUE(run(CreateSessionRecord, "\"rec.txt\" Enter \"N\" Esc"));
    EXPECT_NE(test::RowText(Shown(vp), 13).find(kNoSessionRecordText), std::string::npos);
    EXPECT_FALSE(run(CreateSessionRecord, "\"rec.txt\" Enter \"N\" Esc Space"));
    EXPECT_EQ(app.session.SessionFileName, "rec.log");
    EXPECT_EQ(Slurp(dir / "rec.txt"), old);

    // A (or Enter on the offered A) adds the next blocks after the old ones, without a second header.
    for (const char* add : {"\"a\"", "Enter"}) {
        // Choosing to add writes nothing yet, so the bytes are still the old ones and the second
        // pass of the loop starts from the same file.
        EXPECT_FALSE(run(CreateSessionRecord, "\"rec.txt\" Enter " + std::string(add))) << add;
        EXPECT_TRUE(app.session.SessionActive);
        EXPECT_EQ(app.session.SessionFileName, "rec.txt");
        EXPECT_EQ(Slurp(dir / "rec.txt"), old) << add;
    }
    // Only distance and friction are typed; braking counts as 1.00. The result is 5.5 x sqrt(100 x
    // 0.70 x 1.00) = 5.5 x 8.367 = 46.02.
    EXPECT_FALSE(run(SpeedSubmenu, "Enter \"100\" Enter \"0.7\" F10 \"N\""));
    // The literal is split after \xFB, the code page 437 root sign, because a hex escape takes in
    // every hex digit that follows: the d of distance or the 1 of 100.00 would become part of it.
    const std::string block = "Program: Speed to Slide to Stop\r\n"
                              "Formula Used: 5.5 \xFB" "distance x friction x braking\r\n" +
                              std::string(14, ' ') + "***\r\n"
                              "Substituting: 5.5 \xFB" "100.00 x 0.70 x 1.00\r\n"
                              "Results:      46.02 MPH\r\n" + kSeparator;
    EXPECT_EQ(Slurp(dir / "rec.txt"), old + block);

    // R replaces it as a new name would create it.
    EXPECT_FALSE(run(CreateSessionRecord, "\"rec.txt\" Enter \"R\""));
    EXPECT_EQ(app.session.SessionFileName, "rec.txt");
    EXPECT_EQ(Slurp(dir / "rec.txt"), kHeader);
}

TEST_F(CreateSessionRecordTest, AFileThatIsNoRecordIsNeverAddedTo) {
    // Another program's file, an empty one, and a record's header cut short.
    for (const std::string& foreign : {std::string("notes of another program\n"), std::string(),
                                       kHeader.substr(0, kHeader.size() - 1)}) {
        // Written anew on each pass, since the pass before ended by replacing the file with a bare
        // header.
        std::ofstream(dir / "notes.txt", std::ios::binary) << foreign;
        ASSERT_TRUE(run(CreateSessionRecord, "\"notes.txt\" Enter"));
        // The offered answer is N here, not A, so a hasty Enter leaves the other file untouched.
        EXPECT_TRUE(HasText(Shown(vp), 6, 13, std::string(ui::kReplaceQuestion) + "N"));
        // A is no answer there, and Enter takes the offered N.
        ASSERT_TRUE(run(CreateSessionRecord, "\"notes.txt\" Enter \"A\" Enter"));
        EXPECT_TRUE(HasText(Shown(vp), 24, 10, "notes.txt" + std::string(31, '\xFA')));
        EXPECT_EQ(Slurp(dir / "notes.txt"), foreign);
        EXPECT_FALSE(run(CreateSessionRecord, "\"notes.txt\" Enter \"r\""));
        EXPECT_EQ(Slurp(dir / "notes.txt"), kHeader);
    }
    // A pipe is asked about at once, without waiting for a writer to it.
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    ASSERT_TRUE(run(CreateSessionRecord, "\"pipe\" Enter"));
    EXPECT_TRUE(HasText(Shown(vp), 6, 13, std::string(ui::kReplaceQuestion) + "N"));
}

TEST_F(CreateSessionRecordTest, NameInAMissingDirectoryStopsTheProgram) {
    vp.type("\"nowhere/rec.txt\" Enter");
    // The keys are typed directly and not through run(), because the operation is to end in a
    // FatalExit, which StopOf catches and hands back for its code and text.
    FatalExit stop = StopOf([&] { CreateSessionRecord(app); });
    EXPECT_EQ(stop.exitCode(), ENOENT);
    EXPECT_EQ(std::string(stop.what()).rfind("Runtime error " + std::to_string(ENOENT) + " ", 0), 0u);
    EXPECT_FALSE(app.session.SessionActive);
}

TEST_F(CreateSessionRecordTest, FromTheSubmenuToTwoPassesOfTheModelScreen) {
    EXPECT_FALSE(run(DosOperationsSubmenu, "Down Enter \"s.txt\" Enter"));
    // The Enter after the first F10 starts another pass with the values still in their fields, so
    // the second F10 writes the same block again.
    EXPECT_FALSE(run(SpeedSubmenu, "Enter \"100\" Enter \"0.7\" F10 Enter F10 \"N\""));
    const std::string block =
        "Program: Speed to Slide to Stop\r\n"
        "Formula Used: 5.5 \xFB" "distance x friction x braking\r\n"
        "              ***\r\n"
        "Substituting: 5.5 \xFB" "100.00 x 0.70 x 1.00\r\n"
        "Results:      46.02 MPH\r\n" +
        kSeparator;
    EXPECT_EQ(Slurp(dir / "s.txt"), kHeader + block + block);

    // A second record in the same run takes the later blocks; the first stays complete.
    EXPECT_FALSE(run(DosOperationsSubmenu, "Down Enter \"t.txt\" Enter"));
    // Entering the submenu afresh starts with empty fields, unlike another pass within it, hence
    // the result of 0.00 below.
    EXPECT_FALSE(run(SpeedSubmenu, "Enter F10 \"N\""));
    EXPECT_EQ(Slurp(dir / "s.txt"), kHeader + block + block);
    EXPECT_EQ(Slurp(dir / "t.txt").substr(0, 74), kHeader);
    EXPECT_NE(Slurp(dir / "t.txt").find("Results:      0.00 MPH\r\n"), std::string::npos);
}

TEST_F(CreateSessionRecordTest, EachBlockHasItsJournalLineWithTheInputsLabelled) {
    // The journal takes the record's name with the ending .journal, so this stale file lies
    // exactly where the new journal goes.
    std::ofstream(dir / "s.journal") << "a line of an earlier record\n";
    EXPECT_FALSE(run(DosOperationsSubmenu, "Down Enter \"s.txt\" Enter"));
    EXPECT_EQ(Slurp(dir / "s.journal"), "");  // a record begun anew begins its journal anew
    EXPECT_FALSE(run(SpeedSubmenu, "Enter \"100\" Enter \"0.7\" F10 Enter F10 \"N\""));
    EXPECT_EQ(test::JournalFault("s.txt"), std::nullopt) << Slurp(dir / "s.journal");
    const core::JournalContents journal = core::ReadJournal(Slurp(dir / "s.journal"));
    ASSERT_EQ(journal.lines.size(), 2u);
    // The first line has no line before it to refer to.
    EXPECT_FALSE(journal.lines[0].previous.has_value());
    const core::JournalEntry& e = *journal.lines[0].entry;
    EXPECT_EQ(e.kind, "calc");
    EXPECT_EQ(e.name, "speed-to-slide-to-stop");
    EXPECT_EQ(e.title, "Speed to Slide to Stop");
    EXPECT_EQ(e.time.size(), 20u) << e.time;  // 2027-01-02T14:03:11Z
    // Three inputs, although only two were typed: the factor left at its default is recorded too.
    ASSERT_EQ(e.inputs.size(), 3u);
    EXPECT_EQ(e.inputs[0].symbol, "D");
    EXPECT_EQ(e.inputs[0].label, "Distance of Skid");
    EXPECT_EQ(e.inputs[0].value, 100.0);
    EXPECT_EQ(e.inputs[0].unit, "ft");
    EXPECT_EQ(e.inputs[1].value, 0.7);
    ASSERT_EQ(e.results.size(), 1u);
    EXPECT_EQ(e.results[0].text, "46.02");
    EXPECT_EQ(e.results[0].unit, "MPH");
}

TEST_F(CreateSessionRecordTest, AJournalThatCannotBeWrittenStopsTheProgramAfterTheBlock) {
    EXPECT_FALSE(run(CreateSessionRecord, "\"s.txt\" Enter"));
    fs::remove(dir / "s.journal");
    // A directory in the journal's place makes opening it for writing fail with EISDIR, whatever
    // rights the user running the tests has.
    fs::create_directory(dir / "s.journal");
    vp.type("Enter F10 \"N\"");
    const FatalExit stop = StopOf([&] { SpeedSubmenu(app); });
    EXPECT_EQ(stop.exitCode(), EISDIR);
    EXPECT_NE(std::string(stop.what()).find("journal \"s.journal\""), std::string::npos) << stop.what();
}

TEST_F(CreateSessionRecordTest, DeletedRecordStopsTheNextCalculation) {
    EXPECT_FALSE(run(CreateSessionRecord, "\"s.txt\" Enter"));
    fs::remove(dir / "s.txt");
    // Should the stop fail to come, the N would end the submenu, and StopOf would then report the
    // missing stop.
    vp.type("Enter F10 \"N\"");
    EXPECT_EQ(StopOf([&] { SpeedSubmenu(app); }).exitCode(), ENOENT);
    // Adding a block must not bring the file back, or a record without its header would result.
    EXPECT_FALSE(fs::exists(dir / "s.txt"));
}

}  // namespace
}  // namespace velmar::app
