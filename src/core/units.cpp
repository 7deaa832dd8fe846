/*
 * Keeps the measurement units in one constant table and looks them up by id, by the exact text a
 * screen writes, or by what was typed, whatever its case. Converted scales a value through the
 * base unit with the two perBase factors, then tidies the last digits. The lookups hand out
 * pointers into the table, which is built at the first call of Units and not changed afterwards,
 * so the pointers stay good while the program runs.
 */
#include "core/units.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velmar::core {
namespace {

// The international foot and pound, and standard gravity for the pound-force: exact by definition.
constexpr Real kFoot = 0.3048;
constexpr Real kInch = kFoot / 12;
constexpr Real kPound = 0.45359237;
constexpr Real kPoundForce = kPound * 9.80665;

// The sizes are compared first, so b[i] is in range. The casts matter: std::tolower is undefined
// for a negative char, which the bytes of the degree sign are where char is signed.
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

const std::vector<Unit>& Units() {
    using Q = Quantity;
    // Factors are products of the constants above, not rounded literals: mi is 5280 * 0.3048 =
    // 1609.344 m, and mph is that over 3600, 0.44704 m/s.
    static const std::vector<Unit> units{
        {"m", Q::kLength, 1, "m", {}},
        {"cm", Q::kLength, 0.01, "cm", {}},
        {"mm", Q::kLength, 0.001, "mm", {}},
        {"km", Q::kLength, 1000, "km", {}},
        {"ft", Q::kLength, kFoot, "m", {"ft", "feet"}},
        {"in", Q::kLength, kInch, "cm", {"in", "inches"}},
        {"yd", Q::kLength, 3 * kFoot, "m", {}},
        {"mi", Q::kLength, 5280 * kFoot, "km", {}},
        {"km/h", Q::kSpeed, 1000.0 / 3600.0, "km/h", {"km/h"}, true, {"kph"}},
        {"m/s", Q::kSpeed, 1, "m/s", {}},
        {"mph", Q::kSpeed, 5280 * kFoot / 3600, "km/h", {"MPH", "mph"}},
        {"ft/s", Q::kSpeed, kFoot, "m/s", {"ft/s", "fps", "feet-per-second"}, true, {"fps"}},
        {"kg", Q::kMass, 1, "kg", {}},
        {"t", Q::kMass, 1000, "kg", {}},
        {"lb", Q::kMass, kPound, "kg", {"lb"}, true, {"lbs"}},
        {"J", Q::kEnergy, 1, "J", {}},
        {"kJ", Q::kEnergy, 1000, "kJ", {}},
        {"ft-lb", Q::kEnergy, kFoot * kPoundForce, "J", {"FT/LB"}, true, {"ft-lbs", "ft.lb"}},
        {"s", Q::kTime, 1, "s", {"s", "seconds"}},
        {"ms", Q::kTime, 0.001, "s", {}},
        {"m/s2", Q::kAcceleration, 1, "m/s2", {}, true, {"m/s/s", "m/s^2"}},
        {"ft/s2", Q::kAcceleration, kFoot, "m/s2", {"ft/s/s", "feet per second per second"}, true,
         {"ft/s/s", "ft/s^2"}},
        {"deg", Q::kAngle, 1, "deg", {"degrees"}, true, {"\xC2\xB0"}},
        {"N/m", Q::kStiffness, 1, "N/m", {}, false},
        {"lb/in", Q::kStiffness, kPoundForce / kInch, "N/m", {"lb/in"}, false},
        {"N/m2", Q::kStiffnessPerArea, 1, "N/m2", {}, false},
        {"lb/in2", Q::kStiffnessPerArea, kPoundForce / (kInch * kInch), "N/m2", {"lb/in**2"}, false},
    };
    return units;
}

const Unit* UnitById(std::string_view id) {
    for (const Unit& u : Units())
        if (u.id == id) return &u;
    return nullptr;
}

// The match is exact, case included, which is why mph lists both MPH and mph. An empty text finds
// nothing, as no unit lists an empty one.
const Unit* UnitOfScreenText(std::string_view screenText) {
    for (const Unit& u : Units())
        for (std::string_view text : u.screenTexts)
            if (text == screenText) return &u;
    return nullptr;
}

const Unit* TypedUnit(std::string_view text) {
    for (const Unit& u : Units()) {
        // The stiffness units are not typed, so lb/in2 finds nothing here though UnitById finds
        // it.
        if (!u.typed) continue;
        if (SameLetters(u.id, text)) return &u;
        for (std::string_view spelling : u.spellings)
            if (SameLetters(spelling, text)) return &u;
    }
    return nullptr;
}

Real Converted(Real value, const Unit& from, const Unit& to) {
    // Equal factors give the value back untouched by rounding. The quantities are not compared, so
    // both units must measure the same one.
    if (from.perBase == to.perBase) return value;
    const Real exact = value * from.perBase / to.perBase;
    // A value that is exact in the other unit comes out exact (152.4 cm is 60 in, not
    // 59.99999999999999): the shorter decimal of fifteen digits where it lies within two steps of
    // the double.
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", exact);
    const Real shorter = std::strtod(text, nullptr);
    // The gap to the next double away from zero. For an infinite result it is NaN, so the test
    // below is false and the result goes back as it is.
    const Real step = std::nextafter(std::abs(exact), HUGE_VAL) - std::abs(exact);
    return std::abs(shorter - exact) <= 2 * step ? shorter : exact;
}

std::string_view QuantityName(Quantity quantity) {
    switch (quantity) {
        case Quantity::kLength: return "a length";
        case Quantity::kSpeed: return "a speed";
        case Quantity::kMass: return "a mass or weight";
        case Quantity::kEnergy: return "an energy";
        case Quantity::kTime: return "a time";
        case Quantity::kAcceleration: return "an acceleration";
        case Quantity::kAngle: return "an angle";
        case Quantity::kStiffness: return "a stiffness";
        case Quantity::kStiffnessPerArea: return "a stiffness per area";
    }
    return "a quantity";
}

std::string TypedUnitList(Quantity quantity) {
    std::vector<std::string_view> ids;
    for (const Unit& u : Units())
        if (u.typed && u.quantity == quantity) ids.push_back(u.id);
    std::string list;
    // For a mass the pieces "kg", ", t" and " or lb" make "kg, t or lb". A single id stands alone,
    // and a stiffness, which has no typed unit, gives an empty string.
    for (std::size_t i = 0; i < ids.size(); ++i)
        list += std::string(i == 0 ? "" : i + 1 == ids.size() ? " or " : ", ") + std::string(ids[i]);
    return list;
}

}  // namespace velmar::core
