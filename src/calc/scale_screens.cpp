/*
 * Computes ten columns of numbers from the typed values and sets them out over ruler lines. The
 * scale functions step through the values and give each column its cells and, where its numbers
 * exist, a record text. A layout then tells ScaleTexts where rulers and cells stand. The
 * full-screen path draws these texts and appends the blocks to an active session, while the
 * calculation path returns the same texts and blocks as an Outcome, so both show the same numbers.
 */
#include "calc/scale_screens.h"

#include <functional>
#include <span>
#include <utility>

#include "calc/guarded_math.h"
#include "calc/own_results_window.h"
#include "calc/screens.h"
#include "core/number_text.h"
#include "ui/form.h"
#include "ui/screen.h"

namespace velmar::calc {

namespace {

// Has to agree with the size of Scale and with the tenth taken off at each step.
constexpr int kColumns = 10;

// Where the scales of a screen stand: each ruler with its row, and the rows of the numbers.
struct Ruler {
    // Padded to eight characters: written from column 5, it puts the start of the ruler at column
    // 13, where the first cell stands.
    const char* label;
    int row;
};
struct ScaleLayout {
    // The spans own nothing, so the arrays behind them must live as long as the layout; here they
    // are constants at namespace scope.
    std::span<const Ruler> rulers;
    // Cell i of a column goes to numberRows[i], so a layout needs at least as many rows as the
    // scale has cells, in the same order.
    std::span<const int> numberRows;  // one per cell of a column
};

constexpr Ruler kTimeRulers[] = {{"Seconds ", 3}, {"Feet    ", 8}};
constexpr int kTimeNumberRows[] = {4, 7};
constexpr ScaleLayout kTimeLayout{kTimeRulers, kTimeNumberRows};
constexpr Ruler kAccelerationRulers[] = {{"MPH     ", 3}, {"Seconds ", 8}, {"Feet    ", 13}};
constexpr int kAccelerationNumberRows[] = {4, 9, 14};
constexpr ScaleLayout kAccelerationLayout{kAccelerationRulers, kAccelerationNumberRows};

std::vector<PlacedText> ScaleTexts(const ScaleLayout& layout, const Scale& scale) {
    std::vector<PlacedText> texts;
    for (const auto& [label, row] : layout.rulers) texts.push_back({5, row, ScaleLine(label)});
    // The ruler ends at column 73, and the zero stands just beyond it: it is the value left after
    // ten steps of a tenth, which the scale itself does not hold.
    for (int row : layout.numberRows) texts.push_back({74, row, "0"});
    for (int k = 0; k < kColumns; ++k) {
        // Column k starts at 13 + 6 * k, under the ruler's start for k = 0 and under its last
        // inner tick, column 67, for k = 9.
        const ScaleColumn& column = scale[static_cast<std::size_t>(k)];
        for (std::size_t i = 0; i < column.cells.size(); ++i)
            texts.push_back({13 + 6 * k, layout.numberRows[i], column.cells[i]});
    }
    return texts;
}

// The ten column blocks; none when any number of the pass has no value.
std::vector<RecordBlock> ScaleRecord(const ScreenDef& def, const Scale& scale) {
    std::vector<RecordBlock> blocks;
    for (const ScaleColumn& column : scale) {
        // One column without a record discards the blocks already collected, so a pass records all
        // ten or none.
        if (!column.record) return {};
        blocks.push_back(CalcBlock{def.title, "", "", "", *column.record, ""});
    }
    return blocks;
}

void ShowScale(CalcContext& ctx, const ScreenDef& def, const ScaleLayout& layout, const Scale& scale) {
    OpenOwnResultsWindow(ctx, 1);
    for (const PlacedText& t : ScaleTexts(layout, scale))
        ui::WriteText(ctx.ui, t.col, t.row, ui::kWhite, ui::kBlack, t.text);
    if (ctx.session.active()) AppendBlocks(ctx.session, ScaleRecord(def, scale));
    WaitAndCloseResultWindow(ctx);
}

Outcome ScaleOutcome(const ScreenDef& def, const ScaleLayout& layout, const Scale& scale) {
    Outcome o;
    o.shown = AsLines(ScaleTexts(layout, scale));
    o.record = ScaleRecord(def, scale);
    // Follows the record, so a single missing number makes the whole pass count as without a
    // value, although the texts in shown are still filled.
    o.hasValue = !o.record.empty();
    return o;
}

std::string OrNoValue(const std::optional<std::string>& number) { return number.value_or(kNoValueCell); }

}  // namespace

// Has no compute function, since the answer is a table: TimeAtAnySpeed hands the framework its own
// step instead. The static definition is built on the first call and keeps its address.
const ScreenDef& TimeAtAnySpeedDef() {
    static const ScreenDef def{
        .title = "Time at any Speed",
        .fields = {
            {.symbol = "D", .label = {"Distance Travelled [xxxx.x]: ", 10, 3}, .input = {44, 3}, .range = {1, 10000},
             .help = "Range: 1 - 10000.0 ft", .unit = "ft"},
            {.symbol = "S", .label = {"Speed in MPH [xx.x]: ", 10, 5}, .input = {44, 5}, .range = {0, 200},
             .help = "Range: 0 - 200.0 MPH", .unit = "MPH"},
        },
        .record = RecordKind::kColumnBlocks,
    };
    return def;
}

// The steps in the headings are text for the user, who works out a rate by them; AccelerationScale
// starts from the rate typed in A and does not evaluate them.
const ScreenDef& AccelerationFromStopDef() {
    static const ScreenDef def{
        .title = "Acceleration from a Stop",
        .headings = {
            {"Step 1. Calculate Accident Factor ->  f = .0455s / t  or  f = .0682d / t\xFD ", 2, 7},
            {"        d = distance in feet, t = time in seconds, s = speed in MPH", 2, 8},
            {"Step 2.  Calculate Accident Rate -> a = 32.2 f", 2, 9},
            {"Examples:", 48, 3},
            {"  3 ft/sec/sec - truck", 48, 4},
            {"  4 ft/sec/sec - auto", 48, 5},
            {" 10 ft/sec/sec - fast auto", 48, 6},
        },
        .fields = {
            {.symbol = "A", .label = {"Acceleration Rate [xx.x]: ", 2, 3}, .input = {29, 3}, .range = {0, 15},
             .unit = "ft/s/s"},
            {.symbol = "T", .label = {"Time [xx.x]: ", 2, 5}, .input = {29, 5}, .range = {0, 200}, .unit = "s"},
        },
        .record = RecordKind::kColumnBlocks,
    };
    return def;
}

std::string ScaleLine(const std::string& label) {
    // Five dashes and a tick make the six columns that ScaleTexts steps by for each cell; change
    // one and the other must follow.
    const std::string dashes(5, '\xC4');
    std::string line = label + "\xC3";
    // Nine inner ticks and the two ends mark eleven places: the ten columns and the closing zero.
    for (int tick = 0; tick < 9; ++tick) line += dashes + "\xC5";
    return line + dashes + "\xB4";
}

Scale TimeAtAnySpeedScale(Values& values) {
    Real& distance = values[0];
    // Miles per hour to feet per second. With D = 100 and S = 60 this is 88.02, so the first
    // column shows 1.1 seconds at 100 feet and the second 1.0 at 90.
    const Real fps = 1.467 * values[1];
    // distance refers to the form's value and shrinks in the loop. Taking the tenth from this copy
    // keeps the steps equal, 100, 90, 80, where a tenth of the running value would give 100, 90,
    // 81.
    const Real typed = distance;
    Scale scale;
    for (ScaleColumn& column : scale) {
        const auto seconds = CellNumber(Divide(distance, fps), 1);
        column.cells = {OrNoValue(seconds), core::NumberText(distance, 0)};
        if (seconds) column.record = *seconds + " seconds " + core::NumberText(distance, 1) + " feet ";
        distance = distance - (typed / 10);
    }
    return scale;
}

Scale AccelerationScale(Values& values) {
    Real& rate = values[0];
    Real& time = values[1];
    // Copies for equal steps, as rate and time are both used up below. With A = 10 and T = 10 the
    // first column holds 68.2 MPH, 10.0 seconds and 500.0 feet, the second, from 9 and 9, 55.2,
    // 9.0 and 364.5.
    const Real typedRate = rate;
    const Real typedTime = time;
    Scale scale;
    for (ScaleColumn& column : scale) {
        const auto mph = CellNumber((rate * time) * 0.682, 1);
        const auto seconds = CellNumber(time, 1);
        const auto feet = CellNumber((0.5 * rate) * (time * time), 1);
        column.cells = {OrNoValue(mph), OrNoValue(seconds), OrNoValue(feet)};
        // The feet are tested although the text leaves them out: a column with any cell missing
        // gets no record, and ScaleRecord then gives no blocks for the pass.
        if (mph && seconds && feet) column.record = *mph + " MPH " + *seconds + " seconds ";
        rate = rate - (typedRate / 10);
        time = time - (typedTime / 10);
    }
    return scale;
}

const Calculation& TimeAtAnySpeedCalculation() {
    // Takes the values by copy, because the scale uses them up and the caller's must stay as they
    // are. No results are named, so ResultStudies::offer withdraws for this screen.
    static const Calculation calculation{.texts = [](Values inputs, std::span<const Real>) {
        return ScaleOutcome(TimeAtAnySpeedDef(), kTimeLayout, TimeAtAnySpeedScale(inputs));
    }};
    return calculation;
}

const Calculation& AccelerationCalculation() {
    static const Calculation calculation{.texts = [](Values inputs, std::span<const Real>) {
        return ScaleOutcome(AccelerationFromStopDef(), kAccelerationLayout, AccelerationScale(inputs));
    }};
    return calculation;
}

void TimeAtAnySpeed(CalcContext& ctx) {
    const ScreenDef& def = TimeAtAnySpeedDef();
    // Here the values come by reference, so after the pass they hold what the ten steps left, not
    // what was typed.
    RunCalcScreenWith(ctx, def, [&](CalcContext& c, Values& values) {
        ShowScale(c, def, kTimeLayout, TimeAtAnySpeedScale(values));
    });
}

void AccelerationFromStop(CalcContext& ctx) {
    const ScreenDef& def = AccelerationFromStopDef();
    RunCalcScreenWith(ctx, def, [&](CalcContext& c, Values& values) {
        ShowScale(c, def, kAccelerationLayout, AccelerationScale(values));
    });
}

}  // namespace velmar::calc
