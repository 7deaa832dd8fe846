// The curses platform in real terminal types: glyphs, colours, cursor, and the terminal given
// back, through the probe program.
#include <gtest/gtest.h>

#include <csignal>

#include "platform/cp437_unicode.h"
#include "terminal_expect.h"

namespace velmar::e2e {
namespace {

// Runs the probe in a pseudo-terminal under several terminal types and compares the cells, cursor
// state, bells and raw output bytes with what the PC screen asks for. The tests share no state:
// each starts its own PtyTerminal and waits for a known word on the screen before it reads
// anything. The cursor tests match kShapes, the set of each CursorCase and the expected looks by
// index, so a change of order in one must be made in the others.
struct ColourCase {
    const char* term;
    bool sixteen;
    friend void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.term; }
};

class ProbeCells : public ::testing::TestWithParam<ColourCase> {};

// The 'X' of attribute bg * 16 + fg.
CellLook AttrLook(const PtyTerminal& t, int attr) { return t.look(1 + (attr & 15) * 2, 6 + (attr >> 4)); }

// Codes stand 64 to a row on rows 1 to 4, attributes 16 to a row in every second column of rows 6
// to 21. Attribute 0x1E, for example, is at column 29, row 7: background 1 is expected as 4, and
// foreground 14 as 3 + 8 = 11 with sixteen colours, or as 3 and bold with eight.
TEST_P(ProbeCells, EveryCodeShowsItsGlyphAndEveryAttributeItsColours) {
    PtyTerminal t(VELMAR_PROBE, {.term = GetParam().term, .args = {"cells"}, .env = {}});
    ASSERT_TRUE(t.waitForText(1, 23, "colour")) << t.screenDump();
    t.settle();
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(t.glyph(1 + code % 64, 1 + code / 64), platform::Cp437ToUnicode(static_cast<std::uint8_t>(code)))
            << "code " << code;
    // PC colours keep blue in bit 0 and red in bit 2, terminal colours the other way round: 1 and
    // 4 change places, and so do 3 and 6.
    const int pcToTerminal[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    for (int attr = 0; attr < 256; ++attr) {
        // The background has three bits only, because bit 7 of the attribute is blink.
        const int fg = attr & 15, bg = (attr >> 4) & 7;
        const CellLook look = AttrLook(t, attr);
        SCOPED_TRACE("attr " + std::to_string(attr));
        EXPECT_EQ(t.glyph(1 + (attr & 15) * 2, 6 + (attr >> 4)), U'X');
        EXPECT_EQ(look.bg, pcToTerminal[bg]);
        EXPECT_EQ(look.blink, (attr & 0x80) != 0);
        if (GetParam().sixteen) {
            EXPECT_EQ(look.fg, pcToTerminal[fg & 7] + (fg & 8));
            // Brightness is already in the colour number here, so bold must not be added to it.
            EXPECT_FALSE(look.bold);
        } else {
            EXPECT_EQ(look.fg, pcToTerminal[fg & 7]);
            EXPECT_EQ(look.bold, (fg & 8) != 0);
        }
    }
    // Column 10 is past the end of the word "colour", so the cursor must have been placed there,
    // not left behind by the writing.
    EXPECT_EQ(t.cursorCol(), 10);
    EXPECT_EQ(t.cursorRow(), 23);
    EXPECT_TRUE(t.cursorVisible());
    t.send("x");
    EXPECT_EQ(t.waitExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Terminals, ProbeCells,
                         ::testing::Values(ColourCase{"xterm-256color", true}, ColourCase{"xterm", true},
                                           ColourCase{"mlterm", true}, ColourCase{"linux", false},
                                           ColourCase{"screen", false}),
                         [](const auto& param) { return TermTestName(param.param.term); });

TEST(ProbeCellsMonochrome, NoColorShowsAttributesAsAMonochromeAdapterDoes) {
    PtyTerminal t(VELMAR_PROBE, {.args = {"cells"}, .env = {{"NO_COLOR", "1"}}});
    ASSERT_TRUE(t.waitForText(1, 23, "monochrome")) << t.screenDump();
    t.settle();
    // Whatever colours the attribute asks for, the cell keeps the plain 7 on 0; differences may
    // show only as reverse, bold or underline.
    for (int attr : {0x07, 0x1F, 0x4E, 0x70, 0x0F, 0x01}) {
        const CellLook look = AttrLook(t, attr);
        EXPECT_EQ(look.fg, 7) << attr;
        EXPECT_EQ(look.bg, 0) << attr;
    }
    EXPECT_TRUE(AttrLook(t, 0x70).reverse);
    EXPECT_TRUE(AttrLook(t, 0x0F).bold);
    EXPECT_TRUE(AttrLook(t, 0x01).underline);
    EXPECT_FALSE(AttrLook(t, 0x07).reverse || AttrLook(t, 0x07).bold);
}

TEST(ProbeCellsMonochrome, ATerminalWithoutColoursIsMonochrome) {
    PtyTerminal t(VELMAR_PROBE, {.term = "vt100", .args = {"cells"}, .env = {}});
    ASSERT_TRUE(t.waitForText(1, 23, "monochrome")) << t.screenDump();
    t.settle();
    // Code 177 is at column 50, row 3: 177 % 64 = 49 and 177 / 64 = 2, each plus one.
    EXPECT_EQ(t.glyph(1 + 177 % 64, 1 + 177 / 64), U'\u2592');
    EXPECT_TRUE(AttrLook(t, 0x70).reverse);
}

// NO_COLOR counts only when it has a value; set but empty, it is as good as unset.
TEST(ProbeCellsMonochrome, AnEmptyNoColorKeepsColours) {
    PtyTerminal t(VELMAR_PROBE, {.args = {"cells"}, .env = {{"NO_COLOR", ""}}});
    ASSERT_TRUE(t.waitForText(1, 23, "colour")) << t.screenDump();
}

// The two arguments after "cells" are the cursor's first and last scan line, as in kShapes.
TEST(ProbeCursor, HiddenCursorShapeHidesTheCursor) {
    PtyTerminal t(VELMAR_PROBE, {.args = {"cells", "32", "32"}, .env = {}});
    ASSERT_TRUE(t.waitForText(1, 23, "colour")) << t.screenDump();
    t.settle();
    EXPECT_FALSE(t.cursorVisible());
    t.send("x");
    ASSERT_EQ(t.waitExit(), 0);
    EXPECT_TRUE(t.cursorVisible());  // given back visible
}

// The PC shapes as scan lines: the underline, the half block and the full block of a colour
// display, and the underline and the half block of a monochrome one.
const std::vector<std::string> kShapes[] = {{"cells", "6", "7"}, {"cells", "4", "7"}, {"cells", "0", "7"},
                                            {"cells", "12", "13"}, {"cells", "8", "13"}};

std::string ShapeName(const std::vector<std::string>& args) { return args[1] + "-" + args[2]; }

// Ends the probe by its key, or by a signal that ends the program.
void EndProbe(PtyTerminal& t, bool bySignal) {
    if (bySignal) {
        t.signal(SIGTERM);
        ASSERT_EQ(t.waitExit(), 128 + SIGTERM);
    } else {
        t.send("x");
        ASSERT_EQ(t.waitExit(), 0);
    }
}

// The set needs one entry for each of kShapes, since the test indexes it without a check.
struct CursorCase {
    const char* term;
    std::vector<std::string> set;  // the bytes each shape of kShapes is set with; empty: none
    std::string reset;             // the bytes that give the terminal's own style back
};

class ProbeCursorStyle : public ::testing::TestWithParam<CursorCase> {};

TEST_P(ProbeCursorStyle, EveryShapeHasItsStyleAndTheTerminalsOwnComesBackOnEveryExit) {
    const CursorCase& c = GetParam();
    std::vector<std::string> all = c.set;
    all.push_back(c.reset);
    std::erase(all, "");
    for (std::size_t i = 0; i < std::size(kShapes); ++i) {
        for (const bool bySignal : {false, true}) {
            PtyTerminal t(VELMAR_PROBE, {.term = c.term, .args = kShapes[i], .env = {}});
            ASSERT_TRUE(t.waitForText(1, 23, "colour")) << t.screenDump();
            t.settle();
            SCOPED_TRACE(ShapeName(kShapes[i]) + (bySignal ? " ended by a signal" : ""));
            EXPECT_TRUE(t.cursorVisible());
            EXPECT_EQ(LastOf(t.output(), all), c.set[i]);
            ASSERT_NO_FATAL_FAILURE(EndProbe(t, bySignal));
            EXPECT_EQ(LastOf(t.output(), all), c.reset);
            EXPECT_TRUE(t.cursorVisible());
        }
    }
}

// DECSCUSR with the steady styles: 4 is underline, 6 bar and 2 block. The two monochrome shapes
// repeat underline and bar.
const std::vector<std::string> kDecscusr = {"\x1b[4 q", "\x1b[6 q", "\x1b[2 q", "\x1b[4 q", "\x1b[6 q"};

INSTANTIATE_TEST_SUITE_P(
    Terminals, ProbeCursorStyle,
    ::testing::Values(CursorCase{"xterm-256color", kDecscusr, "\x1b[0 q"}, CursorCase{"xterm", kDecscusr, "\x1b[0 q"},
                      // Their descriptions have no Ss, but they take DECSCUSR as xterm does.
                      CursorCase{"mlterm", kDecscusr, "\x1b[0 q"}, CursorCase{"xterm-kitty", kDecscusr, "\x1b[0 q"},
                      CursorCase{"foot", kDecscusr, "\x1b[ q"},  // foot's own Se
                      CursorCase{"tmux-256color", kDecscusr, "\x1b[0 q"},
                      CursorCase{"linux", {"\x1b[?2c", "\x1b[?4c", "\x1b[?6c", "\x1b[?2c", "\x1b[?4c"}, "\x1b[?0c"},
                      CursorCase{"screen", {"", "", "", "", ""}, ""}),
    [](const auto& param) { return TermTestName(param.param.term); });

// libvterm reads the styles as a terminal does: steady, in three looks.
TEST(ProbeCursor, StylesAreSteadyUnderlineBarAndBlock) {
    // libvterm's numbers for underline, left bar and block. The first three shapes cover all three
    // looks.
    const int looks[] = {2, 3, 1};
    for (std::size_t i = 0; i < 3; ++i) {
        PtyTerminal t(VELMAR_PROBE, {.args = kShapes[i], .env = {}});
        ASSERT_TRUE(t.waitForText(1, 23, "colour")) << t.screenDump();
        t.settle();
        EXPECT_EQ(t.cursorShape(), looks[i]) << ShapeName(kShapes[i]);
        EXPECT_FALSE(t.cursorBlinking()) << ShapeName(kShapes[i]);
    }
}

// The bells are counted after "tones done" is on the screen, so that a late extra bell from the
// bursts is less likely to be missed.
TEST(ProbeTones, BurstsOfTonesRingTheBellOncePerBurst) {
    PtyTerminal t(VELMAR_PROBE, {.args = {"tones"}, .env = {}});
    ASSERT_TRUE(t.waitForText(1, 2, "tones done", 15000)) << t.screenDump();
    EXPECT_EQ(t.bells(), 2);
}

// Meta and Alt as Esc: xterm and the terminals that follow it are asked what they had and then
// to send Esc before the key; on every way out the modes go back (here to xterm's defaults, since
// libvterm knows neither mode). The Linux console and screen are asked nothing.
struct MetaCase {
    const char* term;
    bool asked;
};

class ProbeMeta : public ::testing::TestWithParam<MetaCase> {};

TEST_P(ProbeMeta, IsAskedForOnEnteringAndPutBackOnEveryExit) {
    const std::string enter = "\x1b[?1036$p\x1b[?1039$p\x1b[?1036h\x1b[?1039h";
    const std::string back = "\x1b[?1036l\x1b[?1039l";
    for (const bool bySignal : {false, true}) {
        SCOPED_TRACE(bySignal ? "ended by a signal" : "ended by a key");
        PtyTerminal t(VELMAR_PROBE, {.term = GetParam().term, .args = {"cells"}, .env = {}});
        ASSERT_TRUE(t.waitForText(1, 23, "colour")) << t.screenDump();
        t.settle();
        EXPECT_EQ(t.output().find(enter) != std::string::npos, GetParam().asked);
        if (!GetParam().asked) {
            EXPECT_EQ(t.output().find("1036"), std::string::npos);
        }
        const std::size_t before = t.output().size();
        ASSERT_NO_FATAL_FAILURE(EndProbe(t, bySignal));
        const std::string leaving = t.output().substr(before);
        EXPECT_EQ(leaving.find(back) != std::string::npos, GetParam().asked) << leaving.size();
    }
}

INSTANTIATE_TEST_SUITE_P(Terminals, ProbeMeta,
                         ::testing::Values(MetaCase{"xterm", true}, MetaCase{"xterm-256color", true},
                                           MetaCase{"mlterm", true}, MetaCase{"xterm-kitty", true},
                                           MetaCase{"foot", true}, MetaCase{"linux", false},
                                           MetaCase{"screen", false}),
                         [](const auto& param) { return TermTestName(param.param.term); });

}  // namespace
}  // namespace velmar::e2e
