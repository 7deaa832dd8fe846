/*
 * Writes record files through the platform layer and turns a nonzero error number into a fatal
 * stop. The platform calls report the failed step through a string, which Fail puts into the
 * message with the record's kind and file name.
 */
#include "ui/record_file.h"

#include "core/record_block.h"
#include "platform/fatal.h"
#include "platform/files.h"

namespace velmar::ui {
namespace {

[[noreturn]] void Fail(int err, const std::string& where, const std::string& kind, const std::string& fileName) {
    throw FatalExit(err, "Runtime error " + std::to_string(err) + " at " + where + " of " + kind + " \"" +
                             fileName + "\"");
}

}  // namespace

void CreateRecordFile(const std::string& fileName, const std::string& kind) {
    std::string where;
    if (int err = platform::WriteNewFile(fileName, core::RecordHeader(), &where); err != 0) Fail(err, where, kind, fileName);
}

// An empty file (one whose header never reached the disk) gets the header first.
void AppendRecordBlock(const std::string& fileName, std::string_view block, const std::string& kind) {
    std::string where;
    // The header goes along on each append, because the platform call needs it when the file turns
    // out empty.
    if (int err = platform::AppendToFile(fileName, block, &where, core::RecordHeader()); err != 0)
        Fail(err, where, kind, fileName);
}

}  // namespace velmar::ui
