#pragma once
// A calculation screen as data: title, fields, formula texts, the computation, the substitution
// recipe, the unit and the kind of block a pass records. The framework (framework.h) runs any
// such definition; the registry and the command line read the same definitions.
//
// Every screen writes its fields with designated initializers on the one FieldDef, so that a row
// names its columns:
//   {.symbol = "D", .label = {"Distance of Skid [xxxx.x]: ", 10, 3}, .input = {44, 3},
//    .range = {0, 1000}, .help = "Range: 0 - 9999.0 ft", .unit = "ft"}

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/real.h"

namespace velmar::calc {

using core::Real;
// The input values of a screen, in field id order (values[0] is field 1).
using Values = std::vector<Real>;
// The same values as a formula reads them: a study's samples pass them without a vector.
using Inputs = std::span<const Real>;

// A place on the screen: column 1..80, row 1..25 (what is shown there is a platform::Cell).
struct Position {
    int col = 0, row = 0;
};

struct Label {
    std::string text{};
    int col = 0, row = 0;
};

// The values a field accepts; both 0: any value.
struct Range {
    Real min = 0, max = 0;
};

struct FieldDef {
    std::string symbol{};
    Label label{};
    Position input{};
    Range range{};
    Real preset = 0;
    std::string help{};  // empty: no help line
    int helpRow = 9;
    int helpCol = 0;     // 0: centred
    std::string unit{};  // as the label or help line names it; empty where the screen names none
    bool whole = false;  // a count: whole numbers only
};

// Cursor neighbours of one field, in the form engine's order; 0 ends input that way.
struct Neighbours {
    int up = 0, down = 0, left = 0, right = 0;
};

// What one pass appends to an active session record.
enum class RecordKind {
    kCalcBlock,     // one six-line block of the result window's texts
    kDecelBlock,    // the thirteen-line block of the decelerate table
    kColumnBlocks,  // one six-line block per column of a scale
    kNone,          // a reference table: nothing
};

struct ScreenDef {
    std::string title{};                   // ScreenTitle
    std::vector<Label> headings{};         // labels that belong to no field
    std::vector<FieldDef> fields{};
    std::vector<Neighbours> neighbours{};  // empty: the default rule for the number of fields
    std::string formula1{};                // FormulaLine1
    std::string formula2{};                // FormulaLine2
    // The result; nothing where the formula has no value for these inputs. A plain function, as a
    // study calls it for every sample.
    std::optional<Real> (*compute)(Inputs) = nullptr;
    std::function<std::string(const Values&)> substitution{};  // SubstitutionText
    std::string unit{};                    // UnitText
    RecordKind record = RecordKind::kCalcBlock;
};

// A value with two decimals, as substitutions and results write numbers.
std::string Two(Real value);

}  // namespace velmar::calc
