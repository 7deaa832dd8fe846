/*
 * Lays out the study window for the current damage case and runs it. Each numeric field becomes a
 * row, and the results supply the names and units. The case is only read; what the user types goes
 * into the caller's texts.
 */
#include "damage/case_study_window.h"

#include "core/number_text.h"
#include "damage/case_study.h"
#include "ui/study_window.h"

namespace velmar::damage {

void RunCaseStudyWindow(ui::Ui& ui, const DamageState& state, CaseStudyTexts& typed) {
    const CaseStudy study = StudyOfCase(state.Case, state.TypedCoefficients, {});
    ui::StudyWindowSpec spec;
    spec.title = state.Case.CaseNumber.empty() ? "Dravik case" : "Dravik case " + state.Case.CaseNumber;
    spec.inputs = study.inputs;
    // A model looks only at the inputs that were uncertain when it was built, so each set of
    // inputs gets its own. The state is held by reference and must outlive the window.
    spec.modelFor = [&state](const std::vector<study::StudyInput>& inputs) {
        return StudyOfCase(state.Case, state.TypedCoefficients, study::UncertaintiesOf(inputs)).model;
    };
    for (const StudiedResult& r : StudiedResults()) {
        spec.resultNames.push_back(r.name);
        spec.resultUnits.push_back(r.unit);
    }
    spec.decimals = 1;
    // Vehicle 1's fields in the left half, vehicle 2's in the right, as on the case form.
    for (std::size_t i = 0; i < kStudiedInputs; ++i) {
        // Input 14 gives vehicle 1 and field 2, the PDOF of the second vehicle, shown from column
        // 42 in row 7.
        const std::size_t vehicle = i / kStudiedFields.size(), field = i % kStudiedFields.size();
        const int left = vehicle == 0 ? 3 : 42;
        ui::StudyRow r;
        r.label = std::string(kStudiedFields[field].label);
        r.value = core::NumberText(FieldValue(state.Case.Vehicle[vehicle], kStudiedFields[field].slot), 255);
        r.col = left;
        r.row = 5 + static_cast<int>(field);
        r.valueCol = left + 10;
        r.fieldCol = left + 19;
        r.fieldWidth = 17;
        spec.rows.push_back(r);
    }
    spec.headings = {{3, 4, "Vehicle 1"}, {42, 4, "Vehicle 2"}};
    spec.figuresTop = 17;
    spec.bottomLine = " F10 Study   Esc Back to the menu ";
    ui::RunStudyWindow(ui, spec, typed, false);
}

}  // namespace velmar::damage
