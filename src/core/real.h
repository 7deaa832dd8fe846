#pragma once
// The one number type of the system and the one factor that turns degrees into radians.

namespace velmar::core {

using Real = double;

// Every sine, cosine and tangent of the system takes degrees times this, not pi/180: the
// conversion list shows the same "degrees x 0.0174".
constexpr Real RadiansPerDegree = 0.0174;

}  // namespace velmar::core
