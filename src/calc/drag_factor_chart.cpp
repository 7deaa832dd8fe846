// The Drag Factor Chart: a window of typical drag factors, closed by any key, which it leaves
// for whatever reads keys next.
#include <iterator>
#include <string>
#include <vector>

#include "calc/reference_tables.h"
#include "calc/screens.h"
#include "ui/screen.h"
#include "ui/keyboard.h"
#include "ui/popup.h"
#include "ui/ui.h"

namespace velmar::calc {

namespace {

// The spaces inside each text place the dry and wet ranges, so a new row must keep the ranges
// starting at the same characters as the others.
constexpr const char* kSurfaces[] = {
    "Concrete - New       .60 - .99    .40 - .85",
    "Concrete - Polished  .50 - .85    .40 - .80",
    "Concrete - Worn      .60 - .90    .40 - .85",
    "Asphalt - New        .60 - .99    .50 - .80",
    "Asphalt - Worn       .60 - .90    .40 - .85",
    "Asphalt - Polished   .50 - .85    .40 - .80",
    "Asphalt - Oily       .35 - .60    .25 - .55",
    "Gravel - Loose       .40 - .70    .40 - .70",
    "Grass                .40 - .60    .20 - .45",
    "Dirt                 .35 - .65    .35 - .65",
    "Snow - Packed        .30 - .55    .30 - .55",
    "Snow - Loose         .10 - .25    .10 - .40",
    "Ice                  .05 - .25    .05 - .15",
    "Metal - Hard Surf.   .40 - .50    .40 - .50",
    "Clothed Body         .50 - .60    .50 - .60",
};

}  // namespace

// Kept apart from the surfaces because the chart writes it on its own row, two above the first
// surface.
const std::string& DragFactorHeading() {
    static const std::string heading = "Surface               Dry          Wet";
    return heading;
}
// The array is copied into strings on the first call; later calls return the same vector.
const std::vector<std::string>& DragFactorSurfaces() {
    static const std::vector<std::string> surfaces(std::begin(kSurfaces), std::end(kSurfaces));
    return surfaces;
}

void DragFactorChart(CalcContext& ctx) {
    ui::Ui& u = ctx.ui;
    ui::OpenPopup(u, 1, 1, 80, 23, ui::kWhite, ui::kBlue, 2);
    ui::WriteCentred(u, 3, ui::kWhite, ui::kBlue, " Drag Factor Data - Press any key... ");
    ui::WriteText(u, 5, 5, ui::kWhite, ui::kBlue, DragFactorHeading());
    // The fifteen surfaces take rows 7 to 21 of a window that reaches down to row 23, so a longer
    // list soon runs into the frame.
    int row = 7;
    for (const std::string& surface : DragFactorSurfaces()) ui::WriteText(u, 5, row++, ui::kWhite, ui::kBlue, surface);
    // The texts must all be written before this wait, as the popup closes right after it.
    ui::WaitUntilKeyWaiting(u);
    ui::ClosePopup(u);
}

}  // namespace velmar::calc
