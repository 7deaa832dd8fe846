/*
 * Works out the pixel size of a terminal cell and where a 4:3 picture goes on the grid. CellSize
 * picks the cell from the ioctl or the terminal's answers; LayoutPicture takes it, limits the
 * grid, fits the picture inside and centres it. Both use kAssumedCell when PlausibleCell refuses a
 * size, and nothing is kept between calls.
 */
#include "platform/picture_layout.h"

#include <algorithm>
#include <cmath>

namespace velmar::platform {

bool PlausibleCell(PixelSize cell) {
    return cell.width >= kSmallestCell.width && cell.width <= kLargestCell.width &&
           cell.height >= kSmallestCell.height && cell.height <= kLargestCell.height;
}

namespace {

// The cells the picture may cover: all of cols x rows, or fewer in the same shape where that
// many cells of cell pixels would hold more than kMostPicturePixels.
std::pair<int, int> CellsWithinPixelLimit(int cols, int rows, PixelSize cell) {
    const double pixels = double(cols) * rows * cell.width * cell.height;
    if (pixels <= double(kMostPicturePixels)) return {cols, rows};
    // The root is taken because both sides shrink: at four times the limit, columns and rows are
    // each halved.
    const double shrink = std::sqrt(double(kMostPicturePixels) / pixels);
    return {std::max(1, static_cast<int>(cols * shrink)), std::max(1, static_cast<int>(rows * shrink))};
}

}  // namespace

PictureLayout LayoutPicture(int termCols, int termRows, PixelSize cell, PictureMethod method) {
    PictureLayout layout;
    layout.cell = PlausibleCell(cell) ? cell : kAssumedCell;
    // An image that reaches the last line can scroll the screen, so these methods leave it free
    // unless it is the only one.
    const bool keepLastLine = method == PictureMethod::Sixel || method == PictureMethod::Iterm;
    const int termUsable = std::max(1, keepLastLine && termRows > 1 ? termRows - 1 : termRows);
    const int termWidth = std::max(1, termCols);
    const auto [cols, rows] = CellsWithinPixelLimit(
        termWidth, termUsable, method == PictureMethod::Symbols ? kSymbolCellPoints : layout.cell);
    const std::int64_t width = std::int64_t{cols} * layout.cell.width;
    const std::int64_t height = std::int64_t{rows} * layout.cell.height;
    // Compares width / height with 4 / 3 without dividing. A grid of 640 x 400 pixels gives 1920 >
    // 1600, so the height binds and the image is 533 x 400.
    layout.widthBound = width * 3 <= height * 4;
    const std::int64_t imageWidth = std::max<std::int64_t>(4, layout.widthBound ? width : height * 4 / 3);
    const std::int64_t imageHeight = std::max<std::int64_t>(3, layout.widthBound ? width * 3 / 4 : height);
    layout.image = PixelSize{static_cast<int>(imageWidth), static_cast<int>(imageHeight)};

    // Symbols fill whole cells, so they round to the nearest cell; an image covers every cell it
    // touches.
    auto cellsFor = [&](std::int64_t pixels, int per, int limit) {
        // 530 pixels in cells of 8 make 66 cells for symbols, 67 for an image.
        const std::int64_t n = method == PictureMethod::Symbols ? (pixels + per / 2) / per : (pixels + per - 1) / per;
        return static_cast<int>(std::clamp<std::int64_t>(n, 1, limit));
    };
    layout.cols = cellsFor(imageWidth, layout.cell.width, cols);
    layout.rows = cellsFor(imageHeight, layout.cell.height, rows);
    // Centred in the whole terminal, not in the limited grid; an odd cell left over goes to the
    // right or below.
    layout.col = (termWidth - layout.cols) / 2;
    layout.row = (termUsable - layout.rows) / 2;
    return layout;
}

PixelSize CellSize(int termCols, int termRows, PixelSize ioctlPixels, const TerminalAnswers& answers) {
    auto perCell = [&](PixelSize window) {
        return termCols > 0 && termRows > 0 ? PixelSize{window.width / termCols, window.height / termRows} : PixelSize{};
    };
    if (const PixelSize cell = perCell(ioctlPixels); PlausibleCell(cell)) return cell;
    if (answers.windowPixels) {
        if (const PixelSize cell = perCell(*answers.windowPixels); PlausibleCell(cell)) return cell;
    }
    if (answers.cellPixels && PlausibleCell(*answers.cellPixels)) return *answers.cellPixels;
    return kAssumedCell;
}

}  // namespace velmar::platform
