// The crush-speed screens (five frontal classes and rear impacts), their crush prompts, and
// "Impact with Pole".
#include <array>
#include <cstdint>
#include <string>

#include "calc/damage_speed_defs.h"
#include "calc/registry.h"
#include "ui/prompt.h"
#include "ui/ui.h"

namespace velmar::calc {
namespace {

// Where "Enter Cn: " stands for each count. Counts of 3 and 5 take the first places of six, so
// that every count the prompt accepts has its depths and its average.
constexpr std::array<Position, 6> kSixPlaces{{{5, 5}, {5, 7}, {5, 9}, {25, 5}, {25, 7}, {25, 9}}};
// Four depths make a square, so the third goes to the top of the right column, {25, 5}, where
// kSixPlaces would put it at the bottom of the left one, {5, 9}.
constexpr std::array<Position, 4> kFourPlaces{{{5, 5}, {5, 7}, {25, 5}, {25, 7}}};

// The index counts from 0 and must stay below the count, itself at most 6: neither array lookup is
// bounds-checked. With a count of 5, C1 to C3 fill the left column and C4 and C5 start the right
// one.
Position PlaceOf(int count, int index) {
    return count == 4 ? kFourPlaces[static_cast<std::size_t>(index)] : kSixPlaces[static_cast<std::size_t>(index)];
}

}  // namespace

// Built on the first call and kept for the program's life, so callers may hold the reference. The
// constants stand three times, in the formula text, the computation and the substitution, and must
// change together. An average crush of 10 gives 1.28 x 10 + 1.0 = 13.8 MPH.
const ScreenDef& FullSizeDef() {
    static const ScreenDef def{
        .title = "Full Size",
        .formula1 = "1.0 + (1.28 x AvgCrush)",
        .compute = [](Inputs v) -> std::optional<Real> { return (1.28 * v[0]) + 1.0; },
        .substitution = [](const Values& v) { return "1.0 + (1.28 x " + Two(v[0]) + ")"; },
        .unit = "MPH",
    };
    return def;
}

// An average crush of 10 gives 18 - 0.3 = 17.7 MPH.
const ScreenDef& CompactIntermediateDef() {
    static const ScreenDef def{
        .title = "Compact & Intermediate",
        .formula1 = "-0.3 + (1.8 x AvgCrush)",
        .compute = [](Inputs v) -> std::optional<Real> { return (1.8 * v[0]) - 0.3; },
        .substitution = [](const Values& v) { return "-0.3 + (1.8 x " + Two(v[0]) + ")"; },
        .unit = "MPH",
    };
    return def;
}

// An average crush of 10 gives 13.9 + 3.5 = 17.4 MPH.
const ScreenDef& FrontEngineForeignDef() {
    static const ScreenDef def{
        .title = "Front Engine - Foreign",
        .formula1 = "3.5 + (1.39 x AvgCrush)",
        .compute = [](Inputs v) -> std::optional<Real> { return (1.39 * v[0]) + 3.5; },
        .substitution = [](const Values& v) { return "3.5 + (1.39 x " + Two(v[0]) + ")"; },
        .unit = "MPH",
    };
    return def;
}

// An average crush of 10 gives 13.6 + 6.7 = 20.3 MPH.
const ScreenDef& FrontWheelDriveForeignDef() {
    static const ScreenDef def{
        .title = "Front Wheel Drive - Foreign",
        .formula1 = "6.7 + (1.36 x AvgCrush)",
        .compute = [](Inputs v) -> std::optional<Real> { return (1.36 * v[0]) + 6.7; },
        .substitution = [](const Values& v) { return "6.7 + (1.36 x " + Two(v[0]) + ")"; },
        .unit = "MPH",
    };
    return def;
}

// An average crush of 10 gives 17.2 - 3.6 = 13.6 MPH.
const ScreenDef& RearEngineForeignDef() {
    static const ScreenDef def{
        .title = "Rear Engine - Foreign",
        .formula1 = "-3.6 + (1.72 x AvgCrush)",
        .compute = [](Inputs v) -> std::optional<Real> { return (1.72 * v[0]) - 3.6; },
        .substitution = [](const Values& v) { return "-3.6 + (1.72 x " + Two(v[0]) + ")"; },
        .unit = "MPH",
    };
    return def;
}

const ScreenDef& RearImpactDef() {
    static const ScreenDef def{
        .title = "Rear Impact",
        .formula1 = "AvgCrush x 1.04",
        .compute = [](Inputs v) -> std::optional<Real> { return v[0] * 1.04; },
        .substitution = [](const Values& v) { return Two(v[0]) + " x 1.04"; },
        .unit = "MPH",
    };
    return def;
}

// Unlike the crush-speed definitions this one has a field of its own, so v[0] is the typed maximum
// crush, not an average: 20 gives 20.4 MPH.
const ScreenDef& ImpactWithPoleDef() {
    static const ScreenDef def{
        .title = "Impact with Pole",
        .fields = {{.symbol = "MaxCrush", .label = {"Maximum Crush [xx.x]: ", 10, 3}, .input = {44, 3},
                    .range = {0, 100}, .help = "Range: 0 - 100.0 ft", .unit = "ft"}},
        .formula1 = "MaxCrush x 1.02",
        .compute = [](Inputs v) -> std::optional<Real> { return v[0] * 1.02; },
        .substitution = [](const Values& v) { return Two(v[0]) + " x 1.02"; },
        .unit = "MPH",
    };
    return def;
}

// The order matters: field 0 is N and field i is Ci, the same layout that AverageCrush reads and
// AskCrushMeasurements returns. The depths always use the six-place layout here, since the list is
// built once, before any count is known.
const std::vector<FieldDef>& CrushMeasurementFields() {
    static const std::vector<FieldDef> fields = [] {
        std::vector<FieldDef> all{{.symbol = "N", .label = {"Number of C Measurements: ", 4, 3}, .range = {2, 6},
                                   .preset = 2, .whole = true}};
        for (std::size_t i = 0; i < kSixPlaces.size(); ++i) {
            const Position at = kSixPlaces[i];
            const std::string n = std::to_string(i + 1);
            all.push_back({.symbol = "C" + n, .label = {"Enter C" + n + ": ", at.col, at.row}, .input = {0, at.row}});
        }
        return all;
    }();
    return fields;
}

// Depths past N are ignored: N = 3 with 10, 12, 14 gives 36 / 3 = 12. N is the divisor, so it must
// be at least 1, and values must hold N + 1 entries.
Real AverageCrush(Inputs values) {
    const int count = static_cast<int>(values[0]);
    Real sum = 0;
    for (int i = 0; i < count; ++i) sum += values[static_cast<std::size_t>(i + 1)];
    return sum / count;
}

Values AskCrushMeasurements(CalcContext& ctx) {
    ui::Ui& ui = ctx.ui;
    std::int16_t count = 0;  // shown as 2, the lowest count
    ui::ReadInteger(ui, 4, 3, 1, "Number of C Measurements: ", 1, count, 2, 6);
    // One slot for N and six for the depths, so the highest count, 6, still lands on the last
    // index. The zeros are what the unasked depths keep.
    Values values(7, 0.0);
    values[0] = count;
    for (int i = 0; i < count; ++i) {
        const Position at = PlaceOf(count, i);
        // The prompt works on the vector's own element, so the vector must not be resized while
        // the reference is in use.
        Real& depth = values[static_cast<std::size_t>(i + 1)];
        ui::ReadReal(ui, at.col, at.row, 6, "Enter C" + std::to_string(i + 1) + ": ", 1, depth, 0, 0);
    }
    return values;
}

Real AskAverageCrush(CalcContext& ctx) { return AverageCrush(AskCrushMeasurements(ctx)); }

// Each pass asks for the count and all depths afresh, since nothing carries over from the last
// one. The screen is looked up once by its title; with a null result StudyOffer offers no study.
void RunCrushSpeedScreen(CalcContext& ctx, const ScreenDef& def) {
    const RegisteredScreen* registered = FindScreen(ScreenName(def.title));
    bool repeat = true;
    while (repeat) {
        ShowWorkArea(ctx, " " + def.title + " ");
        const Values measurements = AskCrushMeasurements(ctx);
        // Two value lists are in play: the definition computes from the average alone, while the
        // study and the journal get N and the single depths.
        const Values values{AverageCrush(measurements)};
        {
            // The study draws the measurements, not their average.
            const StudyOffer offer(ctx, registered, measurements);
            // The block is recorded inside this call, so the offer must still be alive for it to
            // be journaled with the measurements. The closing brace then withdraws the offer
            // before "Do Another?".
            ShowOutcome(ctx, PlainOutcome(def, values));
        }
        AskAnother(ctx, repeat);
    }
}

}  // namespace velmar::calc
