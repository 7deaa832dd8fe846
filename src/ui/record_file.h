#pragma once
// Record files (the session record, the case record): a two-line header, then whole blocks of
// CR LF lines in CP437 bytes (core/record_block.h builds them). Each block reaches the disk whole
// or not at all, in one locked step with the files beside it (platform/record_append.h); a failed
// create, open, write or close stops the program with a "Runtime error " line and the error number.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/journal.h"
#include "platform/record_append.h"

namespace velmar::ui {

// A file written beside a record in the block's locked step; its name is CP437, as typed.
struct BesideRecordFile {
    std::string fileName;
    std::string bytes;
    std::string kind;  // names the file in the message of a fatal stop ("case file")
    platform::BesideWrite::When when = platform::BesideWrite::When::kBeforeBlock;
    bool append = false;
};
using BesideRecordFiles = std::function<std::vector<BesideRecordFile>(const platform::RecordBefore&)>;

// Creates the file (emptying one of that name, under the record's lock) with the header
// "Summary of Session: " and its rule, and empties the journal beside it. `kind` names the record in the message of a fatal stop
// ("session record").
void CreateRecordFile(const std::string& fileName, const std::string& kind);

// Appends one block of lines, built with core::AddRecordLine, to the existing file, with the
// files `beside` names for it (computed under the lock from what the record holds) and the
// block's line in the journal beside the record (its number and SHA-256 filled in under the lock;
// it is read after `beside` has run, so that `beside` may complete it).
void AppendRecordBlock(const std::string& fileName, std::string_view block, const std::string& kind,
                       const BesideRecordFiles& beside = {}, const core::JournalEntry& journal = {});

}  // namespace velmar::ui
