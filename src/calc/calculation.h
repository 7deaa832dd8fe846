#pragma once
// What a pass of a calculation screen computes, declared once per screen: the names and units of
// its results, the one function that gives their values, and the texts a pass writes. The
// outcome (what the screen shows and records, and its numbers), the numbers of a range and the
// values a study draws are all derived from it.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calc/outcome.h"
#include "calc/screen_def.h"

namespace velmar::calc {

// A result of a screen as it names it, with its unit (empty where the screen names none).
struct ResultDef {
    std::string name;
    std::string unit;
};

// The function of a pass's values: a plain function of the inputs and of what it reads besides
// them (the screen's definition, or nothing), so that a study's samples call no std::function and
// allocate nothing.
struct ResultValues {
    bool (*function)(const void* context, Inputs inputs, std::span<Real> out) = nullptr;
    const void* context = nullptr;

    explicit operator bool() const { return function != nullptr; }
    bool operator()(Inputs inputs, std::span<Real> out) const { return function(context, inputs, out); }
};

// ResultValues of a function of a definition and the inputs.
template <typename Definition, bool (*Values)(const Definition&, Inputs, std::span<Real>)>
ResultValues ValuesOf(const Definition& definition) {
    return {[](const void* d, Inputs in, std::span<Real> out) { return Values(*static_cast<const Definition*>(d), in, out); },
            &definition};
}

struct Calculation {
    // Empty: the screen's result is a table of its own, with no number to range or study.
    std::vector<ResultDef> results{};
    // The values of the results at these inputs, in the order of results, into out (one place
    // each): every one written and true, or none written and false where the formula has no
    // value that can be written.
    ResultValues values{};
    // What a pass writes: the result window's texts, the lines shown and the blocks recorded,
    // from its inputs and the values of its results (empty where the formula has none). A screen
    // without results says itself whether the pass has a value.
    std::function<Outcome(const Values& inputs, std::span<const Real> values)> texts{};
};

// One pass: the texts, with the numbers and whether the pass has a value taken from the values.
Outcome Evaluate(const Calculation& calculation, const Values& inputs);
// The numbers of a pass alone, without writing any text; nothing where the formula has no value.
std::optional<std::vector<ResultNumber>> NumbersAt(const Calculation& calculation, const Values& inputs);

// A plain screen's calculation: its computation, substitution and unit, one result "Result".
Calculation PlainCalculation(const ScreenDef& def);
// Its value: true and out[0] written where the computation has one that can be written.
bool PlainValue(const ScreenDef& def, Inputs inputs, std::span<Real> out);
// A plain screen's pass.
Outcome PlainOutcome(const ScreenDef& def, const Values& values);

}  // namespace velmar::calc
