#pragma once
// Numbers as the system writes them: fixed point with a given number of decimals, and whole
// numbers read back from a text.

#include <cstdint>
#include <string>

#include "core/real.h"

namespace velmar::core {

// Fixed point with d decimals (above 11 counts as 11), half away from zero, at most 11 significant
// digits; d = 255 writes 11 decimals and trims trailing zeros and a trailing point.
std::string NumberText(Real value, int decimals);

// A whole number in -32768..32767, or 0 when the text is empty or not a whole number.
std::int16_t TextToInteger(const std::string& text);

}  // namespace velmar::core
