/*
 * Builds journal entries from session blocks, in three layers. BlockEntry takes what the block
 * alone can tell, PassEntry adds the screen's name, inputs and computed numbers, and StudyEntry
 * starts from PassEntry and puts the study's results in place of the pass's. Labels, units and
 * result texts are converted from CP437 to UTF-8 on the way.
 */
#include "calc/journal_entry.h"

#include "calc/result_text.h"
#include "core/number_text.h"
#include "study/study_journal.h"
#include "study/study_text.h"
#include "platform/cp437_unicode.h"

namespace velmar::calc {

// Drops the unit in brackets and the prompt's punctuation: "Initial Velocity [MPH]: " becomes
// "Initial Velocity". A bracket that is never closed takes the rest of the label with it.
std::string JournalLabel(const std::string& cp437Label) {
    std::string label = cp437Label;
    if (const std::size_t open = label.find('['); open != std::string::npos) {
        const std::size_t close = label.find(']', open);
        label.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
    }
    // If the label has only spaces and colons, the search gives npos, and npos + 1 wraps to 0, so
    // everything is erased.
    label.erase(label.find_last_not_of(" :") + 1);
    label.erase(0, label.find_first_not_of(' ') == std::string::npos ? label.size() : label.find_first_not_of(' '));
    return platform::Cp437ToUtf8(label);
}

// A calculation's result is known here only as text, so its number stays empty. A deceleration
// block gets no results at this stage; PassEntry adds them from the outcome.
core::JournalEntry BlockEntry(const core::RecordBlock& block) {
    core::JournalEntry entry;
    if (const auto* c = std::get_if<core::CalcBlock>(&block)) {
        entry.kind = "calc";
        entry.title = platform::Cp437ToUtf8(c->title);
        entry.name = ScreenName(c->title);
        entry.results.push_back({"result", "Result", std::nullopt, platform::Cp437ToUtf8(c->result), platform::Cp437ToUtf8(c->unit)});
    } else if (std::get_if<core::DecelBlock>(&block)) {
        entry.kind = "decelerate";
        entry.title = "Time and Distance to Decelerate";
        entry.name = ScreenName(entry.title);
    } else if (const auto* s = std::get_if<core::StudyBlock>(&block)) {
        entry.kind = "study";
        entry.title = platform::Cp437ToUtf8(s->title);
        entry.name = ScreenName(s->title);
    }
    return entry;
}

// The registered name replaces the one derived from the title. Inputs stop at the shorter of the
// screen's inputs and the values, and a value without a text gets an empty one.
core::JournalEntry PassEntry(const core::RecordBlock& block, const RegisteredScreen& screen, const Values& values,
                             const std::vector<std::string>& texts, const Outcome& outcome) {
    core::JournalEntry entry = BlockEntry(block);
    entry.name = screen.name;
    for (std::size_t i = 0; i < screen.inputs.size() && i < values.size(); ++i) {
        const ScreenInput& in = screen.inputs[i];
        entry.inputs.push_back({in.symbol, JournalLabel(in.label), values[i], i < texts.size() ? texts[i] : std::string(),
                                platform::Cp437ToUtf8(in.unit)});
    }
    // The block's own text result is dropped only when numbers can replace it; otherwise it stays
    // as the single result.
    if (!outcome.numbers.empty()) entry.results.clear();
    for (const ResultNumber& n : outcome.numbers) {
        const std::optional<std::string> text = ResultTextOf(n.value);
        entry.results.push_back({ScreenName(n.name), platform::Cp437ToUtf8(n.name), n.value,
                                 platform::Cp437ToUtf8(text.value_or("")), platform::Cp437ToUtf8(n.unit)});
    }
    return entry;
}

// An input left blank or missing in typed is written from its value instead, so each input has a
// text.
core::JournalEntry StudyEntry(const core::RecordBlock& block, const RegisteredScreen& screen, const Values& values,
                              const std::vector<std::string>& typed, const study::Study& study) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string t = i < typed.size() ? typed[i] : std::string();
        texts.push_back(t.find_first_not_of(' ') == std::string::npos ? core::NumberText(values[i], 255) : t);
    }
    // The empty outcome leaves the block's results as they are; they are cleared further down.
    core::JournalEntry entry = PassEntry(block, screen, values, texts, {});
    // Three parallel lists, in the order of the calculation's results.
    std::vector<std::string> symbols, labels, units;
    for (const ResultDef& r : screen.calculation.results) {
        symbols.push_back(ScreenName(r.name));
        labels.push_back(platform::Cp437ToUtf8(r.name));
        units.push_back(platform::Cp437ToUtf8(r.unit));
    }
    entry.study = study::JournalStudyOf(study, symbols, labels, units);
    // The results become the study's means. They are read from entry.study, which must therefore
    // be set first.
    entry.results.clear();
    for (const core::JournalStudyResult& r : entry.study->results)
        entry.results.push_back({r.symbol, r.label, r.mean, study::FixedText(r.mean, 2), r.unit});
    return entry;
}

}  // namespace velmar::calc
