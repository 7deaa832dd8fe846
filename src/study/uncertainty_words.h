#pragma once
// An input's uncertainty in words, as a report writes it for a reader who does not know the
// syntax it was typed in: "normal, mean 0.70, sd 0.05".

#include <string>

#include "study/uncertainty.h"

namespace velmar::study {

// "exact, 0.70", "uniform, 0.65 to 0.75", "normal, mean 0.70, sd 0.05",
// "triangular, 0.60 to 0.80, most likely 0.70"; numbers with `decimals` decimals.
std::string UncertaintyWords(const Uncertainty& uncertainty, int decimals);

}  // namespace velmar::study
