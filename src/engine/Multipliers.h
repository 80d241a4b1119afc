#pragma once

// The multiplier step of brackets: every pair multiplies the counts of the atoms strictly inside
// it, pair by pair in pairing order, rounding after each.

#include "engine/Evaluator.h"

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

/// Multiplies the counts of the atoms (in position order) by the pairs around them, in the order
/// given. Gives the index of the first pair after whose product a count has left single precision,
/// and stops there; -1 when every count stayed finite.
int ApplyMultipliers(std::span<float> atomCounts, std::span<const Pair> pairs) noexcept;

} // namespace tessaro::basTestChem::detail
