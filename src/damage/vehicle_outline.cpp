/*
 * Looks up a vehicle's outline in a fixed table by its size class, and returns nothing for a class
 * outside the table.
 */
#include "damage/vehicle_outline.h"

#include <array>

namespace velmar::damage {

namespace {

constexpr std::array<VehicleDimensions, 7> kDimensions = {{
    {.front = 76.0, .rear = 83.8, .halfWidth = 30.4},
    {.front = 83.3, .rear = 91.6, .halfWidth = 33.6},
    {.front = 89.8, .rear = 106.4, .halfWidth = 36.3},
    {.front = 98.8, .rear = 114.0, .halfWidth = 38.5},
    {.front = 101.8, .rear = 121.9, .halfWidth = 39.9},
    {.front = 104.2, .rear = 125.2, .halfWidth = 39.9},
    {.front = 75.6, .rear = 107.0, .halfWidth = 39.5},
}};

}  // namespace

std::optional<VehicleDimensions> DimensionsOf(int sizeClass) {
    if (sizeClass < 1 || sizeClass > static_cast<int>(kDimensions.size())) return std::nullopt;
    // Classes count from 1 but the table from 0: class 3 reads entry 2, whose front is 89.8
    // inches.
    return kDimensions[static_cast<std::size_t>(sizeClass - 1)];
}

}  // namespace velmar::damage
