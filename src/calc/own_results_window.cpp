#include "calc/own_results_window.h"

#include "core/number_text.h"
#include "ui/popup.h"
#include "ui/screen.h"

namespace velmar::calc {

// The framework's no-value text is a sentence; a cell has room for a few characters.
const char* const kNoValueCell = "--";

void OpenOwnResultsWindow(CalcContext& ctx, int top) {
    ui::OpenPopup(ctx.ui, 1, top, 80, 21, ui::kWhite, ui::kBlack, 2);
    ui::WriteCentred(ctx.ui, 21, ui::kWhite, ui::kBlack, " Press any key to continue... ");
    WriteStudyKey(ctx, ui::kWhite, ui::kBlack);
}

std::optional<std::string> CellNumber(std::optional<Real> value, int decimals) {
    // The framework's rule decides whether the number can be written at all.
    if (!ResultTextOf(value)) return std::nullopt;
    return core::NumberText(*value, decimals);
}

}  // namespace velmar::calc
