#include "graphics/raster.h"
