#pragma once

// A line-by-line transcription of the evaluation rules, kept deliberately naive (every atom
// tested against every pair, pairing walks back over the marks, overflow tested after each
// operation). The tests compare the engine against it bit for bit.

#include "engine/WeightEntries.h"

#include <string_view>

namespace literal {

/// The molar mass by the literal rules with the weights of the given table, or 0 on any failure.
float CalculateWeight(std::string_view text, tessaro::basTestChem::WeightSet set =
                                                 tessaro::basTestChem::WeightSet::Classic);

} // namespace literal
