#pragma once
// The usual field of these screens: its label and its input on one row, the help line (if any)
// centred on row 9.

#include <string>

#include "calc/screen_def.h"

namespace velmar::calc {

inline FieldDef FieldOnRow(const std::string& symbol, const std::string& label, int labelCol, int inputCol,
                           int row, Real min, Real max, const std::string& help = "", Real preset = 0) {
    FieldDef f;
    f.symbol = symbol;
    f.label = {label, labelCol, row};
    f.inputCol = inputCol;
    f.inputRow = row;
    f.min = min;
    f.max = max;
    f.preset = preset;
    f.help = help;
    return f;
}

}  // namespace velmar::calc
