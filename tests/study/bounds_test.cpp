// The bounds over the ranges: never more than the limit's points, whatever the number of ranged
// inputs, and the extremes of a result that grows or falls with each input still found at their
// corners, one inside the box found close.
#include "study/bounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "study/uncertainty.h"

namespace velmar::study {
namespace {

std::vector<StudyInput> RangedBox(std::size_t count) {
    std::vector<StudyInput> inputs;
    for (std::size_t i = 0; i < count; ++i)
        inputs.push_back({"x" + std::to_string(i), *ParseUncertainty("-1..1").uncertainty});
    return inputs;
}

TEST(Bounds, NoMoreThanTheLimitWhateverTheNumberOfRangedInputs) {
    for (const std::size_t count : {1u, 9u, 10u, 14u, 22u, 40u}) {
        SCOPED_TRACE(count);
        long calls = 0;
        // Rises with the even inputs, falls with the odd ones, and has no value where x0 is near 0.3.
        const Model sum = [&](std::span<const Real> in, std::span<Real> out) {
            ++calls;
            if (std::abs(in[0] - 0.3) < 1e-3) return;
            Real total = 0;
            for (std::size_t i = 0; i < in.size(); ++i) total += (i % 2 == 0 ? 1 : -1) * in[i] * static_cast<Real>(i + 1);
            out[0] = total;
        };
        const BoundsSearch search = SearchBounds(RangedBox(count), 1, sum);
        EXPECT_LE(calls, kMaxBoundsPoints);
        EXPECT_EQ(search.points, calls);
        EXPECT_EQ(search.sampled, count >= 10);
        // The extremes are the corners: every weight summed.
        const Real corner = static_cast<Real>(count * (count + 1) / 2);
        const ResultBounds& r = search.results[0];
        ASSERT_TRUE(r.lowest && r.highest);
        EXPECT_DOUBLE_EQ(r.highest->value, corner);
        EXPECT_DOUBLE_EQ(r.lowest->value, -corner);
        EXPECT_EQ(r.highest->inputs[0], 1);
        if (count > 1) {
            EXPECT_EQ(r.highest->inputs[1], -1);
        }
    }
}

// A sampled box still finds an extreme that lies inside it, not at a corner.
TEST(Bounds, ASampledBoxFindsAnExtremeInside) {
    const Model bowl = [](std::span<const Real> in, std::span<Real> out) {
        out[0] = 0;
        for (const Real x : in) out[0] += (x - 0.5) * (x - 0.5);
    };
    const BoundsSearch search = SearchBounds(RangedBox(12), 1, bowl);
    EXPECT_TRUE(search.sampled);
    EXPECT_LT(search.results[0].lowest->value, 1e-4);
    EXPECT_DOUBLE_EQ(search.results[0].highest->value, 12 * 2.25);
}

// The order the ranges are given in changes nothing: a sampled box draws its points for the
// inputs in the order of their places. Inputs that are not ranges keep their values; a point
// where no result has a value is counted.
TEST(Bounds, TheSameBoxGivesTheSameFiguresInAnyOrder) {
    const Model tilted = [](std::span<const Real> in, std::span<Real> out) {
        if (in[0] > 0.9) return;
        out[0] = in[2];
        for (std::size_t i = 0; i < in.size(); ++i) out[0] += std::sin(static_cast<Real>(i + 1) * in[i]);
    };
    std::vector<Real> values(12, 0.25);
    std::vector<RangedInput> ranged;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (i != 2) ranged.push_back({i, -1, 1});
    const BoundsSearch given = SearchBounds(values, ranged, 1, tilted);
    std::reverse(ranged.begin(), ranged.end());
    const BoundsSearch reversed = SearchBounds(values, ranged, 1, tilted);
    ASSERT_TRUE(given.results[0].lowest && reversed.results[0].lowest);
    EXPECT_EQ(given.results[0].lowest->inputs, reversed.results[0].lowest->inputs);
    EXPECT_EQ(given.results[0].highest->value, reversed.results[0].highest->value);
    EXPECT_EQ(given.results[0].highest->inputs[2], 0.25);
    EXPECT_GT(given.withoutValue, 0);
    EXPECT_EQ(given.withoutValue, reversed.withoutValue);
}

}  // namespace
}  // namespace velmar::study
