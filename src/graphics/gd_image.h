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

// libgd writes its warnings and errors to standard error, over the text screen; Velmar checks
// what libgd returns instead. Called before each use of libgd; it takes effect once.
void KeepLibgdQuiet();

// A black palette image of width x height whose palette index i is PC colour i; null when
// libgd cannot allocate it.
GdImage NewPcPaletteImage(int width, int height);

}  // namespace velmar::graphics
