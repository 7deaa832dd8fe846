/*
 * Reads an uncertainty from typed text and writes one back. ParseUncertainty looks for a
 * plus-minus sign first and splits on ".." only where there is none; each piece then goes through
 * Number, and the count of pieces picks the shape. Input without any spread becomes exact,
 * whichever form it was typed in. A refusal carries a message that quotes the text and lists the
 * accepted forms. UncertaintyText goes the other way but keeps six significant digits, so reading
 * its text back may give a slightly different value.
 */
#include "study/uncertainty.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/plain_text.h"

namespace velmar::study {
namespace {

// The same sign takes two bytes in UTF-8 and one in code page 437, which is why FindPlusMinus
// returns a length too.
constexpr std::string_view kPlusMinusUtf8 = "\xC2\xB1";
constexpr std::string_view kPlusMinusCp437 = "\xF1";

// A finite number, written as the forms take it: an optional sign, digits with an optional point,
// an optional exponent.
std::optional<Real> Number(std::string_view text) {
    text = core::WithoutOuterBlanks(text);
    // std::from_chars takes no leading plus, so one is removed here; "++5" and "+ 5" are still
    // refused below.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+' || text.front() == ' ') return std::nullopt;
    Real value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "12abc", and the finite check is needed because
    // from_chars also reads "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Gives at least one part, an empty one for empty text, which Number then refuses. Pairs of dots
// are taken from the left, so "0...5" splits into "0" and ".5". The parts are views into text and
// must not outlive it.
std::vector<std::string_view> SplitOnDots(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    for (std::size_t dots = text.find(".."); dots != std::string_view::npos; dots = text.find("..", at)) {
        parts.push_back(text.substr(at, dots - at));
        at = dots + 2;
    }
    parts.push_back(text.substr(at));
    return parts;
}

// Where the plus-minus sign starts and how long it is; npos where there is none.
std::pair<std::size_t, std::size_t> FindPlusMinus(std::string_view text) {
    for (std::string_view sign : {std::string_view("+-"), kPlusMinusUtf8, kPlusMinusCp437}) {
        const std::size_t at = text.find(sign);
        if (at != std::string_view::npos) return {at, sign.size()};
    }
    return {std::string_view::npos, 0};
}

std::string Shown(Real value) {
    char text[32];
    // Negative zero compares equal to 0, so it is written as "0" and not "-0".
    std::snprintf(text, sizeof text, "%.6g", value == 0 ? 0.0 : value);
    return text;
}

}  // namespace

std::string AcceptedForms(std::string_view plusMinus) {
    return "V, LOW..HIGH, V" + std::string(plusMinus) + "U or LOW..MODE..HIGH";
}

ParsedUncertainty ParseUncertainty(std::string_view text, std::optional<Real> around, std::string_view plusMinus) {
    const std::string_view trimmed = core::WithoutOuterBlanks(text);
    const auto refuse = [&](const std::string& why) {
        return ParsedUncertainty{std::nullopt, "'" + std::string(trimmed) + "' " + why + "; give " +
                                                   AcceptedForms(plusMinus)};
    };
    const auto [signAt, signLength] = FindPlusMinus(trimmed);
    if (signAt != std::string_view::npos) {
        const std::string_view valueText = core::WithoutOuterBlanks(trimmed.substr(0, signAt));
        // With nothing before the sign the value comes from around: "+-5" around 120 means 120+-5,
        // and without around it is refused.
        const std::optional<Real> value = valueText.empty() ? around : Number(valueText);
        const std::optional<Real> spread = Number(trimmed.substr(signAt + signLength));
        if (!value || !spread) return refuse("is not an uncertainty");
        if (*spread < 0) return refuse("has a negative spread");
        // A zero spread is stored as exact, so a normal shape made here has a spread above zero.
        if (*spread == 0) return {Uncertainty::Exact(*value), ""};
        return {Uncertainty{Shape::kNormal, *value, *value, *value, *spread}, ""};
    }
    const std::vector<std::string_view> parts = SplitOnDots(trimmed);
    std::vector<Real> numbers;
    for (std::string_view part : parts) {
        const std::optional<Real> number = Number(part);
        if (!number) return refuse("is not an uncertainty");
        numbers.push_back(*number);
    }
    switch (numbers.size()) {
    case 1:
        return {Uncertainty::Exact(numbers[0]), ""};
    case 2:
        if (numbers[0] > numbers[1]) return refuse("runs downwards");
        if (numbers[0] == numbers[1]) return {Uncertainty::Exact(numbers[0]), ""};
        // The mode of a range is its midpoint, 15 for 10..20. Adding half the width avoids the sum
        // of the ends, which could overflow for two large ones.
        return {Uncertainty{Shape::kUniform, numbers[0], numbers[0] + (numbers[1] - numbers[0]) / 2, numbers[1], 0},
                ""};
    case 3:
        // The mode may equal either end, so 1..1..4 is accepted. Once the order holds, equal outer
        // values force the mode to match them, which makes the input exact.
        if (numbers[0] > numbers[1] || numbers[1] > numbers[2]) return refuse("is not LOW..MODE..HIGH in order");
        if (numbers[0] == numbers[2]) return {Uncertainty::Exact(numbers[0]), ""};
        return {Uncertainty{Shape::kTriangular, numbers[0], numbers[1], numbers[2], 0}, ""};
    default:
        return refuse("is not an uncertainty");
    }
}

// The sign is written as "+-" whatever the display uses; InputLines searches for exactly that to
// put in its own.
std::string UncertaintyText(const Uncertainty& uncertainty) {
    switch (uncertainty.shape) {
    case Shape::kExact:
        return Shown(uncertainty.mode);
    case Shape::kUniform:
        return Shown(uncertainty.low) + ".." + Shown(uncertainty.high);
    case Shape::kNormal:
        return Shown(uncertainty.mode) + "+-" + Shown(uncertainty.spread);
    case Shape::kTriangular:
        return Shown(uncertainty.low) + ".." + Shown(uncertainty.mode) + ".." + Shown(uncertainty.high);
    }
    return {};
}

}  // namespace velmar::study
