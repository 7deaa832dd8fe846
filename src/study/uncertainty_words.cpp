/*
 * Turns an uncertainty into an English phrase for a report, choosing by its shape which of its
 * numbers to name and writing each with the same number of decimals.
 */
#include "study/uncertainty_words.h"

#include "study/study_text.h"

namespace velmar::study {

std::string UncertaintyWords(const Uncertainty& u, int decimals) {
    const auto n = [decimals](Real v) { return FixedText(v, decimals); };
    switch (u.shape) {
        case Shape::kExact: return "exact, " + n(u.mode);
        case Shape::kUniform: return "uniform, " + n(u.low) + " to " + n(u.high);
        case Shape::kNormal: return "normal, mean " + n(u.mode) + ", sd " + n(u.spread);
        case Shape::kTriangular: return "triangular, " + n(u.low) + " to " + n(u.high) + ", most likely " + n(u.mode);
    }
    return {};
}

}  // namespace velmar::study
