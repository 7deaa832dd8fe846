#pragma once
// Misuse of the form operations stops the program with a numbered message.

#include <string>

namespace velmar::ui {

struct Ui;

// Shows the message at column 1, row 12 in black on light grey, waits for a key and ends the run
// with exit code 10.
[[noreturn]] void FormFatalError(Ui& ui, const std::string& message);

}  // namespace velmar::ui
