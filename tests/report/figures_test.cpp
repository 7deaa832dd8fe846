// The figures as a reader checks them: round ticks, a case to true scale and proportion, and an
// exhibit in each format.
#include "report/figures.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "damage/vehicle_outline.h"

namespace velmar::report {
namespace {

// The step is the smallest round one that gives no more than the ticks allowed. From 41.94 to
// 61.94 with at most 6, steps of 2 would give ten ticks, so steps of 5 give 45, 50, 55 and 60. The
// last case shows that the limit itself may be reached.
TEST(RoundTicks, StepsOfOneTwoOrFiveTimesAPowerOfTen) {
    const struct {
        double low, high;
        int most;
        std::vector<double> ticks;
    } cases[] = {
        {38.34, 54.13, 8, {40, 42, 44, 46, 48, 50, 52, 54}},
        {41.94, 61.94, 6, {45, 50, 55, 60}},
        {0, 8812, 6, {0, 2000, 4000, 6000, 8000}},
        {0.61, 0.79, 5, {0.65, 0.7, 0.75}},
        {-3, 3, 7, {-3, -2, -1, 0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        const std::vector<double> ticks = RoundTicks(c.low, c.high, c.most);
        // Stops here on a different count, as the loop below would otherwise read past the end of
        // the shorter list.
        ASSERT_EQ(ticks.size(), c.ticks.size()) << c.low << " to " << c.high;
        for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], c.ticks[i], 1e-9) << c.low;
    }
    EXPECT_EQ(StepDecimals(5), 0);
    EXPECT_EQ(StepDecimals(0.5), 1);
    EXPECT_EQ(StepDecimals(0.02), 2);
}

// One vehicle is struck on the front and the other on the left side, with different sizes and
// uneven crush, so that swapped vehicles, axes or crush points would show in the layout.
damage::DamageCase TwoVehicles() {
    damage::DamageCase c;
    c.CaseNumber = "A-17";
    c.Vehicle[0].SizeClass = 3;
    c.Vehicle[0].Cdc = "12FDEW2";
    c.Vehicle[0].CrushWidth = 60;
    c.Vehicle[0].Crush = {10, 12, 14, 12, 10, 8};
    c.Vehicle[1].SizeClass = 1;
    c.Vehicle[1].Cdc = "09LPEW2";
    c.Vehicle[1].CrushWidth = 50;
    c.Vehicle[1].Crush = {2, 4, 6, 4, 2, 0};
    return c;
}

TEST(CaseFigure, BothVehiclesAtOneScaleInTheirOutlinesProportion) {
    const CaseLayout layout = LayOutCase({TwoVehicles(), "", ""});
    for (std::size_t i = 0; i < 2; ++i) {
        const VehiclePlacement& p = layout.vehicles[i];
        // The length is given as two distances, to the front and to the rear, and the width as
        // half of itself, hence the sum and the doubling.
        const auto dims = *damage::DimensionsOf(i == 0 ? 3 : 1);
        ASSERT_TRUE(p.outline);
        // Size class 3 is 196.2 x 72.6 in: 2.70 to 1 on the page as on the road.
        EXPECT_NEAR((p.bottom - p.top) / (p.right - p.left), (dims.front + dims.rear) / (2 * dims.halfWidth), 1e-9);
        EXPECT_NEAR(p.right - p.left, 2 * dims.halfWidth * layout.pointsPerInch, 1e-9);
    }
    const VehiclePlacement& front = layout.vehicles[0];
    EXPECT_NEAR(front.damageY, front.top, 1e-9);  // on the front edge
    ASSERT_EQ(front.crush.size(), 6u);
    // Crush[2] is C3, 14 inches deep. Y grows down the page, so on a vehicle facing up a deeper
    // point has the larger y.
    EXPECT_NEAR(front.crush[2].second - front.top, 14 * layout.pointsPerInch, 1e-9);  // C3 into the vehicle
    // The six points span the whole crush width of 60 inches, from left to right.
    EXPECT_NEAR(front.crush[5].first - front.crush[0].first, 60 * layout.pointsPerInch, 1e-9);
    const VehiclePlacement& left = layout.vehicles[1];
    EXPECT_NEAR(left.damageX, left.left, 1e-9);  // on the left side
    // PDOF 0 points to the front, up the page (all but straight: a degree is 0.0174 radians).
    EXPECT_NEAR(front.pdofX1, front.damageX, 0.5);
    // A smaller y is higher on the page, so the arrow's other end lies ahead of the vehicle.
    EXPECT_LT(front.pdofY1, front.damageY);
}

TEST(CaseFigure, ABarrierHasNoOutline) {
    damage::DamageCase c = TwoVehicles();
    // The size class is left at 1, so the layout has to know the barrier by its stiffness class.
    c.Vehicle[1].StiffnessClass = damage::kBarrierClass;
    EXPECT_TRUE(LayOutCase({c, "", ""}).barrier);
}

HistogramFigure Histogram() {
    HistogramFigure f;
    f.title = "Distribution of Speed to Slide to Stop";
    f.samples = 1000;
    // Seven edges bound six bins, and the counts 10, 90, 300, 350, 200 and 50 add up to the 1,000
    // samples. Keep both true when changing a number.
    f.result = {"result", "Result", "MPH", 46, 1.5, 46, 43, 49, 1000, 0, {{40, 42, 44, 46, 48, 50, 52}, {10, 90, 300, 350, 200, 50}}};
    f.inputLines = {"F  Coefficient of Friction: normal, mean 0.70, sd 0.05"};
    return f;
}

struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;
    // The pixels lie row by row. The top byte is alpha or unused, depending on the surface's
    // format, so it is masked off before colours are compared. The caller keeps x and y within the
    // image.
    std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)] & 0xFFFFFFu; }
};

// Cairo asks for an exact number of bytes at a time. The closure is a view of what is left, cut
// from the front after each read, so a PNG that ends too soon gives an error and not a short read.
cairo_status_t ReadBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* rest = static_cast<std::string_view*>(closure);
    if (rest->size() < length) return CAIRO_STATUS_READ_ERROR;
    std::copy_n(rest->data(), length, data);
    rest->remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
}

std::optional<Pixels> DecodedPng(const std::string& png) {
    std::string_view rest = png;
    // Cairo returns a surface even when decoding fails, with the error in its status, so the
    // status is asked before the pixels and the surface is destroyed either way.
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(ReadBytes, &rest);
    std::optional<Pixels> pixels;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        pixels = Pixels{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), {}};
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // A row may be padded, so the next one starts a stride further on and not simply four
        // bytes times the width.
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < pixels->height; ++y)
            for (int x = 0; x < pixels->width; ++x)
                pixels->rgb.push_back(*reinterpret_cast<const std::uint32_t*>(data + y * stride + 4 * x));
    }
    cairo_surface_destroy(surface);
    return pixels;
}

TEST(Exhibit, EachFormatByItsExtension) {
    EXPECT_EQ(ExhibitFormatOf("h.PNG"), ExhibitFormat::Png);
    EXPECT_EQ(ExhibitFormatOf("a.b/h.svg"), ExhibitFormat::Svg);
    EXPECT_EQ(ExhibitFormatOf("h.pdf"), ExhibitFormat::Pdf);
    EXPECT_EQ(ExhibitFormatOf("h.jpg"), std::nullopt);
    // The dot belongs to the folder, so the file has no extension and no format.
    EXPECT_EQ(ExhibitFormatOf("a.svg/h"), std::nullopt);

    for (const Figure& figure : {Figure(Histogram()), Figure(CaseFigure{TwoVehicles(), "in.case", ""})}) {
        const std::string svg = ExhibitBytes(figure, ExhibitFormat::Svg);
        EXPECT_NE(svg.find("<svg"), std::string::npos);
        EXPECT_NE(svg.find("</svg>"), std::string::npos);
        const std::string pdf = ExhibitBytes(figure, ExhibitFormat::Pdf);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the bytes begin with the signature.
        EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
        EXPECT_NE(pdf.find("/Type /Page"), std::string::npos);
        const std::string png = ExhibitBytes(figure, ExhibitFormat::Png);
        EXPECT_EQ(png.rfind("\x89PNG\r\n\x1A\n", 0), 0u);
        // On white, drawn at two pixels a point.
        const std::optional<Pixels> pixels = DecodedPng(png);
        ASSERT_TRUE(pixels);
        EXPECT_EQ(pixels->width, static_cast<int>(SizeOf(figure).width * 2));
        EXPECT_EQ(pixels->at(0, 0), 0xFFFFFFu);
        EXPECT_EQ(pixels->at(pixels->width - 1, pixels->height - 1), 0xFFFFFFu);
    }
}

// Where a histogram's title is inked: the pixels that differ from the same figure without it.
struct TitleInk {
    int lowest = -1;  // the lowest row inked; -1: none
    int rightmost = -1;
};
// Draws the figure twice, with and without its title, and takes the pixels that differ. This works
// while the title has no effect on the image's size or on anything else drawn. The figure is
// passed by value, so the caller keeps its title.
TitleInk InkOfTitle(HistogramFigure figure) {
    const std::optional<Pixels> with = DecodedPng(ExhibitBytes(figure, ExhibitFormat::Png));
    figure.title.clear();
    const std::optional<Pixels> without = DecodedPng(ExhibitBytes(figure, ExhibitFormat::Png));
    TitleInk ink;
    // The -1 values stay when an image can't be decoded, and the caller's assertion on the lowest
    // row then fails.
    if (!with || !without) return ink;
    for (int y = 0; y < with->height; ++y)
        for (int x = 0; x < with->width; ++x)
            if (with->at(x, y) != without->at(x, y)) {
                // Rows are visited from the top, so the last one written is the lowest; columns
                // start again with each row and need the maximum.
                ink.lowest = y;
                ink.rightmost = std::max(ink.rightmost, x);
            }
    return ink;
}

// The leftmost inked column of the top rows, where the case number's label or place is.
int LeftOfCaseLabel(HistogramFigure figure) {
    // Without the title, the first ink met from the left belongs to the case number. The 50 rows
    // searched are 25 points, which ends above the samples' line at 27.
    figure.title.clear();
    const std::optional<Pixels> pixels = DecodedPng(ExhibitBytes(figure, ExhibitFormat::Png));
    if (!pixels) return -1;
    for (int x = 0; x < pixels->width; ++x)
        for (int y = 0; y < 50; ++y)
            if (pixels->at(x, y) != 0xFFFFFFu) return x;
    return -1;
}

TEST(HistogramFigure, ALongTitleKeepsClearOfTheCaseNumberAndOfTheLineBelowIt) {
    const std::string momentum = "Distribution of Conservation of Momentum - 90 degrees: Vehicle along 90\u00B0 axis";
    const struct {
        std::string title, caseNumber;
    } cases[] = {
        {"Distribution of Speed to Slide to Stop", "A-17"},
        {momentum, "A-17"},
        {momentum, ""},  // the empty place for the number, with its line
        {momentum + " " + momentum, "A-17"},
        {momentum, "A-17-2027-COUNTY-SHERIFF-DEPARTMENT-OF-PUBLIC-SAFETY-HIGHWAY-PATROL-DIVISION"},
    };
    for (const auto& c : cases) {
        HistogramFigure figure = Histogram();
        figure.title = c.title;
        figure.caseNumber = c.caseNumber;
        const TitleInk ink = InkOfTitle(figure);
        const int caseLeft = LeftOfCaseLabel(figure);
        // Both values must be known to be real first: a title that was not drawn would give -1 and
        // pass the two comparisons below.
        ASSERT_GE(ink.lowest, 0) << c.title;
        ASSERT_GT(caseLeft, 0) << c.caseNumber;
        // Two pixels a point: at least 8 points between them, and above the samples' line at 27.
        EXPECT_LT(ink.rightmost, caseLeft - 16) << c.title << " / " << c.caseNumber;
        EXPECT_LT(ink.lowest, 54) << c.title << " / " << c.caseNumber;
    }
}

TEST(CaseFigure, ALongCaseNumberAndPathKeepWithinTheFigureAboveTheVehicles) {
    const std::string folder = "a-rather-long-folder-name-for-the-county-sheriff/accident-2027-01-02-main-street/";
    const CaseFigure figure{TwoVehicles(), folder + folder + "in-the-evening-with-rain.case",
                            "A-17-2027-COUNTY-SHERIFF-DEPARTMENT-OF-PUBLIC-SAFETY-HIGHWAY-PATROL-DIVISION"};
    const std::optional<Pixels> pixels = DecodedPng(ExhibitBytes(figure, ExhibitFormat::Png));
    ASSERT_TRUE(pixels);
    // Two pixels a point: nothing in the right margin of 10 points above the vehicles' area (44
    // points), where the PDOF's label begins.
    int inked = 0;
    for (int y = 0; y < 2 * 44; ++y)
        for (int x = 0; x < pixels->width; ++x)
            if (pixels->at(x, y) != 0xFFFFFFu) {
                ++inked;
                EXPECT_LT(x, pixels->width - 16) << x << ", " << y;
                // One pixel too far is enough to fail, and returning here avoids a message for
                // each of the others.
                if (x >= pixels->width - 16) return;
            }
    // A blank area would pass the loop without a single check, so some ink must have been seen.
    EXPECT_GT(inked, 0);
}

}  // namespace
}  // namespace velmar::report
