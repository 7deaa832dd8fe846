#pragma once
// A plain calculation screen as data: title, fields, formula texts, the computation, the
// substitution recipe and the unit. The framework (framework.h) runs any such definition.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmar::calc {

using Real = double;
// The input values of a screen, in field id order (values[0] is field 1).
using Values = std::vector<Real>;

struct Label {
    std::string text;
    int col = 0, row = 0;
};

struct FieldDef {
    std::string symbol;
    Label label;
    int inputCol = 0, inputRow = 0;
    Real min = 0, max = 0;  // both 0: no range
    Real preset = 0;
    std::string help;       // empty: no help line
    int helpRow = 9;
    int helpCol = 0;        // 0: centred
};

// Cursor neighbours of one field, in the form engine's order; 0 ends input that way.
struct Neighbours {
    int up = 0, down = 0, left = 0, right = 0;
};

struct ScreenDef {
    std::string title;                  // ScreenTitle
    std::vector<Label> headings;        // labels that belong to no field
    std::vector<FieldDef> fields;
    std::vector<Neighbours> neighbours;  // empty: the default rule for the number of fields
    std::string formula1;               // FormulaLine1
    std::string formula2;               // FormulaLine2
    // The result; nothing where the formula has no value for these inputs.
    std::function<std::optional<Real>(const Values&)> compute;
    std::function<std::string(const Values&)> substitution;  // SubstitutionText
    std::string unit;                   // UnitText
};

// A value with two decimals, as substitutions and results write numbers.
std::string Two(Real value);

}  // namespace velmar::calc
