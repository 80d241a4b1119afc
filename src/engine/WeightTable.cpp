/*
 * Hands out either weight table as a span and lists where the two disagree, pairing entries by
 * index, since both tables share one symbol order.
 */
#include "engine/WeightTable.h"

#include <cmath>

namespace tessaro::basTestChem {

std::span<const WeightEntry> WeightTable(WeightSet set) noexcept {
    return {detail::Tables[static_cast<std::size_t>(set)], detail::ClassicEntries.size()};
}

std::vector<WeightDifference> DifferingWeights() {
    std::vector<WeightDifference> differences;
    for (std::size_t i = 0; i < detail::ClassicEntries.size(); ++i) {
        const WeightEntry& classic = detail::ClassicEntries[i];
        const float standard = detail::StandardEntries[i].weight;
        const double apart = std::abs(double(classic.weight) - double(standard));
        // The test is relative: carbon's 12.011111 against 12.011 differs by about 0.00011, below
        // 0.0001 × 12.011 ≈ 0.0012, so carbon is not listed.
        if (apart > WeightDifferenceLimit * double(standard))
            differences.push_back({classic.symbol, classic.weight, standard});
    }
    return differences;
}

} // namespace tessaro::basTestChem
