#include "report/report_file.h"

#include <cstring>

#include "platform/beside_record.h"
#include "platform/cp437_unicode.h"
#include "platform/file_times.h"
#include "platform/files.h"
#include "report/pdf_pages.h"
#include "report/record_reading.h"
#include "report/record_report.h"
#include "report/sha256.h"

namespace velmar::report {
namespace {

// Far beyond any session: a record grows by a few hundred bytes a calculation.
constexpr std::size_t kMaxRecord = 64 * 1024 * 1024;

int Failed(int err, const std::string& what, const std::string& path, const std::string& where, std::string* failure) {
    *failure = "the " + what + " '" + platform::Cp437ToUtf8(path) + "' cannot be " +
               (what == "report" ? "written" : "read") + ": " + std::strerror(err) + " (at " + where + ")";
    return err;
}

}  // namespace

std::string DefaultReportPath(const std::string& recordPath) { return platform::PathWithoutExtension(recordPath) + ".pdf"; }

int WriteReport(const std::string& recordPath, const std::string& shownName, const std::string& outputPath,
                std::string* failure) {
    std::string bytes, where;
    if (const int err = platform::ReadWholeFile(recordPath, &bytes, &where, kMaxRecord); err != 0)
        return Failed(err, "record", recordPath, where, failure);
    platform::FileTime modified;
    if (const int err = platform::FileModified(recordPath, &modified); err != 0)
        return Failed(err, "record", recordPath, "stat", failure);

    const RecordFacts facts{shownName, platform::UtcText(modified), Sha256Hex(bytes)};
    const std::string pdf = SetPdf(RecordDocument(recordPath, ReadRecord(bytes), facts));
    if (const int err = platform::ReplaceFile(outputPath, pdf, &where); err != 0)
        return Failed(err, "report", outputPath, where, failure);
    return 0;
}

}  // namespace velmar::report
