/*
 * Computes a two-vehicle damage case from a text file and prints it as the results block or as one
 * JSON object. RunDamageCommand reads the file into a CaseFile, whose numbers lie in one flat
 * vector, vehicle after vehicle; a range leaves its middle there and its ends in a separate list.
 * ResultsAt turns such a vector into results, so the same path serves the case itself and each
 * point of the range grid. A malformed case file or a case without a value ends the command by
 * CommandError before the record or the picture is written.
 */
#include "app/cli_damage.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>

#include "app/cli_json.h"
#include "app/cli_range.h"
#include "app/cli_record.h"
#include "app/cli_support.h"
#include "calc/result_text.h"
#include "damage/case_fields.h"
#include "damage/case_picture.h"
#include "damage/case_record.h"
#include "damage/crush_computation.h"
#include "graphics/png.h"
#include "platform/cp437_unicode.h"
#include "platform/files.h"
#include "ui/record_file.h"
#include "core/field_rules.h"

namespace velmar::app::cli {
namespace {

using damage::CaseSlot;

// A case is a few dozen short lines; anything much longer is not a case file.
constexpr std::size_t kMaxCaseFile = 64 * 1024;

// The numbers of a vehicle that a case file gives, in the order of their values.
enum Number : std::size_t { kSize, kWeight, kPdof, kStiffness, kCrushWidth, kC1, kC6 = kC1 + 5, kOffset, kA, kB, kG, kCount };

// One key of the case file: where its number goes, which form field sets its limits, and what it
// accepts. whole refuses fractions and rounds the middle of a range; ranges = false refuses
// LOW..HIGH, as for the two classes.
struct KeyDef {
    const char* name;
    Number number;
    std::optional<CaseSlot> slot;  // the case form's field; none for the coefficients
    bool whole = false;
    bool ranges = true;
};

// The keys after "vehicle1." and "vehicle2.", as the case form names its fields, in the order
// of their numbers.
constexpr std::array<KeyDef, kCount> kNumberKeys{{
    {"size", kSize, CaseSlot::Size, true, false},
    {"weight", kWeight, CaseSlot::Weight, true},
    {"pdof", kPdof, CaseSlot::Pdof},
    {"stiffness", kStiffness, CaseSlot::Stiffness, true, false},
    {"crash-l", kCrushWidth, CaseSlot::CrushWidth},
    {"c1", Number(kC1), CaseSlot::C1},
    {"c2", Number(kC1 + 1), CaseSlot::C2},
    {"c3", Number(kC1 + 2), CaseSlot::C3},
    {"c4", Number(kC1 + 3), CaseSlot::C4},
    {"c5", Number(kC1 + 4), CaseSlot::C5},
    {"c6", kC6, CaseSlot::C6},
    {"d", kOffset, CaseSlot::Offset},
    {"a", kA, std::nullopt},
    {"b", kB, std::nullopt},
    {"g", kG, std::nullopt},
}};
// Compares each entry's number with its place, so that indexing the table by a Number, as in
// kNumberKeys[kWeight], finds the entry of that number. An entry left out would leave a
// zero-filled one at the end, which fails here too.
constexpr bool KeysInOrder() {
    for (std::size_t i = 0; i < kNumberKeys.size(); ++i)
        if (kNumberKeys[i].number != i) return false;
    return true;
}
static_assert(KeysInOrder());
const KeyDef& kWeightKey = kNumberKeys[kWeight];
const KeyDef& kCrushWidthKey = kNumberKeys[kCrushWidth];

// The coefficients take what their prompts accept.
std::pair<Real, Real> RangeOf(const KeyDef& k) {
    // Without a slot there is no form field to ask, so a, b and g share one range that starts at
    // 0.
    if (!k.slot) return {0, damage::kMaxTypedCoefficient};
    const damage::CaseFieldRule rule = damage::FieldRule(*k.slot);
    return {rule.min, rule.max};
}

// Vehicles count from 0 in the code and from 1 in the keys: Symbol(0, kWeightKey) is
// "vehicle1.weight".
std::string Symbol(std::size_t vehicle, const KeyDef& k) { return "vehicle" + std::to_string(vehicle + 1) + "." + k.name; }
// Vehicle 0 fills the places 0 to 14 and vehicle 1 the places 15 to 29: Index(1, kWeight) is 1 *
// 15 + 1 = 16. values, given, symbols and the index of a RangedInput all use this numbering, so
// they must change together.
std::size_t Index(std::size_t vehicle, Number n) { return vehicle * kCount + n; }

// A case as the file gives it: the texts, the numbers (the middles of ranges), and which were given.
struct CaseFile {
    std::string caseNumber;
    std::array<std::string, 2> cdc;
    Values values = Values(2 * kCount, 0.0);
    // Tells a typed number from a default, which values alone cannot: a weight of 1 may be either.
    std::vector<bool> given = std::vector<bool>(2 * kCount, false);
    // Set for a vehicle as soon as one of its a, b or g is given; ResultsAt then takes all three
    // from values.
    std::array<bool, 2> coefficientsGiven{};
    // Holds only inputs whose ends differ; LOW..HIGH with equal ends counts as a single value.
    std::vector<RangedInput> ranged;
    std::vector<std::string> symbols;  // of the values
};

std::string AllKeys() {
    std::string keys = "case";
    for (std::size_t v = 0; v < 2; ++v) {
        keys += ", " + Symbol(v, kNumberKeys[kSize]) + ", " + Symbol(v, kWeightKey) + ", vehicle" +
                std::to_string(v + 1) + ".cdc";
        // The cdc is a text without an entry in the table, so it is written by hand above; the
        // loop then skips the two numbers already listed with it.
        for (const KeyDef& k : kNumberKeys)
            if (k.number != kSize && k.number != kWeight) keys += ", " + Symbol(v, k);
    }
    return keys;
}

// A text of the case as CP437, at most `width` characters as its field takes.
std::string FieldText(const std::string& where, const std::string& value, std::size_t width) {
    const std::optional<std::string> text = platform::Utf8ToCp437(value);
    if (!text) Refuse(where + ": '" + value + "' has a character that the case form cannot hold");
    // The width is counted after the conversion, when a character is one byte: é takes two bytes
    // in UTF-8 but one place in the field.
    if (text->size() > width)
        Refuse(where + ": '" + value + "' is longer than the " + std::to_string(width) + " characters of its field");
    return *text;
}

// Checks one number and stores it at its place in values. A range is stored as its middle: a
// weight of 3000..3001 has the middle 3000.5, which becomes 3001 because weights are whole.
void SetNumber(CaseFile& c, const std::string& where, std::size_t vehicle, const KeyDef& k, const std::string& value) {
    const Span span = ParseSpan(where, value);
    const auto [min, max] = RangeOf(k);
    // Checking both ends covers the range grid as well, since its points lie between them.
    for (const Real end : {span.low, span.high}) CheckValue(where, end, min, max, k.whole);
    if (span.isRange() && !k.ranges) Refuse(where + ": a class takes one whole number, not a range");
    const std::size_t i = Index(vehicle, k.number);
    c.values[i] = k.whole ? std::round(span.middle()) : span.middle();
    if (span.isRange()) c.ranged.push_back({i, c.symbols[i], span, k.whole});
    if (!k.slot) c.coefficientsGiven[vehicle] = true;
}

CaseFile ReadCaseFile(const std::string& fileName, const std::string& bytes) {
    CaseFile c;
    for (std::size_t v = 0; v < 2; ++v) {
        c.values[Index(v, kSize)] = 1;  // the form's defaults at New
        c.values[Index(v, kWeight)] = 1;
        c.values[Index(v, kStiffness)] = 1;
    }
    // The symbols must be complete before the first line is read, because SetNumber copies one
    // into each RangedInput.
    c.symbols.resize(2 * kCount);
    for (std::size_t v = 0; v < 2; ++v)
        for (const KeyDef& k : kNumberKeys) c.symbols[Index(v, k.number)] = Symbol(v, k);

    std::map<std::string, int> seen;  // key -> line
    int lineNumber = 0;
    std::size_t at = 0;
    while (at < bytes.size()) {
        // A last line without a newline ends where the bytes end; at then lies past the size and
        // the loop stops.
        const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
        std::string line = Trimmed(std::string_view(bytes).substr(at, end - at));
        at = end + 1;
        ++lineNumber;
        // Trimmed removes only blanks and tabs, so the \r of a CR LF line survives it and shields
        // the blanks before it; hence the second trim.
        if (!line.empty() && line.back() == '\r') line = Trimmed(line.substr(0, line.size() - 1));
        if (line.empty() || line[0] == '#') continue;
        const std::string place = fileName + ":" + std::to_string(lineNumber);
        // The first = splits the line, so a value may contain further ones.
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) Refuse(place + ": '" + line + "' is not key = value");
        std::string key = Trimmed(line.substr(0, eq));
        const std::string value = Trimmed(line.substr(eq + 1));
        // From here on keys ignore case, so Vehicle1.C1 and vehicle1.c1 are the same key in the
        // check for duplicates.
        for (char& ch : key) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        const std::string where = place + ": " + key;
        // A repeated key has to stop here: it would overwrite the number in values, yet a range
        // given earlier would stay in the ranged list.
        if (const auto earlier = seen.find(key); earlier != seen.end())
            Refuse(where + " is given twice (first on line " + std::to_string(earlier->second) + ")");
        seen[key] = lineNumber;

        if (key == "case") {
            c.caseNumber = FieldText(where, value, std::string(damage::FieldRule(CaseSlot::CaseNumber).picture).size());
            continue;
        }
        // Both prefixes are nine characters long. A key with neither leaves field empty, which
        // matches no name and so ends as an unknown key.
        const bool v1 = key.rfind("vehicle1.", 0) == 0, v2 = key.rfind("vehicle2.", 0) == 0;
        const std::string field = v1 || v2 ? key.substr(9) : "";
        const std::size_t vehicle = v2 ? 1 : 0;
        if (field == "cdc") {
            const std::string picture = damage::FieldRule(CaseSlot::Cdc).picture;
            c.cdc[vehicle] = core::WithPictureCapitals(FieldText(where, value, picture.size()), picture);
            continue;
        }
        const KeyDef* def = nullptr;
        for (const KeyDef& k : kNumberKeys)
            if (field == k.name) def = &k;
        if (def == nullptr) Refuse(place + ": unknown key '" + key + "'; the keys are " + AllKeys());
        SetNumber(c, where, vehicle, *def, value);
        c.given[Index(vehicle, def->number)] = true;
    }
    // Without a weight or a crush width the form's defaults (1 pound, 0 inches) would give
    // figures without meaning; a fixed barrier needs neither.
    const bool barrier = c.values[Index(1, kStiffness)] == damage::BarrierClass;
    // Only vehicle 1 is checked when vehicle 2 is the barrier. This waits until all lines are
    // read, because the stiffness class may stand anywhere in the file. The class takes no range,
    // so the answer holds for the whole grid.
    for (std::size_t v = 0; v < (barrier ? 1u : 2u); ++v) {
        for (const KeyDef* k : {&kWeightKey, &kCrushWidthKey}) {
            if (c.given[Index(v, k->number)]) continue;
            const auto [min, max] = RangeOf(*k);
            Refuse(fileName + ": " + Symbol(v, *k) + " is missing (" + RangeText(min, max) + ")");
        }
    }
    return c;
}

// Takes the numbers from v and not from c.values, so that a grid point can be tried with the texts
// of the same case. The casts would cut off a fraction, so these numbers must arrive whole:
// SetNumber and GridValue round the weight, and the classes take no range.
damage::DamageCase CaseAt(const CaseFile& c, const Values& v) {
    damage::DamageCase dc;
    dc.CaseNumber = c.caseNumber;
    for (std::size_t i = 0; i < 2; ++i) {
        damage::CaseVehicle& veh = dc.vehicle[i];
        veh.SizeClass = static_cast<std::uint8_t>(v[Index(i, kSize)]);
        veh.Weight = static_cast<std::uint16_t>(v[Index(i, kWeight)]);
        veh.Cdc = c.cdc[i];
        veh.Pdof = v[Index(i, kPdof)];
        veh.StiffnessClass = static_cast<std::uint8_t>(v[Index(i, kStiffness)]);
        veh.CrushWidth = v[Index(i, kCrushWidth)];
        for (std::size_t k = 0; k < 6; ++k) veh.Crush[k] = v[Index(i, Number(kC1 + k))];
        veh.DamageOffset = v[Index(i, kOffset)];
    }
    return dc;
}

// As answering the stiffness question: yes with the typed coefficients where the file gives
// any (those not given are 0, as prompts left empty), no (the table) otherwise.
damage::CaseResults ResultsAt(const CaseFile& c, const Values& v) {
    const damage::DamageCase dc = CaseAt(c, v);
    std::array<damage::StiffnessCoefficients, 2> used{};
    for (std::size_t i = 0; i < 2; ++i) {
        // Chosen for each vehicle by itself: a file whose only coefficient is vehicle1.a = 300
        // computes vehicle 1 with 300, 0 and 0, and vehicle 2 from the table.
        used[i] = c.coefficientsGiven[i]
                      ? damage::StiffnessCoefficients{v[Index(i, kA)], v[Index(i, kB)], v[Index(i, kG)]}
                      : damage::TableCoefficients(dc.vehicle[i]);
    }
    return damage::ComputeResults(dc, used);
}

// ComputeRange matches numbers by position, so the order must be the same at each call: four for
// vehicle 1, then four for vehicle 2.
std::vector<calc::ResultNumber> NumbersOf(const damage::CaseResults& r) {
    std::vector<calc::ResultNumber> numbers;
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string vehicle = "Vehicle " + std::to_string(i + 1) + " ";
        const damage::VehicleResults& x = r.vehicle[i];
        numbers.push_back({vehicle + "Total Delta V", x.totalMph, "mph"});
        numbers.push_back({vehicle + "Longitudinal Delta V", x.longitudinalMph, "mph"});
        numbers.push_back({vehicle + "Lateral Delta V", x.lateralMph, "mph"});
        numbers.push_back({vehicle + "Energy Absorbed", x.energyFtLb, "FT/LB"});
    }
    return numbers;
}

// Splits at CR LF. A block that ends with one gets no empty last line, while an empty line inside
// it is kept: "A\r\n\r\nB\r\n" gives "A", "" and "B".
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

// Unlike the refusals, a failed write ends the command with the file error's own number as the
// exit code.
void WritePicture(const std::string& fileName, const damage::DamageCase& dc) {
    std::string where;
    if (const int err = platform::WriteNewFile(Cp437FileName("--png", fileName), graphics::EncodePng(damage::DrawCase(dc)), &where);
        err != 0)
        throw CommandError(err, "the picture '" + fileName + "' cannot be written: error " + std::to_string(err) + " at " + where);
}

}  // namespace

// The results and the range are computed before a file is written, and the output comes last, so a
// failure to write the record or the picture leaves no results printed.
int RunDamageCommand(const std::vector<std::string>& args, std::ostream& out) {
    const CommandArgs parsed = ParseCommandArgs(args, false, true);
    if (parsed.words.size() != 1) Refuse("damage takes one case file (key = value lines); velmar --help shows its keys");
    const std::string& fileName = parsed.words.front();
    std::string bytes, where;
    if (const int err = platform::ReadWholeFile(Cp437FileName("the case file", fileName), &bytes, &where, kMaxCaseFile);
        err != 0) {
        if (err == EFBIG) Refuse("the case file '" + fileName + "' is longer than a case file can be (64 KiB)");
        Refuse("the case file '" + fileName + "' cannot be read: error " + std::to_string(err) + " at " + where);
    }
    const CaseFile c = ReadCaseFile(fileName, bytes);

    const damage::CaseResults results = ResultsAt(c, c.values);
    // One set of texts feeds both the record and the printed block, so the two show the same
    // figures.
    const std::array<std::string, 8> texts = damage::BuildResultTexts(results);
    const std::vector<calc::ResultNumber> numbers = NumbersOf(results);
    // The values are the middles of the ranges here: a case without a number at its middles is
    // refused even if other points would have one.
    for (const calc::ResultNumber& n : numbers)
        if (!calc::IsWritable(n.value)) throw CommandError(kNoValue, "the case has no value for " + n.name);
    // The numbers of the case lend their names and units to the report. The function passed in
    // returns a list at every point, so withoutValue stays 0 and a number missing at a point is
    // skipped by itself.
    std::optional<RangeReport> range;
    if (!c.ranged.empty())
        range = ComputeRange(c.values, c.ranged, numbers,
                             [&c](const Values& v) { return std::optional(NumbersOf(ResultsAt(c, v))); }, 1);
    if (parsed.record) {
        const std::string record = Cp437FileName("--record", *parsed.record);
        if (!platform::FileExists(record)) ui::CreateRecordFile(record, "case record");
        damage::AppendCaseResults(record, texts);
    }
    // The picture shows the case at the middles of its ranges, like the block.
    if (parsed.png) WritePicture(*parsed.png, CaseAt(c, c.values));

    const std::vector<std::string> block = BlockLines(damage::CaseResultsBlock(texts));
    if (!parsed.json) {
        for (const std::string& line : block) out << Utf8(line) << "\n";
        if (range) PrintRange(out, *range);
        return 0;
    }
    Json inputs = Json::object();
    for (std::size_t v = 0; v < 2; ++v) {
        for (const KeyDef& k : kNumberKeys) {
            // Without typed coefficients the table's were used, and the zeros left in values would
            // misstate the inputs.
            if (!k.slot && !c.coefficientsGiven[v]) continue;
            inputs[Symbol(v, k)] = c.values[Index(v, k.number)];
        }
        inputs["vehicle" + std::to_string(v + 1) + ".cdc"] = JsonText(c.cdc[v]);
    }
    Json jsonNumbers = Json::array();
    // One decimal, as passed to ComputeRange above, so that the texts of the numbers and of the
    // range agree.
    for (const calc::ResultNumber& n : numbers) jsonNumbers.push_back(JsonNumber(n, 1));
    Json object{{"case", JsonText(c.caseNumber)},
                {"inputs", inputs},
                {"barrier", results.vehicle2Barrier},
                {"numbers", jsonNumbers},
                {"block", JsonLines(block)}};
    if (range) object["range"] = JsonRange(*range, c.symbols);
    PrintJson(out, object);
    return 0;
}

}  // namespace velmar::app::cli
