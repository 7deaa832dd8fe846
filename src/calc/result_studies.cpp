#include "calc/result_studies.h"

#include "calc/framework.h"
#include "calc/screen_study.h"
#include "core/number_text.h"
#include "ui/study_window.h"

namespace velmar::calc {
namespace {

// The label as the screen writes it, without the blanks and colon after it.
std::string LabelText(std::string label) {
    label.erase(label.find_last_not_of(" :") + 1);
    const std::size_t first = label.find_first_not_of(' ');
    return first == std::string::npos ? label : label.substr(first);
}

ui::StudyWindowSpec WindowOf(const RegisteredScreen& screen, const Values& values) {
    const ScreenStudy study = StudyOfScreen(screen, values, {});
    ui::StudyWindowSpec spec;
    spec.title = screen.title;
    spec.inputs = study.inputs;
    spec.modelFor = [&screen, values](const std::vector<study::StudyInput>& inputs) {
        return StudyOfScreen(screen, values, study::UncertaintiesOf(inputs)).model;
    };
    for (const ResultDef& n : study.results) {
        spec.resultNames.push_back(n.name);
        spec.resultUnits.push_back(n.unit);
    }
    int row = 3;
    for (std::size_t i = 0; i < screen.inputs.size(); ++i) {
        ui::StudyRow r;
        r.label = screen.inputs[i].symbol + "  " + LabelText(screen.inputs[i].label);
        if (r.label.size() > 33) r.label.resize(33);
        r.value = core::NumberText(values[i], 255);
        r.row = row++;
        spec.rows.push_back(r);
    }
    spec.figuresTop = row + 1;
    return spec;
}

}  // namespace

void ResultStudies::offer(const RegisteredScreen& screen, const Values& values) {
    // A screen whose result is a table of its own (the scales) has no number to study.
    if (screen.calculation.results.empty()) return withdraw();
    screen_ = &screen;
    values_ = values;
}

void ResultStudies::run(CalcContext& ctx) {
    if (!screen_) return;
    const ui::StudyWindowSpec spec = WindowOf(*screen_, values_);
    std::optional<core::StudyBlock> block = ui::RunStudyWindow(ctx.ui, spec, typed_[screen_->name], ctx.session.active());
    if (block) pending_ = std::move(block);
}

void ResultStudies::appendPending(SessionLog& session) {
    if (!pending_) return;
    if (session.active()) session.append(*pending_);
    pending_.reset();
}

}  // namespace velmar::calc
