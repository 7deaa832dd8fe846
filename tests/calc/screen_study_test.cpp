/*
 * Turns a registered screen, its values and their uncertainties into a study, runs it, and checks
 * the spread of the results. The uncertainties go in the order of the screen's inputs, and an
 * empty one marks an exact value. StudyOfScreen prepares the inputs and the model, which RunStudy
 * then draws from and evaluates.
 */
#include "calc/screen_study.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmar::calc {
namespace {

std::optional<study::Uncertainty> Parsed(const char* text) { return study::ParseUncertainty(text).uncertainty; }

TEST(ScreenStudy, SlideToStopThroughItsRegisteredPass) {
    const RegisteredScreen& screen = *FindScreen("speed-to-slide-to-stop");
    const ScreenStudy s = StudyOfScreen(screen, {120, 0.7, 1}, {Parsed("120+-5"), Parsed("0.70+-0.05"), std::nullopt});
    ASSERT_EQ(s.results.size(), 1u);
    EXPECT_EQ(s.results[0].unit, "MPH");
    const study::Study result = study::RunStudy(s.inputs, 1, s.model);
    // The exact values give 5.5 x sqrt(120 x 0.7) = 50.41, and the mean of the draws lies close to
    // it.
    EXPECT_NEAR(result.results[0].mean, 50.4, 0.1);
    // Braking is exact, so only distance and friction have a share.
    ASSERT_EQ(result.results[0].sensitivity.size(), 2u);
    EXPECT_EQ(result.results[0].sensitivity[0].symbol, "F");
    // Friction varies by 7.1 % and distance by 4.2 %. Squared, that is about 51 to 17, or three
    // quarters for friction.
    EXPECT_NEAR(result.results[0].sensitivity[0].share, 0.75, 0.01);
    EXPECT_EQ(result.results[0].withoutValue, 0);
}

TEST(ScreenStudy, DrawsTheFormWouldRefuseHaveNoValue) {
    // Braking takes 0 to 1: the half of 0.9..1.1 above 1 is refused as the form refuses it.
    const RegisteredScreen& screen = *FindScreen("speed-to-slide-to-stop");
    const ScreenStudy s = StudyOfScreen(screen, {120, 0.7, 1}, {std::nullopt, std::nullopt, Parsed("0.9..1.1")});
    const study::Study result = study::RunStudy(s.inputs, 1, s.model);
    // Half the range is refused, so about 50000 draws without a value stand for a run of about
    // 100000. The tolerance covers chance.
    EXPECT_NEAR(static_cast<double>(result.results[0].withoutValue), 50000, 600);
    ASSERT_TRUE(result.results[0].bounds);
    // No accepted draw has braking above 1, so the highest speed is the one at full braking.
    EXPECT_NEAR(result.results[0].bounds->high, 5.5 * std::sqrt(120 * 0.7), 1e-3);
}

TEST(ScreenStudy, MomentumStudiesEachSpeed) {
    const RegisteredScreen& screen = *FindScreen("conservation-of-momentum-90-degrees");
    Values values;
    std::vector<std::optional<study::Uncertainty>> uncertainties(screen.inputs.size());
    // Half of each maximum keeps the value inside its field; 30 serves where the maximum isn't
    // positive.
    for (const ScreenInput& input : screen.inputs) values.push_back(input.max > 0 ? input.max / 2 : 30);
    uncertainties[0] = study::Uncertainty{study::Shape::kNormal, values[0], values[0], values[0], values[0] / 20};
    const ScreenStudy s = StudyOfScreen(screen, values, uncertainties);
    ASSERT_GT(s.results.size(), 1u);
    const study::Study result = study::RunStudy(s.inputs, s.results.size(), s.model, {.samples = 5000});
    ASSERT_EQ(result.results.size(), s.results.size());
    // Each draw counts once for every result, with or without a value, so the two counts always
    // add up to the 5000 samples.
    for (const study::ResultStudy& r : result.results) EXPECT_EQ(r.withValue + r.withoutValue, 5000);
}

}  // namespace
}  // namespace velmar::calc
