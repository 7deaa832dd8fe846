#include "graphics/gd_image.h"

#include "graphics/raster.h"

namespace velmar::graphics {

GdImage NewPcPaletteImage(int width, int height) {
    GdImage image(gdImageCreate(width, height));
    if (!image) return image;
    // The first colour allocated (black) is the background.
    for (const Rgb& colour : kPcPalette) gdImageColorAllocate(image.get(), colour.r, colour.g, colour.b);
    return image;
}

}  // namespace velmar::graphics
