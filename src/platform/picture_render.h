#pragma once
// The bytes that put the picture on a cleared screen in the chosen method.

#include <string>

#include "graphics/raster.h"
#include "platform/chafa_render.h"
#include "platform/picture_layout.h"
#include "platform/picture_method.h"

namespace velmar::platform {

std::string RenderPicture(const graphics::Raster& picture, PictureMethod method, const PictureLayout& layout,
                          SymbolSet symbols, SymbolColours colours);

// The cursor to a cell, both from 0.
std::string CursorTo(int col, int row);

}  // namespace velmar::platform
