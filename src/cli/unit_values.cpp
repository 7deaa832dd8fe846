#include "cli/unit_values.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "cli/support.h"
#include "core/number_syntax.h"
#include "core/units.h"

namespace velmar::cli {
namespace {

// What stands between the numbers of a value: a range's "..", an uncertainty's "+-" or "±".
std::size_t SeparatorAt(const std::string& text, std::size_t at) {
    for (std::string_view separator : {"..", "+-", "\xC2\xB1"})
        if (text.compare(at, separator.size(), separator) == 0) return separator.size();
    return 0;
}

bool IsNumber(const std::string& text) { return !text.empty() && core::ParseRealNumber(text).has_value(); }

struct Piece {
    std::size_t begin = 0, end = 0;  // of the number and its unit in the value's text
    bool spread = false;             // after "+-": how far either way, not a value
    std::string number;              // without the unit
    const core::Unit* unit = nullptr;
};

// The unit at the end of a piece: the longest spelling after which a number is left.
void FindUnit(const std::string& what, const std::string& value, Piece& p) {
    const std::string text = Trimmed(value.substr(p.begin, p.end - p.begin));
    p.number = text;
    if (text.empty() || IsNumber(text)) return;
    std::size_t best = 0;
    for (std::size_t length = 1; length < text.size(); ++length) {
        const std::string number = Trimmed(text.substr(0, text.size() - length));
        if (!IsNumber(number)) continue;
        if (const core::Unit* u = core::TypedUnit(text.substr(text.size() - length))) {
            best = length;
            p.unit = u;
            p.number = number;
        }
    }
    if (best > 0) return;
    // The longest number followed by a word: a unit that is not known.
    for (std::size_t length = text.size() - 1; length > 0; --length) {
        const unsigned char next = static_cast<unsigned char>(text[length]);
        if (!IsNumber(Trimmed(text.substr(0, length))) || !(std::isalpha(next) || next >= 0x80 || next == ' '))
            continue;
        Refuse(what + ": " + Quoted(value) + " is not a number; give V, LOW..HIGH, V+-U or LOW..MODE..HIGH (" +
               Quoted(Trimmed(text.substr(length))) +
               " is not a unit Velmar knows; the units are m, cm, mm, km, ft, in, yd, mi, km/h, m/s, mph, ft/s, kg, "
               "t, lb, J, kJ, ft-lb, s, ms, m/s2, ft/s2 and deg)");
    }
}

std::string Exact(Real value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

}  // namespace

ValueInFieldUnit InFieldUnit(const std::string& what, const std::string& text, std::string_view fieldUnitText,
                             bool whole) {
    const core::Unit* field = core::UnitOfScreenText(fieldUnitText);
    ValueInFieldUnit result{text, field ? std::string(field->id) : "", false};
    std::vector<Piece> pieces;
    Piece current;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t length = SeparatorAt(text, at); length > 0 && at > current.begin) {
            current.end = at;
            pieces.push_back(current);
            current = Piece{.begin = at + length, .spread = text.compare(at, length, "..") != 0, .number = {}};
            at += length;
        } else {
            ++at;
        }
    }
    current.end = text.size();
    pieces.push_back(current);
    bool anyUnit = false;
    for (Piece& p : pieces) {
        FindUnit(what, text, p);
        anyUnit = anyUnit || p.unit != nullptr;
    }
    if (!anyUnit) return result;

    // A number without a unit takes the unit of the next number that has one, else the last.
    const core::Unit* following = nullptr;
    for (auto p = pieces.rbegin(); p != pieces.rend(); ++p) {
        if (p->unit != nullptr) following = p->unit;
        else p->unit = following;
    }
    const core::Unit* preceding = nullptr;
    for (Piece& p : pieces) {
        if (p.unit != nullptr) preceding = p.unit;
        else p.unit = preceding;
    }

    // The field's own name, after the place of a case file's line.
    const std::size_t place = what.rfind(": ");
    const std::string name = place == std::string::npos ? what : what.substr(place + 2);
    for (const Piece& p : pieces) {
        if (field == nullptr)
            Refuse(what + ": " + Quoted(text) + " has a unit (" + std::string(p.unit->id) + "), but " + name +
                   " takes a number without one");
        if (p.unit->quantity != field->quantity)
            Refuse(what + ": " + Quoted(text) + " is " + std::string(core::QuantityName(p.unit->quantity)) + "; " +
                   name + " takes " + std::string(core::QuantityName(field->quantity)) + " in " +
                   std::string(field->id) + " (give " + core::TypedUnitList(field->quantity) + ", or a number in " +
                   std::string(field->id) + ")");
    }
    std::string plain;
    std::size_t written = 0;
    for (const Piece& p : pieces) {
        plain += text.substr(written, p.begin - written);
        if (p.number.empty()) {
            plain += text.substr(p.begin, p.end - p.begin);
        } else {
            Real value = core::Converted(*core::ParseRealNumber(p.number), *p.unit, *field);
            if (whole && !p.spread) value = std::round(value);
            plain += Exact(value);
        }
        written = p.end;
    }
    result.text = plain + text.substr(written);
    result.converted = true;
    return result;
}

}  // namespace velmar::cli
