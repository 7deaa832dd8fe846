#pragma once
// An input's uncertainty as the user writes it: an exact value, a uniform range, a normal spread
// around a value, or a triangular range with its most likely value.

#include <optional>
#include <string>
#include <string_view>

#include "core/real.h"

namespace velmar::study {

using core::Real;

enum class Shape { kExact, kUniform, kNormal, kTriangular };

struct Uncertainty {
    Shape shape = Shape::kExact;
    Real low = 0, mode = 0, high = 0;  // exact: all three the value; uniform: mode the middle
    Real spread = 0;                   // normal: the standard deviation; mode the mean

    static Uncertainty Exact(Real value) { return {Shape::kExact, value, value, value, 0}; }
    // The value every other input takes while one is studied alone: the exact value, the middle
    // of a range, the mean of a normal spread, the most likely value of a triangular range.
    Real central() const { return mode; }
    bool uncertain() const { return shape != Shape::kExact; }
};

// What ParseUncertainty gives: the uncertainty, or a one-line message saying what is wrong.
struct ParsedUncertainty {
    std::optional<Uncertainty> uncertainty;
    std::string error;
};

// The forms, for messages: "V, LOW..HIGH, V+-U or LOW..MODE..HIGH", with plus-minus spelled as
// the caller's text shows it.
std::string AcceptedForms(std::string_view plusMinus = "+-");

// V, LOW..HIGH, V+-U, V\u00B1U (the sign in UTF-8 or as the CP437 byte 241) or LOW..MODE..HIGH, blanks
// around the numbers allowed. Where around is given, +-U alone means around, give or take U.
// plusMinus is how the sign is spelled in the message should the text be refused.
ParsedUncertainty ParseUncertainty(std::string_view text, std::optional<Real> around = std::nullopt,
                                   std::string_view plusMinus = "+-");

// The uncertainty in the syntax ParseUncertainty reads, with "+-" for a normal spread; numbers
// with up to six significant digits.
std::string UncertaintyText(const Uncertainty& uncertainty);

}  // namespace velmar::study
