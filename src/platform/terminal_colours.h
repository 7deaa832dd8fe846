#pragma once
// How a PC text attribute shows on a terminal: the sixteen PC colours in PC order mapped to the
// terminal's colour order, bright foregrounds as bold where only eight colours exist, and
// backgrounds 8-15 as blinking text on background - 8, as PC hardware shows them. Without
// colours, attributes become what a monochrome adapter shows: bold, underline, reverse.

#include <cstdint>

namespace velmar::platform {

enum class ColourDepth { Mono, Eight, Sixteen };

// A colour pair numbers a foreground and background (ColoursOfPair); 0 is light grey on black.
// The terminal writer sends a pair's colours itself.
struct CellStyle {
    short pair = 0;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool underline = false;
    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// The terminal colour number (0-7) of a PC colour (0-7): PC 1 blue is the terminal's 4, etc.
int TerminalColour(int pcColour);

// The pairs needed at a depth and the colours (terminal numbering) of each.
int ColourPairsNeeded(ColourDepth depth);
struct PairColours {
    short fg;
    short bg;
};
PairColours ColoursOfPair(ColourDepth depth, short pair);

CellStyle StyleFor(std::uint8_t attr, ColourDepth depth);

}  // namespace velmar::platform
