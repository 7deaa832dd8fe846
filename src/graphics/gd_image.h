#pragma once
// libgd images owned by a smart pointer, and the palette image of a picture, shared by the
// drawing and the PNG code.

#include <gd.h>

#include <memory>

namespace velmar::graphics {

struct GdImageDeleter {
    void operator()(gdImagePtr image) const { gdImageDestroy(image); }
};
using GdImage = std::unique_ptr<gdImage, GdImageDeleter>;

// A black palette image of width x height whose palette index i is PC colour i; null when
// libgd cannot allocate it.
GdImage NewPcPaletteImage(int width, int height);

}  // namespace velmar::graphics
