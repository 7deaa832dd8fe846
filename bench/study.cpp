// Uncertainty studies of 100,000 samples on one core: each calculation screen with every input
// uncertain (a normal spread of 5 % around its preset, or around 1 where the preset is 0), and a
// two-vehicle damage case with its crush depths, widths, weights and directions uncertain.
// Items per second are samples per second, the sensitivity passes included in the time.
#include <benchmark/benchmark.h>

#include <cmath>

#include "calc/registry.h"
#include "calc/screen_study.h"
#include "damage/case_study.h"
#include "platform/processors.h"

namespace {

using velmar::study::Real;
using velmar::study::Uncertainty;

constexpr long kSamples = 100000;

velmar::study::StudySettings OneCore() {
    velmar::study::StudySettings settings;
    settings.samples = kSamples;
    settings.threads = 1;
    return settings;
}

// A value inside the field's range, and a spread that stays mostly inside it.
Uncertainty AroundMiddle(const velmar::calc::ScreenInput& input) {
    Real centre = input.preset != 0 ? input.preset : 1;
    if (input.max > input.min) centre = input.min + (input.max - input.min) / 4;
    return Uncertainty{velmar::study::Shape::kNormal, centre, centre, centre, std::abs(centre) * 0.05};
}

void BM_ScreenStudy(benchmark::State& state) {
    const velmar::calc::RegisteredScreen& screen = velmar::calc::Screens()[static_cast<std::size_t>(state.range(0))];
    velmar::calc::Values values;
    std::vector<std::optional<Uncertainty>> uncertainties;
    for (const velmar::calc::ScreenInput& input : screen.inputs) {
        uncertainties.push_back(input.whole ? std::nullopt : std::optional(AroundMiddle(input)));
        values.push_back(input.whole ? (input.max > 0 ? input.max : 1) : AroundMiddle(input).mode);
    }
    const velmar::calc::ScreenStudy study = velmar::calc::StudyOfScreen(screen, values, uncertainties);
    for (auto _ : state)
        benchmark::DoNotOptimize(velmar::study::RunStudy(study.inputs, study.results.size(), study.model, OneCore()));
    // The scales have no number to study and offer no F5.
    state.SetLabel(study.results.empty() ? screen.name + " (no number)" : screen.name);
    state.SetItemsProcessed(state.iterations() * kSamples);
}

void ScreensWithInputs(benchmark::internal::Benchmark* bench) {
    const auto& screens = velmar::calc::Screens();
    for (std::size_t i = 0; i < screens.size(); ++i)
        if (!screens[i].inputs.empty()) bench->Arg(static_cast<long>(i));
}
BENCHMARK(BM_ScreenStudy)->Apply(ScreensWithInputs)->Unit(benchmark::kMillisecond);

velmar::study::StudySettings Cores(long threads) {
    velmar::study::StudySettings settings = OneCore();
    settings.threads = threads > 0 ? static_cast<unsigned>(threads) : velmar::platform::UsableProcessors();
    return settings;
}

// Arg: the threads; 0, one per processor the process may use. The figures are the same for any number.
void BM_DamageCaseStudy(benchmark::State& state) {
    velmar::damage::DamageCase damageCase;
    damageCase.CaseNumber = "bench";
    for (auto& vehicle : damageCase.Vehicle) {
        vehicle.SizeClass = 3;
        vehicle.StiffnessClass = 3;
        vehicle.Weight = 3200;
        vehicle.Cdc = "12FDEW2";
        vehicle.CrushWidth = 60;
        vehicle.Crush = {10, 12, 14, 14, 12, 10};
    }
    damageCase.Vehicle[1].Pdof = 20;
    std::vector<std::optional<Uncertainty>> uncertainties(velmar::damage::kStudiedInputs);
    for (std::size_t v = 0; v < 2; ++v) {
        const std::size_t first = v * velmar::damage::kStudiedFields.size();
        uncertainties[first + 1] = velmar::study::ParseUncertainty("3100..3300").uncertainty;
        uncertainties[first + 2] = velmar::study::ParseUncertainty(v == 0 ? "0+-5" : "20+-5").uncertainty;
        uncertainties[first + 4] = velmar::study::ParseUncertainty("58..60..62").uncertainty;
        for (std::size_t c = 0; c < 6; ++c)
            uncertainties[first + 5 + c] = velmar::study::ParseUncertainty(c == 2 || c == 3 ? "14+-1" : "11+-1").uncertainty;
    }
    const velmar::damage::CaseStudy study = velmar::damage::StudyOfCase(damageCase, {}, uncertainties);
    for (auto _ : state)
        benchmark::DoNotOptimize(velmar::study::RunStudy(study.inputs, 8, study.model, Cores(state.range(0))));
    state.SetItemsProcessed(state.iterations() * kSamples);
}
BENCHMARK(BM_DamageCaseStudy)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
