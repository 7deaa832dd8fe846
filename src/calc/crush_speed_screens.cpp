// The crush-speed screens (five frontal classes and rear impacts), their crush prompts, and
// "Impact with Pole".
#include <array>
#include <cstdint>
#include <string>

#include "calc/damage_speed_defs.h"
#include "calc/field_row.h"
#include "ui/prompt.h"
#include "ui/ui.h"

namespace velmar::calc {
namespace {

// A straight-line class: speed = slope x AvgCrush + offset, with its texts.
ScreenDef CrushClass(const std::string& title, const std::string& formula, std::function<Real(Real)> speed,
                     std::function<std::string(const std::string&)> substitution) {
    ScreenDef d;
    d.title = title;
    d.formula1 = formula;
    d.unit = "MPH";
    d.compute = [speed](const Values& v) -> std::optional<Real> { return speed(v[0]); };
    d.substitution = [substitution](const Values& v) { return substitution(Two(v[0])); };
    return d;
}

struct Position {
    int col, row;
};

// Where "Enter Cn: " stands for each count. Counts of 3 and 5 take the first places of six, so
// that every count the prompt accepts has its depths and its average.
constexpr std::array<Position, 6> kSixPlaces{{{5, 5}, {5, 7}, {5, 9}, {25, 5}, {25, 7}, {25, 9}}};
constexpr std::array<Position, 4> kFourPlaces{{{5, 5}, {5, 7}, {25, 5}, {25, 7}}};

Position PlaceOf(int count, int index) {
    return count == 4 ? kFourPlaces[static_cast<std::size_t>(index)] : kSixPlaces[static_cast<std::size_t>(index)];
}

}  // namespace

ScreenDef FullSizeDef() {
    return CrushClass("Full Size", "1.0 + (1.28 x AvgCrush)", [](Real c) { return (1.28 * c) + 1.0; },
                      [](const std::string& c) { return "1.0 + (1.28 x " + c + ")"; });
}

ScreenDef CompactIntermediateDef() {
    return CrushClass("Compact & Intermediate", "-0.3 + (1.8 x AvgCrush)", [](Real c) { return (1.8 * c) - 0.3; },
                      [](const std::string& c) { return "-0.3 + (1.8 x " + c + ")"; });
}

ScreenDef FrontEngineForeignDef() {
    return CrushClass("Front Engine - Foreign", "3.5 + (1.39 x AvgCrush)", [](Real c) { return (1.39 * c) + 3.5; },
                      [](const std::string& c) { return "3.5 + (1.39 x " + c + ")"; });
}

ScreenDef FrontWheelDriveForeignDef() {
    return CrushClass("Front Wheel Drive - Foreign", "6.7 + (1.36 x AvgCrush)",
                      [](Real c) { return (1.36 * c) + 6.7; },
                      [](const std::string& c) { return "6.7 + (1.36 x " + c + ")"; });
}

ScreenDef RearEngineForeignDef() {
    return CrushClass("Rear Engine - Foreign", "-3.6 + (1.72 x AvgCrush)", [](Real c) { return (1.72 * c) - 3.6; },
                      [](const std::string& c) { return "-3.6 + (1.72 x " + c + ")"; });
}

ScreenDef RearImpactDef() {
    return CrushClass("Rear Impact", "AvgCrush x 1.04", [](Real c) { return c * 1.04; },
                      [](const std::string& c) { return c + " x 1.04"; });
}

ScreenDef ImpactWithPoleDef() {
    ScreenDef d;
    d.title = "Impact with Pole";
    d.fields = {FieldOnRow("MaxCrush", "Maximum Crush [xx.x]: ", 10, 44, 3, 0, 100, "Range: 0 - 100.0 ft")};
    d.formula1 = "MaxCrush x 1.02";
    d.compute = [](const Values& v) -> std::optional<Real> { return v[0] * 1.02; };
    d.substitution = [](const Values& v) { return Two(v[0]) + " x 1.02"; };
    d.unit = "MPH";
    return d;
}

std::vector<FieldDef> CrushMeasurementFields() {
    std::vector<FieldDef> fields{FieldOnRow("N", "Number of C Measurements: ", 4, 0, 3, 2, 6, "", 2)};
    for (int i = 0; i < 6; ++i) {
        const Position at = kSixPlaces[static_cast<std::size_t>(i)];
        const std::string n = std::to_string(i + 1);
        fields.push_back(FieldOnRow("C" + n, "Enter C" + n + ": ", at.col, 0, at.row, 0, 0));
    }
    return fields;
}

Real AverageCrush(const Values& values) {
    const int count = static_cast<int>(values[0]);
    Real sum = 0;
    for (int i = 0; i < count; ++i) sum += values[static_cast<std::size_t>(i + 1)];
    return sum / count;
}

Real AskAverageCrush(CalcContext& ctx) {
    ui::Ui& ui = ctx.ui;
    std::int16_t count = 0;  // shown as 2, the lowest count
    ui::ReadInteger(ui, 4, 3, 1, "Number of C Measurements: ", 1, count, 2, 6);
    Values values(7, 0.0);
    values[0] = count;
    for (int i = 0; i < count; ++i) {
        const Position at = PlaceOf(count, i);
        Real& depth = values[static_cast<std::size_t>(i + 1)];
        ui::ReadReal(ui, at.col, at.row, 6, "Enter C" + std::to_string(i + 1) + ": ", 1, depth, 0, 0);
    }
    return AverageCrush(values);
}

void RunCrushSpeedScreen(CalcContext& ctx, const ScreenDef& def) {
    bool repeat = true;
    while (repeat) {
        ShowWorkArea(ctx, " " + def.title + " ");
        const Values values{AskAverageCrush(ctx)};
        ShowAndRecord(ctx, def.title, def.formula1, def.formula2, def.substitution(values), def.compute(values),
                      def.unit);
        AskAnother(ctx, repeat);
    }
}

}  // namespace velmar::calc
