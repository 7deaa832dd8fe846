#pragma once
// Record files (the session record, the case record): a two-line header, then whole blocks of
// CR LF lines in CP437 bytes (core/record_block.h builds them). Each block reaches the disk whole
// or not at all; a failed create, open, write or close stops the program with a "Runtime error "
// line and the error number.

#include <string>
#include <string_view>

namespace velmar::ui {

// Creates the file (replacing one of that name) with the header "Summary of Session: " and its
// rule. `kind` names the record in the message of a fatal stop ("session record").
void CreateRecordFile(const std::string& fileName, const std::string& kind);

// Appends one block of lines, built with core::AddRecordLine, to the existing file.
void AppendRecordBlock(const std::string& fileName, std::string_view block, const std::string& kind);

}  // namespace velmar::ui
