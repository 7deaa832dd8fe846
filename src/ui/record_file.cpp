#include "ui/record_file.h"

#include "platform/fatal.h"
#include "platform/files.h"

namespace velmar::ui {
namespace {

constexpr std::size_t kMaxLine = 255;

[[noreturn]] void Fail(int err, const std::string& where, const std::string& kind, const std::string& fileName) {
    throw FatalExit(err, "Runtime error " + std::to_string(err) + " at " + where + " of " + kind + " \"" +
                             fileName + "\"");
}

}  // namespace

void AddRecordLine(std::string& out, std::string_view line) {
    out.append(line.substr(0, kMaxLine));
    out.append("\r\n");
}

std::string RecordRule(int signs) { return std::string(static_cast<std::size_t>(signs), '=') + " "; }

namespace {

std::string RecordHeader() {
    std::string header;
    AddRecordLine(header, "Summary of Session: ");
    AddRecordLine(header, RecordRule(49));
    return header;
}

}  // namespace

void CreateRecordFile(const std::string& fileName, const std::string& kind) {
    std::string where;
    if (int err = platform::WriteNewFile(fileName, RecordHeader(), &where); err != 0) Fail(err, where, kind, fileName);
}

// An empty file (one whose header never reached the disk) gets the header first.
void AppendRecordBlock(const std::string& fileName, std::string_view block, const std::string& kind) {
    std::string where;
    if (int err = platform::AppendToFile(fileName, block, &where, RecordHeader()); err != 0)
        Fail(err, where, kind, fileName);
}

}  // namespace velmar::ui
