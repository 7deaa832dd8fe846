/*
 * Makes black palette images in the PC colours, and replaces libgd's error output with a function
 * that does nothing.
 */
#include "graphics/gd_image.h"

#include <cstdarg>

#include "graphics/raster.h"

namespace velmar::graphics {
namespace {

void Unsaid(int, const char*, va_list) {}

}  // namespace

void KeepLibgdQuiet() {
    // A static's initialiser runs once; the comma supplies its value, as gdSetErrorMethod returns
    // none.
    static const bool quiet = (gdSetErrorMethod(Unsaid), true);
    (void)quiet;
}

GdImage NewPcPaletteImage(int width, int height) {
    KeepLibgdQuiet();
    GdImage image(gdImageCreate(width, height));
    if (!image) return image;
    // The first colour allocated (black) is the background.
    for (const Rgb& colour : kPcPalette) gdImageColorAllocate(image.get(), colour.r, colour.g, colour.b);
    return image;
}

}  // namespace velmar::graphics
