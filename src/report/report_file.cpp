#include "report/report_file.h"

#include <cstring>

#include "platform/beside_record.h"
#include "platform/file_times.h"
#include "platform/files.h"
#include "report/pdf_pages.h"
#include "core/record_reading.h"
#include "report/record_report.h"
#include "core/sha256.h"

namespace velmar::report {
namespace {

// Far beyond any session: a record grows by a few hundred bytes a calculation.
constexpr std::size_t kMaxRecord = 64 * 1024 * 1024;

// The word in what also picks the verb: "report" gives "written", anything else "read". Hands err
// back so callers can return it directly; failure must not be null.
int Failed(int err, const std::string& what, const std::string& shownPath, const std::string& where, std::string* failure) {
    *failure = "the " + what + " '" + shownPath + "' cannot be " +
               (what == "report" ? "written" : "read") + ": " + std::strerror(err) + " (at " + where + ")";
    return err;
}

}  // namespace

std::string DefaultReportPath(const std::string& recordPath) { return platform::PathWithoutExtension(recordPath) + ".pdf"; }

int WriteReport(const ReportPaths& paths, std::string* failure, bool* namesInput, const ReportOptions& options) {
    const platform::SystemPath record{paths.record};
    std::string bytes, where;
    if (const int err = platform::ReadWholeFile(record, &bytes, &where, kMaxRecord); err != 0)
        return Failed(err, "record", paths.shownRecord, where, failure);
    platform::FileTime modified;
    if (const int err = platform::FileModified(record, &modified); err != 0)
        return Failed(err, "record", paths.shownRecord, "stat", failure);

    const core::RecordContents contents = core::ReadRecord(bytes);
    *namesInput = false;
    {
        std::vector<FileRead> read = FilesBesideRead(paths.record, paths.shownRecord, contents);
        read.insert(read.begin(), {paths.record, paths.shownRecord});
        for (const FileRead& input : read) {
            if (!platform::NamesOneFile(platform::SystemPath{paths.output}, platform::SystemPath{input.path})) continue;
            *namesInput = true;
            *failure = "the report '" + paths.shownOutput + "' names '" + input.shown +
                       "', which it reads; give the report another name";
            return EEXIST;
        }
    }
    // The blocks are made from the record's bytes as their pages are set.
    const RecordFacts facts{paths.shownRecord, platform::UtcText(modified), core::Sha256Hex(bytes), bytes};
    const Document document = RecordDocument(paths.record, contents, facts, options);

    // The PDF goes to the file as it is set; the name keeps what it held until the whole is there.
    platform::FileReplacer pdf;
    if (const int err = pdf.Open(platform::SystemPath{paths.output}, &where); err != 0)
        return Failed(err, "report", paths.shownOutput, where, failure);
    bool writeFailed = false;
    const PdfOutput out = [&pdf, &writeFailed](std::string_view piece) {
        writeFailed = !pdf.Write(piece);
        return !writeFailed;
    };
    std::string reason;
    const bool set = SetPdf(document, out, &reason);
    if (!set && !writeFailed) {
        pdf.Abandon();
        *failure = "the report '" + paths.shownOutput + "' cannot be set: " + reason;
        return EIO;
    }
    // After a failed write Commit says why, and leaves the name as it was.
    if (const int err = pdf.Commit(&where); err != 0) return Failed(err, "report", paths.shownOutput, where, failure);
    return 0;
}

}  // namespace velmar::report
