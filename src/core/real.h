#pragma once
// The one number type of the system and the one factor that turns degrees into radians.
// The standard mathematics it is computed with (std::sqrt, std::pow, std::log, std::round,
// std::lround, the sine and cosine) is libm's own, reached through the entry points of
// late_libraries/math_entries.cpp, which load libm on the first call: the program does not link it.

namespace velmar::core {

using Real = double;

// Every sine, cosine and tangent of the system takes degrees times this, not pi/180: the
// conversion list shows the same "degrees x 0.0174".
constexpr Real RadiansPerDegree = 0.0174;

}  // namespace velmar::core
