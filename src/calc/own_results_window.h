#pragma once
// The results window of the screens that show a table or scales instead of the result window,
// and the numbers in its cells.

#include <optional>
#include <string>

#include "calc/framework.h"

namespace velmar::calc {

// White on black, from column 1, row top to column 80, row 21, with " Press any key to
// continue... " on its bottom edge. WaitAndCloseResultWindow closes it.
void OpenOwnResultsWindow(CalcContext& ctx, int top);

// A number of a table or scale with the given decimals, or nothing where it has no value.
std::optional<std::string> CellNumber(std::optional<Real> value, int decimals);
// What a table or scale cell shows where its number has no value.
extern const char* const kNoValueCell;

}  // namespace velmar::calc
