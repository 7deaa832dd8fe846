#pragma once
// The question for a record's file name, the same for the session record and the case record.

#include <string>

#include "ui/ui.h"

namespace velmar::ui {

// Asks for the name on a cleared screen and returns it as typed. When it is left empty, the
// message stands centred on row 13 until a key is pressed, and the empty name is returned.
std::string AskRecordFileName(Ui& ui, const std::string& noNameMessage);

}  // namespace velmar::ui
