/*
 * Resizes palette pictures and turns them into RGBA. ScaleRaster works in two passes, columns then
 * rows, using Spans to find which old pixels each new one covers and Brighter to pick one of them.
 * Because a colour is picked and never mixed, the result still holds palette indices, which
 * RgbaOnCanvas later looks up in kPcPalette.
 */
#include "platform/picture_scale.h"

#include <algorithm>
#include <numeric>

namespace velmar::platform {
namespace {

using graphics::kPcPalette;
using graphics::Raster;

// Each PC colour's place when colours are compared by brightness (black lowest).
constexpr std::array<std::uint8_t, 16> BrightnessRanks() {
    std::array<int, 16> order{};
    for (int i = 0; i < 16; ++i) order[static_cast<std::size_t>(i)] = i;
    // Weights in thousandths (they add up to 1000), so that whole numbers are enough to compare
    // brightness.
    auto luma = [](int i) {
        const auto& c = kPcPalette[static_cast<std::size_t>(i)];
        return c.r * 299 + c.g * 587 + c.b * 114;
    };
    // Equal brightness falls back to the lower index, which gives every colour a place of its own.
    std::sort(order.begin(), order.end(), [&](int a, int b) { return luma(a) != luma(b) ? luma(a) < luma(b) : a < b; });
    std::array<std::uint8_t, 16> rank{};
    // Turns the order round, from place-to-colour into colour-to-place: if order[3] is 5, rank[5]
    // becomes 3.
    for (int place = 0; place < 16; ++place)
        rank[static_cast<std::size_t>(order[static_cast<std::size_t>(place)])] = static_cast<std::uint8_t>(place);
    return rank;
}
constexpr std::array<std::uint8_t, 16> kRank = BrightnessRanks();

// Only the low four bits are ranked, which keeps the lookup inside the table; the value returned
// is the original byte.
std::uint8_t Brighter(std::uint8_t a, std::uint8_t b) { return kRank[a & 15u] >= kRank[b & 15u] ? a : b; }

// For each of `to` new positions, the first and one past the last old position it covers.
std::vector<std::pair<int, int>> Spans(int from, int to) {
    std::vector<std::pair<int, int>> spans(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        // Shrinking 5 to 3 gives the spans 0-1, 1-3 and 3-5, with no gap or overlap. Enlarging 2
        // to 5 gives 0-1 three times and 1-2 twice: there the rounded end can equal the start, and
        // first + 1 keeps the span from being empty. The product is 64-bit so that large sizes do
        // not overflow.
        const int first = static_cast<int>(std::int64_t{i} * from / to);
        const int last = static_cast<int>(std::int64_t{i + 1} * from / to);
        spans[static_cast<std::size_t>(i)] = {first, std::max(last, first + 1)};
    }
    return spans;
}

}  // namespace

Raster ScaleRaster(const Raster& source, int width, int height) {
    // A size of zero or below becomes 1, so the buffers below never get a negative size.
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Across first, then down: the brightest of a block is the brightest of its rows' brightest.
    const auto across = Spans(source.width, width);
    // Holds the picture between the passes: already the new width, still the old height.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * static_cast<std::size_t>(source.height));
    for (int y = 0; y < source.height; ++y) {
        const std::uint8_t* in = source.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(source.width);
        std::uint8_t* out = rows.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            const auto [first, last] = across[static_cast<std::size_t>(x)];
            out[x] = std::accumulate(in + first, in + last, std::uint8_t{0}, Brighter);
        }
    }
    Raster scaled;
    scaled.width = width;
    scaled.height = height;
    // Colour 0 ranks lowest, so it is a neutral start for the comparisons in the second pass.
    scaled.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    const auto down = Spans(source.height, height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* out = scaled.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int from = down[static_cast<std::size_t>(y)].first; from < down[static_cast<std::size_t>(y)].second; ++from) {
            const std::uint8_t* in = rows.data() + static_cast<std::size_t>(from) * static_cast<std::size_t>(width);
            for (int x = 0; x < width; ++x) out[x] = Brighter(out[x], in[x]);
        }
    }
    return scaled;
}

std::vector<std::uint8_t> RgbaOnCanvas(const Raster& raster, int canvasWidth, int canvasHeight, int x, int y) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(canvasWidth) * static_cast<std::size_t>(canvasHeight) * 4, 0);
    // Every fourth byte is alpha; setting it turns the zeroed canvas into opaque black, also where
    // the raster does not reach.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 0xFF;
    for (int row = 0; row < raster.height; ++row) {
        const int cy = y + row;
        // Parts of the raster outside the canvas are left out, so x and y may be negative or the
        // raster larger than the canvas.
        if (cy < 0 || cy >= canvasHeight) continue;
        for (int col = 0; col < raster.width; ++col) {
            const int cx = x + col;
            if (cx < 0 || cx >= canvasWidth) continue;
            const auto& c = kPcPalette[raster.at(col, row) & 15u];
            // Four bytes a pixel, row after row: on a canvas 10 wide, column 2 of row 1 starts at
            // byte (1 * 10 + 2) * 4 = 48.
            std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(cy) * static_cast<std::size_t>(canvasWidth) + static_cast<std::size_t>(cx)) * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    }
    return rgba;
}

}  // namespace velmar::platform
