/*
 * Checks how a PC text attribute, with its foreground in the low four bits and its background
 * above, becomes a curses pair plus bold, blink, underline or reverse at each colour depth.
 * StyleFor picks the pair and ColoursOfPair turns it back into terminal colours, so the tests
 * judge what would be seen and not how pairs are numbered.
 */
#include "platform/terminal_colours.h"

#include <gtest/gtest.h>

#include <set>

namespace velmar::platform {
namespace {

// The terminal's colours of an attribute as the pair shows them.
PairColours Shown(std::uint8_t attr, ColourDepth depth) {
    // Bold and blink are not part of the pair, so tests that care about them ask StyleFor
    // directly.
    return ColoursOfPair(depth, StyleFor(attr, depth).pair);
}

TEST(CursesColours, PcOrderMapsToTerminalOrder) {
    // Red and blue swap their bits between the two orders: PC 1 (blue) becomes 4 and PC 3 (cyan)
    // becomes 6, while 0, 2, 5 and 7 stay.
    const int expected[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // black blue green cyan red magenta brown grey
    for (int pc = 0; pc < 8; ++pc) EXPECT_EQ(TerminalColour(pc), expected[pc]) << pc;
}

TEST(CursesColours, SixteenColoursShowBrightForegroundsAsColours) {
    const PairColours whiteOnBlue = Shown(0x1F, ColourDepth::Sixteen);
    EXPECT_EQ(whiteOnBlue.fg, 15);
    EXPECT_EQ(whiteOnBlue.bg, 4);
    EXPECT_FALSE(StyleFor(0x1F, ColourDepth::Sixteen).bold);
    const PairColours yellowOnRed = Shown(0x4E, ColourDepth::Sixteen);
    // 0x4E has foreground 14, which is brown (6) made bright: 6 maps to 3, and 8 is added.
    EXPECT_EQ(yellowOnRed.fg, 3 + 8);
    EXPECT_EQ(yellowOnRed.bg, 1);
    EXPECT_EQ(Shown(0x08, ColourDepth::Sixteen).fg, 8);  // dark grey
}

TEST(CursesColours, EightColoursShowBrightForegroundsAsBold) {
    const CellStyle white = StyleFor(0x1F, ColourDepth::Eight);
    EXPECT_TRUE(white.bold);
    EXPECT_EQ(Shown(0x1F, ColourDepth::Eight).fg, 7);
    EXPECT_EQ(Shown(0x1F, ColourDepth::Eight).bg, 4);
    EXPECT_FALSE(StyleFor(0x47, ColourDepth::Eight).bold);
}

TEST(CursesColours, BackgroundsEightToFifteenBlinkOnTheDarkerColour) {
    for (ColourDepth depth : {ColourDepth::Eight, ColourDepth::Sixteen}) {
        // Bit 7 asks for blinking and leaves background 7, so 0xF0 has the colours of 0x70.
        const CellStyle style = StyleFor(0xF0, depth);  // black on white
        EXPECT_TRUE(style.blink);
        EXPECT_EQ(ColoursOfPair(depth, style.pair).bg, 7);
        EXPECT_EQ(ColoursOfPair(depth, style.pair).fg, 0);
        EXPECT_FALSE(StyleFor(0x70, depth).blink);
    }
}

TEST(CursesColours, EveryColourCombinationHasItsOwnPairInRange) {
    for (ColourDepth depth : {ColourDepth::Eight, ColourDepth::Sixteen}) {
        // In eight colours 0x1F and 0x17 show the same two colours and differ by bold alone, so
        // the key needs both. Bit 7 adds just blinking, hence 128 attributes.
        std::set<std::pair<short, bool>> seen;
        for (int attr = 0; attr < 128; ++attr) {
            const CellStyle style = StyleFor(static_cast<std::uint8_t>(attr), depth);
            EXPECT_GE(style.pair, 0);
            EXPECT_LT(style.pair, ColourPairsNeeded(depth));
            EXPECT_TRUE(seen.insert({style.pair, style.bold}).second) << "attr " << attr;
        }
        EXPECT_EQ(StyleFor(0x07, depth).pair, 0);  // curses' own pair 0 is light grey on black
    }
}

TEST(CursesColours, MonochromeShowsWhatAMonochromeAdapterShows) {
    EXPECT_EQ(StyleFor(0x07, ColourDepth::Mono), CellStyle{});
    EXPECT_TRUE(StyleFor(0x70, ColourDepth::Mono).reverse);
    EXPECT_TRUE(StyleFor(0x0F, ColourDepth::Mono).bold);
    EXPECT_TRUE(StyleFor(0x01, ColourDepth::Mono).underline);
    EXPECT_TRUE(StyleFor(0x87, ColourDepth::Mono).blink);
    // White on red still gets pair 0, as there are no colours to choose.
    EXPECT_EQ(StyleFor(0x4F, ColourDepth::Mono).pair, 0);
}

}  // namespace
}  // namespace velmar::platform
