/*
 * Turns a damage case file into a CaseFile of numbers, texts and flags, and prints the table of
 * keys and classes that such a file can use. Reading goes in three passes: presets and symbols are
 * laid down for both vehicles, the lines from damage::ReadCaseLines overwrite them one by one, and
 * then the inputs that have no usable default are checked. Values, texts, symbols and flags are
 * parallel vectors indexed by CaseIndex(vehicle, key number), so an index computed once serves
 * them together. A line at fault ends the reading through Refuse. The two listings, text and JSON,
 * walk the same CaseKeys() table and look up the same coefficients, so they agree on keys, ranges
 * and classes.
 */
#include "cli/case_input.h"

#include <cmath>
#include <tuple>

#include "cli/json_output.h"
#include "cli/study_output.h"
#include "cli/support.h"
#include "damage/case_file.h"
#include "damage/crush_computation.h"
#include "damage/vehicle_outline.h"
#include "platform/cp437_unicode.h"
#include "core/number_text.h"

namespace velmar::cli {
namespace {

using damage::CaseLine;
using damage::CaseSlot;

// Starts with a space because both listings append it straight to the meaning of a key that has no
// slot on the form.
constexpr const char* kCoefficient = " in place of the table's (as answering yes to the stiffness question; one not given is 0)";

// The key is picked by its position in the table, so reordering CaseKeys() without the constants
// would make ReadCaseFile demand the wrong inputs.
const CaseKey& WeightKey() { return CaseKeys()[damage::kWeight]; }
const CaseKey& CrushWidthKey() { return CaseKeys()[damage::kCrushWidth]; }

// A text of the case as CP437, at most `width` characters as its field takes.
std::string FieldText(const std::string& where, const CaseLine& line, std::size_t width) {
    // Converted before it is measured: CP437 has one byte per character, so size() counts
    // characters, while an accented letter in UTF-8 would count as two.
    const std::optional<std::string> text = platform::Utf8ToCp437(line.value);
    if (!text) Refuse(where + ": " + Quoted(line.written) + " has a character that the case form cannot hold");
    if (text->size() > width)
        Refuse(where + ": " + Quoted(line.written) + " is longer than the " + std::to_string(width) +
               " characters of its field");
    return *text;
}

// The one place a case file's number is taken: the reader's value (its comment dropped) read as
// an argument's value is (a number, a range or an uncertainty) and checked against the key's range.
void SetNumber(CaseFile& c, const std::string& where, std::size_t vehicle, const CaseKey& k, const std::string& value) {
    // Needs c.symbols already filled, because a range is recorded below under its symbol.
    const ValueArgument argument = ParseValueArgument(where, value, k.unit, k.whole);
    const Span& span = argument.span;
    const auto [min, max] = RangeOf(k);
    // The form lets its defaults stand and range-checks only what is typed, so a saved case may
    // hold a default outside the range (weight 1, crush width 0): given alone, it is taken.
    const bool formDefault = !span.isRange() && !argument.uncertainty.uncertain() && span.low == k.preset;
    // Only the bare preset skips the check. A weight of 1 passes as the form's own default, while
    // 1..3000 is a range and must lie within the key's limits.
    if (!formDefault) {
        CheckValueArgument(where, argument, min, max, k.whole);
    }
    if (argument.uncertainty.uncertain() && !k.ranges)
        Refuse(where + ": a class takes one whole number, not a range or an uncertainty");
    const std::size_t i = CaseIndex(vehicle, k.number);
    // The case is computed with one number per input, so a range stands as its middle. For a
    // whole-number key that middle is rounded, halves away from zero: 3.5 becomes 4. The text
    // keeps what was written.
    c.values[i] = k.whole ? std::round(span.middle()) : span.middle();
    c.texts[i] = value;
    if (span.isRange()) c.ranged.push_back({i, c.symbols[i], span});
    if (argument.uncertainty.uncertain()) {
        // Stays empty until the first uncertain value, then takes one entry per value; resizing
        // again for later ones changes nothing. An empty vector therefore means that the case has
        // no uncertain value.
        c.uncertainties.resize(c.values.size());
        c.uncertainties[i] = argument.uncertainty;
        // Once an uncertain value that is not a range has been seen, this stays false whatever
        // follows.
        c.onlyRanges = c.onlyRanges && span.isRange();
    }
    // A key without a slot is a stiffness coefficient. One of them is enough to mark the vehicle
    // as having its own coefficients instead of the table's.
    if (!k.slot) c.coefficientsGiven[vehicle] = true;
}

}  // namespace

CaseFile ReadCaseFile(const std::string& fileName, const std::string& bytes) {
    CaseFile c;
    // The other per-value vectors get their size from CaseFile's initializers; symbols starts
    // empty and must be sized before the loop writes to it.
    c.symbols.resize(2 * damage::kCaseNumberCount);
    // Presets go in first with given left false, so a key absent from the file keeps its default
    // and can still be told from one that was written.
    for (std::size_t v = 0; v < 2; ++v) {
        for (const CaseKey& k : CaseKeys()) {
            const std::size_t i = CaseIndex(v, k.number);
            c.symbols[i] = CaseSymbol(v, k);
            c.values[i] = k.preset;
            c.texts[i] = ArgumentNumber(k.preset);
        }
    }
    const std::string shownName = Shown(fileName);
    for (const CaseLine& line : damage::ReadCaseLines(bytes)) {
        const std::string place = shownName + ":" + std::to_string(line.number);
        const std::string where = place + ": " + Shown(line.key);
        // Refuse does not return, which is why the fault cases have no break. Past this switch the
        // line has a known key that was not given before.
        switch (line.fault) {
            case CaseLine::Fault::kNone: break;
            case CaseLine::Fault::kNotKeyValue: Refuse(place + ": " + Quoted(line.key) + " is not key = value");
            case CaseLine::Fault::kGivenTwice:
                Refuse(where + " is given twice (first on line " + std::to_string(line.firstLine) + ")");
            case CaseLine::Fault::kUnknownKey: {
                const std::string nearest = Suggestion(line.key, damage::CaseFileKeys());
                Refuse(place + ": unknown key " + Quoted(line.key) + "; " +
                       (nearest.empty() ? "velmar damage --list shows the keys" : nearest));
            }
        }
        // Must come before the test for a null numberKey: the case number has no number key
        // either, and would otherwise be stored as a vehicle's CDC.
        if (line.key == "case") {
            // The length of the form field's picture is the width, so the file accepts no more
            // characters than the form.
            c.caseNumber = FieldText(where, line, std::string(damage::FieldRule(CaseSlot::CaseNumber).picture).size());
            c.caseGiven = true;
            continue;
        }
        // With the case number gone, a line without a number key can only be a vehicle's CDC.
        if (line.numberKey == nullptr) {
            c.cdc[line.vehicle] = FieldText(where, line, std::string(damage::FieldRule(CaseSlot::Cdc).picture).size());
            c.cdcGiven[line.vehicle] = true;
            continue;
        }
        const std::size_t i = CaseIndex(line.vehicle, line.numberKey->number);
        if (line.emptied) {
            // A form's field left empty: 0, as the form takes it whatever the field's range.
            c.values[i] = 0;
            c.texts[i] = "";
        } else {
            SetNumber(c, where, line.vehicle, *line.numberKey, line.value);
        }
        // Set for an emptied line too, so a weight written with nothing after the equals sign
        // counts as given, with the value 0, in the check below.
        c.given[i] = true;
    }
    // Without a weight or a crush width the form's defaults (1 pound, 0 inches) would give
    // figures without meaning; a fixed barrier needs neither.
    const bool barrier = c.values[CaseIndex(1, damage::kStiffness)] == damage::kBarrierClass;
    for (std::size_t v = 0; v < (barrier ? 1u : 2u); ++v) {
        for (const CaseKey* k : {&WeightKey(), &CrushWidthKey()}) {
            // Tests whether the key was written, not its value: an explicit weight of 1 passes,
            // although it equals the default.
            if (c.given[CaseIndex(v, k->number)]) continue;
            const auto [min, max] = RangeOf(*k);
            Refuse(shownName + ": " + CaseSymbol(v, *k) + " is missing (" + RangeText(min, max) + ")");
        }
    }
    return c;
}

namespace {

// The extra space keeps columns apart even when the text fills or exceeds its width: "3" at width
// 3 gives four characters, and a longer text is kept whole and pushes the rest to the right.
std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text + " ";
}

// The table's coefficients of a class for a damage area; nothing where the size class's row
// stands in their place.
std::optional<damage::StiffnessCoefficients> ClassCoefficients(int stiffnessClass, char area) {
    // The lookup takes a whole vehicle, so a CDC is built around the area letter: F gives 12FDEW2,
    // with the area as the third character.
    const auto at = [&](int sizeClass) {
        damage::CaseVehicle v;
        v.StiffnessClass = static_cast<std::uint8_t>(stiffnessClass);
        v.SizeClass = static_cast<std::uint8_t>(sizeClass);
        v.Cdc = std::string("12") + area + "DEW2";
        return damage::TableCoefficients(v);
    };
    // Whether the size class matters is found by trying two sizes. Different answers for sizes 1
    // and 2 mean that no single row belongs to the stiffness class. This depends on those two size
    // rows differing in the table.
    if (at(1) != at(2)) return std::nullopt;
    return at(1);
}

// An empty optional and all-zero coefficients are different answers: the first points to the size
// class's row, the second says that the table has no figures.
std::string CoefficientsText(int stiffnessClass, char area) {
    const std::optional<damage::StiffnessCoefficients> c = ClassCoefficients(stiffnessClass, area);
    if (!c) return "the size class's row";
    if (*c == damage::StiffnessCoefficients{}) return "none";
    return ArgumentNumber(c->A) + ", " + ArgumentNumber(c->B) + ", " + ArgumentNumber(c->G);
}

// Makes the same three-way choice as CoefficientsText: a string, null or an object with a, b and
// g. Readers of the JSON must expect all three.
Json CoefficientsJson(int stiffnessClass, char area) {
    const std::optional<damage::StiffnessCoefficients> c = ClassCoefficients(stiffnessClass, area);
    if (!c) return "size class";
    if (*c == damage::StiffnessCoefficients{}) return nullptr;
    return Json{{"a", c->A}, {"b", c->B}, {"g", c->G}};
}

constexpr const char* kCaseNumberMeaning = "the case number";
constexpr const char* kCdcMeaning = "collision deformation classification; its third character is the damage area F, B, R or L";

}  // namespace

// Names each key once per vehicle, as a case file would write it, whereas the text listing gives a
// key once and explains the prefixes.
Json CaseKeysJson() {
    Json inputs = Json::object();
    const auto textInput = [](const char* label, const char* meaning) {
        InputSpec spec;
        spec.label = label;
        spec.meaning = meaning;
        return JsonInputSpec(spec);
    };
    inputs["case"] = textInput("Case Number:", kCaseNumberMeaning);
    for (std::size_t v = 0; v < 2; ++v) {
        // Vehicles count from 0 in the code and from 1 in key names.
        inputs["vehicle" + std::to_string(v + 1) + ".cdc"] = textInput("CDC:", kCdcMeaning);
        for (const CaseKey& k : CaseKeys()) {
            InputSpec spec;
            spec.label = k.label;
            spec.meaning = std::string(k.meaning) + (k.slot ? "" : kCoefficient);
            std::tie(spec.min, spec.max) = RangeOf(k);
            spec.preset = k.preset;
            spec.whole = k.whole;
            spec.ranges = k.ranges;
            spec.unit = k.unit;
            inputs[CaseSymbol(v, k)] = JsonInputSpec(spec);
        }
    }
    Json sizes = Json::array(), stiffnesses = Json::array();
    for (int n = 1; n <= 11; ++n) {
        const std::optional<damage::VehicleDimensions> d = damage::DimensionsOf(n);
        sizes.push_back(Json{{"class", n},
                             {"outline", d ? Json{{"front", d->front}, {"rear", d->rear}, {"half_width", d->halfWidth}}
                                           : Json(nullptr)},
                             {"barrier", n == damage::kBarrierClass}});
        // The side figures are looked up with R alone; L is not asked for separately.
        stiffnesses.push_back(Json{{"class", n},
                                   {"front", CoefficientsJson(n, 'F')},
                                   {"back", CoefficientsJson(n, 'B')},
                                   {"side", CoefficientsJson(n, 'R')},
                                   {"barrier", n == damage::kBarrierClass}});
    }
    Json object = JsonEnvelope("damage --list");
    // Json::array is spelled out because a braced list of pairs can be taken for an object; the
    // single calculation must remain an element of a list.
    object["calculations"] = Json::array({Json{{"name", "damage"}, {"title", kDamageTitle}, {"aliases", Json::array()}, {"inputs", inputs}}});
    object["size_classes"] = sizes;
    object["stiffness_classes"] = stiffnesses;
    return object;
}

std::string CaseKeysText() {
    std::string text =
        "Keys of a case file (key = value; KEY after vehicle1. and vehicle2.; a value marked * may be\n"
        "LOW..HIGH):\n";
    const auto line = [&](const std::string& key, const std::string& range, const std::string& preset,
                          const std::string& meaning) {
        text += "  " + Padded(key, 10) + Padded(range, 20) + Padded(preset, 10) + meaning + "\n";
    };
    line("case", "20 characters", "default ''", kCaseNumberMeaning);
    line("cdc", "7 characters", "default ''", kCdcMeaning);
    for (const CaseKey& k : CaseKeys()) {
        const auto [min, max] = RangeOf(k);
        // Tests the first character of the unit, so a key without a unit needs an empty string,
        // not a null pointer.
        const std::string unit = *k.unit == '\0' ? "" : " " + std::string(k.unit);
        line(std::string(k.name) + (k.ranges ? " *" : ""), RangeText(min, max) + unit,
             "default " + core::NumberText(k.preset, 255),
             std::string(k.meaning) + (k.slot ? "" : kCoefficient));
    }
    text += "\nSize classes (the outline: inches from the centre of gravity to the front, to the rear, half\n"
            "the width):\n";
    for (int size = 1; size <= 11; ++size) {
        const std::optional<damage::VehicleDimensions> d = damage::DimensionsOf(size);
        std::string what = d ? ArgumentNumber(d->front) + ", " + ArgumentNumber(d->rear) + ", " +
                                   ArgumentNumber(d->halfWidth)
                             : "no outline";
        // Added after the outline text, so the barrier class is marked whether or not it has
        // dimensions.
        if (size == damage::kBarrierClass) what += "; vehicle 2: shown as a barrier";
        text += "  " + Padded(std::to_string(size), 3) + what + "\n";
    }
    text += "\nStiffness classes (the table's a lb/in, b lb/in**2, g lb for front, back and side damage):\n";
    for (int stiffness = 1; stiffness <= 11; ++stiffness) {
        std::string what = "front " + CoefficientsText(stiffness, 'F') + "; back " + CoefficientsText(stiffness, 'B') +
                           "; side " + CoefficientsText(stiffness, 'R');
        if (stiffness == damage::kBarrierClass) what += "; vehicle 2: a fixed barrier";
        text += "  " + Padded(std::to_string(stiffness), 3) + what + "\n";
    }
    return text;
}

}  // namespace velmar::cli
