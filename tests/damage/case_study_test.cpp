/*
 * Checks the uncertainty study built from a damage case. Each test fills a list with one optional
 * uncertainty per studied input, lets StudyOfCase turn case and list into inputs and a model, and
 * runs 20000 samples through RunStudy. The outcome is compared with ComputeResults on fixed
 * values, so the study and the plain computation must agree.
 */
#include "damage/case_study.h"

#include <gtest/gtest.h>

#include "damage/worked_cases.h"

namespace velmar::damage {
namespace {

std::optional<study::Uncertainty> Parsed(const char* text) { return study::ParseUncertainty(text).uncertainty; }

// Inputs lie vehicle by vehicle, each in the order of kStudiedFields. A slot that is not studied
// gives 0, which is also a real index, so pass only studied slots.
std::size_t InputOf(std::size_t vehicle, CaseSlot slot) {
    for (std::size_t i = 0; i < kStudiedFields.size(); ++i)
        if (kStudiedFields[i].slot == slot) return vehicle * kStudiedFields.size() + i;
    return 0;
}

TEST(CaseStudy, EightResultsAroundTheComputedCase) {
    const DamageCase c = test_cases::TwoVehicleCase();
    std::vector<std::optional<study::Uncertainty>> uncertainties(kStudiedInputs);
    uncertainties[InputOf(0, CaseSlot::C3)] = Parsed("14+-0.5");
    uncertainties[InputOf(1, CaseSlot::Weight)] = Parsed("3400..3600");
    // The empty braces mean no typed coefficients, so both vehicles use their table values, as
    // central does below.
    const CaseStudy s = StudyOfCase(c, {}, uncertainties);
    EXPECT_EQ(s.inputs[InputOf(0, CaseSlot::C3)].symbol, "V1 C3");
    EXPECT_TRUE(s.inputs[InputOf(1, CaseSlot::Weight)].whole);
    const study::Study result = study::RunStudy(s.inputs, 8, s.model, {.samples = 20000});
    const std::array<Real, 8> central = StudiedNumbers(ComputeResults(c, {TableCoefficients(c.Vehicle[0]), TableCoefficients(c.Vehicle[1])}));
    for (std::size_t r = 0; r < 8; ++r) {
        SCOPED_TRACE(StudiedResults()[r].name);
        EXPECT_EQ(result.results[r].withoutValue, 0);
        // Two percent alone would be too tight for a result near zero: for -0.1 mph it is only
        // 0.002, hence the extra 0.01.
        EXPECT_NEAR(result.results[r].mean, central[r], std::abs(central[r]) * 0.02 + 0.01);
    }
    // Vehicle 1's energy depends on its own crush alone; the weight moves only the delta-Vs.
    ASSERT_EQ(result.results[3].sensitivity.size(), 2u);
    EXPECT_EQ(result.results[3].sensitivity[0].symbol, "V1 C3");
    EXPECT_NEAR(result.results[3].sensitivity[0].share, 1, 1e-9);
}

TEST(CaseStudy, TypedCoefficientsStayAndDrawsOutsideTheFormHaveNoValue) {
    const DamageCase c = test_cases::TwoVehicleCase();
    std::vector<std::optional<study::Uncertainty>> uncertainties(kStudiedInputs);
    uncertainties[InputOf(0, CaseSlot::Pdof)] = Parsed("170+-20");  // above 180 the form refuses
    const StiffnessCoefficients typed{100, 10, 500};
    const CaseStudy s = StudyOfCase(c, {typed, std::nullopt}, uncertainties);
    const study::Study result = study::RunStudy(s.inputs, 8, s.model, {.samples = 20000});
    // 180 lies half a standard deviation above 170, and a normal draw exceeds that with
    // probability 0.3085, about 6170 of 20000. The allowance of 400 is some six standard
    // deviations of that count.
    EXPECT_NEAR(static_cast<double>(result.results[0].withoutValue), 20000 * 0.3085, 400);
    // With its direction outside the front's limits, vehicle 1's energy is doubled whatever the
    // draw: every sample with a value gives the same energy, and with the typed coefficients.
    DamageCase outside = c;
    outside.Vehicle[0].Pdof = 170;
    // Any angle beyond 45 gives the front the same factor of 2, so 170 can stand for all the draws
    // that have a value.
    const std::array<Real, 8> expected = StudiedNumbers(ComputeResults(outside, {typed, TableCoefficients(c.Vehicle[1])}));
    EXPECT_NEAR(result.results[3].sd, 0, 1e-6);
    EXPECT_NEAR(result.results[3].median, expected[3], 1e-6);
}

}  // namespace
}  // namespace velmar::damage
