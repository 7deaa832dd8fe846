/*
 * Compares a command's outputs with its inputs and with each other before anything is written, and
 * works out the name of the case file that a record's next block would get.
 */
#include "cli/distinct_files.h"

#include "cli/support.h"
#include "core/record_reading.h"
#include "platform/beside_record.h"
#include "platform/file_times.h"

namespace velmar::cli {
namespace {

// A record is read whole to count its blocks; larger ones are refused by the report as well.
constexpr std::size_t kMaxRecord = 64 * 1024 * 1024;

}  // namespace

void RefuseSharedFiles(const std::vector<NamedFile>& inputs, const std::vector<NamedFile>& outputs) {
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const NamedFile& out = outputs[i];
        const auto clash = [&](const NamedFile& other) {
            if (!platform::NamesOneFile({out.name}, {other.name})) return;
            const std::string same = out.name == other.name ? Quoted(out.name) : Quoted(out.name) + " and " + Quoted(other.name);
            Refuse(out.role + " and " + other.role + " name one file (" + same + "); nothing was written");
        };
        for (const NamedFile& in : inputs) clash(in);
        // Looking back at earlier outputs alone meets each pair once: three outputs give 1-0, 2-0
        // and 2-1.
        for (std::size_t j = 0; j < i; ++j) clash(outputs[j]);
    }
}

std::string NextCaseBesideRecord(const std::string& record) {
    std::string bytes, where;
    // A record that cannot be read, such as one that doesn't exist yet, is taken to hold no
    // blocks, so its first case file gets number 1.
    const int number = platform::ReadWholeFile({record}, &bytes, &where, kMaxRecord) == 0
                           ? core::NextDamageBlockNumber(bytes)
                           : 1;
    return platform::BesideRecordPath(record, number, ".case");
}

}  // namespace velmar::cli
