// Ranges of many inputs: never more than the limit's points, whatever their number, and the
// extremes of a result that grows or falls with each input still found at their corners.
#include "cli/range_report.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmar::cli {
namespace {

struct Box {
    Values values;
    std::vector<RangedInput> ranged;
};

Box RangedBox(std::size_t inputs) {
    Box box;
    for (std::size_t i = 0; i < inputs; ++i) {
        box.values.push_back(0);
        box.ranged.push_back({i, "x" + std::to_string(i), Span{-1, 1, "-1", "1"}});
    }
    return box;
}

TEST(Ranges, NoMoreThanTheLimitWhateverTheNumberOfRangedInputs) {
    for (const std::size_t inputs : {1u, 9u, 10u, 14u, 22u, 40u}) {
        SCOPED_TRACE(inputs);
        const Box box = RangedBox(inputs);
        long calls = 0;
        // Rises with the even inputs, falls with the odd ones, and has no value where x0 is near 0.3.
        const NumbersAt numbersAt = [&](const Values& v) -> std::optional<std::vector<calc::ResultNumber>> {
            ++calls;
            if (std::abs(v[0] - 0.3) < 1e-3) return std::nullopt;
            Real sum = 0;
            for (std::size_t i = 0; i < v.size(); ++i) sum += (i % 2 == 0 ? 1 : -1) * v[i] * static_cast<Real>(i + 1);
            return std::vector<calc::ResultNumber>{{"Sum", sum, ""}};
        };
        const RangeReport report = ComputeRange(box.values, box.ranged, {{"Sum", 0.0, ""}}, numbersAt);
        EXPECT_LE(calls, kMaxPoints);
        EXPECT_EQ(report.points, calls);
        EXPECT_EQ(report.sampled, inputs >= 10);
        // The extremes are the corners: every weight summed.
        const Real corner = static_cast<Real>(inputs * (inputs + 1) / 2);
        ASSERT_TRUE(report.numbers[0].lowest && report.numbers[0].highest);
        EXPECT_DOUBLE_EQ(report.numbers[0].highest->value, corner);
        EXPECT_DOUBLE_EQ(report.numbers[0].lowest->value, -corner);
        EXPECT_EQ(report.numbers[0].highest->inputs[0], 1);
        if (inputs > 1) {
            EXPECT_EQ(report.numbers[0].highest->inputs[1], -1);
        }
    }
}

// A sampled box still finds an extreme that lies inside it, not at a corner.
TEST(Ranges, ASampledBoxFindsAnExtremeInside) {
    const Box box = RangedBox(12);
    const NumbersAt bowl = [](const Values& v) -> std::optional<std::vector<calc::ResultNumber>> {
        Real sum = 0;
        for (const Real x : v) sum += (x - 0.5) * (x - 0.5);
        return std::vector<calc::ResultNumber>{{"Bowl", sum, ""}};
    };
    const RangeReport report = ComputeRange(box.values, box.ranged, {{"Bowl", 0.0, ""}}, bowl);
    EXPECT_TRUE(report.sampled);
    EXPECT_LT(report.numbers[0].lowest->value, 1e-4);
    EXPECT_DOUBLE_EQ(report.numbers[0].highest->value, 12 * 2.25);
}

}  // namespace
}  // namespace velmar::cli
