#pragma once
// The `.case` format: the `key = value` lines of a case that a case record keeps beside each of
// its blocks, `velmar damage` computes and the report shows. Its keys, its writer and its reader
// are here and nowhere else. Pure: it includes nothing of the screen, so that the report reads a
// case without it.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "damage/case_fields.h"
#include "damage/damage_case.h"

namespace velmar::damage {

// A case is a few dozen short lines; anything much longer is not a case file.
constexpr std::size_t kMaxCaseFile = 64 * 1024;

// The numbers of a vehicle that a case file gives, in the order of their values.
enum CaseNumber : std::size_t {
    kSize, kWeight, kPdof, kStiffness, kCrushWidth, kC1, kC6 = kC1 + 5, kOffset, kA, kB, kG, kCaseNumberCount
};

// A key of a vehicle's number. The texts have keys of their own: "case" and, for each vehicle,
// "cdc".
struct CaseKey {
    const char* name;  // after "vehicle1." and "vehicle2."
    CaseNumber number;
    std::optional<CaseSlot> slot;  // the case form's field; none for the coefficients
    const char* label;             // as the form or the stiffness question writes it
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
std::size_t CaseIndex(std::size_t vehicle, CaseNumber number);    // vehicle 1's numbers, then vehicle 2's
// Every key a case file takes, "case" first, then each vehicle's "cdc" and numbers.
std::vector<std::string> CaseFileKeys();

// Every field of both vehicles and the case number, UTF-8 as a command line's file is, numbers
// written so that they read back to the same value (a field the user emptied as an empty value);
// a, b and g for a vehicle whose coefficients the user typed.
std::string CaseFileText(const DamageCase& theCase,
                         const std::array<std::optional<StiffnessCoefficients>, 2>& typedCoefficients);

// The shortest text that reads back to exactly this value, as a case file writes its numbers.
std::string ExactNumber(Real value);

// A text of the case (a case number, a CDC) as a case file's value: between double quotes where
// the blanks around it would be trimmed or it begins with a double quote itself, else as it is.
std::string QuotedCaseText(const std::string& utf8Text);

// One line of a case file that gives a key, as the reader finds it.
struct CaseLine {
    enum class Fault { kNone, kNotKeyValue, kGivenTwice, kUnknownKey };
    int number = 0;  // of the line in the file, from 1
    Fault fault = Fault::kNone;
    int firstLine = 0;  // kGivenTwice: the line that gave the key first
    std::string key;    // in small letters; kNotKeyValue: the whole line
    std::string written;  // the value as the line writes it, without the blanks around it
    // The value as a case takes it: a text (the case number, a CDC) without the double quotes
    // around it, a CDC with the capitals its field makes; a number without the comment after it,
    // "0" for a form's field left empty.
    std::string value;
    bool emptied = false;  // a form's field left empty: 0, as the form takes it whatever its range
    std::size_t vehicle = 0;  // 0 for vehicle 1 and the case number, 1 for vehicle 2
    const CaseKey* numberKey = nullptr;  // the key of a number; nothing for a text
};

// The lines of a case file that give a key, in their order: blank lines and comments ("#" at the
// start of a line, or after a number to the end of its line) are skipped, CR LF line ends and a
// UTF-8 byte-order mark are taken, keys are matched without regard to case. A line at fault
// says why; what follows it is read on.
std::vector<CaseLine> ReadCaseLines(std::string_view bytes);

// The value each key of the case is given, as a case takes it (the first line where a key is
// given twice), the lines at fault left out; nothing for a key not given.
std::optional<std::string> CaseValueOf(const std::vector<CaseLine>& lines, std::string_view key);

}  // namespace velmar::damage
