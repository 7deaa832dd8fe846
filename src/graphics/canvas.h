#pragma once
// Drawing on a picture: the few operations the damage picture needs, in the sixteen PC colours
// on a 640x480 surface that starts black. Coordinates are pixels from the top left; whatever
// falls outside the surface is clipped.

#include <memory>
#include <string_view>

#include "graphics/raster.h"

namespace velmar::graphics {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

enum class LineStyle {
    Solid,
    CentreLine,  // dash-dot, the pattern starting at a line's first point
};

class Canvas {
public:
    // xAspect / yAspect is the pixel's aspect ratio (1 / 1 for square pixels).
    explicit Canvas(int xAspect = 1, int yAspect = 1);
    ~Canvas();
    Canvas(Canvas&&) noexcept;
    Canvas& operator=(Canvas&&) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int maxX() const { return kRasterWidth - 1; }
    int maxY() const { return kRasterHeight - 1; }
    int xAspect() const { return xAspect_; }
    int yAspect() const { return yAspect_; }
    // The vertical radius of a circle whose horizontal radius is `radius`.
    int verticalRadius(int radius) const { return radius * xAspect_ / yAspect_; }

    void setColour(int pcColour) { colour_ = pcColour & 0x0F; }
    void setLineStyle(LineStyle style) { style_ = style; }

    void line(Point from, Point to);
    // Outline of the rectangle with these opposite corners, in solid lines.
    void rectangle(Point corner, Point opposite);
    // Aspect-corrected circle outline.
    void circle(Point centre, int radius);
    // Aspect-corrected filled sector, from startDegrees to endDegrees counterclockwise from the
    // positive x direction (0 to 90 is the upper-right quarter).
    void pieSlice(Point centre, int startDegrees, int endDegrees, int radius);
    // Text in the small bitmap font, horizontal, its top-left corner at topLeft.
    void text(Point topLeft, std::string_view text);
    static int textWidth(std::string_view text);
    static int textHeight();

    // The PC colour at a pixel; 0 outside the surface.
    int pixel(Point at) const;
    Raster raster() const;

private:
    struct Image;
    std::unique_ptr<Image> image_;
    int xAspect_;
    int yAspect_;
    int colour_ = 15;
    LineStyle style_ = LineStyle::Solid;
};

}  // namespace velmar::graphics
