#include "app/cli_record.h"

#include "app/session_record.h"
#include "platform/files.h"

namespace velmar::app::cli {

void AppendToRecord(const std::string& fileName, const std::vector<calc::RecordBlock>& blocks) {
    if (blocks.empty()) return;
    SessionRecord record;
    if (platform::FileExists(fileName)) {
        record.SessionFileName = fileName;
        record.SessionActive = true;
    } else {
        record.StartSessionRecord(fileName);
    }
    calc::AppendBlocks(record, blocks);
}

}  // namespace velmar::app::cli
