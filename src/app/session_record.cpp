#include "app/session_record.h"

#include <string_view>

#include "platform/fatal.h"
#include "platform/files.h"

namespace velmar::app {
namespace {

constexpr std::size_t kMaxLine = 255;

// Adds one line, cut to the longest line the record holds, and its CR LF.
void AddLine(std::string& out, std::string_view line) {
    out.append(line.substr(0, kMaxLine));
    out.append("\r\n");
}

std::string Separator(int signs) { return std::string(static_cast<std::size_t>(signs), '=') + " "; }

[[noreturn]] void Fail(int err, const std::string& where, const std::string& fileName) {
    throw FatalExit(err, "Runtime error " + std::to_string(err) + " at " + where +
                             " of session record \"" + fileName + "\"");
}

// Every block reaches the disk whole or not at all; a failure stops the program.
void Append(const std::string& fileName, const std::string& block) {
    std::string where;
    if (int err = platform::AppendToFile(fileName, block, &where); err != 0) {
        Fail(err, where, fileName);
    }
}

}  // namespace

void SessionRecord::StartSessionRecord(const std::string& fileName) {
    std::string header;
    AddLine(header, "Summary of Session: ");
    AddLine(header, Separator(49));
    std::string where;
    if (int err = platform::WriteNewFile(fileName, header, &where); err != 0) {
        Fail(err, where, fileName);
    }
    SessionFileName = fileName;
    SessionActive = true;
}

void SessionRecord::AppendCalcBlock(const std::string& fileName, const std::string& title,
                                    const std::string& formula1, const std::string& formula2,
                                    const std::string& substitution, const std::string& result,
                                    const std::string& unit) {
    const std::string indent(14, ' ');
    std::string block;
    AddLine(block, "Program: " + title);
    AddLine(block, "Formula Used: " + formula1);
    AddLine(block, indent + (formula2.empty() ? std::string("***") : formula2));
    AddLine(block, "Substituting: " + substitution);
    AddLine(block, "Results:      " + result + " " + unit);
    AddLine(block, Separator(48));
    Append(fileName, block);
}

void SessionRecord::AppendDecelBlock(const std::string& fileName,
                                     const std::array<std::string, 10>& t) {
    std::string block;
    AddLine(block, "Initial:  " + t[0] + " MPH" + " " + t[1] + " fps");
    AddLine(block, "Final:    " + t[2] + " MPH" + " " + t[3] + " fps");
    AddLine(block, "Braking   ");
    AddLine(block, "Time:     " + t[4] + " seconds");
    AddLine(block, "Distance: " + t[5] + " feet");
    AddLine(block, "Total");
    AddLine(block, "Time:     " + t[6] + " seconds");
    AddLine(block, "Total");
    AddLine(block, "Distance: " + t[7] + " feet");
    AddLine(block, " ");
    AddLine(block, "Drag Factor Used: " + t[8]);
    AddLine(block, "Reaction Time:    " + t[9]);
    AddLine(block, Separator(48));
    Append(fileName, block);
}

}  // namespace velmar::app
