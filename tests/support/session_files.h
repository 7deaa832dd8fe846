#pragma once
// What the session record tests share: a working folder of their own and the file's bytes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/fatal.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace velmar::test_files {

namespace fs = std::filesystem;

using velmar::test::Slurp;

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

using velmar::test::TempFolder;

}  // namespace velmar::test_files
