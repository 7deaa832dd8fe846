/*
 * Checks SessionRecord on real files, byte for byte, without menus or screen. StartSessionRecord
 * creates a file with its header and makes it the current one, AppendBlock adds a calculation or
 * deceleration block to the file it is given, and StopSessionRecord ends the session. The current
 * name and the active flag are the state that these calls share, and the tests watch both, above
 * all after a failure. A file error arrives as a FatalExit whose exit code is the system's error
 * number and whose text names the step that failed.
 */
#include "app/session_record.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "support/session_files.h"

namespace fs = std::filesystem;
using velmar::FatalExit;
using velmar::app::SessionRecord;

namespace {

using velmar::test_files::kHeader;
using velmar::test_files::kSeparator;
using velmar::test_files::Slurp;
using velmar::test_files::StopOf;

// The expected text of the block that AppendModel writes for the same two arguments; a change to
// one needs the same change to the other. The literals are split after \xFB so that the letters
// and digits behind it are not read as part of the hex escape.
std::string ModelBlock(const std::string& d, const std::string& result) {
    return "Program: Speed to Slide to Stop\r\n"
           "Formula Used: 5.5 \xFB" "distance x friction x braking\r\n"
           "              ***\r\n"
           "Substituting: 5.5 \xFB" + d + " x 0.70 x 1.00\r\n"
           "Results:      " + result + " MPH\r\n" + kSeparator;
}

void AppendModel(SessionRecord& rec, const std::string& d, const std::string& result) {
    // AppendBlock is told its file, so the current name has to be passed along. The empty third
    // member is the second formula line, and the line of three stars in ModelBlock is what then
    // stands in its place.
    rec.AppendBlock(rec.SessionFileName,
                    velmar::core::CalcBlock{"Speed to Slide to Stop", "5.5 \xFB" "distance x friction x braking", "",
                                            "5.5 \xFB" + d + " x 0.70 x 1.00", result, "MPH"});
}

class SessionRecordTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return (folder.path / name).string(); }
    velmar::test_files::TempFolder folder;
    SessionRecord rec;
};

TEST_F(SessionRecordTest, HeaderIsSeventyFourBytesAndReplacesAnOldFile) {
    {
        // The inner scope closes the old file before the record starts. Its 500 bytes are more
        // than the header's 74, so any left over would show.
        std::ofstream old(path("s.txt"), std::ios::binary);
        old << std::string(500, 'x');
    }
    rec.StartSessionRecord(path("s.txt"));
    EXPECT_TRUE(rec.SessionActive);
    EXPECT_EQ(rec.SessionFileName, path("s.txt"));
    std::string bytes = Slurp(path("s.txt"));
    // The first line has 20 characters and CR LF, which makes 22; the rule has 49 signs, a blank
    // and CR LF, which makes 52; together 74.
    EXPECT_EQ(bytes.size(), 74u);
    EXPECT_EQ(bytes, kHeader);
}

TEST_F(SessionRecordTest, OneAndTwoBlocksAfterTheHeader) {
    rec.StartSessionRecord(path("s.txt"));
    AppendModel(rec, "100.00", "46.02");
    EXPECT_EQ(Slurp(path("s.txt")), kHeader + ModelBlock("100.00", "46.02"));
    AppendModel(rec, "0.00", "0.00");
    EXPECT_EQ(Slurp(path("s.txt")),
              kHeader + ModelBlock("100.00", "46.02") + ModelBlock("0.00", "0.00"));
}

TEST_F(SessionRecordTest, SecondFormulaLineIsWrittenWhenNotEmpty) {
    rec.StartSessionRecord(path("s.txt"));
    // With a second formula line given, that text stands where the three stars would be, under the
    // same indent of 14 blanks.
    rec.AppendBlock(rec.SessionFileName, velmar::core::CalcBlock{"T", "a", "b + c", "s", "1.00", "feet"});
    EXPECT_EQ(Slurp(path("s.txt")), kHeader +
                                        "Program: T\r\nFormula Used: a\r\n              b + c\r\n"
                                        "Substituting: s\r\nResults:      1.00 feet\r\n" +
                                        kSeparator);
}

TEST_F(SessionRecordTest, LinesAreCutAt255Characters) {
    rec.StartSessionRecord(path("s.txt"));
    rec.AppendBlock(rec.SessionFileName, velmar::core::CalcBlock{std::string(300, 'T'), "a", "", "s", "1.00", "u"});
    std::string bytes = Slurp(path("s.txt"));
    // The block begins right after the header, at byte 74. The limit covers the label as well:
    // "Program: " takes 9 characters, so 246 of the 300 letters remain, and CR LF comes on top of
    // the 255.
    std::string first = bytes.substr(74, bytes.find("\r\n", 74) - 74);
    EXPECT_EQ(first, "Program: " + std::string(246, 'T'));
}

TEST_F(SessionRecordTest, DecelBlockHasThirteenLines) {
    rec.StartSessionRecord(path("s.txt"));
    rec.AppendBlock(rec.SessionFileName, velmar::core::DecelBlock{.initialMph = "30.00",
                                                                  .initialFps = "44.01",
                                                                  .finalMph = "0.00",
                                                                  .finalFps = "0.00",
                                                                  .brakingTime = "1.95",
                                                                  .brakingDistance = "42.99",
                                                                  .totalTime = "3.45",
                                                                  .totalDistance = "109.00",
                                                                  .dragFactor = "0.70",
                                                                  .reactionTime = "1.50"});
    // Twelve lines of text and the separator make thirteen. The blanks after Braking and the line
    // of a single blank are part of the format.
    EXPECT_EQ(Slurp(path("s.txt")), kHeader +
                                        "Initial:  30.00 MPH 44.01 fps\r\n"
                                        "Final:    0.00 MPH 0.00 fps\r\n"
                                        "Braking   \r\n"
                                        "Time:     1.95 seconds\r\n"
                                        "Distance: 42.99 feet\r\n"
                                        "Total\r\n"
                                        "Time:     3.45 seconds\r\n"
                                        "Total\r\n"
                                        "Distance: 109.00 feet\r\n"
                                        " \r\n"
                                        "Drag Factor Used: 0.70\r\n"
                                        "Reaction Time:    1.50\r\n" +
                                        kSeparator);
}

TEST_F(SessionRecordTest, SecondRecordLeavesTheFirstCompleteAndTakesLaterBlocks) {
    rec.StartSessionRecord(path("one.txt"));
    AppendModel(rec, "100.00", "46.02");
    // No StopSessionRecord is needed in between: starting a second record simply moves the current
    // name on.
    rec.StartSessionRecord(path("two.txt"));
    EXPECT_EQ(rec.SessionFileName, path("two.txt"));
    AppendModel(rec, "0.00", "0.00");
    EXPECT_EQ(Slurp(path("one.txt")), kHeader + ModelBlock("100.00", "46.02"));
    EXPECT_EQ(Slurp(path("two.txt")), kHeader + ModelBlock("0.00", "0.00"));
}

TEST_F(SessionRecordTest, DeletedFileStopsTheProgramOnTheNextAppend) {
    rec.StartSessionRecord(path("s.txt"));
    fs::remove(path("s.txt"));
    FatalExit stop = StopOf([&] { AppendModel(rec, "100.00", "46.02"); });
    EXPECT_EQ(stop.exitCode(), ENOENT);
    // The words "at open" show that the block is refused before anything is written; the file is
    // opened as an existing one and not created.
    EXPECT_EQ(std::string(stop.what()).rfind("Runtime error " + std::to_string(ENOENT) + " at open", 0), 0u)
        << stop.what();
    EXPECT_FALSE(fs::exists(path("s.txt")));
}

TEST_F(SessionRecordTest, NameInAMissingDirectoryStopsAndLeavesTheSessionAsItWas) {
    rec.StartSessionRecord(path("s.txt"));
    FatalExit stop = StopOf([&] { rec.StartSessionRecord(path("nowhere/s.txt")); });
    EXPECT_EQ(stop.exitCode(), ENOENT);
    EXPECT_EQ(std::string(stop.what()).rfind("Runtime error " + std::to_string(ENOENT) + " at create", 0), 0u)
        << stop.what();
    // Name and flag change only once the new file exists, so after the failed start blocks would
    // still go to the earlier record.
    EXPECT_EQ(rec.SessionFileName, path("s.txt"));

    SessionRecord fresh;
    // The returned stop is not needed here; StopOf itself reports a failure if none comes.
    StopOf([&] { fresh.StartSessionRecord(path("nowhere/s.txt")); });
    EXPECT_FALSE(fresh.SessionActive);
}

TEST_F(SessionRecordTest, FullDiskStopsWithItsErrorNumber) {
    // On Linux /dev/full can be opened like a file, but writing to it fails with ENOSPC, which
    // stands in for a full disk.
    FatalExit start = StopOf([&] { rec.StartSessionRecord("/dev/full"); });
    EXPECT_EQ(start.exitCode(), ENOSPC);
    EXPECT_FALSE(rec.SessionActive);

    // The failed start left no current name, and opening an empty path gives ENOENT.
    FatalExit append = StopOf([&] { AppendModel(rec, "1.00", "2.00"); });  // SessionFileName empty
    EXPECT_EQ(append.exitCode(), ENOENT);
    FatalExit full = StopOf([&] {
        // Naming the device directly gets past the open, so the stop comes from the write, as its
        // text must say.
        rec.AppendBlock("/dev/full", velmar::core::CalcBlock{"T", "a", "", "s", "1.00", "u"});
    });
    EXPECT_EQ(full.exitCode(), ENOSPC);
    EXPECT_EQ(std::string(full.what()).rfind("Runtime error " + std::to_string(ENOSPC) + " at write", 0), 0u)
        << full.what();
}

TEST_F(SessionRecordTest, StopTouchesNoFile) {
    rec.StartSessionRecord(path("s.txt"));
    rec.StopSessionRecord();
    EXPECT_FALSE(rec.SessionActive);
    EXPECT_EQ(Slurp(path("s.txt")), kHeader);
}

}  // namespace
