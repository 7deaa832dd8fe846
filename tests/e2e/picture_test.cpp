// The picture in a real terminal: the probe shows a test picture (a frame round the edge, its
// diagonals, a block at the top left) in symbols, a key ends it, and that key is the first the
// text screen reads.
#include <gtest/gtest.h>

#include <csignal>

#include "pty_terminal.h"
#include "terminal_expect.h"

namespace velmar::e2e {
namespace {

// The frame's left and right edges on a middle row, where the 80 x 25 terminal shows the picture
// 67 cells wide from column 7: a left and a right half block. The tests run without colours, so
// that a lit part of a cell is its character, never a lit ground.
bool PictureShown(const PtyTerminal& t) { return t.glyph(7, 12) == U'\u258C' && t.glyph(73, 12) == U'\u2590'; }

struct PictureCase {
    const char* name;
    std::optional<std::string> graphics;
    bool answers;
    std::string key;
    std::string reported;  // as the probe shows the key
};

class Picture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(Picture, AppearsAndTheKeyThatEndsItIsNotLost) {
    PtyTerminal t(VELMAR_PROBE, {.args = {"picture"}, .env = {{"VELMAR_GRAPHICS", GetParam().graphics}, {"NO_COLOR", "1"}},
                                 .answerQueries = GetParam().answers});
    ASSERT_TRUE(t.waitUntil([&] { return PictureShown(t); })) << t.screenDump();
    EXPECT_TRUE(t.altScreen());
    EXPECT_FALSE(t.cursorVisible());
    t.send(GetParam().key);
    ASSERT_TRUE(t.waitForText(1, 2, "picture done")) << t.screenDump();
    ASSERT_TRUE(t.waitForText(1, 1, "keys: " + GetParam().reported)) << t.screenDump();
    EXPECT_EQ(t.row(1), "keys: " + GetParam().reported + std::string(80 - 6 - GetParam().reported.size(), ' '));
    EXPECT_EQ(t.glyph(7, 12), U' ');  // the text screen, and nothing of the picture
    EXPECT_TRUE(t.altScreen());
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, Picture,
    ::testing::Values(PictureCase{"forced_symbols", "symbols", true, "x", "120 "},
                      PictureCase{"no_answers", std::nullopt, false, "x", "120 "},
                      PictureCase{"answers_without_graphics", std::nullopt, true, "\r", "13 "},
                      PictureCase{"cursor_key", "symbols", true, "\x1bOA", "200x "},
                      PictureCase{"function_key", std::nullopt, false, "\x1bOP", "187x "},
                      PictureCase{"escape", "symbols", true, "\x1b", "27 "}),
    [](const ::testing::TestParamInfo<PictureCase>& param) { return std::string(param.param.name); });

// Over a slow link the terminal's answers to the picture's questions may come long after the
// wait for them has ended: a second after the picture, they never become keys, and the keys typed
// after them arrive exactly.
TEST(PictureLateAnswers, ComeASecondLateAndAreNeverKeys) {
    PtyTerminal t(VELMAR_PROBE, {.args = {"picture"}, .env = {{"VELMAR_GRAPHICS", std::nullopt}, {"NO_COLOR", "1"}},
                                 .answerQueries = false});
    ASSERT_TRUE(t.waitUntil([&] { return PictureShown(t); })) << t.screenDump();
    t.send("x");
    ASSERT_TRUE(t.waitForText(1, 2, "picture done")) << t.screenDump();
    ASSERT_TRUE(t.waitForText(1, 1, "keys: 120 ")) << t.screenDump();
    usleep(1000000);
    t.send("\x1b_Gi=31;OK\x1b\\\x1b[4;500;800t\x1b[6;20;10t\x1b[?64;1;2;4;6;9;15;16;17;18;21;22;28c");
    t.send("ab\x1bOA\r");
    const std::string keys = "keys: 120 97 98 200x 13 ";
    ASSERT_TRUE(t.waitForText(1, 1, keys)) << t.screenDump();
    t.settle();
    EXPECT_EQ(t.row(1), keys + std::string(80 - keys.size(), ' '));
    t.send("\x18");
    EXPECT_EQ(t.waitExit(), 0);
}

// Sizes no screen has, from the window-size ioctl or the answers, are passed over for the common
// cell: the picture comes at once, of the size 80 x 25 cells of 10 x 20 pixels give it, and the
// program goes on.
struct LyingTerminal {
    const char* name;
    PixelExtent pixels;
    std::string answers;
    std::string expected;  // in the picture's bytes
};

class PictureSizeLies : public ::testing::TestWithParam<LyingTerminal> {};

TEST_P(PictureSizeLies, AreNotBelieved) {
    const LyingTerminal& c = GetParam();
    PtyTerminal t(VELMAR_PROBE, {.args = {"picture"}, .env = {{"VELMAR_GRAPHICS", std::nullopt}},
                                 .scriptedAnswers = c.answers, .pixels = c.pixels});
    ASSERT_TRUE(t.waitUntil([&] { return t.output().find(c.expected) != std::string::npos; }, 20000)) << t.screenDump();
    t.settle();
    t.send("x");
    ASSERT_TRUE(t.waitForText(1, 1, "keys: 120 ")) << t.screenDump();
    EXPECT_TRUE(ScreenHas(t, "picture done"));
    EXPECT_EQ(t.output().find("GD Warning"), std::string::npos);
    t.send("\x18");
    EXPECT_EQ(t.waitExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, PictureSizeLies,
    ::testing::Values(
        // The sixel's raster attributes: 64 x 24 cells of 10 x 20 pixels.
        LyingTerminal{"huge_answers", {}, "\x1b[4;99999;99999t\x1b[6;99999;99999t\x1b[?62;4c", "\"1;1;640;480"},
        LyingTerminal{"huge_cell_answer", {}, "\x1b[6;300;300t\x1b[?62;4c", "\"1;1;640;480"},
        LyingTerminal{"cell_too_low_for_sixel", {}, "\x1b[6;5;8t\x1b[?62;4c", "\"1;1;640;480"},
        LyingTerminal{"huge_ioctl_pixels", {65535, 65535}, "\x1b[?62;4c", "\"1;1;640;480"},
        // kitty is given the cells only; the PNG is drawn at the size the common cell gives.
        LyingTerminal{"kitty_huge_cell", {}, "\x1b_Gi=31;OK\x1b\\\x1b[6;30000;30000t\x1b[?62c", "a=T,f=100"}),
    [](const ::testing::TestParamInfo<LyingTerminal>& param) { return std::string(param.param.name); });

// xterm -ti vt340 -b 20 at 80 x 25: the ioctl's 520 x 365 pixels take in the border; the
// terminal's own answers tell the text area of 480 x 325, cells of 6 x 13. The sixel keeps above
// the last line (24 rows of 13 pixels, whole bands) and within 80 columns.
class PictureTextArea : public ::testing::TestWithParam<LyingTerminal> {};

TEST_P(PictureTextArea, FitsTheTerminalsOwnAnswers) {
    const LyingTerminal& c = GetParam();
    PtyTerminal t(VELMAR_PROBE, {.args = {"picture"}, .env = {{"VELMAR_GRAPHICS", std::nullopt}},
                                 .scriptedAnswers = c.answers, .pixels = c.pixels});
    ASSERT_TRUE(t.waitUntil([&] { return t.output().find(c.expected) != std::string::npos; }, 20000)) << t.screenDump();
    t.send("x");
    ASSERT_TRUE(t.waitForText(1, 1, "keys: 120 ")) << t.screenDump();
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, PictureTextArea,
    ::testing::Values(
        LyingTerminal{"graphics_area", {520, 365}, "\x1b[?2;0;480;325S\x1b[?62;4c", "\"1;1;420;312"},
        LyingTerminal{"cell_answer", {520, 365}, "\x1b[6;13;6t\x1b[?62;4c", "\"1;1;420;312"},
        LyingTerminal{"text_area_answer", {520, 365}, "\x1b[4;325;480t\x1b[?62;4c", "\"1;1;420;312"},
        LyingTerminal{"ioctl_alone", {520, 365}, "\x1b[?62;4c", "\"1;1;450;336"}),
    [](const ::testing::TestParamInfo<LyingTerminal>& param) { return std::string(param.param.name); });

TEST(PictureResize, RedrawsTheFrameAtTheNewSize) {
    PtyTerminal t(VELMAR_PROBE, {.args = {"picture"}, .env = {{"VELMAR_GRAPHICS", "symbols"}, {"NO_COLOR", "1"}}});
    ASSERT_TRUE(t.waitUntil([&] { return PictureShown(t); })) << t.screenDump();
    t.resize(100, 30);
    // 100 x 30 cells of 1:2 take the picture 80 cells wide from column 11.
    ASSERT_TRUE(t.waitUntil([&] { return t.glyph(11, 15) == U'\u258C' && t.glyph(90, 15) == U'\u2590'; })) << t.screenDump();
    t.send("y");
    ASSERT_TRUE(t.waitForText(1, 1, "keys: 121 ")) << t.screenDump();
}

TEST(PictureInterrupt, EndsTheProgramWithTheTerminalGivenBack) {
    PtyTerminal t(VELMAR_PROBE, {.args = {"picture"}, .env = {{"VELMAR_GRAPHICS", "symbols"}, {"NO_COLOR", "1"}}});
    ASSERT_TRUE(t.waitUntil([&] { return PictureShown(t); })) << t.screenDump();
    t.send("\x03");
    EXPECT_EQ(t.waitExit(), 128 + SIGINT);
    ExpectTerminalGivenBack(t);
}

// Under a shell with job control, as a user starts it: the keyboard's stop takes the picture
// down and gives the terminal back; fg brings the picture back, and the stop is no key.
TEST(PictureJobControl, StopAndFgBringThePictureBack) {
    PtyTerminal t("/bin/bash", {.args = {"--norc", "--noprofile", "-i"},
                                .env = {{"PS1", "$ "}, {"VELMAR_GRAPHICS", "symbols"}, {"NO_COLOR", "1"}}});
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "$ "); })) << t.screenDump();
    t.send(std::string(VELMAR_PROBE) + " picture\r");
    ASSERT_TRUE(t.waitUntil([&] { return PictureShown(t); })) << t.screenDump();
    t.send("\x1a");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Stopped"); })) << t.screenDump();
    EXPECT_FALSE(t.altScreen());
    t.send("fg\r");
    ASSERT_TRUE(t.waitUntil([&] { return t.altScreen() && PictureShown(t); })) << t.screenDump();
    t.send("x");
    ASSERT_TRUE(t.waitForText(1, 1, "keys: 120 ")) << t.screenDump();
    EXPECT_TRUE(ScreenHas(t, "picture done"));
    t.send("\x18");  // Ctrl-X ends the probe
    EXPECT_TRUE(t.waitUntil([&] { return !t.altScreen() && ScreenHas(t, "$ "); })) << t.screenDump();
}

}  // namespace
}  // namespace velmar::e2e
