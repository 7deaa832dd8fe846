#include "late_libraries/late_library.h"

#include <gtest/gtest.h>

#include "platform/fatal.h"

namespace velmar::late_libraries {
namespace {

TEST(LateLibrary, FindsTheLibrariesFunctionsAndNamesWhatItLacks) {
    for (auto [library, name] : {std::pair{LateLibrary::Gd, "gdImageCreate"},
                                 std::pair{LateLibrary::Chafa, "chafa_canvas_new"},
                                 std::pair{LateLibrary::Glib, "g_base64_encode"}})
        EXPECT_NE(LateLibrarySymbol(library, name), nullptr) << name;
    try {
        LateLibrarySymbol(LateLibrary::Gd, "gdNoSuchFunction");
        FAIL() << "a missing function is found";
    } catch (const FatalExit& stop) {
        EXPECT_NE(std::string(stop.what()).find("gdNoSuchFunction of libgd.so.3"), std::string::npos) << stop.what();
    }
}

}  // namespace
}  // namespace velmar::late_libraries
