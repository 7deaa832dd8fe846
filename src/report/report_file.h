#pragma once
// `velmar report`: a record read back and written as a PDF.

#include <string>

#include "report/record_report.h"

namespace velmar::report {

// The PDF's default name: the record's name with its extension, if any, replaced by ".pdf".
std::string DefaultReportPath(const std::string& recordPath);

// The record and the report as the system names them, and as a page or a message may show them.
struct ReportPaths {
    std::string record, shownRecord;
    std::string output, shownOutput;
};

// Reads the record and writes the report whole to the output path. 0, or the operating system's
// error number with *failure saying which file and what failed. An output that names the record
// or a file beside it that the report reads is EEXIST with *namesInput set, and nothing written.
int WriteReport(const ReportPaths& paths, std::string* failure, bool* namesInput, const ReportOptions& options = {});

}  // namespace velmar::report
