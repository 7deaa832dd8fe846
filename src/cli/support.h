#pragma once
// What the commands of the command line share: their exit statuses and one-line errors, numbers
// as arguments give them, the options, and CP437 texts as the UTF-8 they print.

#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/raster.h"
#include "late_libraries/late_library.h"
#include "report/figures.h"

#include "core/real.h"

namespace velmar::cli {

using core::Real;

// The exit statuses of the command line.
constexpr int kDone = 0;
constexpr int kNoValue = 1;       // the formula has no value for the inputs
constexpr int kBadArgument = 2;   // a wrong argument, name, symbol, key or value
constexpr int kFileError = 3;     // a file that cannot be read or written, standard output included

// Ends the command with a one-line message on the error stream and the exit status.
class CommandError : public std::runtime_error {
public:
    CommandError(int exitCode, const std::string& message) : std::runtime_error(message), code_(exitCode) {}
    int exitCode() const { return code_; }

private:
    int code_;
};
[[noreturn]] void Refuse(const std::string& message);
// "NAME: No such file or directory", exit status kFileError; name is shown as Shown() gives it.
[[noreturn]] void FileFailure(const std::string& name, int errorNumber);

// A text from outside (an argument, a line of a case file) as a message may show it: printable
// UTF-8 stays, every other byte is written \xHH (a backslash as \\), so nothing of it acts on the
// terminal. Quoted() puts it between single quotes.
std::string Shown(std::string_view text);
std::string Quoted(std::string_view text);

// A value or, written LOW..HIGH, a range of values; LOW = HIGH for a single value. The texts are
// the ends as typed, for messages.
struct Span {
    Real low = 0, high = 0;
    std::string lowText, highText;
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
// fields, one with a fraction; what names the value and typed is the value as it was given.
void CheckValue(const std::string& what, Real value, const std::string& typed, Real min, Real max, bool whole);

// The options every command takes, and the words that are not options.
struct CommandArgs {
    bool json = false;
    bool list = false;
    bool help = false;
    std::optional<std::string> record;  // --record FILE
    std::optional<std::string> png;     // --png FILE
    std::optional<std::string> exhibit;     // --exhibit FILE: .png, .svg or .pdf
    std::optional<std::string> caseNumber;  // --case TEXT, the case number an exhibit shows
    std::optional<std::string> units;   // --units si|screen; the last one given counts
    std::optional<std::string> samples, seed, level;  // --samples N, --seed N, --level P
    std::optional<std::string> threads;               // --threads N
    std::vector<std::string> words;
};
// allowPng says whether the command takes --png, --exhibit and --case. "--" ends the options;
// "-" is a word.
CommandArgs ParseCommandArgs(const std::vector<std::string>& args, bool allowPng);
// Whether --units asks for the SI figures beside the screen's (si) or the screen's alone
// (screen, the default); refuses any other value.
bool SiUnits(const CommandArgs& args);

// Where a name, symbol or key is matched: without regard to case.
bool SameName(std::string_view a, std::string_view b);
// " did you mean A?" / " did you mean A, B or C?" for the names nearest to the one typed; empty
// where none is near.
std::string Suggestion(std::string_view typed, const std::vector<std::string>& names);

}  // namespace velmar::cli

namespace velmar::cli {

// Ends the command with status kFileError when one of the libraries cannot be loaded ("the
// picture needs libgd.so.3 (Debian package libgd3): ..."); call it before the work needs them.
void RequireLibrary(const std::string& purpose, std::initializer_list<late_libraries::LateLibrary> libraries);
// What the PDF report and the exhibits are drawn with: cairo, pango and GLib.
inline constexpr std::initializer_list<late_libraries::LateLibrary> kFigureLibraries = {
    late_libraries::LateLibrary::Cairo, late_libraries::LateLibrary::Pango, late_libraries::LateLibrary::PangoCairo,
    late_libraries::LateLibrary::Gobject, late_libraries::LateLibrary::Glib};

// Writes the picture as a PNG file (replacing one of that name); a failure ends the command as
// FileFailure says.
void WritePng(const std::string& fileName, const graphics::Raster& picture);

// Writes the figure as an exhibit in the format its name's extension names (replacing a file of
// that name); a failure ends the command as FileFailure says.
void WriteExhibit(const std::string& fileName, const report::Figure& figure);

// What a command gives: the text for standard output, and the one step that changes a file the
// user keeps (a record's new block), taken only once everything else, the output included, has
// been done without failing; then the notes (UTF-8) go to standard error, "velmar: note: ...", one
// line each: what the command took without being told (an input not given, a CDC without a
// damage area).
struct CommandOutput {
    std::string text;
    std::function<void()> lastStep;
    std::vector<std::string> notes;
};

}  // namespace velmar::cli
