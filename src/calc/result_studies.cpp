/*
 * Offers the pass on show for study and holds the resulting block until it may be written. offer
 * keeps the screen and a copy of its values, run builds a window specification from them and
 * stores the block to record with its journal entry, and appendPending later writes both to the
 * session. So offer has to come before run, and appendPending after the calculation's own block.
 */
#include "calc/result_studies.h"

#include "calc/framework.h"
#include "calc/journal_entry.h"
#include "platform/cp437_unicode.h"
#include "calc/screen_study.h"
#include "core/number_text.h"
#include "ui/study_window.h"

namespace velmar::calc {
namespace {

// The label as the screen writes it, without the blanks and colon after it.
std::string LabelText(std::string label) {
    // For a label of blanks and colons alone the search gives npos, and npos + 1 wraps to 0, so
    // the whole text is erased.
    label.erase(label.find_last_not_of(" :") + 1);
    const std::size_t first = label.find_first_not_of(' ');
    return first == std::string::npos ? label : label.substr(first);
}

ui::StudyWindowSpec WindowOf(const RegisteredScreen& screen, const Values& values) {
    const ScreenStudy study = StudyOfScreen(screen, values, {});
    ui::StudyWindowSpec spec;
    spec.title = screen.title;
    spec.inputs = study.inputs;
    // The function holds the screen by reference but its own copy of the values, so the screen
    // must outlive the specification.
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
    // Leaves one row free below the inputs: two inputs take rows 3 and 4, row ends at 5, and the
    // figures start at 6.
    spec.figuresTop = row + 1;
    return spec;
}

}  // namespace

void ResultStudies::offer(const RegisteredScreen& screen, const Values& values) {
    // A screen whose result is a table of its own (the scales) has no number to study.
    if (screen.calculation.results.empty()) return withdraw();
    // Only the pointer is kept, so the screen must stay in place until it is withdrawn or
    // replaced.
    screen_ = &screen;
    values_ = values;
}

void ResultStudies::run(CalcContext& ctx) {
    if (!screen_) return;
    const ui::StudyWindowSpec spec = WindowOf(*screen_, values_);
    study::Study study;
    // A reference into the map, not a copy: what the window leaves in it is there when this screen
    // is next studied. The first study of a screen creates an empty entry.
    std::vector<std::string>& typed = typed_[screen_->name];
    std::optional<core::StudyBlock> block = ui::RunStudyWindow(ctx.ui, spec, typed, ctx.session.active(), &study);
    if (block) {
        std::vector<std::string> typedUtf8;
        for (const std::string& t : typed) typedUtf8.push_back(platform::Cp437ToUtf8(t));
        // Must come before the move below, which empties the block. Both members are set together,
        // so appendPending can test pending_ alone and still dereference the journal entry.
        pendingJournal_ = StudyEntry(*block, *screen_, values_, typedUtf8, study);
        pending_ = std::move(block);
    }
}

void ResultStudies::appendPending(SessionLog& session) {
    if (!pending_) return;
    if (session.active()) {
        // The entry made by run replaces whatever journalOf would derive from the block. It is
        // cleared after the append, or later blocks would get this study's entry too.
        session.setPass([entry = *pendingJournal_](const core::RecordBlock&) { return entry; });
        session.append(*pending_);
        session.setPass({});
    }
    // Dropped even when no session is active, so that a study is not carried into a session
    // started later.
    pending_.reset();
    pendingJournal_.reset();
}

}  // namespace velmar::calc
