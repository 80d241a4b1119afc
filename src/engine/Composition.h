#pragma once

// What a valid formula is made of: each element with its total count and its share of the mass.

#include "engine/Evaluator.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessaro::basTestChem {

/// One element of a formula: its symbol (the weight table's spelling), its count after all
/// multipliers, and its share of the molar mass in percent.
struct ElementShare {
    std::string_view symbol;
    float count;
    double percent;
};

/// A formula's evaluation, as Evaluate gives it, and the elements of a valid formula.
struct Analysis {
    Evaluation evaluation;
    std::vector<ElementShare> shares;
};

/// Evaluates the formula once for both its mass and its composition. The elements come in the
/// order of their first appearance, none for a formula that gives "input error". An element's
/// count is the sum, in single precision and position order, of its atoms' counts exactly as
/// the evaluator multiplied them; its percent is 100 × count × weight / molar mass, computed in
/// double from those single-precision values. The weights are those of the given table.
Analysis Analyse(std::string_view formula, WeightSet set = WeightSet::Classic);

/// Like Analyse, into an analysis whose room is kept from one formula to the next.
void Analyse(std::string_view formula, WeightSet set, Analysis& analysis);

/// The elements of the formula, as Analyse gives them.
std::vector<ElementShare> Composition(std::string_view formula);

/// One line per element, each ended by "\n": symbol, TAB, count written like a result, TAB,
/// percent with two decimals, both with the given decimal separator ("Cu\t1\t25.45\n").
std::string CompositionText(const std::vector<ElementShare>& shares,
                            std::string_view decimalSeparator = ".");

/// Appends CompositionText's lines to text.
void AppendCompositionText(std::string& text, const std::vector<ElementShare>& shares,
                           std::string_view decimalSeparator = ".");

/// The lines of the formula's composition; empty for a formula that gives "input error".
std::string CompositionText(std::string_view formula, std::string_view decimalSeparator = ".");

} // namespace tessaro::basTestChem
