#pragma once
// What the session record tests share: a working folder of their own and the file's bytes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/fatal.h"

namespace velmar::app::test_files {

namespace fs = std::filesystem;

inline std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline const std::string kHeader = "Summary of Session: \r\n" + std::string(49, '=') + " \r\n";
inline const std::string kSeparator = std::string(48, '=') + " \r\n";

// Runs f, which must stop the program, and returns the stop.
template <typename F>
FatalExit StopOf(F f) {
    try {
        f();
    } catch (const FatalExit& e) {
        return e;
    }
    ADD_FAILURE() << "no fatal stop";
    return FatalExit(0, "");
}

// A fresh folder per test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        path = fs::temp_directory_path() /
               ("velmar-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    fs::path path;
};

}  // namespace velmar::app::test_files
