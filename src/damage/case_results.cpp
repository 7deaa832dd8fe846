/*
 * Draws the results of a computed case over the lower part of the screen and, while a case record
 * is active, passes them on to be saved. ShowCaseResults opens the window, writes the headings and
 * row labels, then has WriteVehicle fill in the figures beside them. Positions are screen
 * coordinates, not relative to the window, so headings, labels and figures must be moved together.
 */
#include "damage/case_results.h"

#include "damage/case_record.h"
#include "core/number_text.h"
#include "ui/popup.h"
#include "ui/screen.h"

namespace velmar::damage {
namespace {

void WriteFigure(ui::Ui& ui, int col, int row, ui::Colour fg, Real value) {
    ui::WriteText(ui, col, row, fg, ui::kBlack, core::NumberText(value, 1));
}

// mph and foot-pounds in white at the first column, km/h and N·m in light blue at the second.
void WriteVehicle(ui::Ui& ui, const VehicleResults& r, int col, int metricCol) {
    // Rows 20 to 23 must match the labels Total, Longitudinal, Lateral and Energy that
    // ShowCaseResults writes at column 3.
    WriteFigure(ui, col, 20, ui::kWhite, r.totalMph);
    WriteFigure(ui, col, 21, ui::kWhite, r.longitudinalMph);
    WriteFigure(ui, col, 22, ui::kWhite, r.lateralMph);
    WriteFigure(ui, col, 23, ui::kWhite, r.energyFtLb);
    WriteFigure(ui, metricCol, 20, ui::kLightBlue, r.totalKmh);
    WriteFigure(ui, metricCol, 21, ui::kLightBlue, r.longitudinalKmh);
    WriteFigure(ui, metricCol, 22, ui::kLightBlue, r.lateralKmh);
    WriteFigure(ui, metricCol, 23, ui::kLightBlue, r.energyNm);
    // The MPH and km/h headings on row 19 do not fit the energy figures, so those get their own
    // units underneath.
    ui::WriteText(ui, col, 24, ui::kWhite, ui::kBlack, "FT/LBS");
    ui::WriteText(ui, metricCol, 24, ui::kLightBlue, ui::kBlack, "NT-M");
}

// On the empty row of the case form under the case number, which stays in sight beside the
// results and the menu: which vehicle's energy went in without the direction-of-force correction.
void NoteUncorrected(ui::Ui& ui, const CaseResults& results) {
    const std::string text = UncorrectedNote(results);
    if (!text.empty()) ui::WriteText(ui, 3, 3, ui::kLightRed, ui::kBlue, text);
}

}  // namespace

void ShowCaseResults(ui::Ui& ui, DamageState& state, const CaseResults& results) {
    // Has to come first, since the texts on rows 18 to 24 are drawn inside this window.
    ui::OpenPopup(ui, 1, 17, 80, 25, ui::kWhite, ui::kBlack, 2);
    ui::WriteText(ui, 19, 18, ui::kLightGreen, ui::kBlack, "Vehicle 1 ________");
    ui::WriteText(ui, 40, 18, ui::kLightGreen, ui::kBlack, "Vehicle 2 ________");
    ui::WriteText(ui, 19, 19, ui::kRed, ui::kBlack, "MPH");
    ui::WriteText(ui, 30, 19, ui::kRed, ui::kBlack, "km/h");
    ui::WriteText(ui, 40, 19, ui::kRed, ui::kBlack, "MPH");
    ui::WriteText(ui, 50, 19, ui::kRed, ui::kBlack, "km/h");
    ui::WriteText(ui, 3, 18, ui::kYellow, ui::kBlack, "Delta V");
    ui::WriteText(ui, 3, 20, ui::kYellow, ui::kBlack, "Total:");
    ui::WriteText(ui, 3, 21, ui::kYellow, ui::kBlack, "Longitudinal:");
    ui::WriteText(ui, 3, 22, ui::kYellow, ui::kBlack, "Lateral");
    ui::WriteText(ui, 3, 23, ui::kYellow, ui::kBlack, "Energy:");
    WriteVehicle(ui, results.vehicle[0], 19, 30);
    // For a barrier the one word replaces all of vehicle 2's figures and its energy units; the
    // headings above stay.
    if (results.vehicle2Barrier) {
        ui::WriteText(ui, 50, 20, ui::kWhite, ui::kBlack, "BARRIER");
    } else {
        WriteVehicle(ui, results.vehicle[1], 40, 50);
    }
    NoteUncorrected(ui, results);

    // Without an active record the work ends here, and state.ResultTexts keeps whatever it held
    // before.
    if (!state.CaseRecordActive) return;
    ui::SlideInText(ui, 55, 4, ui::kLightCyan, ui::kBlue, "** File saved in: ");
    ui::SlideInText(ui, 55, 5, ui::kLightRed, ui::kBlue, "    " + state.CaseRecordFileName);
    // Must precede AppendCaseResults, which builds the saved block from state.ResultTexts and
    // would otherwise write the texts of an earlier case.
    state.ResultTexts = BuildResultTexts(results);
    AppendCaseResults(state, results);
}

}  // namespace velmar::damage
