/*
 * Carries out one pass of a calculation: the values are computed first, then the texts are made
 * from them. Evaluate gives the full outcome and NumbersAt the numbers alone, both through
 * ValuesAt, so the two cannot disagree. A plain screen is wrapped as a Calculation with one result
 * and takes the same path.
 */
#include "calc/calculation.h"

#include "calc/result_text.h"

namespace velmar::calc {
namespace {

std::optional<std::vector<Real>> ValuesAt(const Calculation& calculation, const Values& inputs) {
    std::vector<Real> values(calculation.results.size());
    // The empty test must come first: a calculation without results may have no values function,
    // and calling it would go through a null pointer.
    if (values.empty() || !calculation.values(inputs, values)) return std::nullopt;
    return values;
}

std::vector<ResultNumber> NumbersOf(const Calculation& calculation, const std::optional<std::vector<Real>>& values) {
    std::vector<ResultNumber> numbers;
    for (std::size_t i = 0; i < calculation.results.size(); ++i) {
        const ResultDef& r = calculation.results[i];
        // Without values the name and unit are still listed, with the number left empty.
        numbers.push_back({r.name, values ? std::optional<Real>((*values)[i]) : std::nullopt, r.unit});
    }
    return numbers;
}

}  // namespace

Outcome Evaluate(const Calculation& calculation, const Values& inputs) {
    const std::optional<std::vector<Real>> values = ValuesAt(calculation, inputs);
    Outcome o = calculation.texts(inputs, values ? std::span<const Real>(*values) : std::span<const Real>());
    // Without results, the value flag and numbers that texts set itself are kept.
    if (calculation.results.empty()) return o;
    o.hasValue = values.has_value();
    o.numbers = NumbersOf(calculation, values);
    return o;
}

std::optional<std::vector<ResultNumber>> NumbersAt(const Calculation& calculation, const Values& inputs) {
    const std::optional<std::vector<Real>> values = ValuesAt(calculation, inputs);
    if (!values) return std::nullopt;
    return NumbersOf(calculation, values);
}

bool PlainValue(const ScreenDef& def, Inputs inputs, std::span<Real> out) {
    const std::optional<Real> value = def.compute(inputs);
    // Returns before out is touched, keeping the rule that a false result writes nothing.
    if (!IsWritable(value)) return false;
    out[0] = *value;
    return true;
}

Calculation PlainCalculation(const ScreenDef& def) {
    // Keeps a pointer and a reference to def, so def must outlive the Calculation returned.
    return {
        .results = {{"Result", def.unit}},
        .values = ValuesOf<ScreenDef, PlainValue>(def),
        .texts = [&def](const Values& inputs, std::span<const Real> values) {
            const std::optional<std::string> result = values.empty() ? std::nullopt : std::optional(Two(values[0]));
            return WindowOutcome(def.title, def.formula1, def.formula2, def.substitution(inputs), result, def.unit);
        },
    };
}

Outcome PlainOutcome(const ScreenDef& def, const Values& values) { return Evaluate(PlainCalculation(def), values); }

}  // namespace velmar::calc
