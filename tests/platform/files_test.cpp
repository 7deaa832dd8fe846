/*
 * Runs the platform's file functions against real files: creating, replacing, reading up to a
 * limit, translating typed names and writing in pieces. The calls that create, replace, read, open
 * or commit return 0 or an errno value and name the step that failed through `where`, which the
 * tests look at only after a failure. Contents are mostly read back through Slurp, so a written
 * file is judged by its bytes on disk. Several tests also count the directory's entries at the
 * end, which is how a leftover temporary file or a second spelling of a name shows up.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "support/file_bytes.h"
#include "support/full_disk.h"

namespace fs = std::filesystem;
using velmar::platform::ReplaceFile;
using velmar::platform::WriteNewFile;
using velmar::platform::FileExists;
using velmar::platform::ReadWholeFile;
using velmar::test::Slurp;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs at the same time apart, and the test's name keeps the
        // tests of one run apart. The entry counts below rely on the directory starting empty.
        dir = fs::temp_directory_path() / ("velmar-files-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// A new file is made new: what another made under the name is never emptied.
TEST_F(FilesTest, ANewFileNeverEmptiesOneThatIsThere) {
    std::string path = (dir / "rec.txt").string();
    std::string where;
    ASSERT_EQ(WriteNewFile(path, std::string("A\xFB\r\n"), &where), 0);
    // The second content differs from the first, so an overwrite would show in the bytes read back
    // below.
    EXPECT_EQ(WriteNewFile(path, "B\r\n", &where), EEXIST);
    EXPECT_EQ(where, "create");
    EXPECT_EQ(Slurp(path), std::string("A\xFB\r\n"));
}

TEST_F(FilesTest, FailuresGiveTheErrorNumberAndThePlace) {
    std::string where;
    EXPECT_EQ(WriteNewFile((dir / "no-such-dir" / "f.txt").string(), "x", &where), ENOENT);
    EXPECT_EQ(where, "create");
    EXPECT_EQ(ReplaceFile((dir / "no-such-dir" / "f.txt").string(), "x", &where), ENOENT);
    EXPECT_EQ(where, "create");
}

TEST_F(FilesTest, ReadingGivesTheBytesUpToTheLimit) {
    const std::string path = (dir / "case.txt").string();
    std::string where, bytes;
    ASSERT_EQ(WriteNewFile(path, std::string("a = 1\r\n\xFB\n"), &where), 0);
    EXPECT_EQ(ReadWholeFile(path, &bytes, &where, 100), 0);
    EXPECT_EQ(bytes, std::string("a = 1\r\n\xFB\n"));
    // The file holds 9 bytes: a limit of 5 gives an error, not the first 5 bytes.
    EXPECT_EQ(ReadWholeFile(path, &bytes, &where, 5), EFBIG);
    EXPECT_EQ(ReadWholeFile((dir / "none.txt").string(), &bytes, &where, 100), ENOENT);
    EXPECT_EQ(where, "open");
    EXPECT_EQ(ReadWholeFile(dir.string(), &bytes, &where, 100), EISDIR);
    EXPECT_TRUE(FileExists(path));
    EXPECT_FALSE(FileExists((dir / "none.txt").string()));
}

// Names arrive as typed (CP437) and reach the file system as UTF-8; the contents stay CP437.
TEST_F(FilesTest, TypedNamesReachTheFileSystemAsUtf8) {
    struct NameCase {
        const char* typed;
        const char* onDisk;
    };
    const NameCase cases[] = {
        {"plain.txt", "plain.txt"},
        {"Unfall-M\x81ller-\x82t\x82.txt", "Unfall-M\xC3\xBCller-\xC3\xA9t\xC3\xA9.txt"},
        {"\xE1\xFB\xAB.txt", "\xC3\x9F\xE2\x88\x9A\xC2\xBD.txt"},  // sharp s, root, one half
        // Bytes below 32 and 127 become their PC glyphs, never control characters.
        {"a\x1B[2J\x7F.txt", "a\xE2\x86\x90[2J\xE2\x8C\x82.txt"},
    };
    for (const NameCase& c : cases) {
        std::string where;
        ASSERT_EQ(WriteNewFile((dir / c.typed).string(), "M\x81ller\r\n", &where), 0) << c.typed;
        // Creating and replacing must translate the name alike: if they differed, one case would
        // leave two files and the count below would exceed the four cases.
        ASSERT_EQ(ReplaceFile((dir / c.typed).string(), "M\x81ller\r\n\xFB\r\n", &where), 0) << c.typed;
        EXPECT_EQ(Slurp(dir / c.onDisk), "M\x81ller\r\n\xFB\r\n") << c.typed;
    }
    std::size_t names = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
        (void)e;
        ++names;
    }
    EXPECT_EQ(names, std::size(cases));  // nothing under the CP437 spelling
}

TEST_F(FilesTest, ATypedDirectoryIsFoundByItsUtf8Name) {
    // Made directly under its UTF-8 name, so the typed path works only if its directory part is
    // translated as well as the file name.
    fs::create_directory(dir / "F\xC3\xA4lle-\xC3\xA9");
    const std::string typed = (dir / "F\x84lle-\x82" / "M\x81ller.png").string();
    std::string where;
    ASSERT_EQ(WriteNewFile(typed, "old", &where), 0);
    ASSERT_EQ(ReplaceFile(typed, "new", &where), 0);
    EXPECT_EQ(Slurp(dir / "F\xC3\xA4lle-\xC3\xA9" / "M\xC3\xBCller.png"), "new");
    std::string bytes;
    EXPECT_EQ(ReadWholeFile((dir / "F\x84lle-\x82" / "none.txt").string(), &bytes, &where, 10), ENOENT);
}

TEST_F(FilesTest, ACreateThatFailsLeavesNothingBehind) {
    const std::string path = (dir / "rec.txt").string();
    std::string where;
    {
        // Both contents, 22 and 17 bytes, are longer than 4, so the failure comes in the write,
        // after the create has succeeded; there is then a file to clean up.
        const velmar::test::FullDisk full(4);
        EXPECT_EQ(WriteNewFile(path, "Summary of Session: \r\n", &where), EFBIG);
        EXPECT_EQ(where, "write");
        EXPECT_EQ(ReplaceFile((dir / "case.png").string(), "a picture's bytes", &where), EFBIG);
    }
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(fs::is_empty(dir)) << "no temporary file left either";
}

// A file written in pieces takes the name whole at the commit; until then, and when it is
// abandoned or its writes fail, the name holds what it held and no temporary file is left.
TEST_F(FilesTest, AFileWrittenInPiecesReplacesTheOldOneOnlyWhole) {
    const fs::path path = dir / "report.pdf";
    std::ofstream(path) << "old";
    const velmar::platform::SystemPath name{path.string()};
    const std::string big(200 * 1024, 'b');  // past what the writer holds before it writes
    std::string where;
    {
        velmar::platform::FileReplacer abandoned;
        ASSERT_EQ(abandoned.Open(name, &where), 0);
        EXPECT_TRUE(abandoned.Write("new "));
        EXPECT_TRUE(abandoned.Write(big));
        // Read while the replacer is still open, with more than 200 KB handed to it. It then goes
        // out of scope without a commit.
        EXPECT_EQ(Slurp(path), "old");
    }
    {
        velmar::platform::FileReplacer failing;
        ASSERT_EQ(failing.Open(name, &where), 0);
        // Declared after the open, so that opening succeeds and the write fails. Being declared
        // later it is also destroyed first, before the replacer.
        const velmar::test::FullDisk full(1024);
        EXPECT_FALSE(failing.Write(big));
        // A failed write sticks: even four bytes are refused afterwards, and the commit reports
        // the first error, so a file with a gap never takes the name.
        EXPECT_FALSE(failing.Write("more"));
        EXPECT_EQ(failing.Commit(&where), EFBIG);
        EXPECT_EQ(where, "write");
    }
    EXPECT_EQ(Slurp(path), "old");
    velmar::platform::FileReplacer file;
    ASSERT_EQ(file.Open(name, &where), 0);
    // A small piece, one of 204800 bytes and another small one: they must land in this order,
    // whether held back or written at once.
    for (const std::string_view piece : {std::string_view("new "), std::string_view(big), std::string_view("end")})
        EXPECT_TRUE(file.Write(piece));
    ASSERT_EQ(file.Commit(&where), 0);
    EXPECT_EQ(Slurp(path), "new " + big + "end");
    // Only report.pdf remains, so this covers the temporary files of all three replacers.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// A link planted where a temporary name could be is never written through: the names are new
// each time and made exclusively.
TEST_F(FilesTest, ReplacingNeverWritesThroughAPlantedLink) {
    const fs::path victim = dir / "victim.txt";
    std::ofstream(victim) << "keep me";
    const std::string target = (dir / "case.png").string();
    for (const std::string& guess : {target + ".tmp" + std::to_string(::getpid()), (dir / ".velmar-tmp").string()})
        fs::create_symlink(victim, guess);
    std::string where;
    ASSERT_EQ(ReplaceFile(target, "first", &where), 0);
    // The target exists this time, so the second call replaces a file where the first made one.
    ASSERT_EQ(ReplaceFile(target, "second", &where), 0);
    EXPECT_EQ(Slurp(target), "second");
    EXPECT_EQ(Slurp(victim), "keep me");
    std::size_t names = 0;
    // `exists` follows a link to its target; `is_symlink` makes a link count even if its target
    // were gone.
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) names += e.exists() || e.is_symlink();
    EXPECT_EQ(names, 4u) << "the victim, its two links and the picture: no temporary file left";
}

}  // namespace
