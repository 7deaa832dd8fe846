// The study window in a real terminal: F5 at a result window, an uncertainty typed, F10, the
// figures, Esc back to the result window, which waits as before; with a session record, the
// study's block after the calculation's.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/file_bytes.h"
#include "terminal_expect.h"

namespace velmar::e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* kF5 = "\x1b[15~";
constexpr const char* kF10 = "\x1b[21~";
constexpr const char* kDown = "\x1bOB";

// From the main menu to the result window of "Speed to Slide to Stop" for D = 120, F = 0.7.
void SlideToStopResult(PtyTerminal& t) {
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t); })) << t.screenDump();
    OpenSpeedToSlideToStop(t);
    t.send(std::string("120\r0.7") + kF10);
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "50.41 MPH"); })) << t.screenDump();
}

// In the study window: D +-5 (around the form's value), F 0.70 with the plus-minus sign, F10.
void StudyDistanceAndFriction(PtyTerminal& t) {
    t.send(kF5);
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Study: Speed to Slide to Stop"); })) << t.screenDump();
    t.send(std::string("+-5") + kDown + "0.70\xC2\xB1" "0.05" + kF10);
    // The figures and the histogram's last row (its axis) are on show.
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Sensitivity: F 7") && ScreenHas(t, "yellow: the 95 % interval"); }, 20000))
        << t.screenDump();
}

TEST(StudyWindow, F5StudiesTheResultAndEscGoesBackToIt) {
    PtyTerminal t(VELMAR_BINARY);
    SlideToStopResult(t);
    EXPECT_EQ(t.text(66, 21, 10), " F5 Study ");
    EXPECT_EQ(t.text(25, 21, 30), " Press any key to continue... ");
    StudyDistanceAndFriction(t);
    EXPECT_TRUE(ScreenHas(t, "Mean: 50.3")) << t.screenDump();
    EXPECT_TRUE(ScreenHas(t, "95 % interval: 46.")) << t.screenDump();
    EXPECT_TRUE(ScreenHas(t, "D 25.")) << t.screenDump();
    // The histogram: full blocks across the window.
    EXPECT_TRUE(ScreenHas(t, "\u2588\u2588\u2588\u2588")) << t.screenDump();

    t.send("\x1b");
    ASSERT_TRUE(t.waitUntil([&] { return !ScreenHas(t, "Study:") && ScreenHas(t, "Result:        50.41 MPH"); }))
        << t.screenDump();
    // The window waits as before: Enter is the first answer to "Do Another?", a new pass.
    t.send("\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "PRESS F10 TO END INPUT") && !ScreenHas(t, "Result:"); }))
        << t.screenDump();
    // What was typed is kept for the screen.
    t.send(kF10);
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "50.41 MPH"); })) << t.screenDump();
    t.send(kF5);
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "+-5"); })) << t.screenDump();
    // A malformed uncertainty is refused with the forms accepted.
    t.send(std::string(kDown) + "x" + kF10);
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "is not an uncertainty; give V, LOW..HIGH, V\u00B1U or LOW..MODE..HIGH"); }))
        << t.screenDump();
}

class StudyRecord : public WithTempDir {};

TEST_F(StudyRecord, YesAppendsTheStudyAfterTheCalculationsBlock) {
    PtyTerminal t("/bin/sh", InFolder(dir_));
    CreateSessionRecord(t, "study.txt");
    SlideToStopResult(t);
    StudyDistanceAndFriction(t);
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Add the study to the session record? (Y/N)"); })) << t.screenDump();
    t.send("y\r");
    t.settle();
    t.send("\x1b");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Result:        50.41 MPH"); })) << t.screenDump();
    t.send("n");
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t); })) << t.screenDump();
    t.send("q");
    ASSERT_EQ(t.waitExit(), 0);

    const std::string record = test::Slurp(fs::path(dir_) / "study.txt");
    const std::string calcBlock = "Results:      50.41 MPH\r\n" + std::string(48, '=') + " \r\n";
    const std::size_t calcEnd = record.find(calcBlock);
    ASSERT_NE(calcEnd, std::string::npos) << record;
    const std::string study = record.substr(calcEnd + calcBlock.size());
    EXPECT_EQ(study.rfind("Study: Speed to Slide to Stop\r\nD: 120\xF1" "5\r\nF: 0.7\xF1" "0.05\r\nSamples: 100000, seed 1\r\n"
                          "Mean: ", 0), 0u)
        << study;
    EXPECT_NE(study.find("\r\nSensitivity: F 7"), std::string::npos) << study;
    EXPECT_EQ(study.substr(study.size() - 53), "\r\n" + std::string(48, '=') + " \r\n");
    // CR LF throughout, no bare line feed.
    for (std::size_t at = study.find('\n'); at != std::string::npos; at = study.find('\n', at + 1))
        EXPECT_EQ(study[at - 1], '\r');
}

}  // namespace
}  // namespace velmar::e2e
