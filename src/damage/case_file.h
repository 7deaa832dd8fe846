#pragma once
// The case beside a case record's block: the `key = value` lines that `velmar damage` reads, so
// that the block can be computed again from files alone.

#include <array>
#include <optional>
#include <string>

#include "damage/damage_case.h"
#include "damage/damage_state.h"

namespace velmar::damage {

// Every field of both vehicles and the case number, UTF-8 as a command line's file is, numbers
// written so that they read back to the same value (a field the user emptied as an empty value); a, b and g for a vehicle whose coefficients
// the user typed.
std::string CaseFileText(const DamageCase& theCase,
                         const std::array<std::optional<StiffnessCoefficients>, 2>& typedCoefficients);

// A text of the case (a case number, a CDC) as a case file's value: between double quotes where
// the blanks around it would be trimmed or it begins with a double quote itself, else as it is.
std::string QuotedCaseText(const std::string& utf8Text);
// The text a case file's value (trimmed) gives: what stands between double quotes that open and
// close it, else the value itself.
std::string UnquotedCaseText(const std::string& value);


}  // namespace velmar::damage
