#pragma once

#include "engine/WeightEntries.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace tessaro::basTestChem {

/// A symbol matched at a position: its weight, its length (1 or 2) and the table's spelling of
/// it, or matched == false.
struct SymbolMatch {
    bool matched = false;
    float weight = 0.0f;
    int length = 0;
    std::string_view symbol;
};

/// The 103 known symbols with their weights in the given table, in atomic-number order.
std::span<const WeightEntry> WeightTable(WeightSet set = WeightSet::Classic) noexcept;

/// Differences of more than this share of the standard weight are listed by DifferingWeights.
inline constexpr double WeightDifferenceLimit = 0.0001; // 0.01 %

/// An element whose weight differs between the two tables.
struct WeightDifference {
    const char* symbol;
    float classic;
    float standard;
};

/// The elements whose classic weight differs from the standard one by more than
/// WeightDifferenceLimit of the standard weight, in atomic-number order.
std::vector<WeightDifference> DifferingWeights();

namespace detail {

/// The entries of a table, in atomic-number order.
inline const WeightEntry* Entries(WeightSet set) noexcept {
    return Tables[static_cast<std::size_t>(set)];
}

/// MatchSymbol at a capital letter: at points to it, end past the text, table is Entries of the
/// weights wanted.
inline SymbolMatch SymbolAt(const char* at, const char* end, const WeightEntry* table) noexcept {
    const auto& row = Index.cell[static_cast<std::size_t>(at[0] - 'A')];
    int entry = 0;
    int length = 2;
    if (end - at > 1) {
        const unsigned second = static_cast<unsigned char>(at[1]) - unsigned{'a'};
        if (second < 26)
            entry = row[second + 1];
    }
    if (entry == 0) {
        entry = row[0];
        length = 1;
        if (entry == 0)
            return {};
    }
    const WeightEntry& matched = table[static_cast<std::size_t>(entry - 1)];
    return {true, matched.weight, length,
            std::string_view(matched.symbol, static_cast<std::size_t>(length))};
}

} // namespace detail

/// Matches a symbol at the 1-based position: a two-letter symbol first, then a one-letter one,
/// with its weight from the given table. Inline, as the evaluator matches every symbol of a
/// formula with it.
inline SymbolMatch MatchSymbol(std::string_view text, int position,
                               WeightSet set = WeightSet::Classic) noexcept {
    if (position < 1 || static_cast<std::size_t>(position) > text.size())
        return {};
    const char first = text[static_cast<std::size_t>(position - 1)];
    if (first < 'A' || first > 'Z')
        return {};
    return detail::SymbolAt(text.data() + position - 1, text.data() + text.size(),
                            detail::Entries(set));
}

} // namespace tessaro::basTestChem
