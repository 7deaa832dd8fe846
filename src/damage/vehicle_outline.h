#pragma once
// The outline of a vehicle seen from above, by size class: how far its front and rear lie from
// the centre of gravity, and half its width, in inches.

#include <optional>

#include "damage/damage_case.h"

namespace velmar::damage {

struct VehicleDimensions {
    Real front;
    Real rear;
    Real halfWidth;
};

// Size classes 1 to 7; the others (8 to 11) have no outline.
std::optional<VehicleDimensions> DimensionsOf(int sizeClass);

}  // namespace velmar::damage
