#include "cli/damage_command.h"

#include <array>
#include <cerrno>
#include <istream>

#include "cli/case_input.h"
#include "cli/json_output.h"
#include "cli/range_report.h"
#include "cli/record_output.h"
#include "cli/study_output.h"
#include "cli/support.h"
#include "calc/result_text.h"
#include "calc/registry.h"
#include "core/field_rules.h"
#include "damage/case_journal.h"
#include "damage/case_picture.h"
#include "damage/case_fields.h"
#include "damage/case_file.h"
#include "damage/crush_computation.h"
#include "graphics/png.h"
#include "platform/files.h"

namespace velmar::cli {
namespace {

// A case is a few dozen short lines; anything much longer is not a case file.
constexpr std::size_t kMaxCaseFile = 64 * 1024;

damage::DamageCase CaseAt(const CaseFile& c, const Values& v) {
    damage::DamageCase dc;
    dc.CaseNumber = c.caseNumber;
    for (std::size_t i = 0; i < 2; ++i) {
        damage::CaseVehicle& veh = dc.Vehicle[i];
        veh.SizeClass = static_cast<std::uint8_t>(v[CaseIndex(i, kSize)]);
        veh.Weight = static_cast<std::uint16_t>(v[CaseIndex(i, kWeight)]);
        veh.Cdc = c.cdc[i];
        veh.Pdof = v[CaseIndex(i, kPdof)];
        veh.StiffnessClass = static_cast<std::uint8_t>(v[CaseIndex(i, kStiffness)]);
        veh.CrushWidth = v[CaseIndex(i, kCrushWidth)];
        for (std::size_t k = 0; k < 6; ++k) veh.Crush[k] = v[CaseIndex(i, CaseNumber(kC1 + k))];
        veh.DamageOffset = v[CaseIndex(i, kOffset)];
    }
    return dc;
}

// As answering the stiffness question: yes with the typed coefficients where the file gives
// any (those not given are 0, as prompts left empty), no (the table) otherwise.
damage::CaseResults ResultsAt(const CaseFile& c, const Values& v) {
    const damage::DamageCase dc = CaseAt(c, v);
    std::array<damage::StiffnessCoefficients, 2> used{};
    for (std::size_t i = 0; i < 2; ++i) {
        used[i] = c.coefficientsGiven[i]
                      ? damage::StiffnessCoefficients{v[CaseIndex(i, kA)], v[CaseIndex(i, kB)], v[CaseIndex(i, kG)]}
                      : damage::TableCoefficients(dc.Vehicle[i]);
    }
    return damage::ComputeResults(dc, used);
}

// The case as the file beside a case record's block keeps it, so that the block can be computed
// again from it: the coefficients where the file gives them.
std::string CaseText(const CaseFile& c) {
    std::array<std::optional<damage::StiffnessCoefficients>, 2> typed;
    for (std::size_t i = 0; i < 2; ++i) {
        if (c.coefficientsGiven[i])
            typed[i] = damage::StiffnessCoefficients{c.values[CaseIndex(i, kA)], c.values[CaseIndex(i, kB)],
                                                     c.values[CaseIndex(i, kG)]};
    }
    return damage::CaseFileText(CaseAt(c, c.values), typed);
}

// The journal's line of the case: its inputs as the file gives them.
core::JournalEntry CaseJournal(const CaseFile& c, const damage::CaseResults& results) {
    std::array<std::optional<damage::StiffnessCoefficients>, 2> typed;
    for (std::size_t i = 0; i < 2; ++i)
        if (c.coefficientsGiven[i])
            typed[i] = damage::StiffnessCoefficients{c.values[CaseIndex(i, kA)], c.values[CaseIndex(i, kB)],
                                                     c.values[CaseIndex(i, kG)]};
    core::JournalEntry entry = damage::CaseJournalEntry(CaseAt(c, c.values), typed, results, "");
    for (core::JournalValue& input : entry.inputs)
        for (std::size_t k = 0; k < c.symbols.size() && k < c.texts.size(); ++k)
            if (c.given[k] && SameName(c.symbols[k], input.symbol)) input.text = c.texts[k];
    return entry;
}

// The four numbers of each vehicle, by their names in the results window.
constexpr std::array<const char*, 4> kResultNames{"Total Delta V", "Longitudinal Delta V", "Lateral Delta V",
                                                  "Energy Absorbed"};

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
    std::vector<std::string> symbols;
    for (std::size_t i = 0; i < 2; ++i)
        for (const char* name : kResultNames) symbols.push_back("vehicle" + std::to_string(i + 1) + "." + calc::ScreenName(name));
    return symbols;
}

std::vector<std::string> BlockLines(const std::string& block) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < block.size()) {
        const std::size_t end = block.find("\r\n", at);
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
        while (bytes.size() <= kMaxCaseFile && in.read(buffer, sizeof buffer).gcount() > 0)
            bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (in.bad()) FileFailure("standard input", errno != 0 ? errno : EIO);
    } else {
        std::string where;
        if (const int err = platform::ReadWholeFile(platform::SystemPath{fileName}, &bytes, &where, kMaxCaseFile);
            err != 0 && err != EFBIG)
            FileFailure(fileName, err);
    }
    if (bytes.size() > kMaxCaseFile)
        Refuse("the case file " + Quoted(fileName) + " is longer than a case file can be (64 KiB)");
    return bytes;
}

// The study of the case where a value is uncertain: the eight results of each draw, a draw the
// form would refuse (outside a key's range) without a value.
std::optional<study::Study> CaseStudy(const CaseFile& c, const study::StudySettings& settings) {
    if (c.uncertainties.empty()) return std::nullopt;
    std::vector<study::StudyInput> inputs;
    std::vector<core::RealBounds> bounds;
    for (std::size_t i = 0; i < c.values.size(); ++i) {
        const CaseKey& k = CaseKeys()[i % kCaseNumberCount];
        const std::optional<study::Uncertainty>& u = c.uncertainties[i];
        inputs.push_back({c.symbols[i], u ? *u : study::Uncertainty::Exact(c.values[i]), k.whole});
        const auto [min, max] = RangeOf(k);
        bounds.push_back(core::RealFieldBounds(min, max));
    }
    const study::Model model = [&c, bounds](std::span<const Real> in, std::span<Real> out) {
        // Only what is drawn is checked: the values the file gives, or their defaults, stand.
        for (std::size_t i = 0; i < in.size(); ++i)
            if (in[i] != c.values[i] && !bounds[i].holds(in[i])) return;
        const std::vector<calc::ResultNumber> numbers = NumbersOf(ResultsAt(c, Values(in.begin(), in.end())));
        for (std::size_t r = 0; r < numbers.size() && r < out.size(); ++r)
            if (calc::IsWritable(numbers[r].value)) out[r] = *numbers[r].value;
    };
    return study::RunStudy(inputs, 8, model, settings);
}

const char* DamageUsage() {
    return "Usage: velmar damage CASEFILE [--json] [--record FILE] [--png FILE] [--exhibit FILE]\n"
           "                     [--samples N] [--seed N] [--level P]\n"
           "       velmar damage --list [--json]\n"
           "\n"
           "Computes a two-vehicle case from a file of key = value lines (- reads it from standard\n"
           "input), as the damage module computes it; --list shows every key with its range,\n"
           "default and meaning, and the size and stiffness classes. A value may be LOW..HIGH (the\n"
           "lowest and highest results over the ranges), V+-U or LOW..MODE..HIGH: any uncertain value\n"
           "adds a study of samples drawn from them.\n"
           "  --json         one JSON object (docs/velmar.schema.json)\n"
           "  --png FILE     write the picture of the case that ShowIt draws\n"
           "  --exhibit FILE the case drawn to scale as FILE.png, FILE.svg or FILE.pdf\n"
           "  --record FILE  append the case record's block to FILE, after all else succeeded\n"
           "  --samples N    samples of a study (default 100000); --seed N its seed (default 1)\n"
           "  --level P      the share of the samples a study's interval holds, in percent (default 95)\n"
           "  --             ends the options\n"
           "Exit status: 0 done, 1 the case has no value, 2 a wrong argument, key or value, 3 a file\n"
           "(or standard output) that cannot be read or written.\n";
}

}  // namespace

CommandOutput RunDamageCommand(const std::vector<std::string>& args, std::istream& in) {
    const CommandArgs parsed = ParseCommandArgs(args, true);
    if (parsed.help) return {DamageUsage(), {}};
    if (parsed.list) {
        if (!parsed.words.empty() || parsed.record || parsed.png) Refuse("--list takes no case file, --record or --png");
        return {parsed.json ? JsonDocument(CaseKeysJson()) : CaseKeysText(), {}};
    }
    if (parsed.words.size() != 1)
        Refuse("damage takes one case file (key = value lines, - for standard input); velmar damage --list shows the keys");
    const std::string& fileName = parsed.words.front();
    const CaseFile c = ReadCaseFile(fileName == "-" ? "standard input" : fileName, ReadCase(fileName, in));

    const damage::CaseResults results = ResultsAt(c, c.values);
    const std::array<std::string, 8> texts = damage::BuildResultTexts(results);
    const std::vector<calc::ResultNumber> numbers = NumbersOf(results);
    for (const calc::ResultNumber& n : numbers)
        if (!calc::IsWritable(n.value)) throw CommandError(kNoValue, "the case has no value for " + n.name);
    std::optional<RangeReport> range;
    if (!c.ranged.empty() && c.onlyRanges)
        range = ComputeRange(c.values, c.ranged, numbers,
                             [&c](const Values& v) { return std::optional(NumbersOf(ResultsAt(c, v))); }, 1);
    const std::optional<study::Study> study = CaseStudy(c, StudySettingsOf(parsed));
    if (parsed.png) WritePng(*parsed.png, damage::DrawCase(CaseAt(c, c.values)));
    if (parsed.exhibit) {
        WriteExhibit(*parsed.exhibit, report::CaseFigure{CaseAt(c, c.values), fileName == "-" ? "" : fileName,
                                                         parsed.caseNumber.value_or("")});
    }

    CommandOutput output;
    if (parsed.record) {
        std::vector<JournaledBlock> blocks{{damage::CaseResultsBlock(texts), CaseJournal(c, results)}};
        output.lastStep = [file = *parsed.record, blocks = std::move(blocks), caseText = CaseText(c)] {
            AppendToRecord(file, blocks, CaseBesideRecord(file, caseText));
        };
    }
    const std::vector<std::string> block = BlockLines(damage::CaseResultsBlock(texts));
    if (!parsed.json) {
        for (const std::string& line : block) output.text += Utf8(line) + "\n";
        if (range) output.text += RangeReportText(*range);
        if (study) {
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
    inputs["case"] = JsonInput("Case Number:", std::nullopt, c.caseNumber, "");
    for (std::size_t v = 0; v < 2; ++v) {
        inputs["vehicle" + std::to_string(v + 1) + ".cdc"] = JsonInput("CDC:", std::nullopt, c.cdc[v], "");
        for (const CaseKey& k : CaseKeys()) {
            if (!k.slot && !c.coefficientsGiven[v]) continue;
            const std::size_t i = CaseIndex(v, k.number);
            inputs[CaseSymbol(v, k)] = JsonInput(k.label, c.values[i], c.texts[i], k.unit);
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
    if (range) object["range"] = JsonRange(*range, c.symbols, resultSymbols);
    if (study) object["study"] = JsonStudy(*study, resultSymbols);
    output.text = JsonDocument(object);
    return output;
}

}  // namespace velmar::cli
