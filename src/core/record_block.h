#pragma once
// The blocks of a session record and their lines: CR LF line ends, CP437 bytes, every line cut
// to the longest a record holds. The screens make blocks, the session record and the command
// line write them, and the damage module's case record builds its lines the same way.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmar::core {

// A calculation's six lines; the title without the blanks of the work area.
struct CalcBlock {
    std::string title, formula1, formula2, substitution, result, unit;
    friend bool operator==(const CalcBlock&, const CalcBlock&) = default;
};

// The thirteen lines of "Time and Distance to Decelerate": its ten numbers as texts.
struct DecelBlock {
    std::string initialMph, initialFps, finalMph, finalFps;
    std::string brakingTime, brakingDistance;  // "Braking" "Time:" and "Distance:"
    std::string totalTime, totalDistance;
    std::string dragFactor, reactionTime;
    friend bool operator==(const DecelBlock&, const DecelBlock&) = default;
};

// An uncertainty study of the calculation before it: "Study: " and the title, then its lines.
struct StudyBlock {
    std::string title;
    std::vector<std::string> lines;
    friend bool operator==(const StudyBlock&, const StudyBlock&) = default;
};

using RecordBlock = std::variant<CalcBlock, DecelBlock, StudyBlock>;

// Adds one line, cut to the longest line a record holds (255), and its CR LF.
void AddRecordLine(std::string& out, std::string_view line);

// The closing line of equals signs: `signs` of them and one blank.
std::string RecordRule(int signs);

// The two lines a record starts with: "Summary of Session: " and its rule.
std::string RecordHeader();

// The block's lines, each with its CR LF.
std::string RecordBlockLines(const RecordBlock& block);

}  // namespace velmar::core
