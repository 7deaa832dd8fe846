#pragma once
// A calculation screen as a study sees it: its inputs, each exact at the value given or with an
// uncertainty, and one pass of the screen as the function of those inputs. The result window's
// study window and the command line both study a screen through this.

#include <optional>
#include <vector>

#include "calc/registry.h"
#include "core/field_rules.h"
#include "study/study.h"

namespace velmar::calc {

struct ScreenStudy {
    std::vector<study::StudyInput> inputs;
    std::vector<ResultDef> results;  // the names and units of what is studied
    study::Model model;
};

// A pass of a screen over a sample's values: the screen's numbers where every value drawn is one
// its field accepts.
struct ScreenSample {
    const Calculation* calculation = nullptr;
    std::size_t count = 0;                 // of the results
    std::vector<core::RealBounds> bounds;  // per input
    Values given;                          // per input: as the form or the command holds it

    void operator()(Inputs in, std::span<Real> out) const;
};

// values: the screen's inputs as the form holds them; uncertainties: per input, nothing where it
// is exact. A drawn value outside the range the input's field accepts counts as a sample without
// a value, as the form would refuse it.
ScreenStudy StudyOfScreen(const RegisteredScreen& screen, const Values& values,
                          const std::vector<std::optional<study::Uncertainty>>& uncertainties);

}  // namespace velmar::calc
