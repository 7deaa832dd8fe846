#include "study/sampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

}  // namespace

std::mt19937_64 BlockEngine(std::uint64_t seed, long block) {
    return std::mt19937_64(Mix(Mix(seed) ^ static_cast<std::uint64_t>(block)));
}

DrawBits NextBits(std::mt19937_64& engine) {
    DrawBits bits;
    bits.first = engine();
    bits.second = engine();
    return bits;
}

Real UnitFromZero(std::uint64_t bits) { return static_cast<Real>(bits >> 11) * kTwoToMinus53; }
Real UnitToOne(std::uint64_t bits) { return static_cast<Real>((bits >> 11) + 1) * kTwoToMinus53; }

Real Draw(const Uncertainty& uncertainty, DrawBits bits, bool whole) {
    if (whole && uncertainty.shape == Shape::kUniform) {
        const Real low = std::ceil(uncertainty.low), high = std::floor(uncertainty.high);
        if (high < low) return std::round(uncertainty.mode);
        return std::min(high, low + std::floor((high - low + 1) * UnitFromZero(bits.first)));
    }
    if (whole) return std::round(Draw(uncertainty, bits, false));
    switch (uncertainty.shape) {
    case Shape::kExact:
        return uncertainty.mode;
    case Shape::kUniform:
        return uncertainty.low + (uncertainty.high - uncertainty.low) * UnitFromZero(bits.first);
    case Shape::kNormal: {
        // Box and Muller: one of the pair of standard normals, the cosine one.
        const Real radius = std::sqrt(-2.0 * std::log(UnitToOne(bits.first)));
        return uncertainty.mode + uncertainty.spread * radius * std::cos(2.0 * std::numbers::pi * UnitFromZero(bits.second));
    }
    case Shape::kTriangular: {
        // The inverse of the distribution function, left of the mode and right of it.
        const Real u = UnitFromZero(bits.first);
        const Real width = uncertainty.high - uncertainty.low;
        const Real left = uncertainty.mode - uncertainty.low, right = uncertainty.high - uncertainty.mode;
        if (u * width < left) return uncertainty.low + std::sqrt(u * width * left);
        return uncertainty.high - std::sqrt((1 - u) * width * right);
    }
    }
    return uncertainty.mode;
}

}  // namespace velmar::study
