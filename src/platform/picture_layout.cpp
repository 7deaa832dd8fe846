#include "platform/picture_layout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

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

int SixelHeight(const PictureLayout& layout) {
    return (layout.rows * layout.cell.height + kSixelBand - 1) / kSixelBand * kSixelBand;
}

PictureLayout LayoutPicture(int termCols, int termRows, const TextArea& area, PictureMethod method) {
    PictureLayout layout;
    const bool cellKnown = PlausibleCell(area.cell);
    layout.cell = cellKnown ? area.cell : kAssumedCell;
    const bool keepLastLine = method == PictureMethod::Sixel || method == PictureMethod::Iterm;
    const int termUsable = std::max(1, keepLastLine && termRows > 1 ? termRows - 1 : termRows);
    const int termWidth = std::max(1, termCols);
    // The cells within the pixels the terminal takes (the picture is centred in them), and a
    // sixel's last band above the last line and within those pixels too.
    const bool pixelsKnown = cellKnown && area.pixels.width > 0 && area.pixels.height > 0;
    const int areaCols = pixelsKnown ? std::clamp(area.pixels.width / layout.cell.width, 1, termWidth) : termWidth;
    const int areaRows = pixelsKnown ? std::clamp(area.pixels.height / layout.cell.height, 1, termUsable) : termUsable;
    int fitRows = areaRows;
    if (method == PictureMethod::Sixel) {
        const int bottom = std::min(termUsable * layout.cell.height, pixelsKnown ? area.pixels.height : INT_MAX);
        PictureLayout probe = layout;
        for (probe.rows = fitRows; probe.rows > 1 && SixelHeight(probe) > bottom;) --probe.rows;
        fitRows = probe.rows;
    }
    const auto [cols, rows] = CellsWithinPixelLimit(
        areaCols, fitRows, method == PictureMethod::Symbols ? kSymbolCellPoints : layout.cell);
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
    layout.col = (areaCols - layout.cols) / 2;
    layout.row = (areaRows - layout.rows) / 2;
    return layout;
}

TextArea TextAreaOf(int termCols, int termRows, PixelSize ioctlPixels, const TerminalAnswers& answers) {
    auto perCell = [&](PixelSize pixels) {
        return termCols > 0 && termRows > 0 ? PixelSize{pixels.width / termCols, pixels.height / termRows} : PixelSize{};
    };
    std::optional<PixelSize> cell;
    if (answers.cellPixels && PlausibleCell(*answers.cellPixels)) cell = *answers.cellPixels;
    // The areas, each taken only where it tells a plausible cell.
    std::vector<PixelSize> areas;
    for (const std::optional<PixelSize>& area : {answers.graphicsArea, answers.windowPixels, std::optional(ioctlPixels)}) {
        if (!area || !PlausibleCell(perCell(*area))) continue;
        if (!cell) cell = perCell(*area);
        areas.push_back(*area);
    }
    TextArea out{cell.value_or(kAssumedCell), {}};
    if (!cell) return out;
    out.pixels = PixelSize{termCols * out.cell.width, termRows * out.cell.height};
    for (const PixelSize& area : areas)
        out.pixels = PixelSize{std::min(out.pixels.width, area.width), std::min(out.pixels.height, area.height)};
    return out;
}

}  // namespace velmar::platform
