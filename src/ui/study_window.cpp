/*
 * Runs a full-screen form in which uncertainties are typed for a calculation's inputs, studies the
 * calculation with them and draws the figures and histogram of one result at a time.
 * RunStudyWindow holds the loop: define the fields, run the form, read the texts, run the study,
 * show its pages, then edit again or leave. The typed texts live in the caller's vector, so they
 * outlast the fields, which are made and disposed of in each round. Rows, inputs and typed texts
 * are matched by index and must stand in the same order.
 */
#include "ui/study_window.h"

#include <algorithm>

#include "platform/processors.h"
#include "study/statistics.h"
#include "study/study_journal.h"
#include "study/study_text.h"
#include "ui/cp437.h"
#include "ui/error_line.h"
#include "ui/form.h"
#include "ui/keyboard.h"
#include "ui/popup.h"
#include "ui/prompt.h"
#include "ui/screen.h"
#include "ui/ui.h"

namespace velmar::ui {
namespace {

constexpr Colour kFore = kWhite, kBack = kBlue;
constexpr int kLastFigureRow = 23, kErrorRow = 24, kBottomRow = 25;
constexpr int kHistogramCol = 3, kHistogramWidth = 76;
constexpr const char* kPlusMinus = "\xF1";
constexpr char kFullBlock = '\xDB', kLowerHalfBlock = '\xDC';

std::string Fitted(std::string text, std::size_t width) {
    if (text.size() > width) text.resize(width);
    return text;
}

// Writes columns 2 to 79 only, so the window's frame in columns 1 and 80 stays.
void ClearRows(Ui& ui, int top, int bottom) {
    for (int row = top; row <= bottom; ++row) WriteText(ui, 2, row, kFore, kBack, std::string(78, ' '));
}

void DrawInputs(Ui& ui, const StudyWindowSpec& spec) {
    WriteText(ui, 3, 2, kYellow, kBack,
              Fitted("Uncertainty: " + study::AcceptedForms(kPlusMinus) + "; empty: exact", 76));
    for (const StudyHeading& h : spec.headings) WriteText(ui, h.col, h.row, kYellow, kBack, h.text);
    for (const StudyRow& r : spec.rows) {
        WriteText(ui, r.col, r.row, kFore, kBack, r.label);
        WriteText(ui, r.valueCol, r.row, kFore, kBack, r.value);
    }
}

void DefineFields(Ui& ui, const StudyWindowSpec& spec, std::vector<std::string>& typed) {
    const int count = static_cast<int>(spec.rows.size());
    Create_Fields(ui, count);
    for (int id = 1; id <= count; ++id) {
        const StudyRow& r = spec.rows[static_cast<std::size_t>(id - 1)];
        // The fields form a ring: with three rows, field 1 has 3 before it and field 3 has 1 after
        // it. Ids count from 1, the vectors from 0.
        const int before = id == 1 ? count : id - 1, after = id == count ? 1 : id + 1;
        Add_Field(ui, id, before, after, before, after, r.fieldCol, r.row);
        DefineTextField(ui, id, typed[static_cast<std::size_t>(id - 1)],
                        std::string(static_cast<std::size_t>(r.fieldWidth), '*'));
    }
    SetDisplayFieldColours(ui);
}

// The inputs with what was typed, or the one-line message of the first text that is not an
// uncertainty.
std::optional<std::vector<study::StudyInput>> ReadUncertainties(Ui& ui, const StudyWindowSpec& spec,
                                                                 const std::vector<std::string>& typed) {
    std::vector<study::StudyInput> inputs = spec.inputs;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        std::string text = typed[i];
        // For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // whole text is erased and the input keeps the uncertainty it has in the spec.
        text.erase(text.find_last_not_of(' ') + 1);
        if (text.empty()) continue;
        const study::ParsedUncertainty parsed = study::ParseUncertainty(text, inputs[i].uncertainty.central(), kPlusMinus);
        if (!parsed.uncertainty) {
            AlertTone(ui);
            ShowErrorLine(ui, kErrorRow, kYellow, kRed, Fitted(inputs[i].symbol + ": " + parsed.error, 80));
            return std::nullopt;
        }
        inputs[i].uncertainty = *parsed.uncertainty;
    }
    // With every input exact there is no spread to study, so the user is sent back to the fields.
    if (!study::AnyUncertain(inputs)) {
        AlertTone(ui);
        ShowErrorLine(ui, kErrorRow, kYellow, kRed, "Give at least one input an uncertainty");
        return std::nullopt;
    }
    return inputs;
}

void DrawHistogram(Ui& ui, const study::ResultStudy& r, study::Real intervalLevel, int top, const std::string& unit, int decimals) {
    // Bars are measured in half rows, two to a screen row. With top at 17 there are 6 rows for
    // bars, and a bar may be 12 halves high.
    const int height = kLastFigureRow - top;  // the last row holds the axis
    if (height < 1 || r.withValue == 0) return;
    const study::Histogram& h = r.histogram;
    const std::vector<int> heights = study::BarHeights(h.counts, height * 2);
    const study::BinSpan in = study::BinsOf(h, r.interval.low, r.interval.high);
    for (std::size_t bin = 0; bin < heights.size(); ++bin) {
        const bool inside = bin >= in.first && bin <= in.last;
        const Colour fore = inside ? kYellow : kLightGrey;
        const int col = kHistogramCol + static_cast<int>(bin);
        for (int level = 0; level < height; ++level) {
            // A bar of 5 halves leaves 5, 3 and 1 at levels 0, 1 and 2: two full blocks with a
            // lower half block on top. Level 0 is the row just above the axis.
            const int filled = heights[bin] - level * 2;
            if (filled <= 0) break;
            WriteText(ui, col, top + height - 1 - level, fore, kBack, std::string(1, filled >= 2 ? kFullBlock : kLowerHalfBlock));
        }
    }
    const std::string low = study::FixedText(h.edges.front(), decimals);
    const std::string high = study::FixedText(h.edges.back(), decimals) + (unit.empty() ? "" : " " + unit);
    WriteText(ui, kHistogramCol, kLastFigureRow, kFore, kBack, low);
    // Right-aligned to the last histogram column: a text of 8 characters starts in column 71 and
    // ends in 78.
    WriteText(ui, kHistogramCol + kHistogramWidth - static_cast<int>(high.size()), kLastFigureRow, kFore, kBack, high);
    // A monochrome display shows the bright yellow of the interval's bars as bold.
    const std::string legend = std::string(ui.ColourDisplay ? "yellow" : "bold") + ": the " +
                               study::FixedText(intervalLevel, 0) + " % interval";
    WriteText(ui, 40 - static_cast<int>(legend.size()) / 2, kLastFigureRow, kYellow, kBack, legend);
}

void DrawFigures(Ui& ui, const StudyWindowSpec& spec, const study::Study& s, std::size_t result) {
    // Pages may differ in their number of lines, so the old one is wiped first.
    ClearRows(ui, spec.figuresTop, kLastFigureRow);
    int row = spec.figuresTop;
    std::string heading = spec.resultNames[result];
    if (s.results.size() > 1)
        heading += "  (" + std::to_string(result + 1) + " of " + std::to_string(s.results.size()) + ", PgUp PgDn)";
    WriteText(ui, 3, row++, kYellow, kBack, Fitted(heading + "   " + study::SamplesLine(s), 76));
    const std::vector<std::string> lines = study::FigureLines(s, result, spec.resultUnits[result], spec.decimals);
    if (lines.size() == 1) {
        WriteText(ui, 3, row, kFore, kBack, Fitted(lines[0], 76));
        return;
    }
    // Mean, spread and median on one row; the interval and the bounds on the next.
    WriteText(ui, 3, row++, kFore, kBack, Fitted(lines[0] + "   " + lines[1] + "   " + lines[2], 76));
    const bool bounds = s.results[result].bounds.has_value();
    WriteText(ui, 3, row++, kFore, kBack, Fitted(lines[3] + (bounds ? "   " + lines[4] : ""), 76));
    for (std::size_t i = bounds ? 5 : 4; i < lines.size(); ++i) WriteText(ui, 3, row++, kFore, kBack, Fitted(lines[i], 76));
    DrawHistogram(ui, s.results[result], s.settings.level, row, spec.resultUnits[result], spec.decimals);
}

core::StudyBlock RecordOf(const StudyWindowSpec& spec, const study::Study& s) {
    return study::StudyRecordBlock(spec.title, s, spec.resultNames, spec.resultUnits, spec.decimals, kPlusMinus);
}

}  // namespace

std::optional<core::StudyBlock> RunStudyWindow(Ui& ui, const StudyWindowSpec& spec, std::vector<std::string>& typed,
                                               bool askRecord, study::Study* recordedStudy) {
    // A first opening may pass an empty vector; DefineFields and ReadUncertainties index it by
    // row, so it must have its full size before either runs.
    typed.resize(spec.rows.size());
    // The window's own fields are set up in ui.form, so the caller's form is copied first and put
    // back after the popup closes.
    const FormEngine shownForm = ui.form;
    OpenPopup(ui, 1, 1, 80, kBottomRow, kFore, kBack, 2);
    WriteCentred(ui, 1, kFore, kBack, " Study: " + spec.title + " ");
    WriteCentred(ui, kBottomRow, kFore, kBack, spec.bottomLine);
    DrawInputs(ui, spec);
    std::optional<core::StudyBlock> recorded;
    bool leave = false;
    while (!leave) {
        DefineFields(ui, spec, typed);
        RunForm(ui, 1);
        Dispose_fields(ui);
        // Any way out of the form but F10 closes the window; a study recorded in an earlier round
        // is still returned.
        if (!(ui.keys.ExtendedKey && ui.keys.LastCode == key::kF10)) break;
        const std::optional<std::vector<study::StudyInput>> inputs = ReadUncertainties(ui, spec, typed);
        if (!inputs) continue;
        study::StudySettings settings;
        // One bin per screen column, which lets DrawHistogram use the bin's index as its column
        // offset.
        settings.bins = kHistogramWidth;
        settings.threads = platform::UsableProcessors();
        const study::Study s = study::RunStudy(*inputs, spec.resultNames.size(), spec.modelFor(*inputs), settings);
        std::size_t page = 0;
        DrawFigures(ui, spec, s, page);
        if (askRecord) {
            bool add = false;
            ReadYesNo(ui, 20, kErrorRow, "Add the study to the session record? (Y/N)", 0, add);
            // DrawFigures clears no further than row 23, so the question on row 24 has to be wiped
            // here.
            WriteText(ui, 2, kErrorRow, kFore, kBack, std::string(78, ' '));
            if (add) {
                recorded = RecordOf(spec, s);
                if (recordedStudy) *recordedStudy = s;
            }
        }
        // PgUp and PgDn turn through the results; Esc leaves; any other key edits again.
        for (;;) {
            const std::uint8_t code = ReadKeyCode(ui);
            const bool extended = ui.keys.ExtendedKey;
            if (extended && (code == key::kPgDn || code == key::kPgUp) && s.results.size() > 1) {
                // Adding size - 1 steps back one page without an unsigned value going below zero:
                // with three results, PgUp on page 0 gives (0 + 2) % 3 = 2.
                page = (page + (code == key::kPgDn ? 1 : s.results.size() - 1)) % s.results.size();
                DrawFigures(ui, spec, s, page);
                continue;
            }
            // Only a plain Esc ends the outer loop; after another key it goes round again and
            // rebuilds the fields from typed.
            leave = !extended && code == key::kEsc;
            break;
        }
    }
    ClosePopup(ui);
    ui.form = shownForm;
    return recorded;
}

}  // namespace velmar::ui
