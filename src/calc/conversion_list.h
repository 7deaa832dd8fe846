#pragma once
// The reference list of unit-conversion factors: a pick list whose F2 shows the highlighted
// entry's factor.

#include <array>
#include <cstdint>
#include <string>

namespace velmar::ui {
struct Ui;
}

namespace velmar::calc {

struct ConversionEntry {
    const char* entry;   // the list's text
    const char* factor;  // shown on F2
};

constexpr int kConversionCount = 19;
extern const std::array<ConversionEntry, kConversionCount> kConversionTable;

// The list's key hook: on F2 shows the factor of entry `highlighted` (from 1) and hands the key
// that closed the popup to the list in place of F2.
void ShowConversionFactor(ui::Ui& ui, std::uint8_t& key, int highlighted);

}  // namespace velmar::calc
