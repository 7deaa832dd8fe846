#pragma once
// How a result is written, on the screen and on the command line alike: two decimals where the
// formula has a value that can be written, a short sentence where it has none.

#include <optional>
#include <string>

#include "calc/screen_def.h"

namespace velmar::calc {

// The result of a computation as the screen shows it: the value with two decimals when the
// formula has one that can be written, nothing otherwise.
std::optional<std::string> ResultTextOf(std::optional<Real> value);
// Whether ResultTextOf writes the value, without writing it.
bool IsWritable(std::optional<Real> value);
// The short text shown in place of a result that has no value.
extern const char* const kNoValueText;

}  // namespace velmar::calc
