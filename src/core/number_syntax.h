#pragma once
// The number syntax that forms and prompts accept from the user.

#include <optional>
#include <string>

#include "core/real.h"

namespace velmar::core {

// Optional leading blanks, an optional sign, digits with an optional "." and more digits (a point
// alone counts as 0), an optional exponent ("E" or "e", an optional sign, digits), nothing after.
// A value too large for a Real comes back as the largest Real of its sign, which lies outside every
// field's and prompt's range; one too small comes back as 0.
std::optional<Real> ParseRealNumber(const std::string& text);

// Optional leading blanks, an optional sign and digits, nothing after. Values beyond the range of
// long are held at its ends.
std::optional<long> ParseWholeNumber(const std::string& text);

}  // namespace velmar::core
