#pragma once
// The case file of `velmar damage`: `key = value` lines naming the case form's fields, read into
// the values of a case, and the table of its keys that `velmar damage --list` shows.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/range_report.h"
#include "damage/case_fields.h"
#include "study/uncertainty.h"

namespace velmar::cli {

// The numbers of a vehicle that a case file gives, in the order of their values.
enum CaseNumber : std::size_t {
    kSize, kWeight, kPdof, kStiffness, kCrushWidth, kC1, kC6 = kC1 + 5, kOffset, kA, kB, kG, kCaseNumberCount
};

struct CaseKey {
    const char* name;  // after "vehicle1." and "vehicle2."
    CaseNumber number;
    std::optional<damage::CaseSlot> slot;  // the case form's field; none for the coefficients
    const char* label;                     // as the form or the stiffness question writes it
    const char* meaning;
    const char* unit;
    bool whole = false;
    bool ranges = true;
    Real preset = 0;  // the form's default after New
};
const std::array<CaseKey, kCaseNumberCount>& CaseKeys();
// What the key accepts: the field's range, or the stiffness question's for the coefficients.
std::pair<Real, Real> RangeOf(const CaseKey& key);

std::string CaseSymbol(std::size_t vehicle, const CaseKey& key);  // "vehicle1.weight"
std::size_t CaseIndex(std::size_t vehicle, CaseNumber number);    // into CaseFile::values

// A case as the file gives it: the texts (CP437), the numbers (the middles of ranges), and which
// were given.
struct CaseFile {
    std::string caseNumber;
    std::array<std::string, 2> cdc;
    Values values = Values(2 * kCaseNumberCount, 0.0);
    std::vector<std::string> texts = std::vector<std::string>(2 * kCaseNumberCount);  // as given
    std::vector<bool> given = std::vector<bool>(2 * kCaseNumberCount, false);
    bool caseGiven = false;
    std::array<bool, 2> cdcGiven{};
    std::array<bool, 2> coefficientsGiven{};
    std::vector<RangedInput> ranged;
    std::vector<std::optional<study::Uncertainty>> uncertainties;  // per value once any is uncertain
    bool onlyRanges = true;  // every uncertain value is a range
    std::vector<std::string> symbols;  // of the values
};

// Reads the bytes of a case file: blank lines and comments ("#" at the start of a line, or after a
// number to the end of its line) are skipped, CR LF line ends and a UTF-8 byte-order mark are
// accepted, keys are matched without regard to case. fileName names the file in messages.
CaseFile ReadCaseFile(const std::string& fileName, const std::string& bytes);

// Every key with its range, default and meaning, then the size and stiffness classes.
std::string CaseKeysText();
nlohmann::ordered_json CaseKeysJson();

// The damage module's name, as its computation's title.
constexpr const char* kDamageTitle = "Dravik";

}  // namespace velmar::cli
