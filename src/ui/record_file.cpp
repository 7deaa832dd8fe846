#include "ui/record_file.h"

#include "core/record_block.h"
#include "platform/cp437_unicode.h"
#include "platform/fatal.h"

namespace velmar::ui {
namespace {

[[noreturn]] void Fail(int err, const std::string& where, const std::string& kind, const std::string& fileName) {
    throw FatalExit(err, "Runtime error " + std::to_string(err) + " at " + where + " of " + kind + " \"" +
                             fileName + "\"");
}

void Write(const std::string& fileName, std::string_view block, const std::string& kind, platform::RecordOpen open,
           const BesideRecordFiles& beside) {
    const std::string header = core::RecordHeader();
    platform::RecordAppend step{.record = {platform::Cp437ToUtf8(fileName)},
                                .header = header,
                                .block = block,
                                .open = open,
                                .beside = {}};
    std::vector<BesideRecordFile> typed;  // the files beside, by their typed names, for a message
    if (beside) {
        step.beside = [&beside, &typed](const platform::RecordBefore& before) {
            typed = beside(before);
            std::vector<platform::BesideWrite> files;
            for (const BesideRecordFile& f : typed)
                files.push_back({{platform::Cp437ToUtf8(f.fileName)}, f.bytes, f.when, f.append});
            return files;
        };
    }
    std::string where, failed;
    const int err = platform::AppendRecord(step, &where, &failed);
    if (err == 0) return;
    for (const BesideRecordFile& f : typed)
        if (platform::Cp437ToUtf8(f.fileName) == failed) Fail(err, where, f.kind, f.fileName);
    Fail(err, where, kind, fileName);
}

}  // namespace

void CreateRecordFile(const std::string& fileName, const std::string& kind) {
    Write(fileName, {}, kind, platform::RecordOpen::kReplace, {});
}

void AppendRecordBlock(const std::string& fileName, std::string_view block, const std::string& kind,
                       const BesideRecordFiles& beside) {
    Write(fileName, block, kind, platform::RecordOpen::kExisting, beside);
}

}  // namespace velmar::ui
