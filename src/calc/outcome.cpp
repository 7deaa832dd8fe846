/*
 * Turns the texts of a pass into an Outcome and hands finished blocks to the session log.
 * WindowOutcome places the result window's texts at their cells, has AsLines flatten them into
 * lines, and adds a block only when there is a value. AsLines knows no window size, so other
 * layouts can use it too.
 */
#include "calc/outcome.h"

#include <algorithm>
#include <map>

#include "calc/result_text.h"

namespace velmar::calc {

void AppendBlocks(SessionLog& log, const std::vector<RecordBlock>& blocks) {
    for (const RecordBlock& b : blocks) log.append(b);
}

std::vector<std::string> AsLines(const std::vector<PlacedText>& texts) {
    std::map<int, std::string> rows;
    for (const PlacedText& t : texts) {
        std::string& line = rows[t.row];
        // Columns count from 1, and a lower one is taken as 1; where texts overlap, the later one
        // overwrites.
        const auto at = static_cast<std::size_t>(std::max(t.col, 1) - 1);
        if (line.size() < at + t.text.size()) line.resize(at + t.text.size(), ' ');
        line.replace(at, t.text.size(), t.text);
    }
    std::vector<std::string> lines;
    std::size_t indent = std::string::npos;
    for (auto& [row, line] : rows) {
        // For a row of blanks the search gives npos, and npos + 1 is 0, so the whole line is
        // erased and then skipped.
        line.erase(line.find_last_not_of(' ') + 1);
        if (line.empty()) continue;
        // WindowOutcome's leftmost column is 5, so its indent is 4 and texts at column 20 end up
        // 15 characters in.
        indent = std::min(indent, line.find_first_not_of(' '));
        lines.push_back(line);
    }
    // The window's own margin is no part of what it shows.
    for (std::string& line : lines) line.erase(0, indent);
    return lines;
}

Outcome WindowOutcome(const std::string& title, const std::string& formula1, const std::string& formula2,
                      const std::string& substitution, const std::optional<std::string>& result,
                      const std::string& unit) {
    Outcome o;
    o.resultWindow = true;
    o.formula1 = formula1;
    o.formula2 = formula2;
    o.substitution = substitution;
    o.hasValue = result.has_value();
    o.result = result.value_or(kNoValueText);
    o.unit = result ? unit : "";
    // The rows and columns of ShowResult.
    o.shown = AsLines({{5, 14, "Formula Used: "},
                       {20, 14, formula1},
                       {20, 15, formula2},
                       {5, 16, "Substituting: "},
                       {20, 16, substitution},
                       {5, 18, "Result:       "},
                       {20, 18, o.result + " " + o.unit}});
    if (result) o.record.push_back(CalcBlock{title, formula1, formula2, substitution, *result, unit});
    return o;
}

}  // namespace velmar::calc
