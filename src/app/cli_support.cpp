/*
 * Parses what the commands are given (options, numbers, ranges, file names) and formats numbers
 * and texts for their output. ParseSpan knows only the syntax of a number, so a caller follows it
 * with CheckValue for the limits of the field. Refuse is the common way out: it throws
 * CommandError with kBadArgument, so a check that returns has passed.
 */
#include "app/cli_support.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/cp437_unicode.h"
#include "core/number_syntax.h"
#include "core/number_text.h"
#include "core/field_rules.h"

namespace velmar::app::cli {
namespace {

Real ParseNumber(const std::string& what, const std::string& text) {
    const std::optional<Real> value = core::ParseRealNumber(text);
    // Infinities and NaN stop here, before they can reach a comparison of limits. A leading blank
    // or an empty text is refused as well, so "10.. 20" and "10.." both fail on their second half.
    if (!value || text.empty() || text.front() == ' ' || !std::isfinite(*value))
        Refuse(what + ": '" + text + "' is not a number");
    return *value;
}

}  // namespace

void Refuse(const std::string& message) { throw CommandError(kBadArgument, message); }

Span ParseSpan(const std::string& what, const std::string& text) {
    // Only two dots in a row split the text, so a decimal point stays with its number: 1.5..2
    // gives 1.5 and 2.
    const std::size_t dots = text.find("..");
    if (dots == std::string::npos) {
        const Real value = ParseNumber(what, text);
        return {value, value};
    }
    const Span span{ParseNumber(what, text.substr(0, dots)), ParseNumber(what, text.substr(dots + 2))};
    if (span.low > span.high)
        Refuse(what + ": the range " + text + " runs downwards; give it as " + ArgumentNumber(span.high) + ".." +
               ArgumentNumber(span.low));
    return span;
}

std::string ArgumentNumber(Real value) {
    char text[32];
    // The comparison with 0 also catches negative zero, which would print as "-0". Larger numbers
    // are shortened: 1234567 becomes 1.23457e+06.
    std::snprintf(text, sizeof text, "%.6g", value == 0 ? 0.0 : value);
    return text;
}

std::string RangeText(Real min, Real max) {
    // CheckValue tests against these same bounds, so the message names the limits that were
    // applied.
    const core::RealBounds bounds = core::RealFieldBounds(min, max);
    const bool low = bounds.lower > -core::NoBound, high = bounds.upper < core::NoBound;
    if (low && high) return core::NumberText(bounds.lower, 255) + " to " + core::NumberText(bounds.upper, 255);
    if (low) return "from " + core::NumberText(bounds.lower, 255);
    return "any value";
}

std::string Utf8(std::string_view cp437) { return platform::Cp437ToUtf8(cp437); }

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return "";
    // A first character that is no blank exists here, so the search from the end finds one too and
    // the length is at least 1.
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

void CheckValue(const std::string& what, Real value, Real min, Real max, bool whole) {
    if (!core::RealFieldBounds(min, max).holds(value))
        Refuse(what + ": " + ArgumentNumber(value) + " is outside its range " + RangeText(min, max));
    if (whole && value != std::floor(value))
        Refuse(what + ": " + ArgumentNumber(value) + " is not a whole number (" + RangeText(min, max) + ")");
}

std::string Cp437FileName(const std::string& what, const std::string& systemName) {
    const std::optional<std::string> name = platform::Utf8ToCp437(systemName);
    if (!name) Refuse(what + ": the file name '" + systemName + "' has a character that Velmar's file names cannot hold");
    return *name;
}

}  // namespace velmar::app::cli

namespace velmar::app::cli {

CommandArgs ParseCommandArgs(const std::vector<std::string>& args, bool allowList, bool allowPng) {
    CommandArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the name from --record=FILE or from the next argument. In the second case ++i uses
        // that argument up, so that the loop does not read it again as a word; a still refers to
        // the option.
        auto fileOf = [&](const std::string& option) -> std::string {
            if (a.size() > option.size() && a.compare(0, option.size() + 1, option + "=") == 0)
                return a.substr(option.size() + 1);
            if (i + 1 >= args.size() || args[i + 1].empty()) Refuse(option + " needs a file name");
            return args[++i];
        };
        // Matches the option alone or followed by =, so --recorder is still an unknown option.
        auto is = [&](const std::string& option) { return a == option || a.rfind(option + "=", 0) == 0; };
        if (a == "--json") {
            parsed.json = true;
        } else if (allowList && a == "--list") {
            parsed.list = true;
        } else if (is("--record")) {
            parsed.record = fileOf("--record");
        } else if (allowPng && is("--png")) {
            parsed.png = fileOf("--png");
        } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            // Two dashes mark an option; "-5" has one and goes to the words, so a negative number
            // can be an argument. The message lists just the options this command allows.
            std::string options = allowList ? "--list, --json, --record FILE" : "--json, --record FILE";
            if (allowPng) options += ", --png FILE";
            Refuse("unknown option '" + a + "'; the options are " + options);
        } else {
            parsed.words.push_back(a);
        }
    }
    return parsed;
}

bool SameSymbol(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts are needed because tolower is undefined for negative values other than EOF, which
    // characters above 127 have where char is signed.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

}  // namespace velmar::app::cli
