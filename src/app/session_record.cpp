#include "app/session_record.h"

#include <string_view>

#include "ui/record_file.h"

namespace velmar::app {
namespace {

constexpr const char* kKind = "session record";

void AddLine(std::string& out, std::string_view line) { ui::AddRecordLine(out, line); }

void Append(const std::string& fileName, const std::string& block) { ui::AppendRecordBlock(fileName, block, kKind); }

}  // namespace

void SessionRecord::StartSessionRecord(const std::string& fileName) {
    ui::CreateRecordFile(fileName, kKind);
    SessionFileName = fileName;
    SessionActive = true;
}

std::string CalcRecordBlock(const std::string& title, const std::string& formula1, const std::string& formula2,
                            const std::string& substitution, const std::string& result, const std::string& unit) {
    const std::string indent(14, ' ');
    std::string block;
    AddLine(block, "Program: " + title);
    AddLine(block, "Formula Used: " + formula1);
    AddLine(block, indent + (formula2.empty() ? std::string("***") : formula2));
    AddLine(block, "Substituting: " + substitution);
    AddLine(block, "Results:      " + result + " " + unit);
    AddLine(block, ui::RecordRule(48));
    return block;
}

std::string DecelRecordBlock(const std::array<std::string, 10>& t) {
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
    AddLine(block, ui::RecordRule(48));
    return block;
}

void SessionRecord::AppendCalcBlock(const std::string& fileName, const std::string& title,
                                    const std::string& formula1, const std::string& formula2,
                                    const std::string& substitution, const std::string& result,
                                    const std::string& unit) {
    Append(fileName, CalcRecordBlock(title, formula1, formula2, substitution, result, unit));
}

void SessionRecord::AppendDecelBlock(const std::string& fileName, const std::array<std::string, 10>& texts) {
    Append(fileName, DecelRecordBlock(texts));
}

}  // namespace velmar::app
