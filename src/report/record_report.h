#pragma once
// A record read back with the files beside it (each damage block's case and picture) and made
// into the report's document.

#include <string>
#include <string_view>
#include <vector>

#include "report/document.h"
#include "core/record_reading.h"

namespace velmar::report {

// What the report needs of the record's file beyond its lines.
struct RecordFacts {
    std::string shownName;  // the record's name as given, printable
    std::string modified;   // "2024-03-05 14:07:09 UTC"
    std::string sha256;
    std::string_view bytes;  // the record's own
};

// Who made the report, and on what paper.
struct ReportOptions {
    std::string investigator, agency;  // UTF-8; empty: not given
    Paper paper = kA4;
};

// Reads the files beside the record (recordPath: the system's name of it) and builds the
// document; they are named on its pages as beside facts.shownName. What cannot be read beside it is said in its section; nothing is left out silently.
// The files beside the record that its report reads (each damage block's case and picture), by
// the system's names (beside recordPath) and as shown (beside shownRecord).
struct FileRead {
    std::string path, shown;
};
std::vector<FileRead> FilesBesideRead(const std::string& recordPath, const std::string& shownRecord,
                                      const core::RecordContents& record);

// The document: a cover (the record, who reports, the case numbers, the blocks' times, the
// verification against the journal, the contents), each block with its labelled inputs, formula,
// substitution and results beside their SI figures, figures drawn from the journal and the case
// files, and an appendix of every file read.
// Blocks are made as the pages are set, from the record, its facts and the options, which must
// outlive the document.
Document RecordDocument(const std::string& recordPath, const core::RecordContents& record, const RecordFacts& facts,
                        const ReportOptions& options = {});

}  // namespace velmar::report
