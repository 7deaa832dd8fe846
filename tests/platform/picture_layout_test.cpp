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
    const PictureLayout layout = LayoutPicture(c.cols, c.rows, {c.cell, {}}, c.method);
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

TerminalAnswers Answered(const std::string& bytes) {
    AnswerFilter filter;
    filter.feed(bytes, 0);
    return filter.answers();
}

struct AreaCase {
    const char* name;
    int cols, rows;
    PixelSize ioctl;
    std::string answers;
    TextArea area;
};

// The cell from CSI 16 t, XTSMGRAPHICS, CSI 14 t, the ioctl, in that order; the smallest area.
TEST(TextArea, ComesFromTheAnswersThenTheIoctlAndTheSmallestAreaWins) {
    const AreaCase cases[] = {
        {"ioctl_only", 80, 25, {800, 500}, "", {{10, 20}, {800, 500}}},
        {"nothing", 80, 25, {0, 0}, "", {kAssumedCell, {}}},
        {"text_area", 80, 25, {0, 0}, "\x1b[4;400;640t", {{8, 16}, {640, 400}}},
        {"cell_before_the_areas", 80, 25, {1280, 800}, "\x1b[4;400;640t\x1b[6;17;9t", {{9, 17}, {640, 400}}},
        {"text_area_before_the_ioctl", 80, 25, {1280, 800}, "\x1b[4;400;640t", {{8, 16}, {640, 400}}},
        // xterm -ti vt340 -b 20: the ioctl's pixels take in the border; XTSMGRAPHICS tells the
        // graphics area, which is the text area.
        {"xterm_with_a_border", 80, 25, {520, 365}, "\x1b[?2;0;480;325S", {{6, 13}, {480, 325}}},
        {"graphics_area_refused", 80, 25, {520, 365}, "\x1b[?2;3;0S", {{6, 14}, {480, 350}}},
        // A cell told whole: the area is its cells', or less where a source says so.
        {"cell_larger_than_the_graphics_area", 80, 25, {0, 0}, "\x1b[6;14;6t\x1b[?2;0;480;325S", {{6, 14}, {480, 325}}},
        {"cell_only", 80, 24, {0, 0}, "\x1b[6;13;6t", {{6, 13}, {480, 312}}},
    };
    for (const AreaCase& c : cases) {
        const TextArea area = TextAreaOf(c.cols, c.rows, c.ioctl, Answered(c.answers));
        EXPECT_EQ(area.cell, c.area.cell) << c.name;
        EXPECT_EQ(area.pixels, c.area.pixels) << c.name;
    }
}

// A size no screen shows is passed over for the next source, down to the assumed cell.
TEST(TextArea, PassesOverImplausibleSizes) {
    EXPECT_EQ(TextAreaOf(80, 25, {65535, 65535}, {}).cell, kAssumedCell);
    EXPECT_EQ(TextAreaOf(80, 25, {400, 125}, {}).cell, kAssumedCell);  // 5 pixels high: no sixel band
    const TerminalAnswers huge = Answered("\x1b[4;65535;65535t\x1b[6;99999;99999t");
    EXPECT_EQ(TextAreaOf(80, 25, {0, 0}, huge).cell, kAssumedCell);
    EXPECT_EQ(TextAreaOf(80, 25, {720, 400}, huge), (TextArea{{9, 16}, {720, 400}}));
    EXPECT_EQ(TextAreaOf(80, 25, {0, 0}, Answered("\x1b[4;65535;65535t\x1b[6;18;8t")).cell, (PixelSize{8, 18}));
    EXPECT_EQ(TextAreaOf(80, 25, {0, 0}, Answered("\x1b[6;5;3t")).cell, kAssumedCell);
}

// The sixel image keeps its last pixel above the last line and within the text area, and covers
// the rows it takes to their bottom pixel.
TEST(LayoutPicture, ASixelNeverMakesTheTerminalScrollAndFillsItsLastRow) {
    const struct {
        const char* name;
        int cols, rows;
        TextArea area;
    } cases[] = {
        {"xterm_with_a_border", 80, 25, {{6, 13}, {480, 325}}},
        {"xterm_80x24", 80, 24, {{6, 13}, {480, 312}}},
        {"cell_of_14", 80, 24, {{6, 14}, {480, 336}}},
        {"area_smaller_than_the_cells", 80, 25, {{6, 14}, {480, 325}}},
        {"large", 200, 60, {{10, 20}, {2000, 1200}}},
        {"odd_cell", 100, 40, {{7, 15}, {}}},
    };
    for (const auto& c : cases) {
        const PictureLayout layout = LayoutPicture(c.cols, c.rows, c.area, PictureMethod::Sixel);
        const int areaHeight = c.area.pixels.height > 0 ? c.area.pixels.height : c.rows * c.area.cell.height;
        const int bottom = layout.row * layout.cell.height + SixelHeight(layout);
        EXPECT_LE(bottom, (c.rows - 1) * layout.cell.height) << c.name;
        EXPECT_LE(bottom, areaHeight) << c.name;
        EXPECT_GE(SixelHeight(layout), layout.rows * layout.cell.height) << c.name;
        EXPECT_EQ(SixelHeight(layout) % kSixelBand, 0) << c.name;
        EXPECT_LE(layout.image.height, layout.rows * layout.cell.height) << c.name;
        EXPECT_LE((layout.col + layout.cols) * layout.cell.width, c.area.pixels.width > 0 ? c.area.pixels.width : c.cols * layout.cell.width) << c.name;
        // Most of the height is used: no more than a row and a band are left.
        EXPECT_GE(layout.rows * layout.cell.height + layout.cell.height + kSixelBand,
                  std::min((c.rows - 1) * layout.cell.height, areaHeight) - (layout.widthBound ? areaHeight : 0)) << c.name;
    }
}

// However large the cells or the terminal, the picture keeps to kMostPicturePixels, centred.
TEST(LayoutPicture, KeepsToThePixelLimit) {
    for (PictureMethod method : {PictureMethod::Sixel, PictureMethod::Kitty, PictureMethod::Symbols}) {
        for (auto [cols, rows, cell] : {std::tuple{80, 25, PixelSize{300, 300}}, std::tuple{80, 25, kLargestCell},
                                        std::tuple{2000, 1000, PixelSize{10, 20}}, std::tuple{30000, 30000, kLargestCell}}) {
            const PictureLayout layout = LayoutPicture(cols, rows, {cell, {}}, method);
            const PixelSize point = method == PictureMethod::Symbols ? kSymbolCellPoints : layout.cell;
            EXPECT_LE(std::int64_t{layout.cols} * point.width * layout.rows * point.height, kMostPicturePixels);
            // Symbols draw from their points, never from an image of the cells' pixels.
            if (method != PictureMethod::Symbols) {
                EXPECT_LE(std::int64_t{layout.image.width} * layout.image.height, kMostPicturePixels);
            }
            EXPECT_TRUE(PlausibleCell(layout.cell));
            EXPECT_NEAR(layout.col, (cols - layout.cols) / 2, 1);
        }
    }
    // A cell too small for a sixel band is taken as the assumed one.
    EXPECT_EQ(LayoutPicture(80, 25, {{8, 3}, {}}, PictureMethod::Sixel).cell, kAssumedCell);
}

}  // namespace
}  // namespace velmar::platform
