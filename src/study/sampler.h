#pragma once
// Draws from the uncertainties with a sequence that is the same on every machine: the engine is
// std::mt19937_64, whose output the C++ standard fixes, and the transforms from its output to
// each distribution are written here rather than taken from std:: distributions, whose algorithms
// the standard leaves to each library.

#include <cstdint>
#include <random>

#include "study/uncertainty.h"

namespace velmar::study {

// Samples are drawn in blocks of this many; each block has an engine of its own, seeded from the
// study's seed and the block's number, so that blocks can be drawn in any order or on any thread
// and give the same values.
constexpr long kBlockSamples = 4096;

std::mt19937_64 BlockEngine(std::uint64_t seed, long block);

// The two engine outputs every input takes per sample, whatever its shape, so that one input's
// draws do not depend on the shapes of the others.
struct DrawBits {
    std::uint64_t first = 0, second = 0;
};
DrawBits NextBits(std::mt19937_64& engine);

// A value of the uncertainty from two engine outputs. A whole input takes whole numbers: over a
// range each whole number in it equally often, else the value drawn rounded.
Real Draw(const Uncertainty& uncertainty, DrawBits bits, bool whole = false);

// The transforms, for tests: [0, 1) and (0, 1] from 53 bits of an output.
Real UnitFromZero(std::uint64_t bits);
Real UnitToOne(std::uint64_t bits);

}  // namespace velmar::study
