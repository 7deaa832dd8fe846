#pragma once
// Draws from the uncertainties with a sequence that is the same on every machine: the engine is
// std::mt19937_64, whose output the C++ standard fixes, and the transforms from its output to
// each distribution are written here rather than taken from std:: distributions, whose algorithms
// the standard leaves to each library.

#include <cstddef>
#include <cstdint>
#include <random>

#include "study/uncertainty.h"

namespace velmar::study {

// Samples are drawn in blocks of this many; each block has an engine of its own, seeded from the
// study's seed and the block's number, so that blocks can be drawn in any order or on any thread
// and give the same values.
constexpr long kBlockSamples = 4096;

std::mt19937_64 BlockEngine(std::uint64_t seed, long block);

// A value of the uncertainty from one engine output, through its quantile: every input takes one
// output per sample whatever its shape, so that one input's draws do not depend on the others'.
// A whole input takes whole numbers: over a range each whole number in it equally often, else
// the value drawn rounded.
Real Draw(const Uncertainty& uncertainty, std::uint64_t bits, bool whole = false);

// Draw for rows engine outputs at once, bits[k * stride] into out[k * stride]: the same values,
// with the shape's choice made once for the run rather than once a value.
void DrawRun(const Uncertainty& uncertainty, bool whole, const std::uint64_t* bits, std::size_t stride,
             std::size_t rows, Real* out);

// The value below which the share p (0 <= p < 1) of the uncertainty's values lie, whole as Draw.
Real Quantile(const Uncertainty& uncertainty, Real p, bool whole = false);

// [0, 1) and (0, 1) from the upper 53 bits of an output.
Real UnitFromZero(std::uint64_t bits);
Real UnitInside(std::uint64_t bits);

}  // namespace velmar::study
