#pragma once

// What a valid formula is made of: each element with its total count and its share of the mass.

#include <string>
#include <string_view>
#include <vector>

namespace basTestChem {

/// One element of a formula: its symbol (the weight table's spelling), its count after all
/// multipliers, and its share of the molar mass in percent.
struct ElementShare {
    std::string_view symbol;
    float count;
    double percent;
};

/// The elements of a valid formula in the order of their first appearance; empty for a formula
/// that gives "input error". An element's count is the sum, in single precision and position
/// order, of its atoms' counts exactly as the evaluator multiplied them; its percent is
/// 100 × count × weight / molar mass, computed in double from those single-precision values.
std::vector<ElementShare> Composition(std::string_view formula);

/// One line per element, each ended by "\n": symbol, TAB, count written like a result, TAB,
/// percent with two decimals, both with the given decimal separator ("Cu\t1\t25.45\n").
/// Empty for a formula that gives "input error".
std::string CompositionText(std::string_view formula, std::string_view decimalSeparator = ".");

} // namespace basTestChem
