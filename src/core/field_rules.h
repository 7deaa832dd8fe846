#pragma once
// The rules of the form's fields that hold without a form: the values a real field accepts and
// the capitals a picture asks for. The form engine applies them as the user types; the command
// line applies them to the values it is given.

#include <string>

#include "core/real.h"

namespace velmar::core {

// Beyond every range a field is given: the bound of a field that has none.
constexpr Real NoBound = 1.7e37;

// The values a real field accepts for the min and max it was defined with: both 0 means any
// value, a max of 0 or below min means no upper bound.
struct RealBounds {
    Real lower = -NoBound, upper = NoBound;
    bool holds(Real value) const { return value >= lower && value <= upper; }
};
RealBounds RealFieldBounds(Real min, Real max);

// The text with small letters turned into capitals wherever the picture has a "!".
std::string WithPictureCapitals(std::string text, const std::string& picture);

}  // namespace velmar::core
