/*
 * Writes a case as key = value lines and reads such lines back, both by the one table CaseKeys.
 * CaseFileText walks the table for each vehicle and turns its values into text; ReadCaseLines
 * splits the bytes into lines, and TakeKey looks each new key up in the same table and brings the
 * value into the form a case takes. A fault is kept on its line and does not stop the reading.
 * Ranges are not checked on the way: RangeOf gives them to whoever uses the lines.
 */
#include "damage/case_file.h"

#include <charconv>
#include <map>

#include "core/plain_text.h"
#include "core/field_rules.h"
#include "platform/cp437_unicode.h"

namespace velmar::damage {
namespace {

constexpr const char* kDepth = "a crush depth, inches, C1 to C6 evenly across the crush width";

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void AddLine(std::string& out, const std::string& key, const std::string& value) {
    out += key + " = " + value + "\n";
}

// A field the user emptied holds 0, which the form takes even where its range leaves 0 out; the
// case file says so with an empty value, which only such a field gives.
std::string FormNumber(CaseSlot slot, Real value, Real preset, const std::string& text) {
    const CaseFieldRule rule = FieldRule(slot);
    // A Size of 0 lies outside 1 to 11 and is written empty, unless 0 is also its preset; C1 has 0
    // in its range, so its 0 is written as 0. TakeKey turns the empty value back into 0 and marks
    // it emptied.
    const bool emptied = value == 0 && value != preset && (rule.min > 0 || rule.max < 0);
    return emptied ? std::string() : text;
}

Real CoefficientOf(const StiffnessCoefficients& c, CaseNumber number) {
    // Whatever is neither kA nor kB gives G, so only a coefficient's number may be passed.
    return number == kA ? c.A : number == kB ? c.B : c.G;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(std::string_view text) { return std::string(core::WithoutOuterBlanks(text)); }

// The text a value (trimmed) gives: what stands between double quotes that open and close it,
// else the value itself.
std::string UnquotedCaseText(const std::string& value) {
    // The size test keeps a lone double quote from counting as both ends. Only the outer pair
    // goes; quotes inside stay.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

// A CDC as the form holds it: capitals wherever its picture asks for them. One with a character
// that CP437 lacks stays as it is (a case refuses it).
std::string CdcAsTaken(const std::string& utf8) {
    const std::optional<std::string> cp437 = platform::Utf8ToCp437(utf8);
    if (!cp437) return utf8;
    return platform::Cp437ToUtf8(core::WithPictureCapitals(*cp437, FieldRule(CaseSlot::Cdc).picture));
}

// A number's value without the comment after it; texts (a case number, a CDC) keep every
// character, "#" included.
std::string WithoutComment(const std::string& value) { return Trimmed(value.substr(0, value.find('#'))); }

// What the line's key names and the value it takes; a fault where the key is none of a case's.
void TakeKey(CaseLine& line) {
    if (line.key == "case") {
        line.value = UnquotedCaseText(line.written);
        return;
    }
    const bool v1 = line.key.rfind("vehicle1.", 0) == 0, v2 = line.key.rfind("vehicle2.", 0) == 0;
    // Both prefixes are nine characters long. A key with neither leaves the field empty, which
    // matches no name below and so ends as an unknown key.
    const std::string field = v1 || v2 ? line.key.substr(9) : "";
    line.vehicle = v2 ? 1 : 0;
    if (field == "cdc") {
        line.value = CdcAsTaken(UnquotedCaseText(line.written));
        return;
    }
    for (const CaseKey& k : CaseKeys())
        if (field == k.name) line.numberKey = &k;
    if (line.numberKey == nullptr) {
        line.fault = CaseLine::Fault::kUnknownKey;
        return;
    }
    line.value = WithoutComment(line.written);
    // "weight = # not known" leaves nothing before the comment and becomes 0 with emptied set. A
    // coefficient has no slot, so an empty one stays empty.
    if (line.value.empty() && line.numberKey->slot) {
        line.value = "0";
        line.emptied = true;
    }
}

}  // namespace

std::string ExactNumber(Real value) {
    char text[32];
    // Without a precision to_chars gives the shortest text that reads back to the same double, at
    // most 24 characters, so the buffer holds it. The comparison turns a negative zero, which
    // would be written -0, into a plain one.
    const auto end = std::to_chars(text, text + sizeof text, value == 0 ? 0.0 : value).ptr;
    return std::string(text, end);
}

const std::array<CaseKey, kCaseNumberCount>& CaseKeys() {
    // The rows stand in the order of CaseNumber, and the writer follows them. The PDOF must come
    // right after the weight, because CaseFileText puts the CDC line just before it.
    static const std::array<CaseKey, kCaseNumberCount> keys{{
        {"size", kSize, CaseSlot::Size, "Size:", "size class: the outline drawn (1 to 7) and the table row that stiffness classes 8 and 9 take; 11 for vehicle 2 shows a barrier", "", true, false, 1},
        {"weight", kWeight, CaseSlot::Weight, "Weight:", "weight, pounds (must be given, except for a barrier)", "lb", true, true, 1},
        {"pdof", kPdof, CaseSlot::Pdof, "PDOF:", "principal direction of force, degrees: 0 front, positive to the right", "degrees"},
        {"stiffness", kStiffness, CaseSlot::Stiffness, "Stiffness:", "stiffness class: the row of the coefficient table; 11 for vehicle 2 is a fixed barrier", "", true, false, 1},
        {"crash-l", kCrushWidth, CaseSlot::CrushWidth, "CRASH L:", "crush width, inches (must be given, except for a barrier)", "in"},
        {"c1", CaseNumber(kC1), CaseSlot::C1, "C1:", kDepth, "in"},
        {"c2", CaseNumber(kC1 + 1), CaseSlot::C2, "C2:", kDepth, "in"},
        {"c3", CaseNumber(kC1 + 2), CaseSlot::C3, "C3:", kDepth, "in"},
        {"c4", CaseNumber(kC1 + 3), CaseSlot::C4, "C4:", kDepth, "in"},
        {"c5", CaseNumber(kC1 + 4), CaseSlot::C5, "C5:", kDepth, "in"},
        {"c6", kC6, CaseSlot::C6, "C6:", kDepth, "in"},
        {"d", kOffset, CaseSlot::Offset, "D:", "damage offset: the centre of the damage from the vehicle's centre line, inches", "in"},
        {"a", kA, std::nullopt, "a, in lb/in:", "stiffness coefficient a", "lb/in"},
        {"b", kB, std::nullopt, "b, in lb/in**2:", "stiffness coefficient b", "lb/in**2"},
        {"g", kG, std::nullopt, "g, in lb:", "stiffness coefficient g", "lb"},
    }};
    return keys;
}

std::pair<Real, Real> RangeOf(const CaseKey& key) {
    if (!key.slot) return {0, kMaxTypedCoefficient};
    const CaseFieldRule rule = FieldRule(*key.slot);
    return {rule.min, rule.max};
}

std::string CaseSymbol(std::size_t vehicle, const CaseKey& key) {
    return "vehicle" + std::to_string(vehicle + 1) + "." + key.name;
}
// With 15 numbers a vehicle, vehicle 2's PDOF is 1 * 15 + 2 = 17.
std::size_t CaseIndex(std::size_t vehicle, CaseNumber number) { return vehicle * kCaseNumberCount + number; }

std::vector<std::string> CaseFileKeys() {
    std::vector<std::string> keys{"case"};
    for (std::size_t v = 0; v < 2; ++v) {
        keys.push_back("vehicle" + std::to_string(v + 1) + ".cdc");
        for (const CaseKey& k : CaseKeys()) keys.push_back(CaseSymbol(v, k));
    }
    return keys;
}

std::string QuotedCaseText(const std::string& utf8Text) {
    // A leading quote forces quoting so that UnquotedCaseText gives the same text back: "A" is
    // written ""A"" and loses only the outer pair.
    const bool quoted = !utf8Text.empty() &&
                        (IsBlank(utf8Text.front()) || IsBlank(utf8Text.back()) || utf8Text.front() == '"');
    return quoted ? '"' + utf8Text + '"' : utf8Text;
}

std::string CaseFileText(const DamageCase& theCase,
                         const std::array<std::optional<StiffnessCoefficients>, 2>& typedCoefficients) {
    std::string out;
    AddLine(out, "case", QuotedCaseText(platform::Cp437ToUtf8(theCase.CaseNumber)));
    const CaseVehicle preset{};
    for (std::size_t i = 0; i < 2; ++i) {
        const CaseVehicle& v = theCase.Vehicle[i];
        const std::string lead = "vehicle" + std::to_string(i + 1) + ".";
        for (const CaseKey& k : CaseKeys()) {
            if (!k.slot) continue;
            // The CDC stands between the weight and the PDOF, as on the form.
            if (k.number == kPdof) AddLine(out, lead + "cdc", QuotedCaseText(platform::Cp437ToUtf8(v.Cdc)));
            const Real value = FieldValue(v, *k.slot);
            const std::string text = k.whole ? std::to_string(static_cast<long>(value)) : ExactNumber(value);
            AddLine(out, lead + k.name, FormNumber(*k.slot, value, FieldValue(preset, *k.slot), text));
        }
        // The coefficients follow the vehicle's fields, and only where its entry is set; the loop
        // above passes over them.
        if (const auto& typed = typedCoefficients[i])
            for (const CaseKey& k : CaseKeys())
                if (!k.slot) AddLine(out, lead + k.name, ExactNumber(CoefficientOf(*typed, k.number)));
    }
    return out;
}

std::vector<CaseLine> ReadCaseLines(std::string_view bytes) {
    std::vector<CaseLine> lines;
    std::map<std::string, int> seen;  // key -> line
    int number = 0;
    std::size_t at = bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
    while (at < bytes.size()) {
        // Where the last line has no newline, find gives npos and min makes it the end of the
        // bytes. The next start is then one past the size, which ends the loop.
        const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
        std::string text = Trimmed(bytes.substr(at, end - at));
        at = end + 1;
        // Counted before blank lines and comments are skipped, so the number is the line's place
        // in the file.
        ++number;
        if (!text.empty() && text.back() == '\r') text = Trimmed(text.substr(0, text.size() - 1));
        if (text.empty() || text[0] == '#') continue;
        CaseLine& line = lines.emplace_back();
        line.number = number;
        // The first = splits the line, so a case number may itself hold further ones.
        const std::size_t eq = text.find('=');
        if (eq == std::string::npos) {
            line.fault = CaseLine::Fault::kNotKeyValue;
            line.key = text;
            continue;
        }
        line.key = Trimmed(text.substr(0, eq));
        line.written = Trimmed(text.substr(eq + 1));
        // Lowered before the lookup in seen, so Case and case count as one key; the written value
        // keeps its letters.
        line.key = core::LowerCase(line.key);
        if (const auto earlier = seen.find(line.key); earlier != seen.end()) {
            line.fault = CaseLine::Fault::kGivenTwice;
            line.firstLine = earlier->second;
            continue;
        }
        // Noted before TakeKey judges the key, so an unknown key that comes again is reported as
        // given twice.
        seen[line.key] = number;
        TakeKey(line);
    }
    return lines;
}

std::optional<std::string> CaseValueOf(const std::vector<CaseLine>& lines, std::string_view key) {
    // The comparison is exact, so the key must be asked for in small letters, as CaseSymbol builds
    // it. An emptied field gives "0", not nothing.
    for (const CaseLine& line : lines)
        if (line.fault == CaseLine::Fault::kNone && line.key == key) return line.value;
    return std::nullopt;
}

}  // namespace velmar::damage
