#pragma once
// What one pass of a calculation screen gives, apart from drawing it: the result window's texts,
// the numbers of the result, and the blocks the pass appends to an active session record. The
// screens build their windows and records from it, and the command line prints it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/screen_def.h"
#include "calc/session_log.h"
#include "core/record_block.h"

namespace velmar::calc {

using core::CalcBlock;
using core::DecelBlock;
using core::RecordBlock;
void AppendBlocks(SessionLog& log, const std::vector<RecordBlock>& blocks);

// One number of a result, as ranges and scripts see it: named as its screen declares it.
struct ResultNumber {
    std::string name;
    std::optional<Real> value;  // nothing: no value for these inputs
    std::string unit;
};

// A text at its cell of a window, for screens whose result is a layout of their own.
struct PlacedText {
    int col = 1, row = 1;
    std::string text;
};
// The placed texts as lines from the topmost row to the lowest, trailing blanks trimmed.
std::vector<std::string> AsLines(const std::vector<PlacedText>& texts);

struct Outcome {
    // The texts of the framework's result window; only where the screen shows that window.
    bool resultWindow = false;
    std::string formula1, formula2, substitution, result, unit;
    // What the screen shows of its result, line by line (CP437).
    std::vector<std::string> shown;
    std::vector<ResultNumber> numbers;
    std::vector<RecordBlock> record;  // empty: the pass records nothing
    bool hasValue = true;             // false: the formula has no value for these inputs
};

// The outcome of a result window with these texts; result empty: the formula has no value.
Outcome WindowOutcome(const std::string& title, const std::string& formula1, const std::string& formula2,
                      const std::string& substitution, const std::optional<std::string>& result,
                      const std::string& unit);

}  // namespace velmar::calc
