#pragma once
// A record read back with the files beside it (each damage block's case and picture) and made
// into the report's document.

#include <string>
#include <vector>

#include "report/document.h"
#include "core/record_reading.h"

namespace velmar::report {

// What the report needs of the record's file beyond its lines.
struct RecordFacts {
    std::string shownName;  // the record's name as given, printable
    std::string modified;   // "2024-03-05 14:07:09 UTC"
    std::string sha256;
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

Document RecordDocument(const std::string& recordPath, const core::RecordContents& record, const RecordFacts& facts);

}  // namespace velmar::report
