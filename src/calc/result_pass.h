#pragma once
// The end of a pass for screens that build their own pass from the framework's pieces: the
// result window, the record block and "Do Another?".

#include <optional>
#include <string>

#include "calc/framework.h"

namespace velmar::calc {

// Shows the result (or, when the formula has no value, the no-value text and no record block),
// appends the block while a session is recorded, and asks "Do Another?".
void FinishPass(CalcContext& ctx, const std::string& title, const std::string& formula1,
                const std::string& formula2, const std::string& substitution,
                const std::optional<std::string>& result, const std::string& unit, bool& repeat);

}  // namespace velmar::calc
