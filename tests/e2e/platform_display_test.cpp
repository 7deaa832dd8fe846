// The curses platform in real terminal types: glyphs, colours, cursor, and the terminal given
// back, through the probe program.
#include <gtest/gtest.h>

#include "platform/cp437_unicode.h"
#include "pty_terminal.h"

namespace velmar::e2e {
namespace {

struct ColourCase {
    const char* term;
    bool sixteen;
    friend void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.term; }
};

class ProbeCells : public ::testing::TestWithParam<ColourCase> {};

// The 'X' of attribute bg * 16 + fg.
CellLook AttrLook(const PtyTerminal& t, int attr) { return t.look(1 + (attr & 15) * 2, 6 + (attr >> 4)); }

TEST_P(ProbeCells, EveryCodeShowsItsGlyphAndEveryAttributeItsColours) {
    PtyTerminal t(VELMAR_PROBE, {.term = GetParam().term, .args = {"cells"}, .env = {}});
    ASSERT_TRUE(t.waitForText(1, 23, "colour")) << t.screenDump();
    t.settle();
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(t.glyph(1 + code % 64, 1 + code / 64), platform::Cp437ToUnicode(static_cast<std::uint8_t>(code)))
            << "code " << code;
    const int pcToTerminal[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    for (int attr = 0; attr < 256; ++attr) {
        const int fg = attr & 15, bg = (attr >> 4) & 7;
        const CellLook look = AttrLook(t, attr);
        SCOPED_TRACE("attr " + std::to_string(attr));
        EXPECT_EQ(t.glyph(1 + (attr & 15) * 2, 6 + (attr >> 4)), U'X');
        EXPECT_EQ(look.bg, pcToTerminal[bg]);
        EXPECT_EQ(look.blink, (attr & 0x80) != 0);
        if (GetParam().sixteen) {
            EXPECT_EQ(look.fg, pcToTerminal[fg & 7] + (fg & 8));
            EXPECT_FALSE(look.bold);
        } else {
            EXPECT_EQ(look.fg, pcToTerminal[fg & 7]);
            EXPECT_EQ(look.bold, (fg & 8) != 0);
        }
    }
    EXPECT_EQ(t.cursorCol(), 10);
    EXPECT_EQ(t.cursorRow(), 23);
    EXPECT_TRUE(t.cursorVisible());
    t.send("x");
    EXPECT_EQ(t.waitExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Terminals, ProbeCells,
                         ::testing::Values(ColourCase{"xterm-256color", true}, ColourCase{"xterm", false},
                                           ColourCase{"linux", false}, ColourCase{"screen", false}),
                         [](const auto& param) { return TermTestName(param.param.term); });

TEST(ProbeCellsMonochrome, NoColorShowsAttributesAsAMonochromeAdapterDoes) {
    PtyTerminal t(VELMAR_PROBE, {.args = {"cells"}, .env = {{"NO_COLOR", "1"}}});
    ASSERT_TRUE(t.waitForText(1, 23, "monochrome")) << t.screenDump();
    t.settle();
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
    EXPECT_EQ(t.glyph(1 + 177 % 64, 1 + 177 / 64), U'\u2592');
    EXPECT_TRUE(AttrLook(t, 0x70).reverse);
}

TEST(ProbeCellsMonochrome, AnEmptyNoColorKeepsColours) {
    PtyTerminal t(VELMAR_PROBE, {.args = {"cells"}, .env = {{"NO_COLOR", ""}}});
    ASSERT_TRUE(t.waitForText(1, 23, "colour")) << t.screenDump();
}

TEST(ProbeCursor, HiddenCursorShapeHidesTheCursor) {
    PtyTerminal t(VELMAR_PROBE, {.args = {"cells", "32", "32"}, .env = {}});
    ASSERT_TRUE(t.waitForText(1, 23, "colour")) << t.screenDump();
    t.settle();
    EXPECT_FALSE(t.cursorVisible());
    t.send("x");
    ASSERT_EQ(t.waitExit(), 0);
    EXPECT_TRUE(t.cursorVisible());  // given back visible
}

TEST(ProbeCursor, BlockAndHalfBlockShapesShowAsTheVeryVisibleCursor) {
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{"cells", "6", "7"}, false}, {{"cells", "4", "7"}, true}, {{"cells", "0", "7"}, true}, {{"cells", "12", "13"}, false}};
    for (const auto& [args, blinking] : cases) {
        PtyTerminal t(VELMAR_PROBE, {.args = args, .env = {}});
        ASSERT_TRUE(t.waitForText(1, 23, "colour")) << t.screenDump();
        t.settle();
        EXPECT_TRUE(t.cursorVisible());
        EXPECT_EQ(t.cursorBlinking(), blinking) << args[1] << "-" << args[2];
    }
}

TEST(ProbeTones, BurstsOfTonesRingTheBellOncePerBurst) {
    PtyTerminal t(VELMAR_PROBE, {.args = {"tones"}, .env = {}});
    ASSERT_TRUE(t.waitForText(1, 2, "tones done", 15000)) << t.screenDump();
    EXPECT_EQ(t.bells(), 2);
}

}  // namespace
}  // namespace velmar::e2e
