#include "app/cli_record.h"

#include "app/session_record.h"
#include "app/cli_support.h"
#include "platform/cp437_unicode.h"
#include "platform/files.h"

namespace velmar::app::cli {

std::string RecordFileName(const std::string& systemName) {
    const std::optional<std::string> name = platform::Utf8ToCp437(systemName);
    if (!name) Refuse("--record: the file name '" + systemName + "' has a character that a record's name cannot hold");
    return *name;
}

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
