// A record read back into its blocks, and the lines that fit none of them.
#include "core/record_reading.h"

#include <gtest/gtest.h>

#include "damage/worked_cases.h"

namespace velmar::core {
namespace {

// The line under the title has 49 signs, one more than the rule of 48 that ends a block.
const std::string kHeader = "Summary of Session: \r\n" + std::string(49, '=') + " \r\n";
const std::string kRule = std::string(48, '=') + " \r\n";
// Six lines, the closing rule included; the line numbers expected below count on that. The literal
// is split after \xFB because a hex escape takes in every hex digit that follows, and both the `d`
// of "distance" and the `1` of "100.00" are hex digits.
const std::string kCalc =
    "Program: Speed to Slide to Stop\r\nFormula Used: 5.5 \xFB" "distance x friction x braking\r\n"
    "              ***\r\nSubstituting: 5.5 \xFB" "100.00 x 0.70 x 1.00\r\nResults:      46.02 MPH\r\n" + kRule;
// Thirteen lines, one of them just a blank, which must stay inside the block and not turn up as a
// foreign line.
const std::string kDecel =
    "Initial:  30.00 MPH 44.00 fps\r\nFinal:    0.00 MPH 0.00 fps\r\nBraking   \r\nTime:     2.00 seconds\r\n"
    "Distance: 43.00 feet\r\nTotal\r\nTime:     3.50 seconds\r\nTotal\r\nDistance: 109.00 feet\r\n \r\n"
    "Drag Factor Used: 0.70\r\nReaction Time:    1.50\r\n" + kRule;
const std::string kStudy = "Study: Speed to Slide to Stop\r\nF: 0.65..0.75\r\nMean: 46.01 MPH\r\n" + kRule;

std::vector<BlockKind> Kinds(const RecordContents& r) {
    std::vector<BlockKind> kinds;
    for (const RecordedBlock& b : r.blocks) kinds.push_back(b.kind);
    return kinds;
}

TEST(ReadRecord, EveryKindOfBlockInASessionAndACaseRecord) {
    const std::string sessionBytes = kHeader + kCalc + kDecel + kStudy + kCalc;
    const RecordContents session = ReadRecord(sessionBytes);
    EXPECT_TRUE(session.header);
    EXPECT_EQ(Kinds(session), (std::vector{BlockKind::Calculation, BlockKind::Deceleration, BlockKind::Study,
                                           BlockKind::Calculation}));
    // Lines count from 1: the header takes 1 and 2, the first calculation 3 to 8, so the
    // deceleration starts at 9.
    EXPECT_EQ(session.blocks[1].firstLine, 9);
    // The closing rule counts as one of the block's lines: three lines of text and the rule.
    EXPECT_EQ(session.blocks[2].lines.size(), 4u);
    EXPECT_TRUE(session.foreign.empty());
    EXPECT_EQ(session.withoutCrLf.count, 0u);

    const std::string casesBytes = kHeader + damage::test_cases::kTwoVehicleBlock + damage::test_cases::kTwoVehicleBlock;
    const RecordContents cases = ReadRecord(casesBytes);
    EXPECT_EQ(Kinds(cases), (std::vector{BlockKind::Damage, BlockKind::Damage}));
    // The index counts from 0 and the block number from 1.
    EXPECT_EQ(DamageBlockNumber(cases, 1), 2);
}

TEST(ReadRecord, LinesThatFitNoBlockAreNamedByNumber) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<int> foreign;
        std::size_t blocks;
    };
    std::string cut = kCalc;
    cut.erase(cut.find("Substituting"));  // a block that ends early
    const Case cases[] = {
        {"a line between blocks", kHeader + kCalc + "typed by hand\r\n" + kCalc, {9}, 2},
        {"no header", kCalc, {}, 1},
        {"another header", "Summary\r\n" + kCalc, {1}, 1},
        {"a block cut short", kHeader + cut + kCalc, {3, 4, 5}, 1},
        {"a study without its rule at the end", kHeader + "Study: x\r\nMean: 1\r\n", {}, 1},
    };
    for (const Case& c : cases) {
        const RecordContents r = ReadRecord(c.bytes);
        std::vector<int> numbers;
        for (const ForeignLine& f : r.foreign) numbers.push_back(f.number);
        EXPECT_EQ(numbers, c.foreign) << c.what;
        EXPECT_EQ(r.blocks.size(), c.blocks) << c.what;
    }
    EXPECT_FALSE(ReadRecord(kCalc).header);
    EXPECT_EQ(ReadRecord(std::string_view(kHeader + "x\r\n")).foreign.front().text, "x");  // foreign texts are copies
}

TEST(ReadRecord, LinesWithoutCrLfAreNoted) {
    std::string lf = kCalc;
    // The match begins at the CR, so erasing one character leaves the LF and the line count as
    // they were.
    lf.erase(lf.find("\r\nSubstituting"), 1);  // line 5 ends in LF alone
    const std::string bytes = kHeader + lf + "last";
    const RecordContents r = ReadRecord(bytes);
    EXPECT_EQ(r.withoutCrLf.ranges, (std::vector<LineRange>{{5, 5}, {9, 9}}));
    EXPECT_EQ(r.blocks.size(), 1u);  // the line is still the block's
    EXPECT_EQ(r.foreign.back().text, "last");
}

// Lines that fit no block are counted and kept as runs, with a bounded list of their texts,
// whatever the record holds: a record of nothing but empty lines is three numbers.
TEST(ReadRecord, ForeignLinesAreRunsAndABoundedList) {
    std::string lines;
    for (int i = 0; i < 100000; ++i) lines += "\n";
    const RecordContents empty = ReadRecord(lines);
    EXPECT_EQ(empty.foreignRuns.count, 100000u);
    EXPECT_EQ(empty.foreignRuns.ranges, (std::vector<LineRange>{{1, 100000}}));
    EXPECT_EQ(empty.withoutCrLf.ranges, (std::vector<LineRange>{{1, 100000}}));
    // The list of texts stops at its bound while the count above goes on to 100000.
    EXPECT_EQ(empty.foreign.size(), kMaxForeignListed);

    // Every other line a foreign one: the runs are listed up to their bound, then counted.
    std::string mixed = kHeader;
    for (int i = 0; i < 1000; ++i) mixed += "x\r\n" + kCalc;
    const RecordContents r = ReadRecord(mixed);
    EXPECT_EQ(r.blocks.size(), 1000u);
    EXPECT_EQ(r.foreignRuns.count, 1000u);
    ASSERT_EQ(r.foreignRuns.ranges.size(), kMaxRanges);
    EXPECT_EQ(r.foreignRuns.ranges[1], (LineRange{10, 10}));
    EXPECT_EQ(r.foreignRuns.moreRanges, 1000u - kMaxRanges);
    EXPECT_EQ(r.withoutCrLf.count, 0u);

    const std::string longBytes = kHeader + std::string(100000, 'y') + "\r\n";
    const RecordContents longLine = ReadRecord(longBytes);
    ASSERT_EQ(longLine.foreign.size(), 1u);
    // Only the first kForeignTextBytes of the text are kept, and `cut` tells such a text from one
    // that was short to begin with.
    EXPECT_EQ(longLine.foreign[0].text, std::string(kForeignTextBytes, 'y'));
    EXPECT_TRUE(longLine.foreign[0].cut);
}

}  // namespace
}  // namespace velmar::core
