// The worked examples of the speed, velocity, time and distance screens, run through the
// screens' own definitions.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/framework.h"
#include "calc/speed_defs.h"
#include "calc/time_distance_defs.h"
#include "calc/velocity_defs.h"

namespace velmar::calc {
namespace {

// One row of the table: the input values in the order of the screen's fields, and the texts
// expected for them. A substitution is expected even in the rows without a result, since it is
// built from the inputs alone.
struct Example {
    // A function is held instead of the definition itself, so building the table during static
    // initialisation calls no definition; the call waits until the test runs.
    const ScreenDef& (*def)();
    Values inputs;
    std::string substitution;
    std::optional<std::string> result;  // nothing: the formula has no value
    std::string unit;
};

// The first row by hand: 5.5 x the root of (100 x 0.7 x 1 + 50 x 0.5 x 1) = 5.5 x 9.747 = 53.61.
// The substitutions carry no brackets, but the results show the grouping: (60 - 20) / 16 = 2.50.
// TimeToAccelerateDef takes the initial velocity first and still writes the final one in front. A
// negative number under the root leaves no value: 10 x 10 + 2 x -15 x 50 = -1400. The literals are
// split after \xFB because a hex escape would otherwise swallow the digits that follow.
const Example kExamples[] = {
    {SpeedTwoSurfacesDef, {100, 0.7, 1, 50, 0.5, 1},
     "5.5 \xFB" "100.00 x 0.70 x 1.00 +  50.00 x 0.50 x 1.00", "53.61", "MPH"},
    {SpeedToSideslipDef, {300, 0.7}, "3.87 \xFB" "300.00 x 0.70", "56.08", "MPH"},
    {FreeFallDef, {40, 5, 0}, "2.74 x 40.00 / \xFB" "0.00 x 40.00 + 5.00", "49.01", "MPH"},
    {FreeFallDef, {40, -5, 0.5}, "2.74 x 40.00 / \xFB" "0.50 x 40.00 + -5.00", "28.30", "MPH"},
    {CombinedSpeedsDef, {30, 40}, "\xFB" "30.00 + 40.00", "50.00", "MPH"},
    {VelocityDistanceTimeDef, {100, 4}, "100.00 / 4.00", "25.00", "feet-per-second"},
    {VelocityRateTimeDef, {-15, 2}, "-15.00 x 2.00", "-30.00", "feet-per-second"},
    {VelocityAtAnyTimeDef, {-15, 2, 50}, "50.00 -15.00 x 2.00", "20.00", "feet-per-second"},
    {VelocityAtAnyDistanceDef, {-15, 50, 50},
     "\xFB" "50.00\xFD" " +  2 x -15.00 x 50.00", "31.62", "feet-per-second"},
    {TimeDistanceVelocityDef, {100, 44}, "100.00 / 44.00", "2.27", "seconds"},
    {TimeToDecelerateDef, {60, 20, 16}, "60.00 - 20.00 / 16.00", "2.50", "seconds"},
    {TimeToAccelerateDef, {20, 60, 16}, "60.00 - 20.00 / 16.00", "2.50", "seconds"},
    {DistanceVelocityTimeDef, {44, 2.5}, "44.00 * 2.50", "110.00", "feet"},
    // The presets and inputs that leave the formula without a value.
    {FreeFallDef, {0, 0, 0}, "2.74 x 0.00 / \xFB" "0.00 x 0.00 + 0.00", std::nullopt, "MPH"},
    {FreeFallDef, {40, -5, 0}, "2.74 x 40.00 / \xFB" "0.00 x 40.00 + -5.00", std::nullopt, "MPH"},
    {VelocityDistanceTimeDef, {0, 0}, "0.00 / 0.00", std::nullopt, "feet-per-second"},
    {VelocityAtAnyDistanceDef, {-15, 50, 10},
     "\xFB" "10.00\xFD" " +  2 x -15.00 x 50.00", std::nullopt, "feet-per-second"},
    {TimeDistanceVelocityDef, {100, 0}, "100.00 / 0.00", std::nullopt, "seconds"},
    {TimeToDecelerateDef, {0, 0, 0}, "0.00 - 0.00 / 0.00", std::nullopt, "seconds"},
    {TimeToAccelerateDef, {10, 20, 0}, "20.00 - 10.00 / 0.00", std::nullopt, "seconds"},
};

TEST(SpeedAndTimeExamples, ValuesSubstitutionsAndUnits) {
    for (const Example& e : kExamples) {
        const ScreenDef& def = e.def();
        // Several rows share a title, so the substitution is added to tell which row failed.
        SCOPED_TRACE(def.title + " " + e.substitution);
        // A row with too few or too many values ends the test here, before substitution and
        // compute are given it.
        ASSERT_EQ(def.fields.size(), e.inputs.size());
        EXPECT_EQ(def.substitution(e.inputs), e.substitution);
        // Both sides may be empty: a row without a result passes only when ResultTextOf gives no
        // text at all, so "0.00" in its place would fail.
        EXPECT_EQ(ResultTextOf(def.compute(e.inputs)), e.result);
        EXPECT_EQ(def.unit, e.unit);
    }
}

// The texts of the block and the result window, where a wrong blank or glyph is easy to miss.
TEST(SpeedAndTimeExamples, TitlesAndFormulaTexts) {
    struct Texts {
        const ScreenDef& (*def)();
        const char* title;
        const char* formula1;
        const char* formula2;
    };
    // An empty second line and a line of one blank count as different texts: CombinedSpeedsDef
    // expects the blank, SpeedToSideslipDef expects nothing.
    const Texts kTexts[] = {
        {SpeedTwoSurfacesDef, "Speed to Slide to Stop - Two Surfaces",
         "5.5 \xFB" "d1 x f1 x n1 + d2 x f2 x n2", " where d = distance, f = dec. factor, n = braking %"},
        {SpeedToSideslipDef, "Speed to Sideslip", "3.87 \xFB" "radius x friction", ""},
        {FreeFallDef, "Free Fall", "2.74 x d / \xFB" "m * d \xF1 h, where d = hor. dist.,",
         "  h = change in height, m = takeoff slope"},
        {CombinedSpeedsDef, "Combined Speeds", "\xFB" "Slid-To-Stop Speed + Speed at END of Skid", " "},
        {VelocityDistanceTimeDef, "Velocity - Known Distance, Known Time", "distance / time", ""},
        {VelocityRateTimeDef, "Velocity - AD rate and Time Known", "AD rate x time", ""},
        {VelocityAtAnyTimeDef, "Velocity At Any Time - AD rate, Initial V and Time Known",
         "Initial velocity \xF1" "AD rate x time", ""},
        {VelocityAtAnyDistanceDef, "Velocity At Any Distance - AD rate, Initial V, and Distance Known",
         "\xFB" "Initial velocity\xFD" "+ 2 x AD rate x distance", ""},
        {TimeDistanceVelocityDef, "Time - Known Distance, Known Velocity", "distance / velocity", ""},
        {TimeToDecelerateDef, "Time to Decelerate From One Velocity to Another",
         "Initial velocity - Final Velocity / AD Factor", ""},
        {TimeToAccelerateDef, "Time to Accelerate From One Velocity to Another",
         "Final velocity - Initial Velocity / AD Factor", ""},
        {DistanceVelocityTimeDef, "Distance - Known Velocity, Known Time", "velocity * time", ""},
    };
    for (const Texts& t : kTexts) {
        const ScreenDef& def = t.def();
        EXPECT_EQ(def.title, t.title);
        // The title goes into the message because two differing formulas alone would not say which
        // screen they belong to.
        EXPECT_EQ(def.formula1, t.formula1) << t.title;
        EXPECT_EQ(def.formula2, t.formula2) << t.title;
    }
    // This is the longest title in the table, so it decides whether a heading still fits on one
    // line of 80 cells.
    EXPECT_EQ(VelocityAtAnyDistanceDef().title.size(), 65u);
}

}  // namespace
}  // namespace velmar::calc
