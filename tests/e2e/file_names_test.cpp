// File names typed in a UTF-8 terminal: the session record gets the name the user typed, in the
// folder the user typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/file_bytes.h"
#include "terminal_expect.h"

namespace velmar::e2e {
namespace {

namespace fs = std::filesystem;

using test::Slurp;

struct TypedName {
    const char* label;
    const char* folder;  // made before the start, "" for none
    const char* name;    // as typed, UTF-8
};

class TypedFileName : public WithTempDir, public ::testing::WithParamInterface<TypedName> {};

TEST_P(TypedFileName, NamesTheRecordAsTypedWhileItsContentsStayCp437) {
    const TypedName& c = GetParam();
    if (*c.folder != '\0') {
        ASSERT_TRUE(fs::create_directory(fs::path(dir_) / c.folder));
    }
    PtyTerminal t("/bin/sh", InFolder(dir_));
    CreateSessionRecord(t, c.name);
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t); })) << t.screenDump();

    // One calculation appends its block to the same file.
    OpenSpeedToSlideToStop(t);
    t.send("100\r0.7\x1b[21~");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "46.02 MPH"); })) << t.screenDump();
    t.send("n");
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t); })) << t.screenDump();
    t.send("q");
    ASSERT_EQ(t.waitExit(), 0);

    const fs::path file = fs::path(dir_) / c.name;
    ASSERT_TRUE(fs::exists(file)) << c.name;
    const std::string header = "Summary of Session: \r\n" + std::string(49, '=') + " \r\n";
    const std::string block = "Program: Speed to Slide to Stop\r\n"
                              "Formula Used: 5.5 \xFB" "distance x friction x braking\r\n" +
                              std::string(14, ' ') + "***\r\n"
                              "Substituting: 5.5 \xFB" "100.00 x 0.70 x 1.00\r\n"
                              "Results:      46.02 MPH\r\n" +
                              std::string(48, '=') + " \r\n";
    EXPECT_EQ(Slurp(file), header + block);
    // The journal beside it is named as the record is; nothing else was made: no file under the
    // CP437 spelling of the name.
    EXPECT_TRUE(fs::exists(fs::path(file).replace_extension(".journal")));
    std::size_t entries = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir_)) entries += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(entries, 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TypedFileName,
    ::testing::Values(TypedName{"UmlautAndAccent", "", "Unfall-M\xC3\xBCller-\xC3\xA9t\xC3\xA9.txt"},
                      TypedName{"InAFolderWithThem", "F\xC3\xA4lle-M\xC3\xBCller-\xC3\xA9",
                                "F\xC3\xA4lle-M\xC3\xBCller-\xC3\xA9/Bericht-\xC3\xBC.txt"}),
    [](const auto& p) { return std::string(p.param.label); });

}  // namespace
}  // namespace velmar::e2e
