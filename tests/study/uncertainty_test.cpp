/*
 * Runs ParseUncertainty over a table of texts it must accept and a table it must refuse. Accepted
 * texts are compared field by field, then written by UncertaintyText and parsed again. Refused
 * ones must give a single-line error that lists the accepted forms.
 */
#include "study/uncertainty.h"

#include <gtest/gtest.h>

namespace velmar::study {
namespace {

struct Accepted {
    const char* text;
    // The centre for a text that gives just a spread: "+-2" around 7 reads as 7+-2.
    std::optional<Real> around;
    Shape shape;
    Real low, mode, high, spread;
};

TEST(UncertaintySyntax, ReadsEachForm) {
    // A range or spread of no width, such as 4..4 or 9+-0, becomes kExact, and a uniform's mode is
    // its midpoint. The literals are split after \xB1 and \xF1 because a hex escape would swallow
    // the digits that follow.
    const Accepted cases[] = {
        {"12", {}, Shape::kExact, 12, 12, 12, 0},
        {"  -3.5e1 ", {}, Shape::kExact, -35, -35, -35, 0},
        {"10..20", {}, Shape::kUniform, 10, 15, 20, 0},
        {"-5..-1", {}, Shape::kUniform, -5, -3, -1, 0},
        {"4..4", {}, Shape::kExact, 4, 4, 4, 0},
        {"120+-5", {}, Shape::kNormal, 120, 120, 120, 5},
        {"120 +- 5", {}, Shape::kNormal, 120, 120, 120, 5},
        {"-2+-0.5", {}, Shape::kNormal, -2, -2, -2, 0.5},
        {"0.7\xC2\xB1" "0.05", {}, Shape::kNormal, 0.7, 0.7, 0.7, 0.05},
        {"0.7\xF1" "0.05", {}, Shape::kNormal, 0.7, 0.7, 0.7, 0.05},
        {"+-2", 7.0, Shape::kNormal, 7, 7, 7, 2},
        {"\xF1" "2", 7.0, Shape::kNormal, 7, 7, 7, 2},
        {"9+-0", {}, Shape::kExact, 9, 9, 9, 0},
        {"0..2..10", {}, Shape::kTriangular, 0, 2, 10, 0},
        {"0..0..10", {}, Shape::kTriangular, 0, 0, 10, 0},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.text);
        const ParsedUncertainty parsed = ParseUncertainty(c.text, c.around);
        ASSERT_TRUE(parsed.uncertainty) << parsed.error;
        const Uncertainty& u = *parsed.uncertainty;
        EXPECT_EQ(u.shape, c.shape);
        EXPECT_DOUBLE_EQ(u.low, c.low);
        EXPECT_DOUBLE_EQ(u.mode, c.mode);
        EXPECT_DOUBLE_EQ(u.high, c.high);
        EXPECT_DOUBLE_EQ(u.spread, c.spread);
        // What is written back reads back the same.
        const ParsedUncertainty again = ParseUncertainty(UncertaintyText(u));
        // No centre is passed this time, so the text written for "+-2" around 7 must carry the 7
        // itself.
        ASSERT_TRUE(again.uncertainty) << UncertaintyText(u);
        EXPECT_EQ(again.uncertainty->shape, u.shape);
        EXPECT_DOUBLE_EQ(again.uncertainty->mode, u.mode);
    }
}

TEST(UncertaintySyntax, RefusesMalformedWithOneLineNamingTheForms) {
    // Some are well formed but impossible: a mode outside its range, a negative spread, a number
    // too large, or "+-1" with no centre given.
    const char* cases[] = {"",      "abc",     "1..",    "..2",    "5..1",   "1..2..3..4", "5+-",  "+-1",
                           "5+--1", "1..5..3", "nan",    "1e999",  "1,5",    "12 kg",      "5+-x", "1...2"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        const ParsedUncertainty parsed = ParseUncertainty(text);
        EXPECT_FALSE(parsed.uncertainty);
        EXPECT_NE(parsed.error.find("V, LOW..HIGH, V+-U or LOW..MODE..HIGH"), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    }
    EXPECT_NE(ParseUncertainty("5..1").error.find("downwards"), std::string::npos);
    // The third argument replaces "+-" in the forms the message lists.
    EXPECT_NE(ParseUncertainty("5+-x", std::nullopt, "\xF1").error.find("V\xF1U"), std::string::npos);
}

}  // namespace
}  // namespace velmar::study
