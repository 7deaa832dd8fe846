#include "study/sampler.h"

#include <algorithm>
#include <cmath>

namespace velmar::study {
namespace {

constexpr Real kTwoToMinus53 = 1.0 / 9007199254740992.0;

// SplitMix64's finaliser: spreads the seed and block number over all the engine's seed bits.
std::uint64_t Mix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

// The standard normal's quantile, 0 < p < 1: Acklam's rational approximation, within 1.2e-9 of
// the true value relative to it, and inside the central 95 % of draws a ratio of polynomials
// alone (no logarithm, no root), which makes a normal draw about as cheap as a uniform one.
Real StandardNormalQuantile(Real p) {
    constexpr Real a[] = {-3.969683028665376e+01, 2.209460984245205e+02, -2.759285104469687e+02,
                          1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
    constexpr Real b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                          6.680131188771972e+01,  -1.328068155288572e+01};
    constexpr Real c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                          -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
    constexpr Real d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00, 3.754408661907416e+00};
    constexpr Real kLow = 0.02425;
    Real x = 0;
    if (p < kLow || p > 1 - kLow) {
        const Real q = std::sqrt(-2 * std::log(p < kLow ? p : 1 - p));
        x = (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
            ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
        if (p > 1 - kLow) x = -x;
    } else {
        const Real q = p - 0.5, r = q * q;
        x = (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
            (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1);
    }
    return x;
}

}  // namespace

std::mt19937_64 BlockEngine(std::uint64_t seed, long block) {
    return std::mt19937_64(Mix(Mix(seed) ^ static_cast<std::uint64_t>(block)));
}

Real UnitFromZero(std::uint64_t bits) { return static_cast<Real>(bits >> 11) * kTwoToMinus53; }
Real UnitInside(std::uint64_t bits) { return (static_cast<Real>(bits >> 11) + 0.5) * kTwoToMinus53; }

Real Draw(const Uncertainty& uncertainty, std::uint64_t bits, bool whole) {
    // A normal's quantile is taken strictly inside (0, 1), where it is finite.
    return Quantile(uncertainty, uncertainty.shape == Shape::kNormal ? UnitInside(bits) : UnitFromZero(bits),
                    whole);
}

void DrawRun(const Uncertainty& uncertainty, bool whole, const std::uint64_t* bits, std::size_t stride,
             std::size_t rows, Real* out) {
    if (whole || uncertainty.shape != Shape::kNormal) {
        for (std::size_t k = 0; k < rows; ++k) out[k * stride] = Draw(uncertainty, bits[k * stride], whole);
        return;
    }
    // The normal spread of Quantile, the commonest shape, without the switch.
    const Real mean = uncertainty.mode, sd = uncertainty.spread;
    for (std::size_t k = 0; k < rows; ++k) out[k * stride] = mean + sd * StandardNormalQuantile(UnitInside(bits[k * stride]));
}

Real Quantile(const Uncertainty& uncertainty, Real p, bool whole) {
    if (whole && uncertainty.shape == Shape::kUniform) {
        const Real low = std::ceil(uncertainty.low), high = std::floor(uncertainty.high);
        if (high < low) return std::round(uncertainty.mode);
        return std::min(high, low + std::floor((high - low + 1) * p));
    }
    Real value = uncertainty.mode;
    switch (uncertainty.shape) {
    case Shape::kExact:
        break;
    case Shape::kUniform:
        value = uncertainty.low + (uncertainty.high - uncertainty.low) * p;
        break;
    case Shape::kNormal:
        value = uncertainty.mode + uncertainty.spread * StandardNormalQuantile(p);
        break;
    case Shape::kTriangular: {
        // The inverse of the distribution function, left of the mode and right of it.
        const Real width = uncertainty.high - uncertainty.low;
        const Real left = uncertainty.mode - uncertainty.low, right = uncertainty.high - uncertainty.mode;
        value = p * width < left ? uncertainty.low + std::sqrt(p * width * left)
                                 : uncertainty.high - std::sqrt((1 - p) * width * right);
        break;
    }
    }
    return whole ? std::round(value) : value;
}

}  // namespace velmar::study
