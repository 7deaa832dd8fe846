#include "cli/record_output.h"

#include "cli/support.h"
#include "core/record_reading.h"
#include "platform/beside_record.h"

namespace velmar::cli {

std::string SessionBlocks(const std::vector<core::RecordBlock>& blocks) {
    std::string bytes;
    for (const core::RecordBlock& block : blocks) bytes += core::RecordBlockLines(block);
    return bytes;
}

void AppendToRecord(const std::string& fileName, const std::string& blocks,
                    const std::function<std::vector<platform::BesideWrite>(const platform::RecordBefore&)>& beside) {
    if (blocks.empty()) return;
    const std::string header = core::RecordHeader();
    const platform::RecordAppend step{.record = {fileName},
                                      .header = header,
                                      .block = blocks,
                                      .open = platform::RecordOpen::kCreateIfMissing,
                                      .beside = beside};
    std::string where, failed;
    if (const int err = platform::AppendRecord(step, &where, &failed); err != 0) FileFailure(failed, err);
}

std::function<std::vector<platform::BesideWrite>(const platform::RecordBefore&)> CaseBesideRecord(
    const std::string& fileName, const std::string& caseText) {
    return [fileName, caseText](const platform::RecordBefore& before) {
        std::vector<platform::BesideWrite> files;
        if (!before.regular) return files;  // a device has no places to count
        const int number = core::NextDamageBlockNumber(before.bytes);
        files.push_back({{platform::BesideRecordPath(fileName, number, ".case")}, caseText});
        return files;
    };
}

}  // namespace velmar::cli
