#pragma once
// The question for a record's file name, the same for the session record and the case record.

#include <string>

#include "ui/ui.h"

namespace velmar::ui {

// Asked under the name when a file of that name exists. A (the one offered) adds to the record,
// R empties it, N asks for another name. A file that does not start with a record's header is
// not a record to add to: it is asked about without A, N offered.
inline constexpr const char* kAppendQuestion = "File exists - Append, Replace or New name? (A/R/N)";
inline constexpr const char* kReplaceQuestion = "File exists - Replace or New name? (R/N)";

struct RecordFileChoice {
    std::string name;     // CP437, as typed; empty: no record
    bool append = false;  // add to the record of that name instead of making it anew
};

// Asks for the name on a cleared screen. A name that names an existing file is returned only
// when the user chooses to add to it or to replace it; N or Esc asks for the name again, the
// typed name kept for editing. When the name is left empty or Esc gives up, the message stands
// centred on row 13 until a key is pressed, and the empty name is returned.
RecordFileChoice AskRecordFileName(Ui& ui, const std::string& noNameMessage);

// Whether the file starts with a record's header, so that blocks may be added to it.
bool IsRecordFile(const std::string& fileName);

}  // namespace velmar::ui
