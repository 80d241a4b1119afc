#pragma once

// The multiplier step of an evaluation: every bracket, coefficient and group multiplies the
// counts of the atoms strictly inside it, pair by pair in pairing order, rounding after each.

#include "engine/Evaluator.h"

#include <span>

namespace tessaro::basTestChem::detail {

/// A bracket, coefficient or group: its opening and closing positions, its multiplier, and the
/// atoms strictly inside it, [firstAtom, endAtom) of the atoms in position order.
struct Pair {
    int opening;
    int closing;
    float multiplier;
    int firstAtom;
    int endAtom;
};

/// Multiplies the counts of the atoms (in position order) by the pairs around them. Fails
/// when a count leaves single precision (SumOutOfRange) or a pair encloses no atom
/// (EnclosesNoAtom), in that order of precedence.
Evaluation ApplyMultipliers(std::span<float> atomCounts, std::span<const Pair> pairs,
                            int textLength) noexcept;

} // namespace tessaro::basTestChem::detail
