#pragma once
// A picture brought to the size it is shown at. The damage picture is thin white lines on black,
// so a shrunk picture keeps every line: each new pixel takes the brightest colour of the pixels
// it covers, where an average would fade a line into the background. Enlarging repeats pixels.

#include <array>
#include <cstdint>
#include <vector>

#include "graphics/raster.h"

namespace velmar::platform {

graphics::Raster ScaleRaster(const graphics::Raster& source, int width, int height);

// The raster as RGBA bytes (4 a pixel, opaque) in the PC palette, placed at (x, y) on a black
// canvas of canvasWidth x canvasHeight.
std::vector<std::uint8_t> RgbaOnCanvas(const graphics::Raster& raster, int canvasWidth, int canvasHeight, int x, int y);

}  // namespace velmar::platform
