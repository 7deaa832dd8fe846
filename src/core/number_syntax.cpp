#include "core/number_syntax.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace velmar::core {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips leading blanks and reads a sign; returns true for a minus.
bool ReadSign(const std::string& text, std::size_t& i) {
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) return text[i++] == '-';
    return false;
}

// The value of digits (with an optional point) and an exponent that a Real cannot hold: the
// largest Real when the value is too large, 0 when it is too small. They are told apart by the
// power of ten of the first significant digit; both parts are held well inside the range of long
// long first, so that no exponent however long can make the sum overflow.
Real BeyondRange(const std::string& mantissa, const std::string& exponent) {
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string::npos) return 0.0;
    const std::size_t pointAt = std::min(mantissa.find('.'), mantissa.size());
    constexpr long long kHeld = 1'000'000'000'000'000LL;  // far beyond any power a Real reaches
    const long long firstDigitPower =
        first < pointAt ? static_cast<long long>(std::min<std::size_t>(pointAt - first - 1, kHeld))
                        : -static_cast<long long>(std::min<std::size_t>(first - pointAt, kHeld));
    const long long exponentValue = exponent.empty() ? 0 : std::clamp<long long>(ParseWholeNumber(exponent).value_or(0), -kHeld, kHeld);
    return firstDigitPower + exponentValue > 0 ? std::numeric_limits<Real>::max() : 0.0;
}

}  // namespace

std::optional<long> ParseWholeNumber(const std::string& text) {
    std::size_t i = 0;
    const bool negative = ReadSign(text, i);
    if (i == text.size()) return std::nullopt;
    constexpr long kLimit = std::numeric_limits<long>::max() / 10 - 1;
    long value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) return std::nullopt;
        if (value < kLimit) value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

std::optional<Real> ParseRealNumber(const std::string& text) {
    std::size_t i = 0;
    const bool negative = ReadSign(text, i);
    std::string mantissa;
    bool anyDigit = false, point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            anyDigit = true;
            mantissa += c;
        } else if (c == '.' && !point) {
            point = true;
            mantissa += c;
        } else {
            break;
        }
    }
    if (!anyDigit && !point) return std::nullopt;
    std::string exponent;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) exponent += text[i++];
        const std::size_t digitsFrom = i;
        while (i < text.size() && IsDigit(text[i])) exponent += text[i++];
        if (i == digitsFrom) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    if (!anyDigit) return 0.0;

    const std::string number = mantissa + (exponent.empty() ? "" : "e" + exponent);
    Real value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) value = BeyondRange(mantissa, exponent);
    if (value == 0) return 0.0;
    return negative ? -value : value;
}

}  // namespace velmar::core
