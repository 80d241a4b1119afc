#pragma once

// The multiplier step of brackets: every pair multiplies the counts of the atoms strictly inside
// it, pair by pair in pairing order, rounding after each.

#include "engine/Evaluator.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tessaro::basTestChem::detail {

/// A pair of brackets around at least one atom: its multiplier, the atoms strictly inside it,
/// [firstAtom, endAtom) of the atoms in position order, and, for the caller, its closing position
/// and its place among all pairs made.
struct Pair {
    float multiplier;
    int firstAtom;
    int endAtom;
    int closing;
    int order;
};

/// Multiplies counts[first, last) by multiplier; false when a product left single precision.
inline bool Multiply(float* counts, int first, int last, float multiplier) noexcept {
    std::uint32_t overflow = 0;
    for (int a = first; a < last; ++a) {
        const float count = counts[a] * multiplier;
        counts[a] = count;
        overflow |= (std::bit_cast<std::uint32_t>(count) & 0x7f800000u) == 0x7f800000u;
    }
    return overflow == 0;
}

/// How many multiplications brackets may do as they close, before the outermost one closes:
/// plenty for any formula typed by hand. Past it the pairs wait and go to ApplyMultipliers
/// together, which can see whether sharing pays.
constexpr std::size_t WorkAsPairsClose = 256;

/// Multiplies the counts of the atoms (in position order) by the pairs around them, in the order
/// given. Gives the index of the first pair after whose product a count has left single precision,
/// and stops there; -1 when every count stayed finite.
int ApplyMultipliers(std::span<float> atomCounts, std::span<const Pair> pairs) noexcept;

} // namespace tessaro::basTestChem::detail
