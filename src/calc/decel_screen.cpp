/*
 * Works out the braking time and distance between two speeds, adds the reaction time, and shows
 * the figures as a table instead of the usual formula texts. ComputeBraking does the arithmetic,
 * ComputeDecelerateTable turns it into cell texts and a session block, and TableLayout places
 * those texts. The interactive window and DecelerateCalculation share these steps, so both give
 * the same table. A figure without a value stays empty all the way through and keeps the block
 * from being recorded.
 */
#include "calc/decel_screen.h"

#include <algorithm>
#include <cmath>

#include "calc/guarded_math.h"
#include "calc/own_results_window.h"
#include "calc/screens.h"
#include "ui/screen.h"

namespace velmar::calc {

namespace {

// One table column: its left edge and the two heading lines above its value.
struct Heading {
    int col;
    const char* top;
    const char* bottom;
};
// The order is that of DecelerateTable::cells, because TableLayout pairs headings and cells by
// index. Moving a column means moving it in both places.
constexpr std::array<Heading, 6> kHeadings{{
    {5, "Initial", "MPH/fps"},
    {25, "Final", "MPH/fps"},
    {40, "Braking", "Time"},
    {50, "Distance", "To Stop"},
    {60, "Total", "Time"},
    {70, "Total", "Distance"},
}};

const char* const kInvalidEntry = "Invalid Entry - Initial Velocity > Final";

// Headings go on rows 14 and 15 and the values on row 17. The texts are returned rather than
// drawn, so that the window can write them and DecelerateCalculation can turn them into lines.
std::vector<PlacedText> TableLayout(const DecelerateTable& table) {
    std::vector<PlacedText> texts;
    for (std::size_t i = 0; i < kHeadings.size(); ++i) {
        texts.push_back({kHeadings[i].col, 14, kHeadings[i].top});
        texts.push_back({kHeadings[i].col, 15, kHeadings[i].bottom});
        texts.push_back({kHeadings[i].col, 17, table.cells[i]});
    }
    return texts;
}

// The wait comes before the append, so the block is recorded only once the window has closed. The
// "Invalid Entry" line is an addition: the table is shown and recorded with it too.
void ShowDecelerateTable(CalcContext& ctx, const Values& values) {
    OpenOwnResultsWindow(ctx, 12);
    const DecelerateTable table = ComputeDecelerateTable(values);
    for (const PlacedText& t : TableLayout(table)) ui::WriteText(ctx.ui, t.col, t.row, ui::kWhite, ui::kBlack, t.text);
    if (table.finalAboveInitial) ui::WriteCentred(ctx.ui, 20, ui::kBlack, ui::kWhite, kInvalidEntry);
    WaitAndCloseResultWindow(ctx);
    if (ctx.session.active() && table.record) ctx.session.append(*table.record);
}

}  // namespace

// The field order fixes the value indices that the computations read: 0 Vi, 1 Vf, 2 Tr, 3 F. The
// drag factor's range includes 0, for which there is no braking time.
const ScreenDef& DecelerateDef() {
    static const ScreenDef def{
        .title = "Time and Distance to Decelerate",
        .fields = {
            {.symbol = "Vi", .label = {"Initial Velocity [MPH]: ", 10, 3}, .input = {44, 3}, .range = {0, 100},
             .help = "Use MPH", .helpRow = 10, .unit = "MPH"},
            {.symbol = "Vf", .label = {"Final Velocity [MPH]: ", 10, 5}, .input = {44, 5}, .range = {0, 150},
             .help = "Use MPH", .helpRow = 10, .unit = "MPH"},
            {.symbol = "Tr", .label = {"Reaction Time:", 10, 7}, .input = {44, 7}, .range = {0, 5}, .preset = 1,
             .help = "Default = 1 second", .helpRow = 10, .unit = "s"},
            {.symbol = "F", .label = {"Drag Factor:", 10, 9}, .input = {44, 9}, .range = {-2, 2}, .helpRow = 10},
        },
        .record = RecordKind::kDecelBlock,
    };
    return def;
}

namespace {

// Speeds are set for any input; the four optionals are set together or not at all.
struct Braking {
    Real initialFps = 0, finalFps = 0;
    std::optional<Real> time, distance, totalTime, totalDistance;
};

// From 60 to 0 MPH with a reaction of 1 s and a drag factor of 1: 88.2 fps at a rate of 32.2 takes
// 2.74 s and 120.80 ft, in total 3.74 s and 209.00 ft. The reaction distance is covered at the
// full initial speed.
Braking ComputeBraking(Inputs values) {
    const Real initialMph = values[0], finalMph = values[1], reaction = values[2], drag = values[3];
    Braking b;
    b.initialFps = initialMph * 1.47;
    b.finalFps = finalMph * 1.47;
    const Real rate = drag * 32.2;
    // A drag factor of 0 makes the rate 0; Divide then gives nothing and the four results stay
    // empty.
    if (auto quotient = Divide(b.initialFps - b.finalFps, rate)) {
        const Real brakingTime = std::fabs(*quotient);
        b.time = brakingTime;
        b.distance = (brakingTime * b.initialFps) - ((0.5 * rate) * (brakingTime * brakingTime));
        b.totalTime = brakingTime + reaction;
        b.totalDistance = *b.distance + (reaction * b.initialFps);
    }
    return b;
}

}  // namespace

DecelerateTable ComputeDecelerateTable(const Values& values) {
    const Real initialMph = values[0], finalMph = values[1], reaction = values[2], drag = values[3];
    const Braking b = ComputeBraking(values);

    DecelerateTable table;
    // Equal speeds do not count as invalid; with a drag factor other than 0 they give a braking
    // time and distance of 0.
    table.finalAboveInitial = finalMph > initialMph;
    // The positions are used as indices below: 0 to 7 fill the table cells, 8 and 9 go only into
    // the block. Reordering this list changes both.
    const std::optional<std::string> numbers[] = {
        CellNumber(initialMph, 2), CellNumber(b.initialFps, 2), CellNumber(finalMph, 2),
        CellNumber(b.finalFps, 2),   CellNumber(b.time, 2),       CellNumber(b.distance, 2),
        CellNumber(b.totalTime, 2),  CellNumber(b.totalDistance, 2), CellNumber(drag, 2),
        CellNumber(reaction, 2),
    };
    auto shown = [&](int i) { return numbers[i].value_or(kNoValueCell); };
    table.cells = {shown(0) + "/" + shown(1), shown(2) + "/" + shown(3), shown(4),
                   shown(5),                  shown(6),                  shown(7)};
    // One missing number is enough to leave the record empty. The dereferences that follow rely on
    // this check.
    for (const std::optional<std::string>& number : numbers)
        if (!number) return table;
    table.record = DecelBlock{
        .initialMph = *numbers[0],
        .initialFps = *numbers[1],
        .finalMph = *numbers[2],
        .finalFps = *numbers[3],
        .brakingTime = *numbers[4],
        .brakingDistance = *numbers[5],
        .totalTime = *numbers[6],
        .totalDistance = *numbers[7],
        .dragFactor = *numbers[8],
        .reactionTime = *numbers[9],
    };
    return table;
}

// The order of results must match out[0] to out[3]. If one of the four numbers cannot be written,
// the pass gives false and fills none of them.
const Calculation& DecelerateCalculation() {
    static const Calculation calculation{
        .results = {{"Braking Time", "seconds"},
                    {"Distance To Stop", "feet"},
                    {"Total Time", "seconds"},
                    {"Total Distance", "feet"}},
        .values = {[](const void*, Inputs inputs, std::span<Real> out) {
            const Braking b = ComputeBraking(inputs);
            if (!IsWritable(b.time) || !IsWritable(b.distance) || !IsWritable(b.totalTime) ||
                !IsWritable(b.totalDistance))
                return false;
            out[0] = *b.time;
            out[1] = *b.distance;
            out[2] = *b.totalTime;
            out[3] = *b.totalDistance;
            return true;
        }},
        .texts = [](const Values& inputs, std::span<const Real>) {
            // The table is computed again from the inputs, and the numbers handed in are ignored,
            // so the texts come from the same path as the window's.
            const DecelerateTable table = ComputeDecelerateTable(inputs);
            Outcome o;
            o.shown = AsLines(TableLayout(table));
            if (table.finalAboveInitial) o.shown.emplace_back(kInvalidEntry);
            if (table.record) o.record.push_back(*table.record);
            return o;
        },
    };
    return calculation;
}

void TimeDistanceToDecelerate(CalcContext& ctx) {
    RunCalcScreenWith(ctx, DecelerateDef(), ShowDecelerateTable);
}

}  // namespace velmar::calc
