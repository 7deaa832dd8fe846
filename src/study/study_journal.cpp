/*
 * Turns a finished study into the two forms a session keeps: lines of text for the record and
 * plain numbers for the journal. The text comes from the study_text functions, so its figures are
 * rounded to the given decimals, while the journal gets the figures as computed. Both functions
 * only read the study and walk its results in order, matching names and units to results by index.
 */
#include "study/study_journal.h"

#include "study/study_text.h"

namespace velmar::study {

// resultUnits needs an entry for every result, as it is read without a bounds check; resultNames
// is read only where there are several results.
core::StudyBlock StudyRecordBlock(const std::string& title, const Study& s, const std::vector<std::string>& resultNames,
                                  const std::vector<std::string>& resultUnits, int decimals, const std::string& plusMinus) {
    core::StudyBlock block{title, InputLines(s, plusMinus)};
    block.lines.push_back(SamplesLine(s));
    for (std::size_t r = 0; r < s.results.size(); ++r) {
        const std::string prefix = s.results.size() > 1 ? resultNames[r] + " " : "";
        for (const std::string& line : FigureLines(s, r, resultUnits[r], decimals)) block.lines.push_back(prefix + line);
    }
    return block;
}

// The name lists may be shorter than the results: a third result without a symbol becomes
// "result3", and a missing label repeats the symbol.
core::JournalStudy JournalStudyOf(const Study& s, const std::vector<std::string>& symbols,
                                  const std::vector<std::string>& labels, const std::vector<std::string>& units) {
    core::JournalStudy journal;
    journal.samples = s.settings.samples;
    journal.seed = s.settings.seed;
    journal.level = s.settings.level;
    for (std::size_t r = 0; r < s.results.size(); ++r) {
        const ResultStudy& rs = s.results[r];
        core::JournalStudyResult result;
        result.symbol = r < symbols.size() ? symbols[r] : "result" + std::to_string(r + 1);
        result.label = r < labels.size() ? labels[r] : result.symbol;
        result.unit = r < units.size() ? units[r] : "";
        result.mean = rs.mean;
        result.sd = rs.sd;
        result.median = rs.median;
        result.low = rs.interval.low;
        result.high = rs.interval.high;
        // These counts tell a mean of 0 from no mean at all: with withValue 0 the figures are all
        // 0 and the histogram is empty.
        result.withValue = rs.withValue;
        result.withoutValue = rs.withoutValue;
        result.histogram.edges.assign(rs.histogram.edges.begin(), rs.histogram.edges.end());
        result.histogram.counts.assign(rs.histogram.counts.begin(), rs.histogram.counts.end());
        journal.results.push_back(std::move(result));
    }
    return journal;
}

}  // namespace velmar::study
