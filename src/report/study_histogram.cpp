/*
 * Builds the histogram figure for one result of a study entry, with its numbers from the study and
 * a worded line from each input.
 */
#include "report/figures.h"
#include "study/uncertainty.h"
#include "study/uncertainty_words.h"

namespace velmar::report {

std::vector<std::string> DistributionLines(const core::JournalEntry& study, int decimals) {
    std::vector<std::string> lines;
    for (const core::JournalValue& in : study.inputs) {
        // Stays as written when the text does not parse as an uncertainty.
        std::string words = in.text;
        const study::ParsedUncertainty parsed = study::ParseUncertainty(in.text, in.value);
        if (parsed.uncertainty) words = study::UncertaintyWords(*parsed.uncertainty, decimals);
        lines.push_back(in.symbol + "  " + in.label + (in.unit.empty() ? "" : " (" + in.unit + ")") + ": " + words);
    }
    return lines;
}

HistogramFigure StudyHistogram(const core::JournalEntry& entry, std::size_t result, const std::string& caseNumber) {
    HistogramFigure f;
    f.caseNumber = caseNumber;
    // Without a study, or with an index past its results, the figure still gets its case number
    // and input lines.
    if (entry.study && result < entry.study->results.size()) {
        const core::JournalStudy& s = *entry.study;
        f.samples = s.samples;
        f.seed = s.seed;
        f.level = s.level;
        f.result = s.results[result];
        // The label is added only where several results need telling apart.
        f.title = "Distribution of " + entry.title + (s.results.size() > 1 ? ": " + f.result.label : "");
    }
    f.inputLines = DistributionLines(entry, f.decimals);
    return f;
}

}  // namespace velmar::report
