/*
 * Turns command-line text into checked values and options, and gives commands a common way to
 * fail. Failures leave as a CommandError carrying a message and an exit status, so a helper that
 * returns normally has succeeded and its caller needs no status test. ParseCommandArgs keeps
 * option values as text: SiUnits judges --units later, while an exhibit's file name is checked
 * during parsing because WriteExhibit depends on it. Text from outside passes through Shown or
 * Quoted before it enters a message. Nothing here is kept between calls.
 */
#include "cli/support.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/plain_text.h"
#include "core/utf8_text.h"
#include "graphics/png.h"
#include "platform/cp437_unicode.h"
#include "platform/files.h"
#include "core/field_rules.h"
#include "core/number_syntax.h"
#include "core/number_text.h"

namespace velmar::cli {
namespace {

Real ParseNumber(const std::string& what, const std::string& text) {
    const std::optional<Real> value = core::ParseRealNumber(text);
    // A successful parse is not enough: empty text, a leading space and an infinite or NaN result
    // are refused too, so callers get a finite number. In ParseSpan, "5.." fails here because its
    // high end is empty.
    if (!value || text.empty() || text.front() == ' ' || !std::isfinite(*value))
        Refuse(what + ": " + Quoted(text) + " is not a number; give V, LOW..HIGH, V+-U or LOW..MODE..HIGH");
    return *value;
}

std::string Lower(std::string_view text) { return core::LowerCase(text); }

// Edits (insert, delete, replace, swap two neighbours) from a to b.
std::size_t EditDistance(const std::string& a, const std::string& b) {
    // d[i][j] is the distance between the first i bytes of a and the first j bytes of b. Row and
    // column 0 stand for the empty prefix, hence the extra one in each size.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1, 0));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // A swap of neighbours costs one edit instead of two replacements: for "ab" and "ba",
            // d[2][2] falls from 2 to d[0][0] + 1 = 1. The tests on i and j keep the indexes from
            // going below zero.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

}  // namespace

void Refuse(const std::string& message) { throw CommandError(kBadArgument, message); }

// errorNumber is an errno value, which strerror turns into the system's wording.
void FileFailure(const std::string& name, int errorNumber) {
    throw CommandError(kFileError, Shown(name) + ": " + std::strerror(errorNumber));
}

std::string Shown(std::string_view text) { return core::PrintableUtf8(text); }

std::string Quoted(std::string_view text) { return "'" + Shown(text) + "'"; }

// Splits at the first "..": "36..37" gives the ends "36" and "37". A text without ".." becomes
// both ends of the span, so isRange() is false for it, as it is for "5..5".
Span ParseSpan(const std::string& what, const std::string& text) {
    const std::size_t dots = text.find("..");
    if (dots == std::string::npos) {
        const Real value = ParseNumber(what, text);
        return {value, value, text, text};
    }
    const std::string lowText = text.substr(0, dots), highText = text.substr(dots + 2);
    const Span span{ParseNumber(what, lowText), ParseNumber(what, highText), lowText, highText};
    // Equal ends pass; only a falling range is refused, with the ends swapped in the advice:
    // "9..4" is answered with "4..9".
    if (span.low > span.high)
        Refuse(what + ": the range " + Shown(text) + " runs downwards; give it as " + Shown(highText) + ".." +
               Shown(lowText));
    return span;
}

std::string ArgumentNumber(Real value) {
    char text[32];
    // Negative zero compares equal to 0, so it is replaced and prints as "0", not "-0". Large
    // values take an exponent: 1234567 becomes "1.23457e+06".
    std::snprintf(text, sizeof text, "%.6g", value == 0 ? 0.0 : value);
    return text;
}

std::string RangeText(Real min, Real max) {
    // An end at or beyond NoBound counts as absent and is left out of the text, so the sentinel
    // itself is not printed as a limit.
    const core::RealBounds bounds = core::RealFieldBounds(min, max);
    const bool low = bounds.lower > -core::NoBound, high = bounds.upper < core::NoBound;
    if (low && high) return core::NumberText(bounds.lower, 255) + " to " + core::NumberText(bounds.upper, 255);
    if (low) return "from " + core::NumberText(bounds.lower, 255);
    return "any value";
}

std::string Utf8(std::string_view cp437) { return platform::Cp437ToUtf8(cp437); }

// WithoutOuterBlanks returns a view into text; the copy lets the result outlive the argument.
std::string Trimmed(std::string_view text) { return std::string(core::WithoutOuterBlanks(text)); }

void CheckValue(const std::string& what, Real value, const std::string& typed, Real min, Real max, bool whole) {
    const core::RealBounds bounds = core::RealFieldBounds(min, max);
    // The range is tested before wholeness, so 2.5 in a whole field of 5 to 10 is reported as out
    // of range. For a field without bounds, holds() still fails at 2e37, which exceeds NoBound,
    // and the message then speaks of size because there is no range to quote.
    if (!bounds.holds(value)) {
        // A field without a range of its own still holds no more than a form's number can.
        if (std::abs(value) >= core::NoBound && bounds.lower <= -core::NoBound && bounds.upper >= core::NoBound)
            Refuse(what + ": " + Shown(typed) + " is too large; a field takes less than " +
                   ArgumentNumber(core::NoBound) + " either way");
        Refuse(what + ": " + Shown(typed) + " is outside its range " + RangeText(min, max));
    }
    if (whole && value != std::floor(value))
        Refuse(what + ": " + Shown(typed) + " is not a whole number (" + RangeText(min, max) + ")");
}

// Walks the arguments once; an option that takes its value from the next argument advances i past
// it. A repeated option overwrites the earlier value.
CommandArgs ParseCommandArgs(const std::vector<std::string>& args, bool allowPng) {
    CommandArgs parsed;
    bool options = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // After "--" everything is a word, even "--json". Before it, a negative number such as
        // "-5" starts like an option and is refused as unknown.
        if (!options || a == "-" || a.empty() || a[0] != '-') {
            parsed.words.push_back(a);
            continue;
        }
        // Accepts both "--record=FILE" and "--record FILE". Reading the second form moves i, but a
        // stays bound to the option's own text.
        auto fileOf = [&](const std::string& option) -> std::string {
            if (a.size() > option.size()) return a.substr(option.size() + 1);
            if (i + 1 >= args.size() || args[i + 1].empty()) Refuse(option + " needs a file name");
            return args[++i];
        };
        // Requires the exact name or the name followed by "=", so "--seeds" does not pass for
        // "--seed".
        auto is = [&](const std::string& option) { return a == option || a.rfind(option + "=", 0) == 0; };
        if (a == "--") {
            options = false;
        } else if (a == "--json") {
            parsed.json = true;
        } else if (a == "--list") {
            parsed.list = true;
        } else if (a == "--help" || a == "-h") {
            parsed.help = true;
        } else if (is("--record")) {
            parsed.record = fileOf("--record");
        } else if (allowPng && is("--png")) {
            parsed.png = fileOf("--png");
        } else if (allowPng && is("--exhibit")) {
            parsed.exhibit = fileOf("--exhibit");
            if (!report::ExhibitFormatOf(*parsed.exhibit))
                Refuse("--exhibit " + Quoted(*parsed.exhibit) + ": the name ends in .png, .svg or .pdf, which says the format");
        } else if (allowPng && is("--case")) {
            // "--case" has 6 characters, so the value of "--case=12" starts at index 7. Unlike a
            // file name, the case number may be an empty argument.
            if (a.size() == 6 && (i + 1 >= args.size())) Refuse("--case needs the case number");
            parsed.caseNumber = a.size() > 6 ? a.substr(7) : args[++i];
        } else if (is("--units")) {
            if (a == "--units" && (i + 1 >= args.size() || args[i + 1].empty())) Refuse("--units needs si or screen");
            parsed.units = a == "--units" ? args[++i] : a.substr(std::string("--units=").size());
        } else if (is("--samples") || is("--seed") || is("--level") || is("--threads")) {
            // For "--seed=7" the name ends at index 6 and the value starts at 7. Without "=", find
            // gives npos and substr keeps the whole argument.
            const std::string option = a.substr(0, a.find('='));
            if (a.size() == option.size() && (i + 1 >= args.size() || args[i + 1].empty()))
                Refuse(option + " needs a number");
            // The conditional below yields a reference to the chosen member, and the value is
            // assigned through it. Its last branch stands for --threads, so another option added
            // to the test above needs its own branch.
            const std::string value = a.size() > option.size() ? a.substr(option.size() + 1) : args[++i];
            (option == "--samples" ? parsed.samples
             : option == "--seed"  ? parsed.seed
             : option == "--level" ? parsed.level
                                   : parsed.threads) = value;
        } else {
            std::string known = "--list, --json, --record FILE, --samples N, --seed N, --level P, --threads N, --units si";
            if (allowPng) known += ", --png FILE, --exhibit FILE, --case TEXT";
            Refuse("unknown option " + Quoted(a) + "; the options are " + known + ", --help and --");
        }
    }
    return parsed;
}

// The comparison is exact, so "SI" is refused. No return follows Refuse because it is declared
// noreturn.
bool SiUnits(const CommandArgs& args) {
    if (!args.units || *args.units == "screen") return false;
    if (*args.units == "si") return true;
    Refuse("--units takes si (each result's SI figure beside the screen's) or screen, not " + Quoted(*args.units));
}

void RequireLibrary(const std::string& purpose, std::initializer_list<late_libraries::LateLibrary> libraries) {
    if (auto missing = late_libraries::MissingLibrary(purpose, libraries)) throw CommandError(kFileError, *missing);
}

void WritePng(const std::string& fileName, const graphics::Raster& picture) {
    std::string where;
    if (const int err = platform::ReplaceFile(platform::SystemPath{fileName}, graphics::EncodePng(picture), &where); err != 0)
        FileFailure(fileName, err);
}

// fileName must already have a known exhibit format, as ParseCommandArgs ensures for --exhibit:
// the optional is dereferenced without a test. Drawing comes before writing, so a figure that
// yields no bytes ends the command before the file is touched.
void WriteExhibit(const std::string& fileName, const report::Figure& figure) {
    const std::string bytes = report::ExhibitBytes(figure, *report::ExhibitFormatOf(fileName));
    if (bytes.empty()) throw CommandError(kFileError, Shown(fileName) + ": the figure could not be drawn");
    std::string where;
    if (const int err = platform::WriteNewFile(platform::SystemPath{fileName}, bytes, &where); err != 0)
        FileFailure(fileName, err);
}

bool SameName(std::string_view a, std::string_view b) { return Lower(a) == Lower(b); }

std::string Suggestion(std::string_view typed, const std::vector<std::string>& names) {
    const std::string want = Lower(typed);
    // Longer names allow more slips: 5 characters tolerate 2 edits, 12 tolerate 4.
    const std::size_t tolerance = std::max<std::size_t>(2, want.size() / 3);
    std::vector<std::pair<std::size_t, std::string>> near;
    for (const std::string& name : names) {
        const std::string lower = Lower(name);
        std::size_t distance = EditDistance(want, lower);
        // A start or a part of a name counts as near: "speed-to-slide" for "speed-to-slide-to-stop".
        if (want.size() >= 4 && lower.find(want) != std::string::npos) distance = std::min<std::size_t>(distance, 1);
        if (distance <= tolerance) near.emplace_back(distance, name);
    }
    if (near.empty()) return "";
    // The stable sort keeps names at equal distance in the caller's order, which decides which
    // three are shown.
    std::stable_sort(near.begin(), near.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    // The nearest ones only, at most three.
    std::vector<std::string> chosen;
    // After sorting, the front holds the smallest distance; names further off are dropped even
    // when fewer than three remain.
    for (const auto& [distance, name] : near)
        if (distance == near.front().first && chosen.size() < 3) chosen.push_back(name);
    std::string text = "did you mean ";
    for (std::size_t i = 0; i < chosen.size(); ++i)
        text += (i == 0 ? "" : i + 1 == chosen.size() ? " or " : ", ") + chosen[i];
    return text + "?";
}

}  // namespace velmar::cli
