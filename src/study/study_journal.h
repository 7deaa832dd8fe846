#pragma once
// A study as the session record and its journal keep it: the record's block of lines, and the
// settings and figures of each result for the journal's line.

#include <string>
#include <vector>

#include "core/journal.h"
#include "core/record_block.h"
#include "study/study.h"

namespace velmar::study {

// "Study: " and the title, the uncertain inputs, the samples, then each result's figures
// (prefixed by its name where there are several); plusMinus spells the normal spread's sign.
core::StudyBlock StudyRecordBlock(const std::string& title, const Study& study, const std::vector<std::string>& resultNames,
                                  const std::vector<std::string>& resultUnits, int decimals, const std::string& plusMinus);

// The study's settings and each result's figures and histogram; symbols, labels and units
// (UTF-8) name the results in order.
core::JournalStudy JournalStudyOf(const Study& study, const std::vector<std::string>& symbols,
                                  const std::vector<std::string>& labels, const std::vector<std::string>& units);

}  // namespace velmar::study
