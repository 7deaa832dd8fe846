#pragma once
// Units of measurement: the ones the screens write beside their fields and results, and the ones
// a value may be typed in on the command line (`36.5m`, `80km/h`, `1500kg`), with the exact
// factors between them (1 ft = 0.3048 m, 1 lb = 0.45359237 kg) and the SI unit each is shown in.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/real.h"

namespace velmar::core {

enum class Quantity { kLength, kSpeed, kMass, kEnergy, kTime, kAcceleration, kAngle, kStiffness, kStiffnessPerArea };

struct Unit {
    std::string_view id;          // the unit's name: "ft", "km/h", "ft-lb"
    Quantity quantity;
    Real perBase;                 // how many of the quantity's base unit (m, m/s, kg, J, s, ...) one is
    std::string_view si;          // the id of the SI unit a figure in this unit is also shown in
    std::vector<std::string_view> screenTexts;  // as the screens write it beside a number (CP437)
    bool typed = true;            // may be typed after a number; its id and `spellings` are matched
    std::vector<std::string_view> spellings{};  // further names it may be typed as
};

// Every unit, in the order the documentation lists them.
const std::vector<Unit>& Units();

// The unit of an id; nothing where no unit has it.
const Unit* UnitById(std::string_view id);
// The unit a screen means by the text it writes beside a number ("MPH", "feet-per-second");
// nothing for a text that names none (an empty one) or one the table lacks.
const Unit* UnitOfScreenText(std::string_view screenText);
// The unit typed after a number, matched without regard to case: its id or a further spelling.
const Unit* TypedUnit(std::string_view text);

// The value in `from` as a value in `to` (of the same quantity).
Real Converted(Real value, const Unit& from, const Unit& to);

// What a quantity is called in a message: "a length", "a speed".
std::string_view QuantityName(Quantity quantity);
// The ids of the units that may be typed for a quantity, for messages: "m, cm, mm, km, ft, in, yd
// or mi".
std::string TypedUnitList(Quantity quantity);

}  // namespace velmar::core
