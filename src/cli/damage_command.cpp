/*
 * Computes a two-vehicle damage case from a file of key = value lines and hands back its text or
 * JSON, and reads the same kind of file for the form that open fills. ReadCase fetches the bytes
 * and ReadCaseFile turns them into a CaseFile, whose flat list of values, indexed by vehicle and
 * key through CaseIndex, feeds the computation, the study, the drawings, the journal and the
 * output. The order of steps matters: arguments and file names are checked first, then the numbers
 * are computed, then the picture and the exhibit are written. The append to the record is handed
 * back as the output's last step.
 */
#include "cli/damage_command.h"

#include <array>
#include <cerrno>
#include <istream>
#include <sstream>

#include "cli/case_input.h"
#include "cli/distinct_files.h"
#include "cli/json_output.h"
#include "cli/range_report.h"
#include "cli/record_output.h"
#include "cli/si_figures.h"
#include "cli/study_output.h"
#include "cli/support.h"
#include "calc/result_text.h"
#include "calc/registry.h"
#include "core/field_rules.h"
#include "damage/case_journal.h"
#include "damage/case_picture.h"
#include "damage/case_study.h"
#include "damage/case_fields.h"
#include "damage/case_file.h"
#include "damage/crush_computation.h"
#include "graphics/png.h"
#include "platform/files.h"
#include "platform/record_journal.h"

namespace velmar::cli {
namespace {

using damage::kMaxCaseFile;

// The values come from v, not from c.values, while the case number and the CDCs come from the
// file. Keys without a slot, such as the stiffness coefficients, have no field in a DamageCase and
// are skipped here, so a caller that needs them must take them from v or c itself. v must reach as
// far as CaseIndex does for vehicle 2.
damage::DamageCase CaseAt(const CaseFile& c, const Values& v) {
    damage::DamageCase dc;
    dc.CaseNumber = c.caseNumber;
    for (std::size_t i = 0; i < 2; ++i) {
        damage::CaseVehicle& veh = dc.Vehicle[i];
        veh.Cdc = c.cdc[i];
        for (const CaseKey& k : CaseKeys())
            if (k.slot) damage::SetFieldValue(veh, *k.slot, v[CaseIndex(i, k.number)]);
    }
    return dc;
}

// As answering the stiffness question: yes with the typed coefficients where the file gives
// any (those not given are 0, as prompts left empty), no (the table) otherwise.
damage::CaseResults ResultsAt(const CaseFile& c, const Values& v) {
    const damage::DamageCase dc = CaseAt(c, v);
    // The choice is made for each vehicle on its own: vehicle 1 may use typed coefficients while
    // vehicle 2 takes the table's. The table is looked up from the finished vehicle, so the case
    // has to be built first.
    std::array<damage::StiffnessCoefficients, 2> used{};
    for (std::size_t i = 0; i < 2; ++i) {
        used[i] = c.coefficientsGiven[i]
                      ? damage::StiffnessCoefficients{v[CaseIndex(i, damage::kA)], v[CaseIndex(i, damage::kB)], v[CaseIndex(i, damage::kG)]}
                      : damage::TableCoefficients(dc.Vehicle[i]);
    }
    return damage::ComputeResults(dc, used);
}

// The coefficients the file gives for each vehicle, in place of the table's.
std::array<std::optional<damage::StiffnessCoefficients>, 2> TypedCoefficients(const CaseFile& c) {
    // An entry left empty stands for the table. Unlike ResultsAt, this reads the file's own values
    // and takes no other set, so it goes together with CaseAt(c, c.values).
    std::array<std::optional<damage::StiffnessCoefficients>, 2> typed;
    for (std::size_t i = 0; i < 2; ++i) {
        if (c.coefficientsGiven[i])
            typed[i] = damage::StiffnessCoefficients{c.values[CaseIndex(i, damage::kA)], c.values[CaseIndex(i, damage::kB)],
                                                     c.values[CaseIndex(i, damage::kG)]};
    }
    return typed;
}

// The case as the file beside a case record's block keeps it, so that the block can be computed
// again from it: the coefficients where the file gives them.
std::string CaseText(const CaseFile& c) { return damage::CaseFileText(CaseAt(c, c.values), TypedCoefficients(c)); }

// The journal's line of the case: its inputs as the file gives them.
core::JournalEntry CaseJournal(const CaseFile& c, const damage::CaseResults& results) {
    // The entry's inputs are matched to the file's keys by symbol, not by position. An input the
    // file gives takes the text as it was typed there; the others keep the text CaseJournalEntry
    // put in.
    core::JournalEntry entry = damage::CaseJournalEntry(CaseAt(c, c.values), TypedCoefficients(c), results, "");
    for (core::JournalValue& input : entry.inputs)
        for (std::size_t k = 0; k < c.symbols.size() && k < c.texts.size(); ++k)
            if (c.given[k] && SameName(c.symbols[k], input.symbol)) input.text = c.texts[k];
    return entry;
}

// The four numbers of each vehicle, by their names in the results window.
constexpr std::array<const char*, 4> kResultNames{"Total Delta V", "Longitudinal Delta V", "Lateral Delta V",
                                                  "Energy Absorbed"};

// Vehicle 1's four numbers come first, then vehicle 2's, so number k of vehicle i stands at 4 * i
// + k: index 5 is "Vehicle 2 Longitudinal Delta V". The values array must keep the order of
// kResultNames, with the energy last, since k == 3 picks its unit. ResultSymbols and the study's
// results are paired with this list by index.
std::vector<calc::ResultNumber> NumbersOf(const damage::CaseResults& r) {
    std::vector<calc::ResultNumber> numbers;
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string vehicle = "Vehicle " + std::to_string(i + 1) + " ";
        const damage::VehicleResults& x = r.vehicle[i];
        const std::array<Real, 4> values{x.totalMph, x.longitudinalMph, x.lateralMph, x.energyFtLb};
        for (std::size_t k = 0; k < values.size(); ++k)
            numbers.push_back({vehicle + kResultNames[k], values[k], k == 3 ? "FT/LB" : "mph"});
    }
    return numbers;
}

// "vehicle1.total-delta-v", in the order of NumbersOf.
std::vector<std::string> ResultSymbols() {
    // Both loops run as in NumbersOf and over the same names, so a name added or moved in
    // kResultNames shifts symbols and numbers together.
    std::vector<std::string> symbols;
    for (std::size_t i = 0; i < 2; ++i)
        for (const char* name : kResultNames) symbols.push_back("vehicle" + std::to_string(i + 1) + "." + calc::ScreenName(name));
    return symbols;
}

// Splits at CR LF and drops the separators. A CR LF at the very end adds no empty line, while one
// in the middle does: "A\r\n\r\nB\r\n" gives "A", "" and "B".
std::vector<std::string> BlockLines(const std::string& block) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < block.size()) {
        const std::size_t end = block.find("\r\n", at);
        // Without a further CR LF, end is npos and end - at is at least as long as the rest, so
        // substr takes everything that remains.
        lines.push_back(block.substr(at, end - at));
        at = end == std::string::npos ? block.size() : end + 2;
    }
    return lines;
}

// Written before the record and the output, so that a picture that cannot be written changes
// nothing else.

std::string ReadCase(const std::string& fileName, std::istream& in) {
    std::string bytes;
    if (fileName == "-") {
        char buffer[4096];
        // A final short read sets the stream's fail state but still has a count above 0, so its
        // bytes are kept and the next round ends the loop. The size test stops an endless input at
        // most one buffer past the limit, which is enough for the length check below to see it.
        while (bytes.size() <= kMaxCaseFile && in.read(buffer, sizeof buffer).gcount() > 0)
            bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Reaching the end also sets the fail state, so bad() is asked instead, which tells a real
        // read error from the end of the input. The stream need not set errno, hence EIO when it
        // is 0.
        if (in.bad()) FileFailure("standard input", errno != 0 ? errno : EIO);
    } else {
        std::string where;
        // EFBIG is let through to the length check below instead of being reported as a file that
        // cannot be read, because an overlong case is a wrong input and not a file failure.
        if (const int err = platform::ReadWholeFile(platform::SystemPath{fileName}, &bytes, &where, kMaxCaseFile);
            err != 0 && err != EFBIG)
            FileFailure(fileName, err);
    }
    if (bytes.size() > kMaxCaseFile)
        Refuse("the case file " + Quoted(fileName) + " is longer than a case file can be (64 KiB)");
    return bytes;
}

// The case as a study sees it: every value an input (exact, or as the file makes it uncertain)
// and the eight results as its function, a value the form would refuse (outside a key's range)
// without a value.
struct CaseModel {
    std::vector<study::StudyInput> inputs;
    study::Model model;
};

CaseModel CaseModelOf(const CaseFile& c) {
    std::vector<std::optional<study::Uncertainty>> uncertainties = c.uncertainties;
    // The file's list may be shorter than its values. The entries added here are empty, which
    // marks those values as exact.
    uncertainties.resize(c.values.size());
    damage::CaseStudy s = damage::StudyOfCase(CaseAt(c, c.values), TypedCoefficients(c), uncertainties, true);
    // Symbols are given by position, so the study's inputs must stand in the order of the file's
    // values; the report and the JSON name the inputs by the same order.
    for (std::size_t i = 0; i < s.inputs.size(); ++i) s.inputs[i].symbol = c.symbols[i];
    return {std::move(s.inputs), std::move(s.model)};
}

// What the case took without being told: each key the computation reads that the file does not
// give (a fixed barrier's vehicle 2 reads none but its stiffness; the coefficients only where the
// file gives one of them), then the results' note of a CDC without a damage area.
std::vector<std::string> CaseNotes(const CaseFile& c, const damage::CaseResults& results) {
    std::vector<std::string> notes;
    // Shared wording for a key that fell back to the form's preset; an empty text is shown as ''
    // so that the note doesn't end in a gap.
    const auto preset = [](const std::string& key, const std::string& text) {
        return key + " not given; the form's preset " + text + " is used";
    };
    if (!c.caseGiven) notes.push_back(preset("case", "''"));
    // CaseIndex counts vehicles from 0, so this is vehicle 2's class. With a barrier the loop
    // below runs for vehicle 1 alone, and keys missing for vehicle 2 raise no note.
    const bool barrier = c.values[CaseIndex(1, damage::kStiffness)] == damage::kBarrierClass;
    for (std::size_t v = 0; v < (barrier ? 1u : 2u); ++v) {
        if (!c.cdcGiven[v]) notes.push_back(preset("vehicle" + std::to_string(v + 1) + ".cdc", "''"));
        for (const CaseKey& k : CaseKeys()) {
            const std::size_t i = CaseIndex(v, k.number);
            if (c.given[i]) continue;
            if (k.slot) {
                // A key with a slot fell back to its preset, whose text already stands in c.texts.
                // A coefficient is worth a note only if the vehicle has another one typed: with a
                // alone given, b and g are noted as 0, and with none given nothing is said, since
                // the table is used.
                notes.push_back(preset(CaseSymbol(v, k), c.texts[i]));
            } else if (c.coefficientsGiven[v]) {
                notes.push_back(CaseSymbol(v, k) + " not given; 0 is used, as for a stiffness prompt left empty");
            }
        }
    }
    if (const std::string area = damage::UncorrectedNote(results); !area.empty()) notes.push_back(area);
    return notes;
}

// The defaults, limits and exit statuses in this text are written out by hand, so a change to the
// settings or status codes has to be repeated here.
const char* DamageUsage() {
    return "Usage: velmar damage CASEFILE [--json] [--record FILE] [--png FILE]\n"
           "                     [--exhibit FILE] [--case TEXT] [--samples N] [--seed N]\n"
           "                     [--level P] [--threads N]\n"
           "       velmar damage --list [--json]\n"
           "\n"
           "Computes a two-vehicle case from a file of key = value lines (- reads it from\n"
           "standard input), as the damage module computes it; --list shows every key with\n"
           "its range, default and meaning, and the size and stiffness classes. A key not\n"
           "given takes the form's preset, and a note on standard error says so, as it\n"
           "does for a CDC without a damage area. A value may be LOW..HIGH (the lowest and\n"
           "highest results over the ranges), V+-U or LOW..MODE..HIGH: any uncertain value\n"
           "adds a study of samples drawn from them.\n"
           "  --json         one JSON object (docs/velmar.schema.json)\n"
           "  --png FILE     write the picture of the case that ShowIt draws\n"
           "  --exhibit FILE the case drawn to scale as FILE.png, FILE.svg or FILE.pdf\n"
           "  --units si     each result's SI figure after the block (VELMAR_UNITS=si too)\n"
           "  --record FILE  append the case record's block to FILE, after all else\n"
           "                 succeeded\n"
           "  --samples N    samples of a study (default 100000); --seed N its seed\n"
           "                 (default 1)\n"
           "  --level P      the share of the samples a study's interval holds, in\n"
           "                 percent (default 95)\n"
           "  --threads N    a study's threads (default: one per usable processor)\n"
           "  --             ends the options\n"
           "Exit status: 0 done, 1 the case has no value, 2 a wrong argument, key or\n"
           "value, 3 a file (or standard output) that cannot be read or written.\n";
}

}  // namespace

const char* OpenUsage() {
    return "Usage: velmar open CASEFILE\n"
           "\n"
           "Starts Velmar in this terminal in the damage module with the case of CASEFILE\n"
           "(key = value lines, as velmar damage reads them) in its form, as if it had been\n"
           "typed: the record question first, as New asks it, then the form; Rerun and\n"
           "ShowIt take the case at once, New starts an empty one. Quit leads to the main\n"
           "menu. The form holds one value per field: a range or an uncertainty is refused,\n"
           "and the stiffness coefficients a, b, g are asked after the form as always.\n"
           "Exit status: as Velmar's; before the screen is taken, 2 a wrong argument, key\n"
           "or value, 3 a case file that cannot be read.\n";
}

damage::DamageCase ReadCaseToOpen(const std::vector<std::string>& args, bool& help) {
    const CommandArgs parsed = ParseCommandArgs(args, false);
    // Set before anything can be refused below, so the caller must look at help first: the case
    // returned with it is empty and not meant for the form.
    help = parsed.help;
    if (help) return {};
    if (parsed.json || parsed.list || parsed.record || parsed.samples || parsed.seed || parsed.level || parsed.threads ||
        parsed.units)
        Refuse("open takes a case file and no other option");
    if (parsed.words.size() != 1) Refuse("open takes one case file (key = value lines)");
    const std::string& fileName = parsed.words.front();
    if (fileName == "-") Refuse("open reads its case from a file: standard input is the terminal");
    // ReadCase wants a stream for "-", which has just been refused, so this empty one is not read
    // from.
    std::istringstream nothing;
    const CaseFile c = ReadCaseFile(fileName, ReadCase(fileName, nothing));
    // An entry that is present but not uncertain still amounts to one value and passes. The first
    // uncertain one ends the command, named with its key and text as the file has them.
    for (std::size_t i = 0; i < c.uncertainties.size(); ++i)
        if (c.uncertainties[i] && c.uncertainties[i]->uncertain())
            Refuse(Shown(fileName) + ": " + c.symbols[i] + " = " + Shown(c.texts[i]) +
                   ": the form holds one value; give one to open the case");
    // CaseAt carries over the fields with a slot, so coefficients typed in the file don't reach
    // the form, which has its own question for them.
    return CaseAt(c, c.values);
}

// Everything that can be refused or can fail to compute comes before the first write, so a wrong
// argument or a case without a value leaves no new file behind. Keep new checks above the call to
// WritePng.
CommandOutput RunDamageCommand(const std::vector<std::string>& args, std::istream& in) {
    const CommandArgs parsed = ParseCommandArgs(args, true);
    if (parsed.help) return {DamageUsage(), {}, {}};
    const bool si = SiUnits(parsed);
    if (parsed.list) {
        if (!parsed.words.empty() || parsed.record || parsed.png) Refuse("--list takes no case file, --record or --png");
        return {parsed.json ? JsonDocument(CaseKeysJson()) : CaseKeysText(), {}, {}};
    }
    if (parsed.words.size() != 1)
        Refuse("damage takes one case file (key = value lines, - for standard input); velmar damage --list shows the keys");
    const std::string& fileName = parsed.words.front();
    // Each name is kept with the role a refusal will call it by. Standard input has no file name
    // to compare and is left out.
    std::vector<NamedFile> read, written;
    if (fileName != "-") read.push_back({"the case file", fileName});
    if (parsed.png) written.push_back({"--png", *parsed.png});
    if (parsed.exhibit) written.push_back({"--exhibit", *parsed.exhibit});
    // One append touches three files: the record, the case file of the new block and the journal.
    // All three are listed, so that --png, for example, cannot be aimed at the journal.
    if (parsed.record) {
        written.push_back({"--record", *parsed.record});
        written.push_back({"the block's case beside the record", NextCaseBesideRecord(*parsed.record)});
        written.push_back({"the journal beside the record", platform::JournalPathOf(*parsed.record)});
    }
    RefuseSharedFiles(read, written);
    // The libraries are asked for only when an option needs them, and before the case is read, so
    // that a missing one ends the command before any computing.
    if (parsed.png) RequireLibrary("the picture", {late_libraries::LateLibrary::Gd});
    if (parsed.exhibit) RequireLibrary("the exhibit", kFigureLibraries);
    const CaseFile c = ReadCaseFile(fileName == "-" ? "standard input" : fileName, ReadCase(fileName, in));

    const damage::CaseResults results = ResultsAt(c, c.values);
    const std::array<std::string, 8> texts = damage::BuildResultTexts(results);
    const std::vector<calc::ResultNumber> numbers = NumbersOf(results);
    // All eight numbers must be writable; the first that isn't ends the command with kNoValue and
    // its name, before any picture, exhibit or record is written.
    for (const calc::ResultNumber& n : numbers)
        if (!calc::IsWritable(n.value)) throw CommandError(kNoValue, "the case has no value for " + n.name);
    std::optional<RangeReport> range;
    std::optional<study::Study> study;
    // The range report is made only where every uncertainty is a plain range, while the study runs
    // for any mix. Both use the same inputs and model, and both finish before the first file is
    // written.
    if (!c.uncertainties.empty()) {
        const CaseModel m = CaseModelOf(c);
        if (c.onlyRanges) range = ComputeRange(c.ranged, numbers, m.inputs, m.model, 1);
        study = study::RunStudy(m.inputs, numbers.size(), m.model, StudySettingsOf(parsed));
    }
    if (parsed.png) WritePng(*parsed.png, damage::DrawCase(CaseAt(c, c.values)));
    if (parsed.exhibit) {
        WriteExhibit(*parsed.exhibit, report::CaseFigure{CaseAt(c, c.values), fileName == "-" ? "" : fileName,
                                                         parsed.caseNumber.value_or("")});
    }

    CommandOutput output;
    for (const std::string& note : CaseNotes(c, results)) output.notes.push_back(Utf8(note));
    if (parsed.record) {
        std::vector<JournaledBlock> blocks{{damage::CaseResultsBlock(texts), CaseJournal(c, results)}};
        // The step runs after this function has returned, so it owns copies of the file name, the
        // blocks and the case text; capturing c or parsed by reference would leave it with dead
        // objects.
        output.lastStep = [file = *parsed.record, blocks = std::move(blocks), caseText = CaseText(c)] {
            AppendToRecord(file, blocks, CaseBesideRecord(file, caseText));
        };
    }
    const std::vector<std::string> block = BlockLines(damage::CaseResultsBlock(texts));
    if (!parsed.json) {
        for (const std::string& line : block) output.text += Utf8(line) + "\n";
        if (si)
            for (const std::string& line : WithSiFigures({}, numbers, false, 1)) output.text += line + "\n";
        if (range) output.text += RangeReportText(*range);
        if (study) {
            // StudyText takes names and units as parallel lists, so both are filled in one loop,
            // in the order of numbers.
            std::vector<std::string> names, units;
            for (const calc::ResultNumber& n : numbers) {
                names.push_back(n.name);
                units.push_back(n.unit);
            }
            output.text += StudyText(*study, names, units, 1);
        }
        return output;
    }
    Json inputs = Json::object();
    // The case number and the CDCs are texts, so they carry no numeric value and their "value" is
    // null.
    inputs["case"] = JsonInput("Case Number:", std::nullopt, c.caseNumber, c.caseGiven, "");
    for (std::size_t v = 0; v < 2; ++v) {
        inputs["vehicle" + std::to_string(v + 1) + ".cdc"] = JsonInput("CDC:", std::nullopt, c.cdc[v], c.cdcGiven[v], "");
        for (const CaseKey& k : CaseKeys()) {
            // Without typed coefficients the vehicle uses the table's, so its coefficient keys are
            // left out; listing them would show values that the results don't rest on.
            if (!k.slot && !c.coefficientsGiven[v]) continue;
            const std::size_t i = CaseIndex(v, k.number);
            inputs[CaseSymbol(v, k)] = JsonInput(k.label, c.values[i], c.texts[i], c.given[i], k.unit);
        }
    }
    const std::vector<std::string> resultSymbols = ResultSymbols();
    Json object = JsonEnvelope("damage");
    object["name"] = "damage";
    object["title"] = kDamageTitle;
    object["inputs"] = inputs;
    object["results"] = JsonResults(numbers, resultSymbols, 1);
    object["formula"] = nullptr;
    object["substitution"] = nullptr;
    object["lines"] = JsonLines(block);
    // The notes were turned into UTF-8 when they were collected, so they go in as they are;
    // passing them through JsonText would convert them twice.
    object["notes"] = output.notes;
    if (range) object["range"] = JsonRange(*range, c.symbols, resultSymbols);
    if (study) object["study"] = JsonStudy(*study, resultSymbols);
    // Comes after the results, the range and the study have been put into the object, so that the
    // SI figures are added to a complete one.
    if (si) AddSiObjects(object);
    output.text = JsonDocument(object);
    return output;
}

}  // namespace velmar::cli
