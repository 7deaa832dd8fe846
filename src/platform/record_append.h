#pragma once
// One locked step for every write to a record (a session record or a case record): the block,
// the files beside it and any line kept for it elsewhere, written while the record is held under
// an advisory lock (flock), so that any number of Velmar processes appending to one record keep
// every block whole, once, under one header.
//
// The step: open the record (creating it with O_EXCL where asked, never truncating what another
// run made); take the lock; make sure the name still leads to the file held (else open it again);
// read what the record holds; ask the caller which files go beside the block (a `.case` named by
// the block's place, counted from those bytes); write the files marked `kBeforeBlock`; append the
// header (when the record is empty) and the block in one write; write the files marked
// `kAfterBlock`; release the lock. A block that cannot be written whole is cut back off.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace velmar::platform {

enum class RecordOpen {
    kExisting,         // the record must exist (the full-screen program's appends)
    kCreateIfMissing,  // made with its header when missing, appended to otherwise (the command line)
    kReplace,          // emptied under the lock and begun anew with its header (a record the user creates)
};

// A file written in the same locked step as the block.
struct BesideWrite {
    enum class When { kBeforeBlock, kAfterBlock };
    SystemPath path;
    std::string bytes;
    When when = When::kBeforeBlock;
    bool append = false;  // appended to (a journal's line) instead of replaced whole
};

// What the step found under the lock, before the block: the record's bytes (empty for a record
// that is not a regular file, which has no place to count from).
struct RecordBefore {
    std::string_view bytes;
    bool regular = true;
};

struct RecordAppend {
    SystemPath record;
    std::string_view header;  // written first into an empty record
    std::string_view block;   // may be empty: a record begun with its header alone
    RecordOpen open = RecordOpen::kExisting;
    // Called once under the lock; may be empty. The files it returns are written in its order.
    std::function<std::vector<BesideWrite>(const RecordBefore&)> beside;
};

// 0, or the operating system's error number with the failing step in *where and the file it
// failed on (the record or one beside it) in *failedPath.
int AppendRecord(const RecordAppend& step, std::string* where, std::string* failedPath);

}  // namespace velmar::platform
