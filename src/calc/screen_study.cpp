/*
 * Turns a registered screen into a model that a study can call for each sample. StudyOfScreen
 * pairs every input with its uncertainty and its field's bounds, and ScreenSample checks a sample
 * against those bounds before running the calculation.
 */
#include "calc/screen_study.h"


namespace velmar::calc {

void ScreenSample::operator()(Inputs in, std::span<Real> out) const {
    // Both early returns leave out unwritten, which is how a sample without a value is told.
    if (count == 0) return;
    // Only what is drawn is checked: the values given are the form's or the command's own.
    for (std::size_t i = 0; i < in.size(); ++i)
        if (in[i] != given[i] && !bounds[i].holds(in[i])) return;
    calculation->values(in, out.first(count));
}

ScreenStudy StudyOfScreen(const RegisteredScreen& screen, const Values& values,
                          const std::vector<std::optional<study::Uncertainty>>& uncertainties) {
    ScreenStudy s;
    for (std::size_t i = 0; i < screen.inputs.size(); ++i) {
        const ScreenInput& input = screen.inputs[i];
        // A list shorter than the inputs leaves the rest exact, so an empty one makes them all
        // exact.
        const std::optional<study::Uncertainty>& u = i < uncertainties.size() ? uncertainties[i] : std::nullopt;
        s.inputs.push_back({input.symbol, u ? *u : study::Uncertainty::Exact(values[i]), input.whole});
    }
    s.results = screen.calculation.results;
    ScreenSample sample{&screen.calculation, s.results.size(), {}, values};
    for (std::size_t i = 0; i < screen.inputs.size(); ++i) {
        const core::RealBounds bounds = core::RealFieldBounds(screen.inputs[i].min, screen.inputs[i].max);
        sample.bounds.push_back(bounds);
        s.inputs[i].low = bounds.lower;
        s.inputs[i].high = bounds.upper;
    }
    s.model = std::move(sample);
    return s;
}

}  // namespace velmar::calc
