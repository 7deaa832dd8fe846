/*
 * Turns world inches into pixels by a factor and an offset for each axis; the world window must be
 * set before the screen window, whose setter derives both from it.
 */
#include "damage/world_mapping.h"

#include <cmath>

namespace velmar::damage {

// std::round takes halves away from zero.
int RoundToPixel(Real value) { return static_cast<int>(std::round(value)); }

void WorldMapping::SetWorldWindow(Real wx1, Real wx2, Real wy1, Real wy2) {
    wx1_ = wx1;
    wx2_ = wx2;
    wy1_ = wy1;
    wy2_ = wy2;
}

void WorldMapping::SetScreenWindow(int sx1, int sx2, int sy1, int sy2) {
    // The window's two ends must differ, as their distance is the divisor. World -100 to 100 on
    // pixels 0 to 400 gives factor 2 and offset 200.
    kx_ = (sx2 - sx1) / (wx2_ - wx1_);
    ox_ = sx1 - kx_ * wx1_;
    ky_ = (sy2 - sy1) / (wy2_ - wy1_);
    oy_ = sy1 - ky_ * wy1_;
}

graphics::Point WorldMapping::WorldToScreen(Real wx, Real wy) const {
    return {RoundToPixel(kx_ * wx + ox_), RoundToPixel(ky_ * wy + oy_)};
}

int WorldMapping::X(Real length) const { return RoundToPixel(kx_ * length); }

}  // namespace velmar::damage
