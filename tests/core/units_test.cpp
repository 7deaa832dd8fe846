// The units a value may be typed in and the screens' own, with their exact factors.
#include "core/units.h"

#include <gtest/gtest.h>

namespace velmar::core {
namespace {

Real InSi(Real value, std::string_view from, std::string_view to) {
    return Converted(value, *UnitById(from), *UnitById(to));
}

TEST(Units, ExactFactors) {
    struct Factor {
        const char* from;
        const char* to;
        Real one;  // what 1 `from` is in `to`
    };
    const Factor factors[] = {
        {"ft", "m", 0.3048},          {"in", "cm", 2.54},         {"yd", "m", 0.9144},
        {"mi", "km", 1.609344},       {"mph", "km/h", 1.609344},  {"ft/s", "m/s", 0.3048},
        {"mph", "ft/s", 22.0 / 15.0}, {"lb", "kg", 0.45359237},   {"t", "lb", 1000 / 0.45359237},
        {"ft-lb", "J", 1.3558179483314004}, {"kJ", "J", 1000},  {"ms", "s", 0.001},
        {"ft/s2", "m/s2", 0.3048},    {"lb/in", "N/m", 175.12683524647638},
        {"lb/in2", "N/m2", 6894.757293168361},
    };
    for (const Factor& f : factors) {
        EXPECT_DOUBLE_EQ(InSi(1, f.from, f.to), f.one) << f.from << " to " << f.to;
        EXPECT_DOUBLE_EQ(InSi(f.one, f.to, f.from), 1) << f.to << " to " << f.from;
    }
}

TEST(Units, AValueExactInTheOtherUnitComesOutExact) {
    // The products of the factors would leave the last bit off: 59.99999999999999 inches.
    EXPECT_EQ(InSi(152.4, "cm", "in"), 60.0);
    EXPECT_EQ(InSi(36.576, "m", "ft"), 120.0);
    EXPECT_EQ(InSi(80.4672, "km/h", "mph"), 50.0);
    EXPECT_DOUBLE_EQ(InSi(1360.78, "kg", "lb"), 1360.78 / 0.45359237);  // not exact: left as it comes
}

TEST(Units, ScreenTextsAndTypedSpellings) {
    // What the screens write beside a number.
    for (const auto& [text, id] : {std::pair{"MPH", "mph"}, {"feet-per-second", "ft/s"}, {"fps", "ft/s"},
                                   {"feet", "ft"}, {"inches", "in"}, {"seconds", "s"}, {"FT/LB", "ft-lb"},
                                   {"ft/s/s", "ft/s2"}, {"degrees", "deg"}, {"lb/in**2", "lb/in2"}}) {
        ASSERT_NE(UnitOfScreenText(text), nullptr) << text;
        EXPECT_EQ(UnitOfScreenText(text)->id, id) << text;
    }
    EXPECT_EQ(UnitOfScreenText(""), nullptr);
    EXPECT_EQ(UnitOfScreenText("m"), nullptr);  // no screen writes metres

    // What may be typed, without regard to case; a unit of the screens only is not typed.
    for (const auto& [text, id] : {std::pair{"M", "m"}, {"KM/H", "km/h"}, {"kph", "km/h"}, {"Mph", "mph"},
                                   {"j", "J"}, {"kj", "kJ"}, {"LBS", "lb"}, {"ft-lbs", "ft-lb"}, {"T", "t"},
                                   {"\xC2\xB0", "deg"}}) {
        ASSERT_NE(TypedUnit(text), nullptr) << text;
        EXPECT_EQ(TypedUnit(text)->id, id) << text;
    }
    for (const char* text : {"lb/in", "N/m", "feet", "metres", ""}) EXPECT_EQ(TypedUnit(text), nullptr) << text;
    EXPECT_EQ(TypedUnitList(Quantity::kMass), "kg, t or lb");
}

}  // namespace
}  // namespace velmar::core
