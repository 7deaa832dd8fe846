/*
 * Turns a field's min and max into bounds and capitalizes text by picture position, both without
 * kept state.
 */
#include "core/field_rules.h"

namespace velmar::core {

RealBounds RealFieldBounds(Real min, Real max) {
    RealBounds bounds;
    bounds.upper = (max != 0 && max >= min) ? max : NoBound;
    // Reads the upper bound set above: 5 and 0 give 5 to NoBound.
    bounds.lower = ((min == 0 && max == 0) || min > bounds.upper) ? -NoBound : min;
    return bounds;
}

std::string WithPictureCapitals(std::string text, const std::string& picture) {
    for (std::size_t i = 0; i < text.size() && i < picture.size(); ++i) {
        if (picture[i] == '!' && text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - 'a' + 'A');
    }
    return text;
}

}  // namespace velmar::core
