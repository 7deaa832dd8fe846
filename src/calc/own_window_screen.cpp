/*
 * Drives the input loop of screens that draw their own results, and supplies the window and cell
 * texts for them. RunOwnWindowScreen repeats form, showResults and question until the answer
 * clears repeat.
 */
#include "calc/own_window_screen.h"

#include "ui/colours.h"
#include "ui/form.h"
#include "ui/keyboard.h"
#include "ui/number_text.h"
#include "ui/popup.h"
#include "ui/screen.h"
#include "ui/ui.h"

namespace velmar::calc {

const char* const kNoValueCell = "--";

void RunOwnWindowScreen(CalcContext& ctx, const ScreenDef& def,
                        const std::function<void(CalcContext&, Values&)>& showResults) {
    bool repeat = true;
    Values values;
    // The presets are loaded once, before the loop, so a further pass is handed the same vector
    // and not fresh presets. Their order is that of def.fields.
    for (const FieldDef& field : def.fields) values.push_back(field.preset);
    while (repeat) {
        ShowWorkArea(ctx, " " + def.title + " ");
        WriteLabels(ctx, def);
        DefineForm(ctx, def, values);
        ChooseFormColours(ctx);
        ui::RunForm(ctx.ui, 1);
        showResults(ctx, values);
        AskAnother(ctx, repeat);
    }
    // The fields are disposed of once, after the last pass.
    ui::Dispose_fields(ctx.ui);
}

void OpenOwnWindow(CalcContext& ctx, int top) {
    ui::OpenPopup(ctx.ui, 1, top, 80, 21, ui::kWhite, ui::kBlack, 2);
    ui::WriteCentred(ctx.ui, 21, ui::kWhite, ui::kBlack, " Press any key to continue... ");
}

void CloseOwnWindowOnKey(CalcContext& ctx) {
    ui::WaitUntilKeyWaiting(ctx.ui);
    ui::ClosePopup(ctx.ui);
}

std::optional<std::string> CellNumber(std::optional<Real> value, int decimals) {
    // The framework's rule decides whether the number can be written at all.
    if (!ResultTextOf(value)) return std::nullopt;
    return ui::NumberText(*value, decimals);
}

}  // namespace velmar::calc
