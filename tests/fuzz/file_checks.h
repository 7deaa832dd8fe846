#pragma once
// What the fuzz targets hold every file they leave to: a record of its header and whole blocks,
// each case record's damage block with its case beside it, each such case giving its block again
// through the command line, and a report of every record that is a whole PDF.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "cli/command_line.h"
#include "core/record_reading.h"
#include "platform/beside_record.h"
#include "support/file_bytes.h"
#include "support/record_check.h"

namespace velmar::fuzz {

// Damage block n of a record as the command line prints it (LF line ends); empty when there is
// none.
inline std::string PrintedDamageBlock(const std::string& record, int n) {
    const core::RecordContents contents = core::ReadRecord(record);
    for (std::size_t i = 0; i < contents.blocks.size(); ++i) {
        if (contents.blocks[i].kind != core::BlockKind::Damage || core::DamageBlockNumber(contents, i) != n) continue;
        std::string block;
        for (const std::string_view line : contents.blocks[i].lines) (block += line) += "\n";
        return block;
    }
    return "";
}

// The case saved beside a case record's block n: `velmar damage` on it prints that very block, or
// says that the case has no value (status 1: an emptied weight gives figures that are no number).
inline std::optional<std::string> CaseFileFault(const std::filesystem::path& path) {
    std::ostringstream out, err;
    const int code = cli::RunCommandLine({"damage", path.string()}, out, err);
    if (code == 1) return std::nullopt;
    if (code != 0) return "damage ended with " + std::to_string(code) + ": " + err.str();
    const std::string name = path.filename().string();
    const std::size_t dash = name.rfind('-');
    const int n = dash == std::string::npos ? 0 : std::atoi(name.c_str() + dash + 1);
    std::error_code error;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(path.parent_path(), error)) {
        if (entry.path() == path || !entry.is_regular_file()) continue;
        if (platform::BesideRecordPath(entry.path().string(), n, ".case") != path.string()) continue;
        if (PrintedDamageBlock(test::Slurp(entry.path()), n) == out.str()) return std::nullopt;
    }
    return "no record holds the block it gives";
}

// A PDF from "%PDF-" to its closing "%%EOF".
inline std::optional<std::string> PdfFault(const std::string& bytes) {
    const std::size_t end = bytes.rfind("%%EOF");
    if (bytes.rfind("%PDF-", 0) != 0 || end == std::string::npos || bytes.find_first_not_of("\r\n", end + 5) != std::string::npos)
        return "not a whole PDF";
    return std::nullopt;
}

// A whole record: its header and whole blocks, every damage block with its case beside it, and
// a report of it that is a whole PDF (status 0, from "%PDF-" to its closing "%%EOF").
inline std::optional<std::string> RecordAndReportFault(const std::filesystem::path& record) {
    if (auto fault = test::RecordFault(record.string())) return fault;
    const std::string recordBytes = test::Slurp(record);
    const core::RecordContents contents = core::ReadRecord(recordBytes);
    for (std::size_t i = 0; i < contents.blocks.size(); ++i) {
        if (contents.blocks[i].kind != core::BlockKind::Damage) continue;
        const std::string beside = platform::BesideRecordPath(record.string(), core::DamageBlockNumber(contents, i), ".case");
        if (!std::filesystem::exists(beside)) return "damage block " + std::to_string(i + 1) + " without its " + beside;
    }
    const std::filesystem::path pdf = record.parent_path() / ".report-check.pdf";
    std::ostringstream out, err;
    const int code = cli::RunCommandLine({"report", record.string(), "-o", pdf.string()}, out, err);
    if (code != 0) return "its report ended with " + std::to_string(code) + ": " + err.str();
    const std::string bytes = test::Slurp(pdf);
    std::error_code ignored;
    std::filesystem::remove(pdf, ignored);
    if (PdfFault(bytes)) return "its report is not a whole PDF";
    return std::nullopt;
}

}  // namespace velmar::fuzz
