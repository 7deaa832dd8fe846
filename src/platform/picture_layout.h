#pragma once
// Where the picture goes in the terminal: as large as the terminal allows with the picture's
// 4:3 shape kept, centred.

#include "platform/picture_method.h"
#include "platform/terminal_answers.h"

namespace velmar::platform {

// The cell size assumed when the terminal tells none: the common 1:2 shape.
constexpr PixelSize kAssumedCell{10, 20};

struct PictureLayout {
    int col = 0;        // the top-left cell, from 0
    int row = 0;
    int cols = 1;       // the cells the picture covers
    int rows = 1;
    PixelSize cell;     // the size of one cell in pixels
    PixelSize image;    // the picture itself, 4:3, within cols x rows cells
    bool widthBound = true;  // the terminal's width, not its height, limits the picture
};

// termCols x termRows cells of cell pixels each. The graphics protocols that move the cursor
// below the image (sixel, iTerm2) keep off the last line, so that the terminal never scrolls.
PictureLayout LayoutPicture(int termCols, int termRows, PixelSize cell, PictureMethod method);

// The cell size from what the terminal reported: the window-size ioctl's pixels, else the answer
// to CSI 14 t (the window) or CSI 16 t (a cell), else kAssumedCell.
PixelSize CellSize(int termCols, int termRows, PixelSize ioctlPixels, const TerminalAnswers& answers);

}  // namespace velmar::platform
