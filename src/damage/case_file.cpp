/*
 * Writes a damage case as `key = value` lines and saves it beside the case record. CaseFileText
 * puts the case number first and then each vehicle's keys, with texts turned into UTF-8 and quoted
 * where needed. SaveCaseBesideRecord numbers the file by the count of blocks recorded, so it has
 * to run once for each block appended, after the append.
 */
#include "damage/case_file.h"

#include <charconv>

#include "platform/beside_record.h"
#include "platform/cp437_unicode.h"
#include "platform/fatal.h"
#include "platform/files.h"

namespace velmar::damage {
namespace {

// The shortest text that reads back to exactly this value.
std::string ExactNumber(Real value) {
    char text[32];
    // Minus zero also equals 0, so it is written as "0" and not "-0". The result has no closing
    // null character, hence the string made from two pointers.
    const auto end = std::to_chars(text, text + sizeof text, value == 0 ? 0.0 : value).ptr;
    return std::string(text, end);
}

void AddLine(std::string& out, const std::string& key, const std::string& value) {
    out += key + " = " + value + "\n";
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string QuotedCaseText(const std::string& utf8Text) {
    // The empty test comes first because front and back need at least one character. A text that
    // begins with a quote is wrapped once more: "A" in its own quotes becomes ""A"", and
    // UnquotedCaseText takes off just the outer pair.
    const bool quoted = !utf8Text.empty() &&
                        (IsBlank(utf8Text.front()) || IsBlank(utf8Text.back()) || utf8Text.front() == '"');
    return quoted ? '"' + utf8Text + '"' : utf8Text;
}

std::string UnquotedCaseText(const std::string& value) {
    // A lone quote is both first and last character; the size test keeps it as it is, where size -
    // 2 would wrap around.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

std::string CaseFileText(const DamageCase& theCase,
                         const std::array<std::optional<StiffnessCoefficients>, 2>& typedCoefficients) {
    std::string out;
    AddLine(out, "case", QuotedCaseText(platform::Cp437ToUtf8(theCase.CaseNumber)));
    for (std::size_t i = 0; i < 2; ++i) {
        const CaseVehicle& v = theCase.Vehicle[i];
        const std::string lead = "vehicle" + std::to_string(i + 1) + ".";
        AddLine(out, lead + "size", std::to_string(v.SizeClass));
        AddLine(out, lead + "weight", std::to_string(v.Weight));
        AddLine(out, lead + "cdc", QuotedCaseText(platform::Cp437ToUtf8(v.Cdc)));
        AddLine(out, lead + "pdof", ExactNumber(v.Pdof));
        AddLine(out, lead + "stiffness", std::to_string(v.StiffnessClass));
        AddLine(out, lead + "crash-l", ExactNumber(v.CrushWidth));
        // Keys count from 1, the array from 0: the second vehicle's Crush[0] is written as
        // "vehicle2.c1".
        for (std::size_t c = 0; c < v.Crush.size(); ++c)
            AddLine(out, lead + "c" + std::to_string(c + 1), ExactNumber(v.Crush[c]));
        AddLine(out, lead + "d", ExactNumber(v.DamageOffset));
        if (const auto& typed = typedCoefficients[i]) {
            AddLine(out, lead + "a", ExactNumber(typed->A));
            AddLine(out, lead + "b", ExactNumber(typed->B));
            AddLine(out, lead + "g", ExactNumber(typed->G));
        }
    }
    return out;
}

void SaveCaseBesideRecord(DamageState& state) {
    // Raised before the path is built: StartCaseRecord sets the count to 0, so the first block's
    // case file carries number 1.
    const int block = ++state.CaseBlocksRecorded;
    const std::string path = platform::BesideRecordPath(state.CaseRecordFileName, block, ".case");
    std::string where;
    // Zero means the file was replaced; for another code, `where` supplies the step named in the
    // message.
    if (const int err = platform::ReplaceFile(path, CaseFileText(state.Case, state.TypedCoefficients), &where); err != 0)
        throw FatalExit(err, "Runtime error " + std::to_string(err) + " at " + where + " of case file \"" + path + "\"");
}

}  // namespace velmar::damage
