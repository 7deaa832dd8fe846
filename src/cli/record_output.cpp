#include "cli/record_output.h"

#include "cli/support.h"
#include "platform/files.h"

namespace velmar::cli {

std::string SessionBlocks(const std::vector<core::RecordBlock>& blocks) {
    std::string bytes;
    for (const core::RecordBlock& block : blocks) bytes += core::RecordBlockLines(block);
    return bytes;
}

void AppendToRecord(const std::string& fileName, const std::string& blocks) {
    if (blocks.empty()) return;
    const platform::SystemPath path{fileName};
    const std::string header = core::RecordHeader();
    std::string where;
    const int err = platform::FileExists(path) ? platform::AppendToFile(path, blocks, &where, header)
                                               : platform::WriteNewFile(path, header + blocks, &where);
    if (err != 0) FileFailure(fileName, err);
}

}  // namespace velmar::cli
