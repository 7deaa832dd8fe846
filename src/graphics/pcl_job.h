#pragma once
// The PCL raster job of a picture: 100 dots per inch, one raster row per pixel row, a dot for
// every pixel whose colour is not 0.

#include <string>

#include "graphics/raster.h"

namespace velmar::graphics {

// xAspect / yAspect is the pixel's aspect ratio (1 / 1 for square pixels).
std::string PclRasterJob(const Raster& raster, int xAspect = 1, int yAspect = 1);

}  // namespace velmar::graphics
