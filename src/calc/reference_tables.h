#pragma once
// The two reference tables of the utilities: the conversion factors and the drag factor chart.

#include <array>
#include <string>
#include <vector>

namespace velmar::calc {

struct ConversionEntry {
    const char* entry;   // the list's text
    const char* factor;  // shown on F2
};
constexpr int kConversionCount = 19;
const std::array<ConversionEntry, kConversionCount>& ConversionTable();

// The chart's column heading, then one line per surface.
const std::string& DragFactorHeading();
const std::vector<std::string>& DragFactorSurfaces();

}  // namespace velmar::calc
