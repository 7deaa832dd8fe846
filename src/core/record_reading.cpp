#include "core/record_reading.h"

#include <algorithm>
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

// The record's lines one after another, each without its line end; a line's CR LF (or its lack)
// is noted as it is read.
class LineScanner {
public:
    explicit LineScanner(std::string_view bytes) : bytes_(bytes) {}
    bool done(std::size_t at) const { return at >= bytes_.size(); }
    // The line that starts at `at`; *next is where the following line starts.
    std::string_view line(std::size_t at, std::size_t* next, bool* crLf) const {
        const std::size_t lf = bytes_.find('\n', at);
        const std::size_t end = lf == std::string_view::npos ? bytes_.size() : lf;
        *crLf = lf != std::string_view::npos && end > at && bytes_[end - 1] == '\r';
        *next = end == bytes_.size() ? end : end + 1;
        return bytes_.substr(at, (*crLf ? end - 1 : end) - at);
    }

private:
    std::string_view bytes_;
};

bool Fits(const LineRule& rule, std::string_view line) {
    return rule.whole ? line == rule.text : line.substr(0, rule.text.size()) == rule.text;
}

bool StartsAnyBlock(std::string_view line) {
    if (line.substr(0, kStudyStart.size()) == kStudyStart) return true;
    for (const BlockShape& shape : FixedShapes())
        if (Fits(shape.lines.front(), line)) return true;
    return false;
}

// The block of a fixed shape, or a study, that starts at `at` (line number `number`): a study is
// "Study: " and its title, then its lines up to and with the closing rule (or up to the next
// block or the end of the file, where the rule is missing). The block's lines without CR LF go
// to *withoutCrLf, and *next is where the line after it starts.
std::optional<RecordedBlock> BlockAt(const LineScanner& lines, std::size_t at, int number, std::vector<int>* withoutCrLf,
                                     std::size_t* next) {
    bool crLf = false;
    std::size_t after = 0;
    const std::string_view first = lines.line(at, &after, &crLf);
    for (const BlockShape& shape : FixedShapes()) {
        if (!Fits(shape.lines.front(), first)) continue;
        RecordedBlock block{shape.kind, number, {}};
        std::size_t pos = at;
        bool fits = true;
        withoutCrLf->clear();
        for (std::size_t i = 0; fits && i < shape.lines.size(); ++i) {
            if (lines.done(pos)) fits = false;
            else {
                const std::string_view l = lines.line(pos, &pos, &crLf);
                fits = Fits(shape.lines[i], l);
                if (fits) {
                    block.lines.emplace_back(l);
                    if (!crLf) withoutCrLf->push_back(number + static_cast<int>(i));
                }
            }
        }
        if (!fits) continue;
        *next = pos;
        return block;
    }
    if (first.substr(0, kStudyStart.size()) != kStudyStart) return std::nullopt;
    RecordedBlock block{BlockKind::Study, number, {first}};
    withoutCrLf->clear();
    if (!crLf) withoutCrLf->push_back(number);
    std::size_t pos = after;
    while (!lines.done(pos)) {
        std::size_t following = 0;
        const std::string_view l = lines.line(pos, &following, &crLf);
        if (StartsAnyBlock(l)) break;
        block.lines.emplace_back(l);
        if (!crLf) withoutCrLf->push_back(number + static_cast<int>(block.lines.size()) - 1);
        pos = following;
        if (l == BlockRule()) break;
    }
    *next = pos;
    return block;
}

}  // namespace

void LineRuns::add(int line) {
    ++count;
    if (!ranges.empty() && ranges.back().last + 1 == line) {
        ranges.back().last = line;
    } else if (ranges.size() < kMaxRanges) {
        ranges.push_back({line, line});
    } else if (moreRanges == 0 || lastLine_ + 1 != line) {
        ++moreRanges;
    }
    lastLine_ = line;
}

RecordContents ReadRecord(std::string_view bytes) {
    RecordContents record;
    const LineScanner lines(bytes);
    std::size_t at = 0;
    int number = 1;
    bool crLf = false;
    std::size_t next = 0;
    if (!lines.done(at) && lines.line(at, &next, &crLf) == "Summary of Session: ") {
        const bool firstCrLf = crLf;
        std::size_t after = 0;
        if (!lines.done(next) && lines.line(next, &after, &crLf) == HeaderRule()) {
            record.header = true;
            if (!firstCrLf) record.withoutCrLf.add(1);
            if (!crLf) record.withoutCrLf.add(2);
            at = after;
            number = 3;
        }
    }
    std::vector<int> blockWithoutCrLf;
    int damageBlocks = 0;
    while (!lines.done(at)) {
        if (std::optional<RecordedBlock> block = BlockAt(lines, at, number, &blockWithoutCrLf, &next)) {
            for (const int n : blockWithoutCrLf) record.withoutCrLf.add(n);
            number += static_cast<int>(block->lines.size());
            damageBlocks += block->kind == BlockKind::Damage ? 1 : 0;
            block->damageBlocks = damageBlocks;
            record.blocks.push_back(std::move(*block));
            at = next;
            continue;
        }
        const std::string_view line = lines.line(at, &next, &crLf);
        if (!crLf) record.withoutCrLf.add(number);
        record.foreignRuns.add(number);
        if (record.foreign.size() < kMaxForeignListed)
            record.foreign.push_back({number, std::string(line.substr(0, kForeignTextBytes)), line.size() > kForeignTextBytes});
        at = next;
        ++number;
    }
    return record;
}

int DamageBlockNumber(const RecordContents& record, std::size_t blockIndex) {
    if (record.blocks.empty()) return 0;
    return record.blocks[std::min(blockIndex, record.blocks.size() - 1)].damageBlocks;
}

int NextDamageBlockNumber(std::string_view recordBytes) {
    const RecordContents record = ReadRecord(recordBytes);
    return record.blocks.empty() ? 1 : DamageBlockNumber(record, record.blocks.size() - 1) + 1;
}

}  // namespace velmar::core
