/*
 * Asks for the stiffness coefficients of each vehicle, then computes the case and shows the
 * results. ChooseStiffness leaves its answer in state.Stiffness, a single slot that both vehicles
 * use in turn, and also records typed values in TypedCoefficients, which the study window reads
 * later.
 */
#include "damage/compute_case.h"

#include <array>
#include <string>

#include "damage/case_results.h"
#include "damage/crush_computation.h"
#include "ui/popup.h"
#include "ui/prompt.h"

namespace velmar::damage {

void ChooseStiffness(ui::Ui& ui, DamageState& state, int vehicleNumber) {
    state.Stiffness = {};
    state.TypedCoefficients[static_cast<std::size_t>(vehicleNumber - 1)].reset();
    const std::size_t windowsBefore = ui.windows.PopupStack.size();
    ui::OpenPopup(ui, 20, 10, 60, 17, ui::kWhite, ui::kBlue, 2);
    bool modify = false;
    ui::ReadYesNo(ui, 23, 12, "Modify stiffness constants for V" + std::to_string(vehicleNumber) + "?", 0, modify);
    if (modify) {
        // Each prompt starts empty; left empty or with Esc, its coefficient stays 0.
        StiffnessCoefficients typed;
        ui::ReadReal(ui, 23, 14, 7, "a, in lb/in:   ", 0, typed.A, 0, kMaxTypedCoefficient);
        ui::ReadReal(ui, 23, 15, 7, "b, in lb/in**2:", 0, typed.B, 0, kMaxTypedCoefficient);
        ui::ReadReal(ui, 23, 16, 7, "g, in lb:      ", 0, typed.G, 0, kMaxTypedCoefficient);
        state.Stiffness = typed;
        state.TypedCoefficients[static_cast<std::size_t>(vehicleNumber - 1)] = typed;
    }
    // The count taken before opening shows whether the question's window is still there; without
    // the test, a window opened earlier could be closed instead.
    if (ui.windows.PopupStack.size() > windowsBefore) ui::ClosePopup(ui);
    if (!modify) state.Stiffness = TableCoefficients(state.Case.Vehicle[static_cast<std::size_t>(vehicleNumber - 1)]);
}

void ComputeCase(ui::Ui& ui, DamageState& state) {
    std::array<StiffnessCoefficients, 2> used{};
    // Both entries are cleared first because vehicle 2 is not asked about against a fixed barrier,
    // and its typed values from an earlier computation would otherwise remain.
    state.TypedCoefficients = {};
    ChooseStiffness(ui, state, 1);
    // Copied out now, as the question for vehicle 2 overwrites state.Stiffness.
    used[0] = state.Stiffness;
    // A fixed barrier absorbs nothing: no question for it.
    if (!IsFixedBarrier(state.Case)) {
        ChooseStiffness(ui, state, 2);
        used[1] = state.Stiffness;
    }
    ShowCaseResults(ui, state, ComputeResults(state.Case, used));
}

}  // namespace velmar::damage
