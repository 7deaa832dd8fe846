/*
 * Runs one calculation screen from command-line arguments and returns its result as text or as one
 * JSON object. The options are parsed first, then the name is looked up, the SYMBOL=VALUE words
 * become a Request, and the registered calculation is evaluated on it. Uncertain inputs add a
 * study of samples, and a range report as well when all of them are ranges. Exhibits are written
 * during the run, but the record is appended by a last step handed to the caller. The vectors of a
 * Request share the index of the screen's inputs, and much of the code relies on that.
 */
#include "cli/calc_command.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "cli/distinct_files.h"
#include "cli/json_output.h"
#include "cli/range_report.h"
#include "cli/record_output.h"
#include "cli/si_figures.h"
#include "cli/study_output.h"
#include "cli/support.h"
#include "calc/journal_entry.h"
#include "calc/screen_study.h"
#include "calc/result_text.h"
#include "calc/registry.h"
#include "core/field_rules.h"
#include "core/number_text.h"
#include "platform/record_journal.h"
#include "study/study_journal.h"

namespace velmar::cli {
namespace {

using calc::RegisteredScreen;
using calc::ScreenInput;

// The plus-minus sign as the records write it: CP437's.
constexpr const char* kRecordPlusMinus = "\xF1";

// Text already as wide as the column is kept whole, so a long symbol pushes the rest of its line
// to the right instead of being cut.
std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

InputSpec SpecOf(const ScreenInput& in) {
    InputSpec spec;
    spec.label = in.label;
    spec.min = in.min;
    spec.max = in.max;
    spec.preset = in.preset;
    spec.whole = in.whole;
    // Agrees with BuildRequest, which refuses a range or an uncertainty for a whole-number input.
    spec.ranges = !in.whole;
    spec.unit = in.unit;
    return spec;
}

std::string ListText() {
    std::string text;
    for (const RegisteredScreen& s : calc::Screens()) {
        std::string about;
        // A screen without inputs is listed as a table, and its menu names follow after a
        // semicolon: "a table; menu: x". With inputs the text starts at "menu: ".
        if (s.inputs.empty()) about = "a table";
        for (const std::string& alias : s.aliases) about += (about.empty() ? "menu: " : "; menu: ") + alias;
        text += s.name + "  " + Utf8(s.title) + (about.empty() ? "" : "  (" + about + ")") + "\n";
        // Measured anew for each screen in a pass of its own, because the column must be known
        // before the first line is padded.
        std::size_t labelWidth = 0;
        for (const ScreenInput& in : s.inputs) labelWidth = std::max(labelWidth, Trimmed(in.label).size());
        for (const ScreenInput& in : s.inputs) {
            // Padded counts bytes, so the columns are laid out before Utf8 converts the line; a
            // sign that becomes several bytes would otherwise shift what follows it.
            std::string line = "    " + Padded(in.symbol, 9) + Padded(Trimmed(in.label), labelWidth + 2) +
                               Padded(RangeText(in.min, in.max), 16) +
                               Padded("default " + core::NumberText(in.preset, 255), 12) + in.unit;
            // An input without a unit would leave the padding of the default at the end of the
            // line.
            line.erase(line.find_last_not_of(' ') + 1);
            text += Utf8(line) + "\n";
        }
    }
    return text;
}

Json ListJson() {
    Json calculations = Json::array();
    for (const RegisteredScreen& s : calc::Screens()) {
        Json inputs = Json::object();
        for (const ScreenInput& in : s.inputs) inputs[in.symbol] = JsonInputSpec(SpecOf(in));
        calculations.push_back(
            Json{{"name", s.name}, {"title", JsonText(s.title)}, {"aliases", s.aliases}, {"inputs", inputs}});
    }
    Json object = JsonEnvelope("calc --list");
    object["calculations"] = calculations;
    return object;
}

// Every name a calculation is called by: the title's, then the menu entry's where it differs.
std::vector<std::string> NamesOf(const RegisteredScreen& s) {
    std::vector<std::string> names{s.name};
    names.insert(names.end(), s.aliases.begin(), s.aliases.end());
    return names;
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const RegisteredScreen& s : calc::Screens()) names.push_back(s.name);
    return names;
}

std::vector<std::string> MenuNames() {
    std::vector<std::string> names;
    for (const RegisteredScreen& s : calc::Screens()) names.insert(names.end(), s.aliases.begin(), s.aliases.end());
    return names;
}

// Tries the registry's own lookup, then compares every title name and menu name by SameName, where
// the first match in registry order wins. A failed search has to end in Refuse, which must not
// return: there is no screen to give a reference to.
const RegisteredScreen& FindCalculation(const std::string& name) {
    if (const RegisteredScreen* screen = calc::FindScreen(name)) return *screen;
    for (const RegisteredScreen& s : calc::Screens())
        for (const std::string& known : NamesOf(s))
            if (SameName(known, name)) return s;
    // The titles' names first, so that a screen is not suggested twice.
    std::string nearest = Suggestion(name, Names());
    if (nearest.empty()) nearest = Suggestion(name, MenuNames());
    Refuse("unknown calculation " + Quoted(name) + "; " +
           (nearest.empty() ? "velmar calc --list shows the names" : nearest));
}

std::string Symbols(const RegisteredScreen& s) {
    std::string symbols;
    for (const ScreenInput& in : s.inputs) symbols += (symbols.empty() ? "" : ", ") + in.symbol;
    return symbols;
}

// Returns the index that the vectors of a Request share. An exact match is looked for across all
// inputs before the looser SameName, so two symbols that SameName takes for the same can still
// each be reached by their exact spelling.
std::size_t FindInput(const RegisteredScreen& s, const std::string& symbol) {
    for (std::size_t i = 0; i < s.inputs.size(); ++i)
        if (s.inputs[i].symbol == symbol) return i;
    for (std::size_t i = 0; i < s.inputs.size(); ++i)
        if (SameName(s.inputs[i].symbol, symbol)) return i;
    // Reached at once for a table, as both loops have nothing to visit; the general message would
    // end in an empty list of symbols.
    if (s.inputs.empty()) Refuse(s.name + " takes no values; it is a table");
    Refuse("unknown symbol " + Quoted(symbol) + " for " + s.name + "; its symbols are " + Symbols(s));
}

// What the arguments come to for one screen. `values`, `texts` and `given` have one entry per
// input, while `ranged` holds only the inputs given as ranges, each with its index.
// `uncertainties` stays empty until the first uncertain input and is full length from then on, so
// its being empty means that no study is needed.
struct Request {
    calc::Values values;  // the given values, the middles of ranges, the presets for the rest
    std::vector<std::string> texts;  // as given; the presets as arguments write them
    std::vector<bool> given;
    std::vector<std::string> notes;  // what stands in for each input the screen reads but was not given
    std::vector<RangedInput> ranged;
    std::vector<std::optional<study::Uncertainty>> uncertainties;  // per input; nothing where exact
    bool onlyRanges = true;  // every uncertain input is a range
};

Request BuildRequest(const RegisteredScreen& s, const std::vector<std::string>& assignments) {
    Request r;
    // The presets fill every slot first; the assignments then overwrite theirs by index, in
    // whatever order they were written.
    for (const ScreenInput& in : s.inputs) {
        r.values.push_back(in.preset);
        r.texts.push_back(ArgumentNumber(in.preset));
    }
    std::vector<bool>& given = r.given;
    given.assign(s.inputs.size(), false);
    for (const std::string& a : assignments) {
        const std::size_t eq = a.find('=');
        // The first "=" parts symbol from value. An empty symbol is refused here, whereas an empty
        // value goes on to ParseValueArgument.
        if (eq == std::string::npos || eq == 0)
            Refuse(Quoted(a) + " is not SYMBOL=VALUE; the symbols of " + s.name + " are " + Symbols(s));
        const std::size_t i = FindInput(s, a.substr(0, eq));
        const ScreenInput& in = s.inputs[i];
        if (given[i]) Refuse(in.symbol + " is given twice");
        given[i] = true;
        const std::string text = a.substr(eq + 1);
        const ValueArgument value = ParseValueArgument(in.symbol, text, in.unit, in.whole);
        const Span& span = value.span;
        // Tested before the limits, so that a count given as a range is refused for its form and
        // not for its numbers.
        if (value.uncertainty.uncertain() && in.whole)
            Refuse(in.symbol + ": a count takes one whole number, not a range or an uncertainty");
        CheckValueArgument(in.symbol, value, in.min, in.max, in.whole);
        // A range is calculated at its middle, so 10..20 stands as 15 here, while `texts` keeps
        // what was typed.
        r.values[i] = span.middle();
        r.texts[i] = text;
        if (span.isRange()) r.ranged.push_back({i, in.symbol, span});
        if (value.uncertainty.uncertain()) {
            // Grows the vector at the first uncertain input and changes nothing at later ones, so
            // entries already set are kept.
            r.uncertainties.resize(s.inputs.size());
            r.uncertainties[i] = value.uncertainty;
            // One normal or triangular input turns this off for good, and the range report is then
            // left out in favour of the study alone.
            r.onlyRanges = r.onlyRanges && span.isRange();
        }
    }
    // The notes name each input the screen reads that was not given, with what stands in for it:
    // every input but the measurements beyond the count.
    std::size_t read = s.inputs.size();
    std::optional<std::size_t> counted;
    if (s.countInput >= 0) {
        // Without a count, the highest measurement given decides how many there are.
        const auto c = static_cast<std::size_t>(s.countInput);
        std::size_t highest = 0;
        // The measurements follow the count directly, so the distance from it is the measurement's
        // number: with the count at index 1, a value at index 4 is the third. The loop runs
        // upwards, so the last one given decides.
        for (std::size_t i = c + 1; i < given.size(); ++i)
            if (given[i]) highest = i - c;
        // With a preset of 2 and the third measurement given, the count becomes 3. A preset that
        // already covers the highest measurement is left alone. A count that was given is not
        // raised: a measurement beyond it is refused as a contradiction.
        if (!given[c] && static_cast<Real>(highest) > r.values[c]) {
            r.values[c] = static_cast<Real>(highest);
            r.texts[c] = ArgumentNumber(r.values[c]);
            counted = c;
        } else if (given[c] && static_cast<Real>(highest) > r.values[c]) {
            Refuse(s.inputs[c + highest].symbol + " is beyond the count " + s.inputs[c].symbol + "=" +
                   ArgumentNumber(r.values[c]));
        }
        // The inputs up to and including the count, plus as many measurements as it says, but not
        // more than the screen has.
        read = std::min(s.inputs.size(), c + 1 + static_cast<std::size_t>(r.values[c]));
    }
    for (std::size_t i = 0; i < read; ++i) {
        if (given[i]) continue;
        r.notes.push_back(s.inputs[i].symbol + " not given; " +
                          (counted == i ? "the count of the depths given, " + r.texts[i] + ", is used"
                                        : "the form's preset " + r.texts[i] + " is used"));
    }
    return r;
}

}  // namespace

// The defaults, option names and exit statuses are written out by hand, so a change to any of them
// in the code has to be repeated in this text.
const char* CalcUsage() {
    return "Usage: velmar calc --list [--json]\n"
           "       velmar calc NAME [SYMBOL=VALUE]... [--json] [--record FILE]\n"
           "                  [--samples N] [--seed N] [--level P] [--threads N]\n"
           "                  [--png FILE] [--exhibit FILE] [--case TEXT]\n"
           "\n"
           "Computes one calculation screen without a screen. NAME is a name that --list\n"
           "shows: the screen's title, or its menu entry, in lower case with \"-\" for blanks\n"
           "and signs. A VALUE is a number, LOW..HIGH (a range: the result at its middle,\n"
           "and the lowest and highest result over the ranges), V+-U (normal) or\n"
           "LOW..MODE..HIGH (triangular); any uncertain value adds a study of samples\n"
           "drawn from them. A number may carry its unit (D=36.5m, S1=80km/h, W=1500kg),\n"
           "converted to the field's. An input not given takes the form's preset, and a\n"
           "note on standard error says so. Names and symbols are matched without regard\n"
           "to case.\n"
           "  --json         one JSON object (docs/velmar.schema.json)\n"
           "  --record FILE  append the session record's block (and a study's after it)\n"
           "                 to FILE, with their lines in the journal beside it, after all\n"
           "                 else succeeded\n"
           "  --samples N    samples of a study (default 100000); --seed N its seed\n"
           "                 (default 1)\n"
           "  --level P      the share of the samples a study's interval holds, in\n"
           "                 percent (default 95)\n"
           "  --threads N    a study's threads (default: one per usable processor)\n"
           "  --png FILE     write the study's histogram (of the first result) as a PNG\n"
           "                 exhibit\n"
           "  --exhibit FILE the same histogram as FILE.png, FILE.svg or FILE.pdf\n"
           "  --case TEXT    the case number the exhibit shows\n"
           "  --units si     each result's SI figure beside it (or VELMAR_UNITS=si)\n"
           "  --             ends the options\n"
           "Exit status: 0 done, 1 the formula has no value, 2 a wrong argument, name,\n"
           "symbol or value, 3 a file (or standard output) that cannot be written.\n";
}

// Bad arguments and a missing value leave by exception, before any output is returned. The order
// of the checks matters: what can be refused from the arguments alone comes first, then the
// calculation, then the study, and only after these the writing of files.
CommandOutput RunCalcCommand(const std::vector<std::string>& args) {
    const CommandArgs parsed = ParseCommandArgs(args, true);
    if (parsed.help) return {CalcUsage(), {}, {}};
    const bool si = SiUnits(parsed);
    if (parsed.list) {
        if (!parsed.words.empty() || parsed.record) Refuse("--list takes no calculation name and no --record");
        return {parsed.json ? JsonDocument(ListJson()) : ListText(), {}, {}};
    }
    if (parsed.words.empty()) Refuse("calc needs the name of a calculation; velmar calc --list shows them");
    // Collects every file this run would write, including the journal that goes with the record
    // though it has no option of its own. A path used twice is then refused before one output can
    // overwrite another.
    std::vector<NamedFile> written;
    if (parsed.record) {
        written.push_back({"--record", *parsed.record});
        written.push_back({"the journal beside the record", platform::JournalPathOf(*parsed.record)});
    }
    if (parsed.png) written.push_back({"--png", *parsed.png});
    if (parsed.exhibit) written.push_back({"--exhibit", *parsed.exhibit});
    RefuseSharedFiles({}, written);
    // Asked for before the calculation, so that a lacking library is reported without first
    // running a study.
    if (parsed.png || parsed.exhibit) RequireLibrary("the exhibit", kFigureLibraries);
    const RegisteredScreen& screen = FindCalculation(parsed.words.front());
    const Request request = BuildRequest(screen, {parsed.words.begin() + 1, parsed.words.end()});

    const calc::Outcome outcome = calc::Evaluate(screen.calculation, request.values);
    // The substitution, where there is one, shows which numbers left the formula without a value.
    // Thrown ahead of the exhibits and the record, so neither is written for a failed calculation.
    if (!outcome.hasValue) {
        std::string message = screen.name + ": " + calc::kNoValueText;
        if (!outcome.substitution.empty()) message += " (" + Utf8(outcome.substitution) + ")";
        throw CommandError(kNoValue, message);
    }
    std::optional<RangeReport> range;
    std::optional<study::Study> study;
    if (!request.uncertainties.empty()) {
        // A study follows numbers from sample to sample, and a table has none to offer. The
        // message names what was asked for, a range or a study.
        if (outcome.numbers.empty())
            Refuse(screen.name + ": its result is a table of its own and has no " +
                   (request.onlyRanges ? "range" : "study"));
        const calc::ScreenStudy s = calc::StudyOfScreen(screen, request.values, request.uncertainties);
        // The range report works on the same inputs and model as the study, with the result at the
        // middles already known from the outcome. Inputs that are all ranges get both reports.
        if (request.onlyRanges) range = ComputeRange(request.ranged, outcome.numbers, s.inputs, s.model);
        study = study::RunStudy(s.inputs, s.results.size(), s.model, StudySettingsOf(parsed));
    }
    std::vector<std::string> resultSymbols, names, units;
    for (const calc::ResultNumber& n : outcome.numbers) {
        resultSymbols.push_back(ResultSymbol(n));
        names.push_back(n.name);
        units.push_back(n.unit);
    }
    // Everything that could make a histogram impossible is refused here, before the first exhibit
    // file is opened: no study at all, or a first result that is the same in every sample and so
    // has no spread to draw.
    if (parsed.png || parsed.exhibit) {
        const std::string option = parsed.png ? "--png" : "--exhibit";
        if (!study) Refuse(option + " draws the histogram of a study: give an input an uncertainty");
        if (study::IsConstant(study->results.front()))
            Refuse(option + " draws the histogram of a study: " + Utf8(names.front()) + " is " +
                   RangeNumberText(study->results.front().histogram.edges.front(), 2) +
                   (units.front().empty() ? "" : " " + Utf8(units.front())) + " in every sample");
    }
    // Built whenever there is a study and not only for --record, because the exhibit is drawn from
    // the journal entry as well.
    std::optional<core::JournalEntry> studyEntry;
    std::optional<core::RecordBlock> studyBlock;
    if (study) {
        studyBlock = study::StudyRecordBlock(screen.title, *study, names, units, 2, kRecordPlusMinus);
        studyEntry = calc::StudyEntry(*studyBlock, screen, request.values, request.texts, *study);
    }
    // The histogram of the first result, as an exhibit; --png is its PNG.
    for (const std::optional<std::string>& file : {parsed.png, parsed.exhibit})
        if (file) WriteExhibit(*file, report::StudyHistogram(*studyEntry, 0, parsed.caseNumber.value_or("")));
    CommandOutput output;
    for (const std::string& note : request.notes) output.notes.push_back(Utf8(note));
    if (parsed.record) {
        std::vector<JournaledBlock> blocks;
        // Each record block is paired with a journal entry that holds the inputs both as numbers
        // and as typed. The lines and the entry travel together, so AppendToRecord gets them in
        // matching order.
        for (const core::RecordBlock& b : outcome.record)
            blocks.push_back({core::RecordBlockLines(b), calc::PassEntry(b, screen, request.values, request.texts, outcome)});
        // A study follows the calculation's block, as the full-screen program records one.
        if (study && !outcome.record.empty()) blocks.push_back({core::RecordBlockLines(*studyBlock), *studyEntry});
        // The closure holds its own copy of the path and takes over the blocks, because the locals
        // here are gone by the time the caller runs it. Running it last keeps a run that fails
        // earlier from leaving a block in the record.
        output.lastStep = [file = *parsed.record, blocks = std::move(blocks)] { AppendToRecord(file, blocks); };
    }
    if (!parsed.json) {
        std::vector<std::string> lines;
        for (const std::string& line : outcome.shown) lines.push_back(Utf8(line));
        // Works on whole lines, before they are joined, and after the conversion to UTF-8. The
        // range and study texts are appended afterwards and do not pass through it.
        if (si) lines = WithSiFigures(lines, outcome.numbers, outcome.resultWindow, 2);
        for (const std::string& line : lines) output.text += line + "\n";
        if (range) output.text += RangeReportText(*range);
        if (study) output.text += StudyText(*study, names, units, 2);
        return output;
    }
    // Collected in input order for JsonRange, which gets them beside the symbols of the results.
    std::vector<std::string> symbols;
    Json inputs = Json::object();
    for (std::size_t i = 0; i < screen.inputs.size(); ++i) {
        const ScreenInput& in = screen.inputs[i];
        symbols.push_back(in.symbol);
        // Every input is listed, given or not; the flag tells a typed value from a preset or a
        // count that was worked out.
        inputs[in.symbol] = JsonInput(in.label, request.values[i], request.texts[i], request.given[i], in.unit);
    }
    // Only a result window has a formula and a substitution. For other outcomes both keys are
    // still present, as null, so a reader finds the same keys each time.
    const bool window = outcome.resultWindow;
    Json object = JsonEnvelope("calc");
    object["name"] = screen.name;
    object["title"] = JsonText(screen.title);
    object["inputs"] = inputs;
    object["results"] = JsonResults(outcome.numbers, resultSymbols, 2);
    object["formula"] = window ? JsonLines({outcome.formula1, outcome.formula2}) : Json(nullptr);
    object["substitution"] = window ? JsonText(outcome.substitution) : Json(nullptr);
    object["lines"] = JsonLines(outcome.shown);
    // The notes are put in the object and also stay in `output.notes`, so the JSON can be read
    // without the other stream.
    object["notes"] = output.notes;
    if (range) object["range"] = JsonRange(*range, symbols, resultSymbols);
    if (study) object["study"] = JsonStudy(*study, resultSymbols);
    // Comes after the results, the range and the study have been set, since it is handed the whole
    // object and can add only to what is already there.
    if (si) AddSiObjects(object);
    output.text = JsonDocument(object);
    return output;
}

}  // namespace velmar::cli
