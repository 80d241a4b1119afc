#pragma once

#include <span>
#include <string_view>

namespace tessaro::basTestChem {

/// One entry of the weight table.
struct WeightEntry {
    const char* symbol;
    float weight;
};

/// A symbol matched at a position: its weight and length (1 or 2), or matched == false.
struct SymbolMatch {
    bool matched = false;
    float weight = 0.0f;
    int length = 0;
};

/// The 103 known symbols with their weights, in atomic-number order.
std::span<const WeightEntry> WeightTable() noexcept;

/// Matches a symbol at the 1-based position: a two-letter symbol first, then a one-letter one.
SymbolMatch MatchSymbol(std::string_view text, int position) noexcept;

/// The table's spelling of the symbol matched at the 1-based position; empty when none matches.
std::string_view MatchedSymbol(std::string_view text, int position) noexcept;

} // namespace tessaro::basTestChem
