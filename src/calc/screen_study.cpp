/*
 * Turns a registered screen into inputs, reference results and a function that a study can call
 * again and again. One evaluation at the given values fixes how many results there are, and each
 * later call checks its inputs and computes only the numbers.
 */
#include "calc/screen_study.h"

#include "calc/result_text.h"
#include "core/field_rules.h"

namespace velmar::calc {

ScreenStudy StudyOfScreen(const RegisteredScreen& screen, const Values& values,
                          const std::vector<std::optional<study::Uncertainty>>& uncertainties) {
    ScreenStudy s;
    for (std::size_t i = 0; i < screen.inputs.size(); ++i) {
        const ScreenInput& input = screen.inputs[i];
        // A list shorter than the inputs is allowed; the inputs beyond its end count as exact.
        const std::optional<study::Uncertainty>& u = i < uncertainties.size() ? uncertainties[i] : std::nullopt;
        s.inputs.push_back({input.symbol, u ? *u : study::Uncertainty::Exact(values[i]), input.whole});
    }
    s.results = screen.evaluate(values).numbers;
    const std::size_t count = s.results.size();
    std::vector<core::RealBounds> bounds;
    for (const ScreenInput& input : screen.inputs) bounds.push_back(core::RealFieldBounds(input.min, input.max));
    // The screen is captured by reference and must outlive the model; the bounds and values are
    // copies. Places in out without a value are left as the caller set them.
    s.model = [&screen, count, bounds, values](std::span<const Real> in, std::span<Real> out) {
        if (count == 0) return;
        // Only what is drawn is checked: the values given are the form's or the command's own.
        for (std::size_t i = 0; i < in.size(); ++i)
            if (in[i] != values[i] && !bounds[i].holds(in[i])) return;
        const Values drawn(in.begin(), in.end());
        // Preferred when the screen has it, as it writes straight into out without building a list
        // of named results.
        if (screen.numberValues) return screen.numberValues(drawn, out.first(count));
        const std::optional<std::vector<ResultNumber>> numbers = screen.numbers(drawn);
        if (!numbers) return;
        for (std::size_t r = 0; r < count && r < numbers->size(); ++r)
            if (IsWritable((*numbers)[r].value)) out[r] = *(*numbers)[r].value;
    };
    return s;
}

}  // namespace velmar::calc
