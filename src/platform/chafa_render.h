#pragma once
// The picture as sixel graphics or as character symbols, drawn by libchafa.

#include <string>
#include <vector>

#include "graphics/raster.h"
#include "platform/picture_layout.h"
#include "platform/picture_method.h"

namespace velmar::platform {

// How symbols may be coloured: the terminal's number of colours (below 8: none, only the
// terminal's own foreground on its background) and whether it takes 24-bit colour.
struct SymbolColours {
    int colours = 8;
    bool trueColour = false;
};

// One sixel image of layout.cols x layout.rows cells, the picture centred on black in it.
std::string SixelImage(const graphics::Raster& picture, const PictureLayout& layout);

// The picture in layout.cols x layout.rows cells: one string per row, each ending with the
// colours reset, none with a line end.
std::vector<std::string> SymbolRows(const graphics::Raster& picture, const PictureLayout& layout, SymbolSet set,
                                    SymbolColours colours);

}  // namespace velmar::platform
