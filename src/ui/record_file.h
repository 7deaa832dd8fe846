#pragma once
// Record files (the session record, the case record): a two-line header, then whole blocks of
// CR LF lines in CP437 bytes. Each block reaches the disk whole or not at all; a failed create,
// open, write or close stops the program with a "Runtime error " line and the error number.

#include <string>
#include <string_view>

namespace velmar::ui {

// Adds one line, cut to the longest line a record holds (255), and its CR LF.
void AddRecordLine(std::string& out, std::string_view line);

// The closing line of equals signs: `signs` of them and one blank.
std::string RecordRule(int signs);

// The two header lines, "Summary of Session: " and its rule, with their CR LF.
std::string RecordHeader();

// Creates the file (replacing one of that name) with the header "Summary of Session: " and its
// rule. `kind` names the record in the message of a fatal stop ("session record").
void CreateRecordFile(const std::string& fileName, const std::string& kind);

// Appends one block of lines, built with AddRecordLine, to the existing file.
void AppendRecordBlock(const std::string& fileName, std::string_view block, const std::string& kind);

}  // namespace velmar::ui
