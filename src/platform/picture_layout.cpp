#include "platform/picture_layout.h"

#include <algorithm>
#include <cstdint>

namespace velmar::platform {

PictureLayout LayoutPicture(int termCols, int termRows, PixelSize cell, PictureMethod method) {
    PictureLayout layout;
    layout.cell = cell.width > 0 && cell.height > 0 ? cell : kAssumedCell;
    const bool keepLastLine = method == PictureMethod::Sixel || method == PictureMethod::Iterm;
    const int cols = std::max(1, termCols);
    const int rows = std::max(1, keepLastLine && termRows > 1 ? termRows - 1 : termRows);
    const std::int64_t width = std::int64_t{cols} * layout.cell.width;
    const std::int64_t height = std::int64_t{rows} * layout.cell.height;
    layout.widthBound = width * 3 <= height * 4;
    const std::int64_t imageWidth = std::max<std::int64_t>(4, layout.widthBound ? width : height * 4 / 3);
    const std::int64_t imageHeight = std::max<std::int64_t>(3, layout.widthBound ? width * 3 / 4 : height);
    layout.image = PixelSize{static_cast<int>(imageWidth), static_cast<int>(imageHeight)};

    // Symbols fill whole cells, so they round to the nearest cell; an image covers every cell it
    // touches.
    auto cellsFor = [&](std::int64_t pixels, int per, int limit) {
        const std::int64_t n = method == PictureMethod::Symbols ? (pixels + per / 2) / per : (pixels + per - 1) / per;
        return static_cast<int>(std::clamp<std::int64_t>(n, 1, limit));
    };
    layout.cols = cellsFor(imageWidth, layout.cell.width, cols);
    layout.rows = cellsFor(imageHeight, layout.cell.height, rows);
    layout.col = (cols - layout.cols) / 2;
    layout.row = (rows - layout.rows) / 2;
    return layout;
}

PixelSize CellSize(int termCols, int termRows, PixelSize ioctlPixels, const TerminalAnswers& answers) {
    if (termCols > 0 && termRows > 0) {
        if (ioctlPixels.width >= termCols && ioctlPixels.height >= termRows)
            return PixelSize{ioctlPixels.width / termCols, ioctlPixels.height / termRows};
        if (answers.windowPixels && answers.windowPixels->width >= termCols && answers.windowPixels->height >= termRows)
            return PixelSize{answers.windowPixels->width / termCols, answers.windowPixels->height / termRows};
    }
    if (answers.cellPixels) return *answers.cellPixels;
    return kAssumedCell;
}

}  // namespace velmar::platform
