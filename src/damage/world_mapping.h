#pragma once
// The picture's world window (inches) mapped linearly onto the screen's pixels, each axis by its
// own factor.

#include "damage/damage_case.h"
#include "graphics/canvas.h"

namespace velmar::damage {

// The nearest pixel, halves away from zero.
int RoundToPixel(Real value);

class WorldMapping {
public:
    void SetWorldWindow(Real wx1, Real wx2, Real wy1, Real wy2);
    // Computes the factors from the world window already stored.
    void SetScreenWindow(int sx1, int sx2, int sy1, int sy2);

    // Each part rounded to the nearest pixel, halves away from zero.
    graphics::Point WorldToScreen(Real wx, Real wy) const;
    // A length in inches as pixels, by the x factor alone (for lengths along either axis).
    int X(Real length) const;

private:
    Real wx1_ = 0, wx2_ = 1, wy1_ = 0, wy2_ = 1;
    Real kx_ = 1, ox_ = 0, ky_ = 1, oy_ = 0;
};

}  // namespace velmar::damage
