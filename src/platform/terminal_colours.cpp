#include "platform/terminal_colours.h"

namespace velmar::platform {

int TerminalColour(int pcColour) {
    // PC: black blue green cyan red magenta brown grey; terminals swap blue and red bits.
    static constexpr int kMap[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return kMap[pcColour & 7];
}

// Pair number = background * (foreground count) + (foreground ^ 7), so that light grey on
// black lands on pair 0, the terminal's usual colours.
int ColourPairsNeeded(ColourDepth depth) {
    switch (depth) {
        case ColourDepth::Sixteen: return 16 * 8;
        case ColourDepth::Eight: return 8 * 8;
        case ColourDepth::Mono: return 0;
    }
    return 0;
}

PairColours ColoursOfPair(ColourDepth depth, short pair) {
    const int fgCount = depth == ColourDepth::Sixteen ? 16 : 8;
    return PairColours{static_cast<short>((pair % fgCount) ^ 7), static_cast<short>(pair / fgCount)};
}

CellStyle StyleFor(std::uint8_t attr, ColourDepth depth) {
    const int fg = attr & 0x0F;
    const int bg = (attr >> 4) & 0x07;
    CellStyle style;
    style.blink = (attr & 0x80) != 0;
    switch (depth) {
        case ColourDepth::Sixteen: {
            const int termFg = TerminalColour(fg) + (fg & 8);
            style.pair = static_cast<short>(TerminalColour(bg) * 16 + (termFg ^ 7));
            break;
        }
        case ColourDepth::Eight:
            style.pair = static_cast<short>(TerminalColour(bg) * 8 + (TerminalColour(fg) ^ 7));
            style.bold = (fg & 8) != 0;
            break;
        case ColourDepth::Mono:
            // A light background, or dark text on any background, reads as inverse video; the
            // monochrome adapter's underline attribute is blue on black.
            style.reverse = bg == 7 || ((fg & 7) == 0 && bg != 0);
            style.underline = !style.reverse && fg == 1 && bg == 0;
            style.bold = (fg & 8) != 0 && !style.reverse;
            break;
    }
    return style;
}

}  // namespace velmar::platform
