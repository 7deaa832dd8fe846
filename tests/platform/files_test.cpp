#include "platform/files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using velmar::platform::AppendToFile;
using velmar::platform::WriteNewFile;

namespace {

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("velmar-files-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(FilesTest, NewFileReplacesAndAppendAddsBytesExactly) {
    std::string path = (dir / "rec.txt").string();
    std::string where;
    ASSERT_EQ(WriteNewFile(path, "old contents that are longer", &where), 0);
    ASSERT_EQ(WriteNewFile(path, "AB\r\n", &where), 0);
    ASSERT_EQ(AppendToFile(path, std::string("\xFB" "C\r\n"), &where), 0);
    EXPECT_EQ(Slurp(path), std::string("AB\r\n\xFB" "C\r\n"));
}

TEST_F(FilesTest, FailuresGiveTheErrorNumberAndThePlace) {
    std::string where;
    EXPECT_EQ(AppendToFile((dir / "missing.txt").string(), "x", &where), ENOENT);
    EXPECT_EQ(where, "open");
    EXPECT_EQ(WriteNewFile((dir / "no-such-dir" / "f.txt").string(), "x", &where), ENOENT);
    EXPECT_EQ(where, "create");
    EXPECT_EQ(AppendToFile("/dev/full", "x", &where), ENOSPC);
    EXPECT_EQ(where, "write");
}

}  // namespace
