#pragma once

// The multiplier step of an evaluation: every bracket, coefficient and group multiplies the
// counts of the atoms strictly inside it, pair by pair in pairing order, rounding after each.

#include "engine/Evaluator.h"

#include <span>

namespace tessaro::basTestChem::detail {

/// A bracket, coefficient or group: its opening and closing positions and its multiplier.
struct Pair {
    int opening;
    int closing;
    float multiplier;
};

/// Multiplies the counts of the atoms (positions ascending) by the pairs around them. Fails
/// when a count leaves single precision (SumOutOfRange) or a pair encloses no atom
/// (EnclosesNoAtom), in that order of precedence.
Evaluation ApplyMultipliers(std::span<const int> atomPositions, std::span<float> atomCounts,
                            std::span<const Pair> pairs, int textLength) noexcept;

} // namespace tessaro::basTestChem::detail
