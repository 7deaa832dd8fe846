#pragma once
// Screens that show their results in a window of their own instead of the result window: the
// decelerate table and the two ten-column scales. Everything up to the end of input and the
// "Do Another?" after it are those of a plain screen.

#include <functional>
#include <optional>
#include <string>

#include "calc/framework.h"

namespace velmar::calc {

// Runs such a screen until "Do Another?" is answered N. Each pass draws the work area, the labels
// and the form, runs the form, then hands the screen's values to showResults.
void RunOwnWindowScreen(CalcContext& ctx, const ScreenDef& def,
                        const std::function<void(CalcContext&, Values&)>& showResults);

// The results window, white on black, from column 1, row top to column 80, row 21, with
// " Press any key to continue... " on its bottom edge.
void OpenOwnWindow(CalcContext& ctx, int top);
// Waits until a key is waiting, leaves it for "Do Another?", and closes the window.
void CloseOwnWindowOnKey(CalcContext& ctx);

// A number of a table or scale with the given decimals, or nothing where it has no value.
std::optional<std::string> CellNumber(std::optional<Real> value, int decimals);
// What a table or scale cell shows where its number has no value.
extern const char* const kNoValueCell;

}  // namespace velmar::calc
