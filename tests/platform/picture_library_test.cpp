/*
 * Looks up functions by name in the graphics libraries: one known name from each of three has to
 * give a non-null pointer, and an unknown name has to end in FatalExit.
 */
#include "platform/picture_libraries/picture_library.h"

#include <gtest/gtest.h>

#include "platform/fatal.h"

namespace velmar::platform {
namespace {

TEST(PictureLibrary, FindsTheLibrariesFunctionsAndNamesWhatItLacks) {
    for (auto [library, name] : {std::pair{PictureLibrary::Gd, "gdImageCreate"},
                                 std::pair{PictureLibrary::Chafa, "chafa_canvas_new"},
                                 std::pair{PictureLibrary::Glib, "g_base64_encode"}})
        EXPECT_NE(PictureLibrarySymbol(library, name), nullptr) << name;
    try {
        PictureLibrarySymbol(PictureLibrary::Gd, "gdNoSuchFunction");
        FAIL() << "a missing function is found";
    } catch (const FatalExit& stop) {
        // The message has to carry both the function's name and the library's file name.
        EXPECT_NE(std::string(stop.what()).find("gdNoSuchFunction of libgd.so.3"), std::string::npos) << stop.what();
    }
}

}  // namespace
}  // namespace velmar::platform
