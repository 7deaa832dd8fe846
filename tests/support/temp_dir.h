#pragma once
// Fresh folders for tests, removed afterwards with everything in them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace velmar::test {

class TempFolder {
public:
    // Named by digits only: mkdtemp's letters vary the width of every path a test finds in a
    // PDF, and pdftotext reads a kerned pair in them ("Te") as two words.
    TempFolder() {
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        const std::string stem = "velmar-" + std::to_string(::getpid()) + "-";
        for (int n = 0; n < 100000; ++n) {
            path = base / (stem + std::to_string(n));
            std::error_code failed;
            if (std::filesystem::create_directory(path, failed)) return;  // ours alone: mkdir is atomic
            if (failed && failed != std::errc::file_exists) break;
        }
        throw std::runtime_error("no temporary folder");
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::filesystem::path path;
};

// A fixture with a folder of its own for each test.
class WithTempDir : public ::testing::Test {
protected:
    TempFolder folder_;
    const std::string dir_ = folder_.path.string();
};

}  // namespace velmar::test
