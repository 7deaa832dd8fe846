#include "study/study.h"
#include "study/study_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace velmar::study {
namespace {

// The optional is dereferenced unchecked, so the text must be a form that ParseUncertainty
// accepts.
Uncertainty Parsed(const char* text) { return *ParseUncertainty(text).uncertainty; }

const Model kIdentity = [](std::span<const Real> in, std::span<Real> out) { out[0] = in[0]; };

struct Distribution {
    const char* text;
    Real mean, sd, median, low95, high95;
};

TEST(Study, DrawsEachDistributionWithItsMeanAndSpread) {
    // In 0..2..10 the rising side holds 2/10 of the samples, so the median lies on the falling
    // side, at 10 - sqrt(0.5 * 10 * 8) = 3.68, while the 2.5 % point is on the rising one, at
    // sqrt(0.025 * 10 * 2) = 0.71.
    const Distribution cases[] = {
        // uniform: sd = width / sqrt(12); the 2.5 % and 97.5 % points a fortieth in from the ends
        {"10..20", 15, 10 / std::sqrt(12.0), 15, 10.25, 19.75},
        {"50+-5", 50, 5, 50, 50 - 1.959964 * 5, 50 + 1.959964 * 5},
        // triangular 0..2..10: mean (a + c + b) / 3, sd^2 = (a^2 + b^2 + c^2 - ab - ac - bc) / 18
        {"0..2..10", 4, std::sqrt(84.0 / 18), 10 - std::sqrt(40.0), std::sqrt(0.025 * 20), 10 - std::sqrt(0.025 * 80)},
        {"0..10..10", 20.0 / 3, std::sqrt(100.0 / 18), std::sqrt(50.0), std::sqrt(2.5), std::sqrt(97.5)},
    };
    for (const Distribution& c : cases) {
        SCOPED_TRACE(c.text);
        const Study study = RunStudy({{"X", Parsed(c.text)}}, 1, kIdentity);
        const ResultStudy& r = study.results[0];
        ASSERT_EQ(r.withValue, 100000);
        // Sampling error of 100,000 samples is about sd / 316 for the mean; allow ten times that.
        const Real tolerance = c.sd * 0.01 + 0.01;
        EXPECT_NEAR(r.mean, c.mean, tolerance);
        EXPECT_NEAR(r.sd, c.sd, tolerance);
        // A normal's median scatters more than its mean, and its tails more still because few
        // samples lie there. For 50+-5 the margins are 0.06, 0.12 and 0.18.
        EXPECT_NEAR(r.median, c.median, tolerance * 2);
        EXPECT_NEAR(r.interval.low, c.low95, tolerance * 3);
        EXPECT_NEAR(r.interval.high, c.high95, tolerance * 3);
    }
}

// Speed to slide to stop, S = 5.5 sqrt(D F B).
const Model kSlideToStop = [](std::span<const Real> in, std::span<Real> out) {
    const Real product = in[0] * in[1] * in[2];
    // A negative product has no real root, so out[0] stays unwritten and the sample has no value.
    if (product >= 0) out[0] = 5.5 * std::sqrt(product);
};

TEST(Study, SlideToStopIntervalAndSensitivity) {
    const std::vector<StudyInput> inputs = {
        {"D", Parsed("120+-5")}, {"F", Parsed("0.70+-0.05")}, {"B", Parsed("1")}};
    const Study study = RunStudy(inputs, 1, kSlideToStop);
    const ResultStudy& r = study.results[0];
    // To first order S = 50.41, sd = S / 2 * sqrt((5/120)^2 + (0.05/0.7)^2) = 2.08.
    EXPECT_NEAR(r.mean, 50.4, 0.1);
    EXPECT_NEAR(r.sd, 2.08, 0.05);
    EXPECT_NEAR(r.interval.low, 50.4 - 1.96 * 2.08, 0.2);
    EXPECT_NEAR(r.interval.high, 50.4 + 1.96 * 2.08, 0.2);
    EXPECT_FALSE(r.bounds);
    ASSERT_EQ(r.sensitivity.size(), 2u);  // B is exact
    // A share is the input's part of the variance, largest first: (0.05/0.7)^2 = 0.00510 and
    // (5/120)^2 = 0.00174 sum to 0.00684, of which F has 0.746.
    EXPECT_EQ(r.sensitivity[0].symbol, "F");
    EXPECT_NEAR(r.sensitivity[0].share, 0.746, 0.01);
    EXPECT_EQ(r.sensitivity[1].symbol, "D");
    EXPECT_NEAR(r.sensitivity[1].share, 0.254, 0.01);
}

// Equality without a tolerance: the figures may not depend on how the work was split or on which
// thread finished first. The size check guards the indexing in the loop.
void ExpectSameFigures(const ResultStudy& a, const ResultStudy& b) {
    EXPECT_EQ(a.mean, b.mean);
    EXPECT_EQ(a.sd, b.sd);
    EXPECT_EQ(a.median, b.median);
    EXPECT_EQ(a.interval.low, b.interval.low);
    EXPECT_EQ(a.interval.high, b.interval.high);
    EXPECT_EQ(a.histogram.counts, b.histogram.counts);
    ASSERT_EQ(a.sensitivity.size(), b.sensitivity.size());
    for (std::size_t i = 0; i < a.sensitivity.size(); ++i) EXPECT_EQ(a.sensitivity[i].share, b.sensitivity[i].share);
}

TEST(Study, SameSeedSameFiguresOnAnyNumberOfThreads) {
    const std::vector<StudyInput> inputs = {
        {"D", Parsed("100..140")}, {"F", Parsed("0.6..0.7..0.8")}, {"B", Parsed("1+-0.01")}};
    StudySettings settings;
    settings.samples = 30001;  // not a whole number of blocks
    settings.threads = 1;
    const Study one = RunStudy(inputs, 1, kSlideToStop, settings);
    settings.threads = 7;
    const Study seven = RunStudy(inputs, 1, kSlideToStop, settings);
    ExpectSameFigures(one.results[0], seven.results[0]);
    // threads stays at 7, which the check above showed to make no difference, so a changed mean
    // comes from the seed.
    settings.seed = 2;
    const Study other = RunStudy(inputs, 1, kSlideToStop, settings);
    EXPECT_NE(other.results[0].mean, one.results[0].mean);
}

// The figures a seed gives are part of what a study promises: a report written today must be
// repeatable by whoever checks it, on another machine, with a later Velmar.
TEST(Study, SeedGivesTheSameDigitsAsEver) {
    const Model sum = [](std::span<const Real> in, std::span<Real> out) { out[0] = in[0] + in[1] + in[2]; };
    // One input of each random shape, so that a change in how one is drawn alters the digits. The
    // exact mean is 0.5 + 0 + 4/3 = 1.833; 1,000 samples land 0.05 away, so the digits pin the
    // random stream, not the accuracy.
    const Study study = RunStudy({{"A", Parsed("0..1")}, {"B", Parsed("0+-1")}, {"C", Parsed("0..1..3")}}, 1, sum,
                                 {.samples = 1000});
    char text[80];
    std::snprintf(text, sizeof text, "%.9g %.9g %.9g", study.results[0].mean, study.results[0].sd,
                  study.results[0].median);
    EXPECT_STREQ(text, "1.88374873 1.23311043 1.91255898");
}

TEST(Study, SamplesWithoutValueAreCountedAndLeftOut) {
    // Two results: a root without value for negative x (about half the samples), and x itself.
    const Model model = [](std::span<const Real> in, std::span<Real> out) {
        if (in[0] >= 0) out[0] = std::sqrt(in[0]);
        out[1] = in[0];
    };
    const Study study = RunStudy({{"X", Parsed("0+-1")}}, 2, model);
    const ResultStudy& root = study.results[0];
    EXPECT_EQ(root.withValue + root.withoutValue, 100000);
    EXPECT_NEAR(static_cast<Real>(root.withoutValue), 50000, 600);
    EXPECT_GT(root.interval.low, -1e-12);
    long counted = 0;
    for (long c : root.histogram.counts) counted += c;
    EXPECT_EQ(counted, root.withValue);
    EXPECT_EQ(root.histogram.edges.size(), root.histogram.counts.size() + 1);
    EXPECT_EQ(study.results[1].withoutValue, 0);
    EXPECT_NEAR(study.results[1].mean, 0, 0.02);

    // X is negative throughout, so the root gets no value at all. It must then have no sensitivity
    // and, although X is a range, no bounds.
    const Study none = RunStudy({{"X", Parsed("-2..-1")}}, 2, model);
    EXPECT_EQ(none.results[0].withValue, 0);
    EXPECT_TRUE(none.results[0].sensitivity.empty());
    EXPECT_FALSE(none.results[0].bounds);
}

// Why a sample has no value: a value drawn outside its field's range (the calculation gives
// none, as the form would refuse it), or the formula having none; the lines say which.
TEST(Study, SamplesWithoutValueSayWhy) {
    // X's field takes 0 to 10; the formula has no value for X above 8.
    const Model model = [](std::span<const Real> in, std::span<Real> out) {
        if (in[0] >= 0 && in[0] <= 10 && in[0] <= 8) out[0] = in[0];
    };
    const auto withRange = [](const char* text) {
        StudyInput input{"X", Parsed(text)};
        input.low = 0;
        input.high = 10;
        return std::vector<StudyInput>{input};
    };
    struct Case {
        const char* text;
        bool outside, formula;
        const char* said;
    };
    const Case cases[] = {
        {"1..7", false, false, "Without a value: 0 of 100000 samples"},
        {"-1..1", true, false, "samples; in each a value drawn outside its field's range (X)"},
        {"8.5..9.5", false, true, "samples; the formula has none for them"},
        {"7..12", true, true, " a value drawn outside its field's range (X), in "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Study study = RunStudy(withRange(c.text), 1, model);
        const ResultStudy& r = study.results[0];
        EXPECT_EQ(r.outsideRange > 0, c.outside);
        EXPECT_EQ(r.withoutValue - r.outsideRange > 0, c.formula);
        std::string lines;
        for (const std::string& line : FigureLines(study, 0, "", 2)) lines += line + "\n";
        EXPECT_NE(lines.find(c.said), std::string::npos) << lines;
    }
    // A range wholly outside: no sample has a value, and the line says why.
    const Study outside = RunStudy(withRange("11..12"), 1, model);
    EXPECT_EQ(FigureLines(outside, 0, "", 2),
              std::vector<std::string>{"Without a value: all 100000 samples; in every one a value drawn outside its "
                                       "field's range (X)"});
    const Study none = RunStudy(withRange("9..10"), 1, model);
    EXPECT_EQ(FigureLines(none, 0, "", 2),
              std::vector<std::string>{"Without a value: all 100000 samples; the formula has none for them"});
}

// The interval's bins: one bin for an interval within it, the ends' bins otherwise, never a
// first bin after the last.
TEST(Statistics, TheIntervalsBinsAreWellFormed) {
    const Histogram h{{0, 1, 2, 3, 4}, {1, 1, 1, 1}};
    struct Case {
        Real low, high;
        std::size_t first, last;
    };
    for (const Case c : {Case{0, 4, 0, 3}, Case{1, 2, 1, 2}, Case{1.5, 1.5, 1, 1}, Case{-1, 0.5, 0, 0},
                         Case{3.5, 9, 3, 3}, Case{2, 2, 2, 2}}) {
        const BinSpan span = BinsOf(h, c.low, c.high);
        EXPECT_EQ(span.first, c.first) << c.low << ".." << c.high;
        EXPECT_EQ(span.last, c.last) << c.low << ".." << c.high;
    }
    const Histogram one{{5, 5}, {3}};
    EXPECT_EQ(BinsOf(one, 5, 5).last, 0u);
}

TEST(Study, BoundsOnlyWhereEveryUncertainInputIsARange) {
    const Model product = [](std::span<const Real> in, std::span<Real> out) { out[0] = in[0] * in[0] + in[1]; };
    const Study ranges = RunStudy({{"X", Parsed("-1..1")}, {"Y", Parsed("2..3")}}, 1, product);
    ASSERT_TRUE(ranges.results[0].bounds);
    // Not monotonic in X: the lowest lies inside the range, not at a corner.
    EXPECT_NEAR(ranges.results[0].bounds->low, 2, 0.01);
    // X = 1 or -1 with Y = 3 gives 4. Random draws come close but practically never hit it, so an
    // exact match needs the corners evaluated as well. The low of 2, at X = 0, is approached by
    // drawing, hence its margin.
    EXPECT_DOUBLE_EQ(ranges.results[0].bounds->high, 4);
    const Study mixed = RunStudy({{"X", Parsed("-1..1")}, {"Y", Parsed("2+-1")}}, 1, product);
    EXPECT_FALSE(mixed.results[0].bounds);
}

TEST(Study, WholeInputsAreDrawnWhole) {
    // A count over a range takes each whole number in it equally often, the ends included.
    const Study study = RunStudy({{"N", Parsed("1..4"), true}}, 1, kIdentity, {.bins = 4});
    const ResultStudy& r = study.results[0];
    EXPECT_EQ(r.histogram.edges, (std::vector<Real>{1, 1.75, 2.5, 3.25, 4}));
    // Bins 0.75 wide put each of 1, 2, 3 and 4 in a bin of its own. Rounding an even draw over
    // 1..4 would give the ends half a share, about 16,667 instead of 25,000.
    for (long count : r.histogram.counts) EXPECT_NEAR(static_cast<Real>(count), 25000, 600);
    const Model fraction = [](std::span<const Real> in, std::span<Real> out) { out[0] = in[0] - std::round(in[0]); };
    const Study normal = RunStudy({{"N", Parsed("3+-2"), true}}, 1, fraction);
    EXPECT_EQ(normal.results[0].sd, 0);
}

TEST(Study, RefusesSettingsOutOfRange) {
    const std::vector<StudyInput> inputs = {{"X", Parsed("1..2")}};
    // Each object spoils one setting and leaves the rest at their defaults, so the throw is owed
    // to that setting.
    for (const StudySettings& settings : {StudySettings{.samples = 0}, StudySettings{.level = 100},
                                          StudySettings{.level = 0}, StudySettings{.bins = 0}})
        EXPECT_THROW(RunStudy(inputs, 1, kIdentity, settings), std::invalid_argument);
}

TEST(Statistics, PointsBetweenSortedValues) {
    std::vector<Real> values = {4, 1, 3, 2};
    // A share s falls at position s * (n - 1) of the sorted values: 0.5 * 3 = 1.5, halfway between
    // 2 and 3. With one value the position is 0 for both shares.
    EXPECT_EQ(PointsAt(values, {0, 0.5, 1}), (std::vector<Real>{1, 2.5, 4}));
    std::vector<Real> one = {7};
    EXPECT_EQ(PointsAt(one, {0.025, 0.975}), (std::vector<Real>{7, 7}));
}

// The points as a sort gives them, to the last bit.
void ExpectPointsOfASort(std::vector<Real> values, const std::vector<Real>& shares) {
    std::vector<Real> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const std::vector<Real> points = PointsAt(values, shares);
    ASSERT_EQ(points.size(), shares.size());
    const std::size_t last = sorted.size() - 1;
    for (std::size_t k = 0; k < shares.size(); ++k) {
        const Real position = shares[k] * static_cast<Real>(last);
        const auto at = static_cast<std::size_t>(std::floor(position));
        const Real want = at == last ? sorted[at] : sorted[at] + (sorted[at + 1] - sorted[at]) * (position - static_cast<Real>(at));
        EXPECT_EQ(points[k], want) << shares[k] << " of " << values.size();
    }
}

TEST(Statistics, PointsAtManySharesAgreeWithASort) {
    // Repeated values, shares that fall on the same or neighbouring positions, and the ends.
    const std::vector<Real> shares = {0, 0.0005, 0.001, 0.025, 0.5, 0.5, 0.5004, 0.975, 0.9995, 1};
    std::mt19937_64 engine(3);
    // Few values are placed in place; many are counted in bins first, the bins' edges between
    // equal values, values bunched in one bin beside a far one, and values all but one equal.
    for (std::size_t count : {1001UL, 200001UL}) {
        SCOPED_TRACE(count);
        std::vector<Real> repeated(count), spread(count), ties(count), bunched(count), flat(count, 7.25);
        for (Real& v : repeated) v = static_cast<Real>(engine() % 200);
        for (Real& v : spread) v = std::ldexp(static_cast<Real>(engine() >> 11), -53) * 1e6 - 3e5;
        for (Real& v : ties) v = static_cast<Real>(engine() % 20000) / 4;
        for (Real& v : bunched) v = 1 + std::ldexp(static_cast<Real>(engine() >> 11), -80);
        bunched[count / 3] = 1e9;
        flat[count / 2] = -1;
        for (const std::vector<Real>* values : {&repeated, &spread, &ties, &bunched, &flat}) ExpectPointsOfASort(*values, shares);
    }
}

TEST(Statistics, BarHeightsKeepEveryNonEmptyBinVisible) {
    // 1 of 1000 scales to 0.008 of a row and is raised to 1, while an empty bin stays at 0.
    EXPECT_EQ(BarHeights({0, 1, 500, 1000}, 8), (std::vector<int>{0, 1, 4, 8}));
    EXPECT_EQ(BarHeights({}, 8), std::vector<int>{});
}

}  // namespace
}  // namespace velmar::study
