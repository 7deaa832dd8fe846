#include "cli/value_units.h"

#include <array>

namespace velmar::cli {
namespace {

struct UnitSpelling {
    const char* id;
    std::vector<std::string_view> texts;  // as the screens write them
};

const std::array<UnitSpelling, 12>& Vocabulary() {
    static const std::array<UnitSpelling, 12> units{{
        {"mph", {"MPH", "mph"}},
        {"km/h", {"km/h"}},
        {"ft/s", {"ft/s", "fps", "feet-per-second"}},
        {"ft/s2", {"ft/s/s", "feet per second per second"}},
        {"ft", {"ft", "feet"}},
        {"in", {"in", "inches"}},
        {"s", {"s", "seconds"}},
        {"lb", {"lb"}},
        {"lb/in", {"lb/in"}},
        {"lb/in2", {"lb/in**2"}},
        {"deg", {"degrees"}},
        {"ft-lb", {"FT/LB"}},
    }};
    return units;
}

}  // namespace

const std::vector<std::string>& UnitIds() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> all;
        for (const UnitSpelling& u : Vocabulary()) all.emplace_back(u.id);
        return all;
    }();
    return ids;
}

std::optional<std::string> UnitId(std::string_view unitText) {
    for (const UnitSpelling& u : Vocabulary())
        for (std::string_view text : u.texts)
            if (text == unitText) return u.id;
    return std::nullopt;
}

}  // namespace velmar::cli
