#include "calc/screen_study.h"

#include "core/field_rules.h"

namespace velmar::calc {

ScreenStudy StudyOfScreen(const RegisteredScreen& screen, const Values& values,
                          const std::vector<std::optional<study::Uncertainty>>& uncertainties) {
    ScreenStudy s;
    for (std::size_t i = 0; i < screen.inputs.size(); ++i) {
        const ScreenInput& input = screen.inputs[i];
        const std::optional<study::Uncertainty>& u = i < uncertainties.size() ? uncertainties[i] : std::nullopt;
        s.inputs.push_back({input.symbol, u ? *u : study::Uncertainty::Exact(values[i]), input.whole});
    }
    s.results = screen.calculation.results;
    const std::size_t count = s.results.size();
    std::vector<core::RealBounds> bounds;
    for (const ScreenInput& input : screen.inputs) bounds.push_back(core::RealFieldBounds(input.min, input.max));
    s.model = [&calculation = screen.calculation, count, bounds, values](std::span<const Real> in,
                                                                         std::span<Real> out) {
        if (count == 0) return;
        // Only what is drawn is checked: the values given are the form's or the command's own.
        for (std::size_t i = 0; i < in.size(); ++i)
            if (in[i] != values[i] && !bounds[i].holds(in[i])) return;
        calculation.values(Values(in.begin(), in.end()), out.first(count));
    };
    return s;
}

}  // namespace velmar::calc
