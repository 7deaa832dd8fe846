#include "platform/record_journal.h"

#include <ctime>

#include "platform/beside_record.h"

namespace velmar::platform {
namespace {

// A journal grows by a line of a few hundred bytes (a study's some kilobytes) a block.
constexpr std::size_t kMaxJournal = 256 * 1024 * 1024;

}  // namespace

std::string JournalPathOf(const std::string& recordPath) { return core::JournalPath(PathWithoutExtension(recordPath)); }

std::vector<BesideWrite> JournalBeside(const SystemPath& journal, const RecordBefore& before,
                                       std::vector<core::JournalEntry> entries, const std::vector<std::string>& blocks) {
    if (!before.regular || entries.empty()) return {};
    std::string journalBefore, where;
    // A journal that cannot be read is carried on from nothing: its broken chain then shows.
    if (!before.bytes.empty()) ReadWholeFile(journal, &journalBefore, &where, kMaxJournal);
    core::JournalWrite write = core::JournalForBlocks(before.bytes, journalBefore, std::move(entries), blocks);
    return {BesideWrite{journal, std::move(write.bytes), BesideWrite::When::kAfterBlock, !write.replace}};
}

std::string UtcNowIso() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace velmar::platform
