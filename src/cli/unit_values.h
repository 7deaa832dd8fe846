#pragma once
// Values typed with a unit on the command line and in case files (`D=36.5m`, `36..37m`,
// `36.5m+-0.2m`, `weight = 1500kg`): each number with a unit is converted to the unit of the
// field it is given for, as the screen takes it.

#include <string>
#include <string_view>

namespace velmar::cli {

struct ValueInFieldUnit {
    std::string text;        // the value with its numbers in the field's unit, without units
    std::string fieldUnit;   // the id of the field's unit ("ft"); empty where it has none
    bool converted = false;  // some number of the value carried a unit
};

// The value's text with every number that carries a unit converted to the field's unit and
// written so that it reads back to the same value; a number without a unit beside one with a
// unit takes that unit (`36..37m`: both metres); a text without units is returned as it is.
// fieldUnitText is the unit as the field's screen writes it ("MPH", "feet"; empty: none). A
// whole field (pounds) takes the nearest whole number of what is converted, a spread aside.
// Refuses, naming the value with `what`, a unit that is not known and one that does not fit the
// field, saying which units the field takes.
ValueInFieldUnit InFieldUnit(const std::string& what, const std::string& text, std::string_view fieldUnitText,
                             bool whole = false);

}  // namespace velmar::cli
