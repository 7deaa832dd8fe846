/*
 * Turns calculations, decelerations and studies into the text lines of a session record.
 * RecordBlockLines picks a builder by the type the variant holds; the builder appends through
 * AddRecordLine and closes with a 48-sign rule. ReadRecord finds blocks again by these labels,
 * blanks and line order, so a change here needs the same change there.
 */
#include "core/record_block.h"

namespace velmar::core {
namespace {

constexpr std::size_t kMaxLine = 255;

std::string CalcBlockLines(const CalcBlock& b) {
    const std::string indent(14, ' ');
    std::string lines;
    AddRecordLine(lines, "Program: " + b.title);
    AddRecordLine(lines, "Formula Used: " + b.formula1);
    // Written even without a second formula, as "***", because the reader expects six lines.
    AddRecordLine(lines, indent + (b.formula2.empty() ? std::string("***") : b.formula2));
    AddRecordLine(lines, "Substituting: " + b.substitution);
    AddRecordLine(lines, "Results:      " + b.result + " " + b.unit);
    AddRecordLine(lines, RecordRule(48));
    return lines;
}

std::string DecelBlockLines(const DecelBlock& b) {
    std::string lines;
    AddRecordLine(lines, "Initial:  " + b.initialMph + " MPH" + " " + b.initialFps + " fps");
    AddRecordLine(lines, "Final:    " + b.finalMph + " MPH" + " " + b.finalFps + " fps");
    AddRecordLine(lines, "Braking   ");
    AddRecordLine(lines, "Time:     " + b.brakingTime + " seconds");
    AddRecordLine(lines, "Distance: " + b.brakingDistance + " feet");
    AddRecordLine(lines, "Total");
    AddRecordLine(lines, "Time:     " + b.totalTime + " seconds");
    AddRecordLine(lines, "Total");
    AddRecordLine(lines, "Distance: " + b.totalDistance + " feet");
    // The reader compares this line whole: without its one blank the block would not be
    // recognised.
    AddRecordLine(lines, " ");
    AddRecordLine(lines, "Drag Factor Used: " + b.dragFactor);
    AddRecordLine(lines, "Reaction Time:    " + b.reactionTime);
    AddRecordLine(lines, RecordRule(48));
    return lines;
}

std::string StudyBlockLines(const StudyBlock& b) {
    std::string lines;
    AddRecordLine(lines, "Study: " + b.title);
    // On reading, a line that begins like another block ends the study early.
    for (const std::string& line : b.lines) AddRecordLine(lines, line);
    AddRecordLine(lines, RecordRule(48));
    return lines;
}

}  // namespace

void AddRecordLine(std::string& out, std::string_view line) {
    // The cut leaves out the CR LF: 300 bytes become 255 plus 2.
    out.append(line.substr(0, kMaxLine));
    out.append("\r\n");
}

std::string RecordRule(int signs) { return std::string(static_cast<std::size_t>(signs), '=') + " "; }

std::string RecordHeader() {
    std::string header;
    AddRecordLine(header, "Summary of Session: ");
    AddRecordLine(header, RecordRule(49));
    return header;
}

std::string RecordBlockLines(const RecordBlock& block) {
    if (const auto* calc = std::get_if<CalcBlock>(&block)) return CalcBlockLines(*calc);
    if (const auto* study = std::get_if<StudyBlock>(&block)) return StudyBlockLines(*study);
    // A type added to the variant without its own test above would throw std::bad_variant_access
    // here.
    return DecelBlockLines(std::get<DecelBlock>(block));
}

}  // namespace velmar::core
