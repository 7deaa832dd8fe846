/*
 * Checks the two directions between numbers and text: NumberText writes a Real with a given number
 * of decimals, while TextToInteger and ParseRealNumber read one back. The two readers treat bad
 * input differently, and callers have to know which they use: TextToInteger answers 0,
 * ParseRealNumber answers with an empty optional. The cases are tables of plain values, with no
 * state shared between the tests.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/number_syntax.h"
#include "core/number_text.h"

namespace velmar::core {
namespace {

struct NumberCase {
    Real value;
    // A count of places, or 255 in the rows where the text takes only the decimals it needs and
    // drops trailing zeros.
    int decimals;
    const char* text;
};

TEST(NumberText, WritesFixedPointRoundedHalfAwayFromZero) {
    // Two limits meet in these rows: at most 11 decimals and at most 11 significant digits.
    // 12345.678901234 has five digits before the point, so six decimals survive and zeros fill the
    // rest. Rounding starts from the exact binary value and happens once: 1.005 lies just below
    // the half and gives 1.00, whereas rounding to 11 digits first would make it 1.0050000000 and
    // then 1.01.
    const NumberCase cases[] = {
        {12.5, 2, "12.50"},
        {0.1, 255, "0.1"},
        {100, 255, "100"},
        {-2.5, 0, "-3"},
        {2.5, 0, "3"},
        {0.5, 0, "1"},
        {-0.5, 0, "-1"},
        {0.125, 2, "0.13"},   // exact in binary: a true half goes up
        {-0.125, 2, "-0.13"},
        {0.375, 2, "0.38"},
        {1.005, 2, "1.00"},   // 1.00499999999999989... in binary
        {0.12499999999999999, 2, "0.12"},
        {2.4999999999999996, 0, "2"},
        {0.0, 2, "0.00"},
        {0.0, 0, "0"},
        {0.0, 255, "0"},
        {7, 1, "7.0"},
        {99.995, 2, "100.00"},  // 99.995000000000005...
        {99.985, 2, "99.98"},   // 99.984999999999999...
        {99.999, 2, "100.00"},
        {9.5, 0, "10"},
        {1.0 / 3.0, 255, "0.33333333333"},
        {2.0 / 3.0, 255, "0.66666666667"},
        {-1.0 / 3.0, 255, "-0.33333333333"},
        {12345.678901234, 255, "12345.678901"},
        {12345.678901234, 20, "12345.67890100000"},  // above 11 counts as 11
        {12345.678901234, 11, "12345.67890100000"},
        {1.0 / 3.0, 4, "0.3333"},
        {123456789012345.0, 2, "123456789010000.00"},
        {123456789015000.0, 0, "123456789020000"},
        {99999999999.5, 0, "100000000000"},
        {1.7e37, 255, "17000000000000000000000000000000000000"},
        {-1.7e37, 0, "-17000000000000000000000000000000000000"},
        {1e-20, 2, "0.00"},
        {1e-20, 255, "0"},
        {5e-12, 255, "0"},  // 4.99999999999999997e-12
        {6e-12, 255, "0.00000000001"},
        {0.000123456789012345, 255, "0.00012345679"},
        {-0.0013, 2, "-0.00"},  // rounds to zero and keeps its sign
        {-0.004999, 2, "-0.00"},
        {-0.04, 1, "-0.0"},
        {-0.4, 0, "-0"},
        {-0.005, 2, "-0.01"},  // -0.005000000000000000104...
        {-1e-20, 255, "-0"},    // 11 decimals, then the zeros and the point go
        {-0.0, 2, "0.00"},      // an exact zero has no sign, negative zero included
        {-0.0, 1, "0.0"},
        {-0.0, 255, "0"},
        {-12.345, 1, "-12.3"},
        {1e15, 255, "1000000000000000"},
        {std::numeric_limits<Real>::denorm_min(), 11, "0.00000000000"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(NumberText(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
    }
}

TEST(NumberText, NegativeDecimalsCountAsNone) { EXPECT_EQ(NumberText(2.5, -1), "3"); }

// Failure and a real zero look the same to the caller. Blanks are accepted in front but not
// behind, and a number beyond 16 bits gives 0; it is neither wrapped nor held at the limit.
TEST(TextToInteger, ReadsWholeNumbersOfSixteenBits) {
    EXPECT_EQ(TextToInteger("123"), 123);
    EXPECT_EQ(TextToInteger("-32768"), -32768);
    EXPECT_EQ(TextToInteger("+32767"), 32767);
    EXPECT_EQ(TextToInteger("  42"), 42);
    EXPECT_EQ(TextToInteger(""), 0);
    EXPECT_EQ(TextToInteger("-"), 0);
    EXPECT_EQ(TextToInteger("12a"), 0);
    EXPECT_EQ(TextToInteger("1.5"), 0);
    EXPECT_EQ(TextToInteger("42 "), 0);
    EXPECT_EQ(TextToInteger("32768"), 0);
    EXPECT_EQ(TextToInteger("99999999999999999999999"), 0);
}

TEST(NumberSyntax, AcceptsTheNumberForms) {
    // Digits may be missing on either side of the point, and even on both, so "." is 0; a sign
    // with neither digit nor point is refused below.
    const std::pair<const char*, Real> good[] = {
        {"12", 12},  {"-12.5", -12.5}, {"+3", 3},    {"  7", 7},    {"5.", 5},   {".5", 0.5},
        {".", 0},    {"-.", 0},        {"1e3", 1000}, {"1E-2", 0.01}, {"2.5e+1", 25}, {"007", 7},
    };
    for (const auto& [text, value] : good) {
        const auto parsed = ParseRealNumber(text);
        // The test stops on an empty optional, because the next line dereferences it.
        ASSERT_TRUE(parsed.has_value()) << text;
        // The comparison allows a few units in the last place, as values like 0.01 have no exact
        // binary form.
        EXPECT_DOUBLE_EQ(*parsed, value) << text;
    }
    for (const char* bad : {"", "-", "1.2.3", "1e", "1e+", "e5", "1-", "--1", "1 ", "1,5", "E"}) {
        EXPECT_FALSE(ParseRealNumber(bad).has_value()) << bad;
    }
}

// A well-formed number is not refused for its size, so the optional is filled in all these cases.
TEST(NumberSyntax, ValuesBeyondARealAreHeldAtItsEndsAndTinyOnesAreZero) {
    constexpr Real kLargest = std::numeric_limits<Real>::max();
    // In the first long case the 20 digits shift the exponent by 19, and 9223372036854775789 + 19
    // is one more than a 64-bit long can hold. A zero in front of the E stays zero however large
    // the exponent is.
    const std::pair<const char*, Real> cases[] = {
        {"1e999", kLargest},
        {"-123.4e400", -kLargest},
        {"0.001e-400", 0.0},
        {"1e-99999999999999", 0.0},
        // Exponents near the ends of long: nothing may overflow on the way.
        {"11111111111111111111E9223372036854775789", kLargest},
        {"-11111111111111111111E9223372036854775807", -kLargest},
        {"0.00000000000000000001E-9223372036854775808", 0.0},
        {"1E99999999999999999999999999", kLargest},
        {".1E-99999999999999999999999999", 0.0},
        {"0E99999999999999999999999999", 0.0},
        {"99999999999999999999e-9223372036854775800", 0.0},
    };
    for (const auto& [text, value] : cases) {
        const auto parsed = ParseRealNumber(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        // An exact comparison is right here: the expected values are zero or the very ends of the
        // range, with no rounding to allow for.
        EXPECT_EQ(*parsed, value) << text;
    }
}

}  // namespace
}  // namespace velmar::core
