#include "core/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/number_syntax.h"

namespace velmar::core {
namespace {

constexpr int kSignificantDigits = 11;
constexpr int kMaxDecimals = 11;
constexpr int kTrimmed = 255;

// Enough digits to write any double exactly: the longest expansion has 767 significant digits.
constexpr int kExactDigits = 780;

// The exact decimal digits of a > 0, and the power of ten of the first one.
void ExactDigits(Real a, std::string& digits, int& exponent) {
    char buf[kExactDigits + 16];
    std::snprintf(buf, sizeof buf, "%.*e", kExactDigits, a);
    const std::string s(buf);
    const std::size_t e = s.find('e');
    digits.assign(1, s[0]);
    digits.append(s, 2, e - 2);
    exponent = std::atoi(s.c_str() + e + 1);
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

// Rounding works on the exact decimal expansion of the double, so a half that is exact in binary
// (0.125, 2.5) goes away from zero and a value a hair below a half goes down. Every negative
// value keeps its minus sign, also one that rounds to zero (-0.0013 is "-0.00"); only an exact
// zero, negative zero included, is written without one.
std::string NumberText(Real value, int decimals) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    const bool trim = decimals == kTrimmed;
    const int d = std::clamp(decimals, 0, kMaxDecimals);

    // scaled: the value times 10^d as a whole number, in decimal digits.
    std::string scaled = "0";
    if (value != 0) {
        std::string digits;
        int exponent = 0;
        ExactDigits(std::fabs(value), digits, exponent);
        // Digits kept: down to the d-th decimal, and no more than the significant ones.
        const int kept = std::min(kSignificantDigits, exponent + d + 1);
        if (kept >= 0) {
            if (kept > 0) scaled.assign(digits, 0, static_cast<std::size_t>(kept));
            if (digits[static_cast<std::size_t>(kept)] >= '5') Increment(scaled);
            scaled.append(static_cast<std::size_t>(exponent - kept + 1 + d), '0');
        }
    }

    if (scaled.size() <= static_cast<std::size_t>(d)) {
        scaled.insert(0, static_cast<std::size_t>(d) + 1 - scaled.size(), '0');
    }
    std::string text = scaled.substr(0, scaled.size() - static_cast<std::size_t>(d));
    if (d > 0) text += '.' + scaled.substr(scaled.size() - static_cast<std::size_t>(d));

    if (trim && d > 0) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (value < 0) text.insert(0, 1, '-');  // false for -0.0
    return text;
}

std::int16_t TextToInteger(const std::string& text) {
    const std::optional<long> n = ParseWholeNumber(text);
    if (!n || *n < -32768 || *n > 32767) return 0;
    return static_cast<std::int16_t>(*n);
}

}  // namespace velmar::core
