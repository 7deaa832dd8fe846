/*
 * Draws lines, rectangles, circles, sectors and text in PC colours on a palette image held by
 * libgd, and copies the result out as a raster. The image is made with the canvas, whose
 * constructor throws when libgd cannot allocate it. The drawing methods use the current colour,
 * but only line heeds the line style. Circles and sectors take their height from verticalRadius,
 * so they look round on pixels that are not square.
 */
#include "graphics/canvas.h"

#include <gdfonts.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>

#include "graphics/gd_image.h"

namespace velmar::graphics {

namespace {

// The centre-line pattern, one bit a pixel from the most significant: a long dash and a dot.
constexpr unsigned kCentreLinePattern = 0xFFCC;  // 1111111111001100
constexpr int kPatternLength = 16;

gdFontPtr SmallFont() { return gdFontGetSmall(); }

}  // namespace

struct Canvas::Image {
    Image() : owned(NewPcPaletteImage(kRasterWidth, kRasterHeight)), gd(owned.get()) {
        if (gd == nullptr) throw std::bad_alloc();
    }
    // Must stay declared before gd, which is initialised from it.
    GdImage owned;
    gdImagePtr gd;
};

Canvas::Canvas(int xAspect, int yAspect)
    : image_(std::make_unique<Image>()), xAspect_(xAspect > 0 ? xAspect : 1),
      yAspect_(yAspect > 0 ? yAspect : 1) {}

// Defaulted here because the unique_ptr needs the complete Image to delete it.
Canvas::~Canvas() = default;
// The canvas moved from is left without an image and must not be drawn on.
Canvas::Canvas(Canvas&&) noexcept = default;
Canvas& Canvas::operator=(Canvas&&) noexcept = default;

void Canvas::line(Point from, Point to) {
    if (style_ == LineStyle::Solid) {
        gdImageLine(image_->gd, from.x, from.y, to.x, to.y, colour_);
        return;
    }
    // Stepped here rather than by libgd's styled lines so that the pattern always starts at
    // `from`, whichever way the line runs.
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    Point at = from;
    for (int index = 0;; ++index) {
        // Pixel 0 tests the top bit; pixels 10, 11, 14 and 15 stay dark, and pixel 16 starts the
        // pattern again.
        if ((kCentreLinePattern >> (kPatternLength - 1 - index % kPatternLength)) & 1U) {
            gdImageSetPixel(image_->gd, at.x, at.y, colour_);
        }
        // Tested after plotting, so both end points are visited and a line of length zero still
        // gets its one pixel.
        if (at == to) break;
        const int twice = 2 * error;
        // Both tests use the same doubled error, so one step can move along both axes. From (0,0)
        // to (4,2) the error starts at 2 and the path is (1,1), (2,1), (3,2), (4,2).
        if (twice >= dy) {
            error += dy;
            at.x += sx;
        }
        if (twice <= dx) {
            error += dx;
            at.y += sy;
        }
    }
}

void Canvas::rectangle(Point corner, Point opposite) {
    gdImageRectangle(image_->gd, corner.x, corner.y, opposite.x, opposite.y, colour_);
}

void Canvas::circle(Point centre, int radius) {
    gdImageEllipse(image_->gd, centre.x, centre.y, 2 * radius, 2 * verticalRadius(radius), colour_);
}

// Subtracting from 360 also swaps the two ends: 0 to 90 becomes 270 to 360.
void Canvas::pieSlice(Point centre, int startDegrees, int endDegrees, int radius) {
    // libgd counts degrees clockwise on the screen; ours run counterclockwise.
    gdImageFilledArc(image_->gd, centre.x, centre.y, 2 * radius, 2 * verticalRadius(radius),
                     360 - endDegrees, 360 - startDegrees, colour_, gdPie);
}

void Canvas::text(Point topLeft, std::string_view text) {
    // libgd needs a writable string ending in a zero byte, which a string_view does not promise.
    std::string copy(text);
    gdImageString(image_->gd, SmallFont(), topLeft.x, topLeft.y,
                  reinterpret_cast<unsigned char*>(copy.data()), colour_);
}

int Canvas::textWidth(std::string_view text) {
    return static_cast<int>(text.size()) * SmallFont()->w;
}

int Canvas::textHeight() { return SmallFont()->h; }

int Canvas::pixel(Point at) const {
    if (!gdImageBoundsSafe(image_->gd, at.x, at.y)) return 0;
    return gdImageGetPixel(image_->gd, at.x, at.y);
}

Raster Canvas::raster() const {
    Raster raster;
    for (int y = 0; y < kRasterHeight; ++y) {
        // Palette indexes are copied as they are, since index i is PC colour i.
        const unsigned char* row = image_->gd->pixels[y];
        std::copy(row, row + kRasterWidth, raster.pixels.begin() + static_cast<std::ptrdiff_t>(y) * kRasterWidth);
    }
    return raster;
}

}  // namespace velmar::graphics
