#pragma once
// What the commands of the command line share: their one-line errors, numbers as arguments
// give them, and CP437 texts as the UTF-8 they print.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/real.h"

namespace velmar::app::cli {

using core::Real;

// Ends the command with a one-line message on the error stream and the exit code.
class CommandError : public std::runtime_error {
public:
    CommandError(int exitCode, const std::string& message) : std::runtime_error(message), code_(exitCode) {}
    int exitCode() const { return code_; }

private:
    int code_;
};
constexpr int kBadArgument = 2;
constexpr int kNoValue = 1;
[[noreturn]] void Refuse(const std::string& message);

// A value or, written LOW..HIGH, a range of values; LOW = HIGH for a single value.
struct Span {
    Real low = 0, high = 0;
    bool isRange() const { return low != high; }
    Real middle() const { return low + (high - low) / 2; }
};
// The number syntax of the forms, or LOW..HIGH of two such numbers; what names the value goes
// before the text in an error ("D: 'x' is not a number").
Span ParseSpan(const std::string& what, const std::string& text);

// A number as an argument would give it: up to six significant digits, no trailing zeros.
std::string ArgumentNumber(Real value);
// The values a field accepts, for lists and errors: "0 to 1000", "from 1", "any value".
std::string RangeText(Real min, Real max);

std::string Utf8(std::string_view cp437);

// The text without the blanks and tabs around it.
std::string Trimmed(std::string_view text);

// Refuses a value outside the field's range (min, max as the field is defined) and, for whole
// fields, one with a fraction; what names the value in the message.
void CheckValue(const std::string& what, Real value, Real min, Real max, bool whole);

// A file name given as an argument (the system's UTF-8) as the CP437 name that Velmar's files
// take; refuses a name with a character that CP437 lacks. what names the file in the message.
std::string Cp437FileName(const std::string& what, const std::string& systemName);

}  // namespace velmar::app::cli

namespace velmar::app::cli {

// The options every command takes, and the words that are not options.
struct CommandArgs {
    bool json = false;
    bool list = false;
    std::optional<std::string> record;  // --record FILE
    std::optional<std::string> png;     // --png FILE
    std::vector<std::string> words;
};
// allowPng and allowList say whether the command takes --png and --list.
CommandArgs ParseCommandArgs(const std::vector<std::string>& args, bool allowList, bool allowPng);

// Where a symbol or key is matched: exactly, else ignoring case.
bool SameSymbol(std::string_view a, std::string_view b);

}  // namespace velmar::app::cli
