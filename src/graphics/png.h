#pragma once
// A raster as a PNG file in the PC palette, and back.

#include <optional>
#include <string>
#include <string_view>

#include "graphics/raster.h"

namespace velmar::graphics {

std::string EncodePng(const Raster& raster);
// Nothing when the bytes are not a PNG of the raster's size.
std::optional<Raster> DecodePng(std::string_view bytes);

}  // namespace velmar::graphics
