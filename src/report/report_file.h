#pragma once
// `velmar report`: a record read back and written as a PDF.

#include <string>

namespace velmar::report {

// The PDF's default name: the record's name with its extension, if any, replaced by ".pdf".
std::string DefaultReportPath(const std::string& recordPath);

// Reads the record (paths are CP437, as platform/files takes them; shownName is the record's
// name as the user gave it) and writes the report whole to outputPath. 0, or the operating
// system's error number with *failure saying which file and what failed.
int WriteReport(const std::string& recordPath, const std::string& shownName, const std::string& outputPath,
                std::string* failure);

}  // namespace velmar::report
