// Conservation of momentum, 90 degrees and oblique: their own frame and layout, the form in the
// form engine's own colours, the results beside their labels and an unframed " Do Another? ".
#include <cmath>

#include "calc/momentum_defs.h"
#include "calc/registry.h"
#include "calc/result_studies.h"
#include "calc/screens.h"
#include "ui/screen.h"
#include "ui/cp437.h"
#include "ui/form.h"
#include "ui/keyboard.h"
#include "ui/prompt.h"
#include "ui/ui.h"

namespace velmar::calc {
namespace {

// The two definitions below read this when first called, so they must not be called from another
// file's static initialisers, which may run before this string exists.
const std::string kDegree(1, ui::glyph::kDegree);
// In place of a speed that has no value; the framework's longer text would not fit the frame.
const std::string kNoValue = "No value";

// Degrees as these screens turn them into radians.
Real Sin(Real degrees) { return std::sin(degrees * core::RadiansPerDegree); }
Real Cos(Real degrees) { return std::cos(degrees * core::RadiansPerDegree); }

// Labels at column 3, inputs at column 34.
Label At(const std::string& text, int row) { return {text, 3, row}; }

FieldDef Speed(const char* symbol, int row) {
    return {.symbol = symbol, .label = At(" Post impact speed:", row), .input = {34, row}, .range = {0, 100},
            .unit = "MPH"};
}

// Both compute functions divide by a weight without testing it; the lowest value of 500 keeps that
// divisor away from zero.
FieldDef Weight(const char* symbol, int row) {
    return {.symbol = symbol, .label = At(" Weight:", row), .input = {34, row}, .range = {500, 50000}, .unit = "lb"};
}

// The right-angle screen starts at -360 and so takes negative angles, while the oblique one starts
// at 1, which keeps 0 out of the approach angle, whose sine is a divisor.
FieldDef Angle(const char* symbol, const char* label, int row, Real lowest) {
    return {.symbol = symbol, .label = At(label, row), .input = {34, row}, .range = {lowest, 360}, .unit = "degrees"};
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
    // Columns 34 to 54 give 21 cells, the frame being at column 55; "No value" takes 8 of them and
    // is followed by 13 blanks, and a longer text is cut.
    constexpr int kCol = 34, kWidth = 55 - kCol;
    std::string cell = text.substr(0, kWidth);
    cell.resize(kWidth, ' ');
    ui::WriteText(ui, kCol, row, ui::kWhite, ui::kBlack, cell);
}

// The two impact speeds as the screen writes them, the upper first.
std::array<std::string, 2> SpeedTexts(const std::array<Real, 2>& speeds) {
    std::array<std::string, 2> texts;
    for (std::size_t i = 0; i < 2; ++i) {
        // Each speed is judged by itself, so one row can show a number while the other has no
        // value; MomentumValues, by contrast, then gives neither.
        const std::optional<std::string> text = ResultTextOf(speeds[i]);
        texts[i] = text ? *text + " MPH" : kNoValue;
    }
    return texts;
}

// The speeds' names: the headings above their rows.
std::vector<ResultDef> SpeedResults(const MomentumDef& def) {
    std::vector<ResultDef> results;
    // The last heading above the row that ends in a colon and has no leading blank wins, so the
    // headings must be listed from top to bottom. On the right-angle screen row 13 passes over "
    // IMPACT SPEED:" at row 8 because of its blank and takes the heading at row 9. A heading's
    // text may not be empty, since its first and last characters are read.
    for (const int row : def.resultRows) {
        std::string name;
        for (const Label& l : def.screen.headings)
            if (l.row < row && l.text.back() == ':' && l.text.front() != ' ') name = l.text;
        results.push_back({name.substr(0, name.size() - 1), "MPH"});
    }
    return results;
}

// The prompt's end keys with one more, for as long as it lives.
class ExtraEndKey {
public:
    ExtraEndKey(ui::Ui& ui, std::uint8_t code) : ui_(ui), saved_(ui.prompt.EndKeys) { ui.prompt.EndKeys.push_back(code); }
    // Puts the whole saved list back, so a change made to the end keys in the meantime is undone
    // too.
    ~ExtraEndKey() { ui_.prompt.EndKeys = saved_; }
    ExtraEndKey(const ExtraEndKey&) = delete;
    ExtraEndKey& operator=(const ExtraEndKey&) = delete;

private:
    ui::Ui& ui_;
    std::vector<std::uint8_t> saved_;
};

// The speeds stand beside " Do Another? ", which has no result window to wait: F5 there studies
// the pass, and the question is asked again when the study window closes.
void AskAnotherOrStudy(CalcContext& ctx, const RegisteredScreen* screen, const Values& values, bool& repeat) {
    ui::Ui& ui = ctx.ui;
    const StudyOffer offer(ctx, screen, values);
    if (!ctx.studies || !ctx.studies->offered()) return ui::ReadYesNo(ui, 21, 18, " Do Another? ", 0, repeat);
    const ExtraEndKey f5(ui, ui::key::kF5);
    for (;;) {
        // A copy takes the answer, so that a prompt ended by F5 leaves repeat as it was.
        bool answer = repeat;
        ui::ReadYesNo(ui, 21, 18, " Do Another? ", 0, answer);
        if (!(ui.keys.ExtendedKey && ui.keys.LastCode == ui::key::kF5)) {
            repeat = answer;
            break;
        }
        // The loop then asks again, so one pass can be studied several times with the same values.
        ctx.studies->run(ctx);
        // The calculation's block is written before the question.
        ctx.studies->appendPending(ctx.session);
    }
}

// Runs passes until the question is answered no: draw, run the form, show both speeds, record,
// ask. The values are declared outside the loop, so each new form is defined over those of the
// pass before.
void RunMomentumScreen(CalcContext& ctx, const MomentumDef& def) {
    ui::Ui& ui = ctx.ui;
    ui::ClearScreen(ui);
    Values values(def.screen.fields.size(), 0.0);
    // The registry names a momentum screen by putting this same title through ScreenName, for
    // example "conservation-of-momentum-90-degrees"; the lookup finds the entry only while both do
    // so.
    const RegisteredScreen* registered = FindScreen(ScreenName(def.screen.title));
    bool repeat = true;
    while (repeat) {
        DrawLayout(ui, def.screen);
        DefineForm(ctx, def.screen, values);
        ui::RunForm(ui, 1);

        const std::array<std::string, 2> texts = SpeedTexts(def.compute(values));
        for (std::size_t i = 0; i < 2; ++i) WriteResult(ui, def.resultRows[i], texts[i]);
        if (ctx.session.active()) {
            const JournalPass journal(ctx.session, registered, values);
            AppendBlocks(ctx.session, Evaluate(MomentumCalculation(def), values).record);
        }
        AskAnotherOrStudy(ctx, registered, values, repeat);
    }
    ui::Dispose_fields(ui);
}

}  // namespace

// Both speeds or neither.
bool MomentumValues(const MomentumDef& def, Inputs inputs, std::span<Real> out) {
    // Both are tested before either is written, so out is untouched when the answer is false; it
    // must have room for two numbers.
    const std::array<Real, 2> speeds = def.compute(inputs);
    if (!IsWritable(speeds[0]) || !IsWritable(speeds[1])) return false;
    out[0] = speeds[0];
    out[1] = speeds[1];
    return true;
}

// The texts function keeps a reference to def, so def has to outlive the calculation; the two
// definitions below are static for that reason among others.
Calculation MomentumCalculation(const MomentumDef& def) {
    return {
        .results = SpeedResults(def),
        .values = ValuesOf<MomentumDef, MomentumValues>(def),
        .texts = [&def](const Values& inputs, std::span<const Real> speeds) {
            Outcome o;
            const std::array<std::string, 2> texts = SpeedTexts(def.compute(inputs));
            std::vector<PlacedText> placed;
            for (const Label& l : def.screen.headings) placed.push_back({l.col, l.row, l.text});
            for (std::size_t i = 0; i < 2; ++i) placed.push_back({34, def.resultRows[i], texts[i]});
            o.shown = AsLines(placed);
            // The shown lines are built from the inputs in either case, but without speeds no
            // block is recorded.
            if (!speeds.empty())
                o.record.push_back(CalcBlock{def.screen.title, def.screen.formula1, def.screen.formula2, "***",
                                             def.resultText(Two(speeds[0]), Two(speeds[1])), " "});
            return o;
        },
    };
}

const MomentumDef& MomentumRightAngleDef() {
    static const MomentumDef def{
        .screen = {
            .title = "Conservation of Momentum - 90 degrees",
            .headings = {At("Vehicle along 90" + kDegree + " axis:", 4), At(" IMPACT SPEED:", 8),
                         At("Vehicle along 0" + kDegree + " axis:", 9), At(" IMPACT SPEED:", 13)},
            .fields = {Speed("s1", 5), Weight("W1", 6), Angle("b1", " Travel angle after impact:", 7, -360),
                       Speed("s2", 10), Weight("W2", 11), Angle("b2", " Travel angle after impact:", 12, -360)},
            .formula1 = " 0 axis - (s1 x W1 x cos b1) + (s2 x W2 x cos b2) / W2",
            .formula2 = "90 axis - (s1 x W1 x sin b1) + (s2 x W2 x sin b2) / W1",
        },
        .resultRows = {8, 13},
        .compute = [](Inputs v) {
            // The positions follow the order of the fields above. With both speeds 30, both
            // weights 3000 and both angles 30, along0 is 180000 x 0.866 / 3000 = 51.96 and along90
            // is 180000 x 0.5 / 3000 = 30.
            const Real s1 = v[0], w1 = v[1], b1 = v[2], s2 = v[3], w2 = v[4], b2 = v[5];
            const Real along0 = (s1 * w1 * Cos(b1) + s2 * w2 * Cos(b2)) / w2;
            const Real along90 = (s1 * w1 * Sin(b1) + s2 * w2 * Sin(b2)) / w1;
            // The 90 degree heading stands above result row 8, so its speed goes first; this
            // order, resultRows and the parameters of resultText have to agree.
            return std::array<Real, 2>{along90, along0};
        },
        .resultText = [](const std::string& along90, const std::string& along0) {
            return "0  axis - " + along0 + " MPH,   " + "90 axis - " + along90 + " MPH";
        },
    };
    return def;
}

const MomentumDef& MomentumObliqueDef() {
    static const MomentumDef def{
        .screen = {
            .title = "Conservation of Momentum - Oblique",
            .headings = {At("Vehicle along 0" + kDegree + " axis:", 4), At(" IMPACT SPEED:", 8),
                         At("Vehicle along other axis:", 9), At(" IMPACT SPEED:", 14)},
            .fields = {Speed("s1", 5), Weight("W1", 6), Angle("b1", " Travel angle after impact:", 7, 1),
                       Speed("s2", 10), Weight("W2", 11), Angle("a", " Approach Angle:", 12, 1),
                       Angle("b2", " Travel angle after impact:", 13, 1)},
            .formula1 = "    0 axis - (s1 x W1 x sin b1)+(s2 x W2 x sin b2)/W1 x sin a1",
            .formula2 = "other axis - ((s1 x W1 x cos b1)+(s2 x W2 x cos b2)) - (S1 x W1 x cos a1) / W2",
        },
        .resultRows = {8, 14},
        .compute = [](Inputs v) {
            // The approach angle is the sixth field and comes before b2, so v[5] is not the angle
            // it is on the right-angle screen.
            const Real s1 = v[0], w1 = v[1], b1 = v[2], s2 = v[3], w2 = v[4], a = v[5], b2 = v[6];
            // This speed comes first because along0 subtracts its share along the 0 axis. With
            // both speeds 30, both weights 3000, both travel angles 30 and an approach angle of
            // 60, other is 90000 / 2598 = 34.64 and along0 is (155885 - 51962) / 3000 = 34.64.
            const Real other = (s1 * w1 * Sin(b1) + s2 * w2 * Sin(b2)) / (w2 * Sin(a));
            const Real along0 = (s1 * w1 * Cos(b1) + s2 * w2 * Cos(b2) - other * w2 * Cos(a)) / w1;
            return std::array<Real, 2>{along0, other};
        },
        .resultText = [](const std::string& along0, const std::string& other) {
            return "   0  axis - " + along0 + " MPH,   " + "other axis - " + other + " MPH";
        },
    };
    return def;
}

void MomentumRightAngleScreen(CalcContext& ctx) { RunMomentumScreen(ctx, MomentumRightAngleDef()); }
void MomentumObliqueScreen(CalcContext& ctx) { RunMomentumScreen(ctx, MomentumObliqueDef()); }

}  // namespace velmar::calc
