#include "late_libraries/late_library.h"

#include <gtest/gtest.h>

namespace velmar::late_libraries {
namespace {

TEST(LateLibrary, FindsTheLibrariesFunctionsAndSaysWhatItLacks) {
    EXPECT_EQ(MissingLibrary("the picture", {LateLibrary::Gd, LateLibrary::Chafa, LateLibrary::Glib}), std::nullopt);
    for (auto [library, name] : {std::pair{LateLibrary::Gd, "gdImageCreate"},
                                 std::pair{LateLibrary::Chafa, "chafa_canvas_new"},
                                 std::pair{LateLibrary::Glib, "g_base64_encode"}})
        EXPECT_NE(FindLateSymbol(library, name), nullptr) << name;
    EXPECT_EQ(FindLateSymbol(LateLibrary::Gd, "gdNoSuchFunction"), nullptr);
}

// From an entry point nothing can be thrown: a function the library lacks ends the program with
// a message, never an abort.
TEST(LateLibraryDeathTest, AFunctionTheLibraryLacksEndsTheProgramWithAMessage) {
    EXPECT_EXIT(LateLibrarySymbol(LateLibrary::Gd, "gdNoSuchFunction"), ::testing::ExitedWithCode(3),
                "velmar: Velmar needs gdNoSuchFunction of libgd.so.3 \\(Debian package libgd3\\), which it lacks");
}

}  // namespace
}  // namespace velmar::late_libraries
