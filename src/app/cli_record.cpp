/*
 * Turns calculation blocks into the text of a session record and adds such text to a record file.
 * SessionBlocks plays the blocks into a collector in memory and returns its bytes; AppendToRecord
 * takes finished text, so formatting is over before the file is touched.
 */
#include "app/cli_record.h"

#include "app/cli_support.h"
#include "app/session_record.h"
#include "calc/session_log.h"
#include "platform/files.h"
#include "ui/record_file.h"

namespace velmar::app::cli {
namespace {

// A session record that keeps its blocks instead of writing them.
class BlockCollector : public calc::SessionLog {
public:
    // Grows by one formatted block per append call, in the order of the calls.
    std::string bytes;

    // Collecting needs no open file, so the answer does not depend on one.
    bool active() const override { return true; }
    void appendCalcBlock(const std::string& title, const std::string& formula1, const std::string& formula2,
                         const std::string& substitution, const std::string& result,
                         const std::string& unit) override {
        bytes += CalcRecordBlock(title, formula1, formula2, substitution, result, unit);
    }
    void appendDecelBlock(const std::array<std::string, 10>& texts) override { bytes += DecelRecordBlock(texts); }
};

}  // namespace

std::string SessionBlocks(const std::vector<calc::RecordBlock>& blocks) {
    BlockCollector collector;
    calc::AppendBlocks(collector, blocks);
    return collector.bytes;
}

void AppendToRecord(const std::string& fileName, const std::string& blocks) {
    // With nothing to add, a file that does not exist is not created either.
    if (blocks.empty()) return;
    const platform::SystemPath path{fileName};
    std::string where;
    const std::string header = ui::RecordHeader();
    // A new file gets header and blocks in a single write.
    const int err = platform::FileExists(path) ? platform::AppendToFile(path, blocks, &where, header)
                                               : platform::WriteNewFile(path, header + blocks, &where);
    if (err != 0) FileFailure(fileName, err);
}

}  // namespace velmar::app::cli
