#pragma once
// The error lines of forms and prompts: a message centred in a blank line of 80 characters.

#include <cstdint>
#include <string>

#include "ui/screen.h"

namespace velmar::ui {

struct Ui;

// The message padded with blanks on both sides to 80 characters.
std::string CentredLine(const std::string& message);

// Shows the centred message at column 1 of the row until a key is pressed; returns the key.
std::uint8_t ShowErrorLine(Ui& ui, int row, Colour fg, Colour bg, const std::string& message);

}  // namespace velmar::ui
