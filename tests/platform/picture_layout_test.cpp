/*
 * Checks the arithmetic that places a 4:3 picture on a terminal. CellSize() picks the pixels of
 * one cell from the ioctl, the terminal's answers or an assumed size, and LayoutPicture() uses
 * such a cell to find the covered cells, their position and the image size. The tests cover
 * ordinary windows, implausible sizes and the limit on pixels.
 */
#include "platform/picture_layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

namespace velmar::platform {
namespace {

// The first group is the input; col, row, boxCols, boxRows and image are the expected layout, in
// cells except for image, which is in pixels.
struct LayoutCase {
    const char* name;
    int cols, rows;
    PixelSize cell;
    PictureMethod method;
    int col, row, boxCols, boxRows;
    PixelSize image;
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, FillsTheTerminalWithTheShapeKept) {
    const LayoutCase& c = GetParam();
    const PictureLayout layout = LayoutPicture(c.cols, c.rows, c.cell, c.method);
    EXPECT_EQ(layout.col, c.col);
    EXPECT_EQ(layout.row, c.row);
    EXPECT_EQ(layout.cols, c.boxCols);
    EXPECT_EQ(layout.rows, c.boxRows);
    EXPECT_EQ(layout.image, c.image);
    // 4:3 within a pixel, and inside the cells it covers.
    EXPECT_LE(std::abs(layout.image.width * 3 - layout.image.height * 4), 4);
    if (c.method != PictureMethod::Symbols) {
        EXPECT_LE(layout.image.width, layout.cols * layout.cell.width);
        EXPECT_LE(layout.image.height, layout.rows * layout.cell.height);
    }
    EXPECT_LE(layout.col + layout.cols, c.cols);
    EXPECT_LE(layout.row + layout.rows, c.rows);
}

// In sixel_80x25, 24 free lines of 20 pixels give a height of 480 and a width of 640, which is 64
// columns starting at (80 - 64) / 2 = 8. In narrow_and_tall the width decides: 30 rows are centred
// in the 59 free lines, so row is 14. With one line in all, none can stay free.
INSTANTIATE_TEST_SUITE_P(
    Terminals, Layout,
    ::testing::Values(
        // The last line stays free for sixel and iTerm2, whose cursor goes below the image.
        LayoutCase{"sixel_80x25", 80, 25, {10, 20}, PictureMethod::Sixel, 8, 0, 64, 24, {640, 480}},
        LayoutCase{"kitty_80x25", 80, 25, {10, 20}, PictureMethod::Kitty, 6, 0, 67, 25, {666, 500}},
        LayoutCase{"symbols_80x25", 80, 25, {10, 20}, PictureMethod::Symbols, 6, 0, 67, 25, {666, 500}},
        LayoutCase{"kitty_200x60", 200, 60, {10, 20}, PictureMethod::Kitty, 20, 0, 160, 60, {1600, 1200}},
        LayoutCase{"narrow_and_tall", 80, 60, {10, 20}, PictureMethod::Sixel, 0, 14, 80, 30, {800, 600}},
        LayoutCase{"width_bound_odd_cells", 100, 40, {7, 15}, PictureMethod::Iterm, 0, 2, 100, 35, {700, 525}},
        LayoutCase{"unknown_cell", 80, 25, {0, 0}, PictureMethod::Symbols, 6, 0, 67, 25, {666, 500}},
        LayoutCase{"one_cell", 1, 1, {10, 20}, PictureMethod::Sixel, 0, 0, 1, 1, {10, 7}}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) { return std::string(param.param.name); });

TEST(CellSize, ComesFromTheIoctlThenTheAnswersThenTheCommonShape) {
    AnswerFilter none;
    EXPECT_EQ(CellSize(80, 25, {800, 500}, none.answers()), (PixelSize{10, 20}));
    EXPECT_EQ(CellSize(80, 25, {0, 0}, none.answers()), kAssumedCell);

    AnswerFilter window;
    // Both answers put the height before the width. The window's gives 640 / 80 = 8 by 400 / 25 =
    // 16 and goes before the cell's own 99 by 99.
    window.feed("\x1b[4;400;640t\x1b[6;99;99t", 0);
    EXPECT_EQ(CellSize(80, 25, {0, 0}, window.answers()), (PixelSize{8, 16}));
    // The ioctl's 1280 x 800 gives 16 x 32 and goes before both answers.
    EXPECT_EQ(CellSize(80, 25, {1280, 800}, window.answers()), (PixelSize{16, 32}));

    AnswerFilter cell;
    cell.feed("\x1b[6;17;9t", 0);
    EXPECT_EQ(CellSize(80, 25, {0, 0}, cell.answers()), (PixelSize{9, 17}));
}

// A size no screen shows is passed over for the next source, down to the assumed cell.
TEST(CellSize, PassesOverImplausibleSizes) {
    AnswerFilter none;
    EXPECT_EQ(CellSize(80, 25, {65535, 65535}, none.answers()), kAssumedCell);
    EXPECT_EQ(CellSize(80, 25, {400, 125}, none.answers()), kAssumedCell);  // 5 pixels high: no sixel band

    AnswerFilter huge;
    huge.feed("\x1b[4;65535;65535t\x1b[6;99999;99999t", 0);
    EXPECT_EQ(CellSize(80, 25, {0, 0}, huge.answers()), kAssumedCell);
    // Only the answers are implausible here, so the ioctl's 720 / 80 = 9 by 400 / 25 = 16 still
    // counts.
    EXPECT_EQ(CellSize(80, 25, {720, 400}, huge.answers()), (PixelSize{9, 16}));

    AnswerFilter hugeWindow;
    // The window's answer is passed over by itself, and the cell's answer in the same input is
    // still used.
    hugeWindow.feed("\x1b[4;65535;65535t\x1b[6;18;8t", 0);
    EXPECT_EQ(CellSize(80, 25, {0, 0}, hugeWindow.answers()), (PixelSize{8, 18}));

    AnswerFilter tiny;
    tiny.feed("\x1b[6;5;3t", 0);
    EXPECT_EQ(CellSize(80, 25, {0, 0}, tiny.answers()), kAssumedCell);
}

// However large the cells or the terminal, the picture keeps to kMostPicturePixels, centred.
TEST(LayoutPicture, KeepsToThePixelLimit) {
    for (PictureMethod method : {PictureMethod::Sixel, PictureMethod::Kitty, PictureMethod::Symbols}) {
        for (auto [cols, rows, cell] : {std::tuple{80, 25, PixelSize{300, 300}}, std::tuple{80, 25, kLargestCell},
                                        std::tuple{2000, 1000, PixelSize{10, 20}}, std::tuple{30000, 30000, kLargestCell}}) {
            const PictureLayout layout = LayoutPicture(cols, rows, cell, method);
            const PixelSize point = method == PictureMethod::Symbols ? kSymbolCellPoints : layout.cell;
            // Starting from a 64-bit value keeps the whole product in 64 bits; with large
            // terminals and cells it could overflow an int. Symbols count kSymbolCellPoints for
            // each cell instead of its pixels.
            EXPECT_LE(std::int64_t{layout.cols} * point.width * layout.rows * point.height, kMostPicturePixels);
            // Symbols draw from their points, never from an image of the cells' pixels.
            if (method != PictureMethod::Symbols) {
                EXPECT_LE(std::int64_t{layout.image.width} * layout.image.height, kMostPicturePixels);
            }
            EXPECT_TRUE(PlausibleCell(layout.cell));
            // The tolerance of one column leaves room for rounding when the free columns are an
            // odd number.
            EXPECT_NEAR(layout.col, (cols - layout.cols) / 2, 1);
        }
    }
    // A cell too small for a sixel band is taken as the assumed one.
    EXPECT_EQ(LayoutPicture(80, 25, {8, 3}, PictureMethod::Sixel).cell, kAssumedCell);
}

}  // namespace
}  // namespace velmar::platform
