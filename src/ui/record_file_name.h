#pragma once
// The question for a record's file name, the same for the session record and the case record.

#include <string>

#include "ui/ui.h"

namespace velmar::ui {

// Asked under the name when a file of that name exists; N (the default) asks for the name again.
inline constexpr const char* kReplaceQuestion = "File exists - replace it? (Y/N)";

// Asks for the name on a cleared screen and returns it as typed. A name that names an existing
// file is returned only when the user agrees to replace it; otherwise the name is asked again,
// the typed name kept for editing. When the name is left empty or Esc gives up, the message
// stands centred on row 13 until a key is pressed, and the empty name is returned.
std::string AskRecordFileName(Ui& ui, const std::string& noNameMessage);

}  // namespace velmar::ui
