// A library that cannot be loaded (here an empty file of its name first on LD_LIBRARY_PATH) is
// one line that names it and its package: status 3 from the command line, a note on the screen
// in the full-screen program, never an abort.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "damage_keys.h"
#include "support/file_bytes.h"
#include "terminal_expect.h"

namespace velmar::e2e {
namespace {

namespace fs = std::filesystem;

struct MissingLibrary : WithTempDir {
    const std::string libs = dir_ + "/libs";
    MissingLibrary() {
        fs::create_directory(libs);
        std::ofstream(dir_ + "/rec.txt", std::ios::binary) << "Summary of Session: \r\n" << std::string(49, '=') << " \r\n";
        std::ofstream(dir_ + "/c.case") << "vehicle1.weight=3000\nvehicle1.cdc=12FDEW2\nvehicle1.stiffness=3\n"
                                           "vehicle1.crash-l=60\nvehicle1.c1=10\nvehicle1.c2=12\nvehicle2.stiffness=11\n";
    }
    void empty(const std::string& library) const { std::ofstream(libs + "/" + library).close(); }
    PlainRun run(const std::string& arguments) const {
        return RunWithPipes("/bin/sh", {"-c", "cd '" + dir_ + "' && LD_LIBRARY_PATH='" + libs + "' exec " +
                                                  VELMAR_BINARY + " " + arguments});
    }
};

TEST_F(MissingLibrary, TheCommandLineSaysWhichLibraryAndEndsWithStatus3) {
    struct Case {
        const char* library;
        const char* arguments;
        const char* line;
        const char* notWritten;
    };
    const Case cases[] = {
        {"libcairo.so.2", "report rec.txt", "velmar: the PDF report needs libcairo.so.2 (Debian package libcairo2): ", "rec.pdf"},
        {"libpango-1.0.so.0", "report rec.txt", "velmar: the PDF report needs libpango-1.0.so.0 (Debian package libpango-1.0-0): ", "rec.pdf"},
        {"libgd.so.3", "damage c.case --png p.png --record cases.txt", "velmar: the picture needs libgd.so.3 (Debian package libgd3): ", "cases.txt"},
        {"libm.so.6", "calc speed-to-slide-to-stop D=120 F=0.7", "velmar: a calculation needs libm.so.6 (Debian package libc6): ", nullptr},
    };
    for (const Case& c : cases) {
        fs::remove_all(libs);
        fs::create_directory(libs);
        empty(c.library);
        const PlainRun r = run(c.arguments);
        if (std::string(c.library) == "libm.so.6" && r.exitCode == 127)
            continue;  // a build that links the C++ runtime as a shared library needs libm to start at all
        EXPECT_EQ(r.exitCode, 3) << c.library << ": " << r.err;
        EXPECT_EQ(r.err.rfind(c.line, 0), 0u) << r.err;
        EXPECT_NE(r.err.find("file too short"), std::string::npos) << r.err;  // the loader's reason
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        if (c.notWritten != nullptr) {
            EXPECT_FALSE(fs::exists(dir_ + "/" + c.notWritten)) << c.arguments;
            EXPECT_FALSE(fs::exists(dir_ + "/p.png"));
        }
    }
    // What does not need the library still works.
    fs::remove_all(libs);
    fs::create_directory(libs);
    empty("libgd.so.3");
    const PlainRun computed = run("damage c.case");
    EXPECT_EQ(computed.exitCode, 0) << computed.err;
}

// ShowIt without libgd: a note above the menu, the case and its record kept, the program going on.
TEST_F(MissingLibrary, ShowItWithoutThePictureLibraryIsANoteOnTheScreen) {
    empty("libgd.so.3");
    TerminalOptions options = InFolder(dir_);
    options.env["LD_LIBRARY_PATH"] = libs;
    PtyTerminal t("/bin/sh", options);
    OpenDravik(t);
    t.send("\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Create a record of this Dravik session?"); })) << t.screenDump();
    t.send("Y");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Enter File Name:"); })) << t.screenDump();
    t.send("case.txt\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Press F10 to Process Input"); })) << t.screenDump();
    ASSERT_NO_FATAL_FAILURE(EnterTwoVehicleCase(t));
    t.settle();
    t.send(kDown + kDown + "\r");  // ShowIt
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Send image to printer?"); })) << t.screenDump();
    t.send("N");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "the picture needs libgd.so.3 (Debian package libgd3)"); }))
        << t.screenDump();
    EXPECT_TRUE(ScreenHas(t, "file too short")) << t.screenDump();  // the note wraps between words
    EXPECT_TRUE(ScreenHas(t, "by valder")) << t.screenDump();       // the module's menu, still open
    const std::string record = test::Slurp(dir_ + "/case.txt");
    EXPECT_EQ(record.find("Dravik Results"), 74u);  // the header, then the block
    EXPECT_TRUE(fs::exists(dir_ + "/case-1.case"));
    EXPECT_FALSE(fs::exists(dir_ + "/case-1.png"));
}

}  // namespace
}  // namespace velmar::e2e
