#pragma once
// Where the picture goes in the terminal: as large as the terminal allows with the picture's
// 4:3 shape kept, centred.

#include <cstdint>

#include "platform/picture_method.h"
#include "platform/terminal_answers.h"

namespace velmar::platform {

// The cell size assumed when the terminal tells none: the common 1:2 shape.
constexpr PixelSize kAssumedCell{10, 20};
// The cell sizes believed from the terminal. Below 6 pixels high a sixel band does not fit a
// cell; above these a size is not a font any screen shows.
constexpr PixelSize kSmallestCell{4, 6};
constexpr PixelSize kLargestCell{128, 256};
// The most pixels a picture may take (a 4K screen's worth): a terminal of many cells is given a
// smaller picture, centred, instead of one that takes gigabytes to draw.
constexpr std::int64_t kMostPicturePixels = std::int64_t{3840} * 2400;
// Symbols are drawn from 8 x 8 points a cell, whatever the cell's size.
constexpr PixelSize kSymbolCellPoints{8, 8};

// True for a cell size within kSmallestCell..kLargestCell.
bool PlausibleCell(PixelSize cell);

struct PictureLayout {
    int col = 0;        // the top-left cell, from 0
    int row = 0;
    int cols = 1;       // the cells the picture covers
    int rows = 1;
    PixelSize cell;     // the size of one cell in pixels
    PixelSize image;    // the picture itself, 4:3, within cols x rows cells
    bool widthBound = true;  // the terminal's width, not its height, limits the picture
};

// The terminal's text area: the size of a cell and the pixels the terminal takes a picture in
// (at most its cells'). No pixels: the cells' own.
struct TextArea {
    PixelSize cell;
    PixelSize pixels;
    friend bool operator==(const TextArea&, const TextArea&) = default;
};

// termCols x termRows cells, within the text area's pixels (kAssumedCell where the cell is not
// plausible). The graphics protocols that move the cursor below the image (sixel, iTerm2) keep
// the image's last pixel above the last line, so that the terminal never scrolls. The cells
// covered hold at most kMostPicturePixels.
PictureLayout LayoutPicture(int termCols, int termRows, const TextArea& area, PictureMethod method);

// A sixel image is drawn in bands of 6 pixel rows: the height of the one that covers the
// layout's rows to their last pixel.
constexpr int kSixelBand = 6;
int SixelHeight(const PictureLayout& layout);

// The cell and the text area from what the terminal reported, each source in this order: the
// answer to CSI 16 t (a cell), to XTSMGRAPHICS (the sixel graphics area), to CSI 14 t (the text
// area), the window-size ioctl's pixels (which may take in the window's border), else
// kAssumedCell. The cell comes from the first source that tells a plausible one; where the
// areas disagree, the smallest wins.
TextArea TextAreaOf(int termCols, int termRows, PixelSize ioctlPixels, const TerminalAnswers& answers);

}  // namespace velmar::platform
