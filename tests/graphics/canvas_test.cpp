/*
 * Draws on a Canvas and reads the result back, as single pixels or as a count of lit ones in a
 * box. Points that must be lit are mostly paired with neighbours that must stay 0, so a shape that
 * is too large fails as well as one that is too small. LitIn does the counting and ignores which
 * colour a pixel has; tests that care about colour ask for the pixel itself.
 */
#include "graphics/canvas.h"

#include <gtest/gtest.h>

#include <string>

namespace velmar::graphics {
namespace {

// Both corners belong to the box, so {303, 288} to {312, 297} covers 10 x 10 = 100 pixels. A box
// whose corners are swapped counts nothing.
int LitIn(const Canvas& canvas, Point from, Point to) {
    int lit = 0;
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) lit += canvas.pixel({x, y}) != 0;
    }
    return lit;
}

TEST(Canvas, StartsBlackAndReadsBackWhatIsDrawn) {
    Canvas canvas;
    EXPECT_EQ(canvas.maxX(), 639);
    EXPECT_EQ(canvas.maxY(), 479);
    EXPECT_EQ(LitIn(canvas, {0, 0}, {639, 479}), 0);
    canvas.setColour(12);
    canvas.line({-20, 5}, {700, 5});  // clipped, not refused
    EXPECT_EQ(canvas.pixel({0, 5}), 12);
    EXPECT_EQ(canvas.pixel({639, 5}), 12);
    // Reading beyond either edge must give 0, even on a row where the line was drawn across the
    // whole width.
    EXPECT_EQ(canvas.pixel({-1, 5}), 0);
    EXPECT_EQ(canvas.pixel({640, 5}), 0);
    const Raster raster = canvas.raster();
    EXPECT_EQ(raster.at(320, 5), 12);
    EXPECT_EQ(raster.at(320, 6), 0);
}

TEST(Canvas, LineAndRectangleHitTheirCorners) {
    Canvas canvas;
    canvas.line({10, 10}, {20, 30});
    canvas.rectangle({82, 96}, {237, 409});
    // The four corners and two edge points of the rectangle must have colour 15, which is what a
    // canvas draws with before any setColour.
    for (Point p : {Point{10, 10}, Point{20, 30}, Point{82, 96}, Point{237, 96}, Point{82, 409},
                    Point{237, 409}, Point{160, 96}, Point{82, 250}}) {
        EXPECT_EQ(canvas.pixel(p), 15) << p.x << "," << p.y;
    }
    // The inside stays dark: rectangle draws an outline and does not fill.
    EXPECT_EQ(canvas.pixel({160, 250}), 0);
    EXPECT_EQ(canvas.pixel({81, 96}), 0);
    EXPECT_EQ(canvas.pixel({238, 409}), 0);
}

TEST(Canvas, CircleAndSectorKeepTheAspectRatio) {
    struct Case {
        int xAspect, yAspect, verticalRadius;
    };
    // The vertical radius is the radius times xAspect / yAspect: 40 x 1 / 2 = 20, and 40 x 4 / 3 =
    // 53.3, kept as 53. The horizontal radius stays 40 throughout.
    for (const Case c : {Case{1, 1, 40}, Case{1, 2, 20}, Case{4, 3, 53}}) {
        Canvas canvas(c.xAspect, c.yAspect);
        EXPECT_EQ(canvas.verticalRadius(40), c.verticalRadius);
        const Point g{200, 200};
        canvas.circle(g, 40);
        for (Point p : {Point{160, 200}, Point{240, 200}, Point{200, 200 - c.verticalRadius},
                        Point{200, 200 + c.verticalRadius}}) {
            EXPECT_EQ(canvas.pixel(p), 15) << c.xAspect << ":" << c.yAspect << " at " << p.x << "," << p.y;
        }
        EXPECT_EQ(canvas.pixel({200, 200 - c.verticalRadius - 1}), 0);
        EXPECT_EQ(canvas.pixel({200, 200 + c.verticalRadius + 1}), 0);
    }
}

TEST(Canvas, SectorsRunCounterclockwiseFromTheRight) {
    Canvas canvas;
    const Point g{300, 300};
    // Angles are in degrees with 90 pointing up, and y grows downward, so this slice lies at x
    // above 300 and y below 300. The farthest corner of the box counted below is 12 across and 12
    // up, about 17 from the centre and well within the radius of 20.
    canvas.pieSlice(g, 0, 90, 20);
    canvas.setColour(3);
    canvas.pieSlice(g, 180, 270, 20);
    // upper right and lower left solid, the other two quarters empty
    EXPECT_EQ(LitIn(canvas, {303, 288}, {312, 297}), 100);
    EXPECT_EQ(canvas.pixel({290, 310}), 3);
    // The boxes for the empty quarters stop 3 pixels short of the centre lines, so the straight
    // edges of the slices are not counted.
    EXPECT_EQ(LitIn(canvas, {285, 285}, {297, 297}), 0);
    EXPECT_EQ(LitIn(canvas, {303, 303}, {315, 315}), 0);
    // One pixel inside the radius must be lit and one pixel outside dark; the pixel at exactly 20
    // is left open.
    EXPECT_EQ(canvas.pixel({319, 300}), 15);
    EXPECT_EQ(canvas.pixel({300, 281}), 15);
    EXPECT_EQ(canvas.pixel({321, 300}), 0);
}

TEST(Canvas, CentreLineIsDashDotFromItsFirstPoint) {
    // Ten pixels on, two off, two on, two off, repeating every 16.
    const std::string pattern = "1111111111001100";
    Canvas canvas;
    canvas.setLineStyle(LineStyle::CentreLine);
    // Drawing leftward shows that the pattern counts from the first point given and not from the
    // left end or the screen column. Each line has 91 pixels, five full repeats and 11 more.
    canvas.line({100, 50}, {10, 50});   // right to left
    canvas.line({10, 60}, {100, 60});   // left to right
    canvas.line({200, 10}, {200, 100}); // downward
    canvas.setLineStyle(LineStyle::Solid);
    canvas.line({0, 70}, {40, 70});
    for (int i = 0; i <= 90; ++i) {
        const int on = pattern[static_cast<std::size_t>(i % 16)] == '1' ? 15 : 0;
        ASSERT_EQ(canvas.pixel({100 - i, 50}), on) << i;
        ASSERT_EQ(canvas.pixel({10 + i, 60}), on) << i;
        ASSERT_EQ(canvas.pixel({200, 10 + i}), on) << i;
    }
    // The style is state of the canvas, so going back to Solid must leave no gaps: 0 to 40
    // inclusive is 41 pixels.
    EXPECT_EQ(LitIn(canvas, {0, 70}, {40, 70}), 41);
}

TEST(Canvas, TextStandsBelowAndRightOfItsTopLeftCorner) {
    Canvas canvas;
    canvas.text({100, 200}, "BARRIER");
    const int width = Canvas::textWidth("BARRIER");
    const int height = Canvas::textHeight();
    EXPECT_EQ(width, 7 * 6);
    EXPECT_GT(LitIn(canvas, {100, 200}, {100 + width - 1, 200 + height - 1}), 40);
    // These four boxes, above, left, right and below, cover all of the screen outside the text's
    // own box, so a stray pixel anywhere fails.
    EXPECT_EQ(LitIn(canvas, {0, 0}, {639, 199}), 0);
    EXPECT_EQ(LitIn(canvas, {0, 200}, {99, 479}), 0);
    EXPECT_EQ(LitIn(canvas, {100 + width, 200}, {639, 479}), 0);
    EXPECT_EQ(LitIn(canvas, {0, 200 + height}, {639, 479}), 0);
    // the left column of "B" is lit: the text starts at the corner, not after it
    EXPECT_GT(LitIn(canvas, {100, 200}, {100, 200 + height - 1}), 5);
}

}  // namespace
}  // namespace velmar::graphics
