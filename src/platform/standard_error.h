#pragma once
// Lines for standard error, after the terminal has been given back.

#include <string_view>

namespace velmar::platform {

// Writes a CP437 text and a line feed to standard error, each byte as its glyph in UTF-8: a file
// name in the text reads as the user typed it, and no byte of it acts as a control character.
void WriteErrorLine(std::string_view text);

}  // namespace velmar::platform
