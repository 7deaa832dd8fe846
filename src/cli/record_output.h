#pragma once
// --record FILE: the blocks a session record or a case record would get, appended to FILE in the
// record's locked step (platform/record_append.h); a file that does not exist yet is made with
// the records' header, never emptied when another run made it first.

#include <functional>
#include <string>
#include <vector>

#include "core/journal.h"
#include "core/record_block.h"
#include "platform/record_append.h"

namespace velmar::cli {

// A block's bytes and what the journal beside the record says of it.
struct JournaledBlock {
    std::string bytes;
    core::JournalEntry journal;
};

// fileName is the system's own, as the command line gave it; `beside` names the files written
// with the blocks (a case block's case), and the journal beside the record gets a line for each
// block, all in the record's locked step. A failure ends the command with exit status kFileError
// ("cases.txt: No such file or directory"), naming the file it failed on.
void AppendToRecord(const std::string& fileName, const std::vector<JournaledBlock>& blocks,
                    const std::function<std::vector<platform::BesideWrite>(const platform::RecordBefore&)>& beside = {});

// The case of a damage block as the file beside a case record: "<record minus extension>-<N>.case",
// N the block's place among the record's damage blocks.
std::function<std::vector<platform::BesideWrite>(const platform::RecordBefore&)> CaseBesideRecord(
    const std::string& fileName, const std::string& caseText);

}  // namespace velmar::cli
