#include "core/record_reading.h"

#include <array>
#include <optional>

#include "core/record_block.h"

namespace velmar::core {
namespace {

// The rules under the records' header and at a block's end, made when a record is first read.
const std::string& HeaderRule() {
    static const std::string rule = core::RecordRule(49);
    return rule;
}
const std::string& BlockRule() {
    static const std::string rule = core::RecordRule(48);
    return rule;
}

// One line of a block: the whole line, or what it begins with.
struct LineRule {
    std::string text;
    bool whole = false;
};

struct BlockShape {
    BlockKind kind;
    std::vector<LineRule> lines;
};

LineRule Starts(std::string text) { return {std::move(text), false}; }
LineRule Is(std::string text) { return {std::move(text), true}; }

const std::vector<BlockShape>& FixedShapes() {
    static const std::vector<BlockShape> shapes = {
        {BlockKind::Calculation,
         {Starts("Program: "), Starts("Formula Used: "), Starts(std::string(14, ' ')), Starts("Substituting: "),
          Starts("Results:      "), Is(BlockRule())}},
        {BlockKind::Deceleration,
         {Starts("Initial:  "), Starts("Final:    "), Is("Braking   "), Starts("Time:     "), Starts("Distance: "),
          Is("Total"), Starts("Time:     "), Is("Total"), Starts("Distance: "), Is(" "), Starts("Drag Factor Used: "),
          Starts("Reaction Time:    "), Is(BlockRule())}},
        {BlockKind::Damage,
         {Is("Dravik Results"), Is("=============="), Is(std::string(28, ' ') + "MPH"), Is("     Vehicle 1  "),
          Is("     ---------  "), Starts("     Total Delta V:        "), Starts("     Longitudinal Delta V: "),
          Starts("     Lateral Delta V:      "), Starts("     Energy Absorbed:      "), Is(" "), Is("     Vehicle 2  "),
          Is("     ---------  "), Starts("     Total Delta V:        "), Starts("     Longitudinal Delta V: "),
          Starts("     Lateral Delta V:      "), Starts("     Energy Absorbed:      "), Is(" "), Is(BlockRule())}},
    };
    return shapes;
}

constexpr std::string_view kStudyStart = "Study: ";

bool Fits(const LineRule& rule, const std::string& line) {
    return rule.whole ? line == rule.text : line.rfind(rule.text, 0) == 0;
}

bool StartsAnyBlock(const std::string& line) {
    if (line.rfind(kStudyStart, 0) == 0) return true;
    for (const BlockShape& shape : FixedShapes())
        if (Fits(shape.lines.front(), line)) return true;
    return false;
}

// The block of a fixed shape that begins at lines[at], if every one of its lines fits.
std::optional<RecordedBlock> FixedBlockAt(const std::vector<std::string>& lines, std::size_t at) {
    for (const BlockShape& shape : FixedShapes()) {
        if (at + shape.lines.size() > lines.size()) continue;
        bool fits = true;
        for (std::size_t i = 0; fits && i < shape.lines.size(); ++i) fits = Fits(shape.lines[i], lines[at + i]);
        if (!fits) continue;
        RecordedBlock block{shape.kind, static_cast<int>(at + 1), {}};
        block.lines.assign(lines.begin() + static_cast<long>(at), lines.begin() + static_cast<long>(at + shape.lines.size()));
        return block;
    }
    return std::nullopt;
}

// A study block: "Study: " and its title, then its lines up to and with the closing rule (or up
// to the next block or the end of the file, where the rule is missing).
std::optional<RecordedBlock> StudyBlockAt(const std::vector<std::string>& lines, std::size_t at) {
    if (lines[at].rfind(kStudyStart, 0) != 0) return std::nullopt;
    RecordedBlock block{BlockKind::Study, static_cast<int>(at + 1), {lines[at]}};
    for (std::size_t i = at + 1; i < lines.size(); ++i) {
        if (StartsAnyBlock(lines[i])) break;
        block.lines.push_back(lines[i]);
        if (lines[i] == BlockRule()) break;
    }
    return block;
}

}  // namespace

RecordContents ReadRecord(std::string_view bytes) {
    RecordContents record;
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t lf = bytes.find('\n', at);
        const std::size_t end = lf == std::string_view::npos ? bytes.size() : lf;
        const bool crLf = lf != std::string_view::npos && end > at && bytes[end - 1] == '\r';
        lines.emplace_back(bytes.substr(at, crLf ? end - 1 - at : end - at));
        if (!crLf) record.withoutCrLf.push_back(static_cast<int>(lines.size()));
        at = end + 1;
    }

    std::size_t i = 0;
    if (lines.size() >= 2 && lines[0] == "Summary of Session: " && lines[1] == HeaderRule()) {
        record.header = true;
        i = 2;
    }
    while (i < lines.size()) {
        std::optional<RecordedBlock> block = FixedBlockAt(lines, i);
        if (!block) block = StudyBlockAt(lines, i);
        if (block) {
            i += block->lines.size();
            record.blocks.push_back(std::move(*block));
        } else {
            record.foreign.push_back({static_cast<int>(i + 1), lines[i]});
            ++i;
        }
    }
    return record;
}

int DamageBlockNumber(const RecordContents& record, std::size_t blockIndex) {
    int n = 0;
    for (std::size_t i = 0; i <= blockIndex && i < record.blocks.size(); ++i)
        n += record.blocks[i].kind == BlockKind::Damage ? 1 : 0;
    return n;
}

int NextDamageBlockNumber(std::string_view recordBytes) {
    const RecordContents record = ReadRecord(recordBytes);
    return record.blocks.empty() ? 1 : DamageBlockNumber(record, record.blocks.size() - 1) + 1;
}

}  // namespace velmar::core
