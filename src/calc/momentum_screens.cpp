// Conservation of momentum, 90 degrees and oblique: their own frame and layout, the form in the
// form engine's own colours, the results beside their labels and an unframed " Do Another? ".
#include <cmath>

#include "calc/field_row.h"
#include "calc/momentum_defs.h"
#include "calc/screens.h"
#include "ui/screen.h"
#include "ui/cp437.h"
#include "ui/form.h"
#include "ui/prompt.h"
#include "ui/ui.h"

namespace velmar::calc {
namespace {

constexpr Real k = RadiansPerDegree;
const std::string kDegree(1, ui::glyph::kDegree);
// In place of a speed that has no value; the framework's longer text would not fit the frame.
const std::string kNoValue = "No value";

Label At(const std::string& text, int row) { return {text, 3, row}; }

FieldDef Field(const std::string& symbol, const std::string& label, int row, Real min, Real max) {
    return FieldOnRow(symbol, label, 3, 34, row, min, max);
}

void DrawLayout(ui::Ui& ui, const ScreenDef& screen) {
    ui::DrawBox(ui, 1, 1, 55, 16, ui::kWhite, ui::kBlack, 2);
    ui::WriteCentredBetween(ui, 1, 55, 1, ui::kWhite, ui::kBlack, " Press F10 when input completed ");
    for (const Label& l : screen.headings) ui::WriteText(ui, l.col, l.row, ui::kWhite, ui::kBlack, l.text);
    for (const FieldDef& f : screen.fields)
        ui::WriteText(ui, f.label.col, f.label.row, ui::kWhite, ui::kBlack, f.label.text);
}

// A result replaces the whole of the last one, up to the frame, so that no end of a longer
// earlier text is left standing after it.
void WriteResult(ui::Ui& ui, int row, const std::string& text) {
    constexpr int kCol = 34, kWidth = 55 - kCol;
    std::string cell = text.substr(0, kWidth);
    cell.resize(kWidth, ' ');
    ui::WriteText(ui, kCol, row, ui::kWhite, ui::kBlack, cell);
}

// The two impact speeds as the screen writes them, the upper first.
std::array<std::string, 2> SpeedTexts(const std::array<Real, 2>& speeds) {
    std::array<std::string, 2> texts;
    for (std::size_t i = 0; i < 2; ++i) {
        const std::optional<std::string> text = ResultTextOf(speeds[i]);
        texts[i] = text ? *text + " MPH" : kNoValue;
    }
    return texts;
}

// The speeds as numbers, each named by the heading above its row.
std::vector<ResultNumber> SpeedNumbers(const MomentumDef& def, const std::array<Real, 2>& speeds) {
    std::vector<ResultNumber> numbers;
    for (std::size_t i = 0; i < 2; ++i) {
        std::string name;
        for (const Label& l : def.screen.headings)
            if (l.row < def.resultRows[i] && l.text.back() == ':' && l.text.front() != ' ') name = l.text;
        const std::optional<Real> value = IsWritable(speeds[i]) ? std::optional<Real>(speeds[i]) : std::nullopt;
        numbers.push_back({name.substr(0, name.size() - 1), value, "MPH"});
    }
    return numbers;
}

void RunMomentumScreen(CalcContext& ctx, const MomentumDef& def) {
    ui::Ui& ui = ctx.ui;
    ui::ClearScreen(ui);
    Values values(def.screen.fields.size(), 0.0);
    bool repeat = true;
    while (repeat) {
        DrawLayout(ui, def.screen);
        DefineForm(ctx, def.screen, values);
        ui::RunForm(ui, 1);

        const std::array<std::string, 2> texts = SpeedTexts(def.compute(values));
        for (std::size_t i = 0; i < 2; ++i) WriteResult(ui, def.resultRows[i], texts[i]);
        if (ctx.session.active()) AppendBlocks(ctx.session, MomentumOutcome(def, values).record);
        ui::ReadYesNo(ui, 21, 18, " Do Another? ", 0, repeat);
    }
    ui::Dispose_fields(ui);
}

}  // namespace

std::vector<ResultNumber> MomentumNumbers(const MomentumDef& def, const Values& values) {
    return SpeedNumbers(def, def.compute(values));
}

Outcome MomentumOutcome(const MomentumDef& def, const Values& values) {
    Outcome o;
    const std::array<Real, 2> speeds = def.compute(values);
    const std::optional<std::string> upper = ResultTextOf(speeds[0]);
    const std::optional<std::string> lower = ResultTextOf(speeds[1]);
    const std::array<std::string, 2> texts = SpeedTexts(speeds);
    std::vector<PlacedText> placed;
    for (const Label& l : def.screen.headings) placed.push_back({l.col, l.row, l.text});
    for (std::size_t i = 0; i < 2; ++i) placed.push_back({34, def.resultRows[i], texts[i]});
    o.shown = AsLines(placed);
    o.numbers = SpeedNumbers(def, speeds);
    o.hasValue = upper && lower;
    if (o.hasValue)
        o.record.push_back({def.screen.title, def.screen.formula1, def.screen.formula2, "***",
                            def.resultText(*upper, *lower), " ", std::nullopt});
    return o;
}

MomentumDef MomentumRightAngleDef() {
    MomentumDef d;
    ScreenDef& s = d.screen;
    s.title = "Conservation of Momentum - 90 degrees";
    s.headings = {At("Vehicle along 90" + kDegree + " axis:", 4), At(" IMPACT SPEED:", 8),
                  At("Vehicle along 0" + kDegree + " axis:", 9), At(" IMPACT SPEED:", 13)};
    s.fields = {Field("s1", " Post impact speed:", 5, 0, 100),
                Field("W1", " Weight:", 6, 500, 50000),
                Field("b1", " Travel angle after impact:", 7, -360, 360),
                Field("s2", " Post impact speed:", 10, 0, 100),
                Field("W2", " Weight:", 11, 500, 50000),
                Field("b2", " Travel angle after impact:", 12, -360, 360)};
    s.formula1 = " 0 axis - (s1 x W1 x cos b1) + (s2 x W2 x cos b2) / W2";
    s.formula2 = "90 axis - (s1 x W1 x sin b1) + (s2 x W2 x sin b2) / W1";
    d.resultRows = {8, 13};
    d.compute = [](const Values& v) {
        const Real s1 = v[0], w1 = v[1], b1 = v[2], s2 = v[3], w2 = v[4], b2 = v[5];
        const Real v0 = (s1 * w1 * std::cos(b1 * k) + s2 * w2 * std::cos(b2 * k)) / w2;
        const Real v90 = (s1 * w1 * std::sin(b1 * k) + s2 * w2 * std::sin(b2 * k)) / w1;
        return std::array<Real, 2>{v90, v0};
    };
    d.resultText = [](const std::string& v90, const std::string& v0) {
        return "0  axis - " + v0 + " MPH,   " + "90 axis - " + v90 + " MPH";
    };
    return d;
}

MomentumDef MomentumObliqueDef() {
    MomentumDef d;
    ScreenDef& s = d.screen;
    s.title = "Conservation of Momentum - Oblique";
    s.headings = {At("Vehicle along 0" + kDegree + " axis:", 4), At(" IMPACT SPEED:", 8),
                  At("Vehicle along other axis:", 9), At(" IMPACT SPEED:", 14)};
    s.fields = {Field("s1", " Post impact speed:", 5, 0, 100),
                Field("W1", " Weight:", 6, 500, 50000),
                Field("b1", " Travel angle after impact:", 7, 1, 360),
                Field("s2", " Post impact speed:", 10, 0, 100),
                Field("W2", " Weight:", 11, 500, 50000),
                Field("a", " Approach Angle:", 12, 1, 360),
                Field("b2", " Travel angle after impact:", 13, 1, 360)};
    s.formula1 = "    0 axis - (s1 x W1 x sin b1)+(s2 x W2 x sin b2)/W1 x sin a1";
    s.formula2 = "other axis - ((s1 x W1 x cos b1)+(s2 x W2 x cos b2)) - (S1 x W1 x cos a1) / W2";
    d.resultRows = {8, 14};
    d.compute = [](const Values& v) {
        const Real s1 = v[0], w1 = v[1], b1 = v[2], s2 = v[3], w2 = v[4], a = v[5], b2 = v[6];
        const Real v2 = (s1 * w1 * std::sin(b1 * k) + s2 * w2 * std::sin(b2 * k)) / (w2 * std::sin(a * k));
        const Real v1 = (s1 * w1 * std::cos(b1 * k) + s2 * w2 * std::cos(b2 * k) - v2 * w2 * std::cos(a * k)) / w1;
        return std::array<Real, 2>{v1, v2};
    };
    d.resultText = [](const std::string& v1, const std::string& v2) {
        return "   0  axis - " + v1 + " MPH,   " + "other axis - " + v2 + " MPH";
    };
    return d;
}

void MomentumRightAngleScreen(CalcContext& ctx) { RunMomentumScreen(ctx, MomentumRightAngleDef()); }
void MomentumObliqueScreen(CalcContext& ctx) { RunMomentumScreen(ctx, MomentumObliqueDef()); }

}  // namespace velmar::calc
