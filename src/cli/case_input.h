#pragma once
// The case file of `velmar damage`: the values of a case as the format's reader gives its lines,
// and the table of its keys that `velmar damage --list` shows.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/range_report.h"
#include "damage/case_file.h"
#include "study/uncertainty.h"

namespace velmar::cli {

using damage::CaseIndex;
using damage::CaseKey;
using damage::CaseKeys;
using damage::CaseSymbol;
using damage::RangeOf;

// A case as the file gives it: the texts (CP437), the numbers (the middles of ranges), and which
// were given.
struct CaseFile {
    std::string caseNumber;
    std::array<std::string, 2> cdc;
    Values values = Values(2 * damage::kCaseNumberCount, 0.0);
    std::vector<std::string> texts = std::vector<std::string>(2 * damage::kCaseNumberCount);  // as given
    std::vector<bool> given = std::vector<bool>(2 * damage::kCaseNumberCount, false);
    bool caseGiven = false;
    std::array<bool, 2> cdcGiven{};
    std::array<bool, 2> coefficientsGiven{};
    std::vector<RangedInput> ranged;
    std::vector<std::optional<study::Uncertainty>> uncertainties;  // per value once any is uncertain
    bool onlyRanges = true;  // every uncertain value is a range
    std::vector<std::string> symbols;  // of the values
};

// Reads the bytes of a case file through the format's reader (damage/case_file.h) and takes each
// value as an argument would be taken (a number, a range or an uncertainty, checked against the
// key's range); refuses the first line at fault. fileName names the file in messages.
CaseFile ReadCaseFile(const std::string& fileName, const std::string& bytes);

// Every key with its range, default and meaning, then the size and stiffness classes.
std::string CaseKeysText();
nlohmann::ordered_json CaseKeysJson();

// The damage module's name, as its computation's title.
constexpr const char* kDamageTitle = "Dravik";

}  // namespace velmar::cli
