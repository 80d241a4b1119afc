#pragma once

#include "engine/Characters.h"
#include "engine/WeightEntries.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro::basTestChem {

/// Longest formula the engine accepts; a longer text is an input error.
inline constexpr int MaxFormulaLength = 32767;

/// Why a formula could not be evaluated.
enum class Failure {
    None,
    TooLong,       ///< more than MaxFormulaLength characters
    UnknownSymbol, ///< a capital, alone or with the lower-case letter after it, that is no symbol
    LowerCase,     ///< a lower-case letter where no symbol takes it
    UnknownCharacter,        ///< a character that no rule accepts
    BracketAfterCoefficient, ///< a bracket right after a leading coefficient's first digit
    BracketAfterGroupNumber, ///< a bracket right after the first digit of a group's number
    MarkAfterCoefficient,  ///< a group mark right after a leading coefficient, which it ends empty
    MarkAfterGroupNumber,  ///< a group mark right after a group's number, which it ends empty
    OpeningWithoutClosing, ///< an opening bracket that no closing one pairs with
    ClosingWithoutOpening, ///< a closing bracket with no opening before it
    EmptyBrackets,         ///< an opening bracket directly followed by a closing one
    EnclosesNoAtom,        ///< a bracket, coefficient or group with no atom inside
    NumberOutOfRange,      ///< a count beyond single precision
    SecondComma,           ///< a count, multiplier or coefficient with a second decimal comma
    SumOutOfRange,         ///< a product or the sum beyond single precision
    NoAtom,                ///< the formula holds no element symbol at all
    NotPositive,           ///< the total is 0 or below
};

/// The outcome of an evaluation: the mass (0 on failure), why it failed, and where (1-based
/// position of the offending character, 0 when no single character is to blame).
struct Evaluation {
    float weight = 0.0f;
    Failure failure = Failure::None;
    int position = 0;
};

/// Molar mass of the formula in single precision with the weights of the given table, or 0 when
/// it cannot be read.
float CalculateWeight(std::string_view formula, WeightSet set = WeightSet::Classic) noexcept;

/// Like CalculateWeight, and says why and where a formula failed: the first fault in reading
/// order, where the scan finds one. A formula without any symbol is reported as NoAtom, any other
/// total of 0 or below as NotPositive. The table changes the mass, never the failure.
Evaluation Evaluate(std::string_view formula, WeightSet set = WeightSet::Classic) noexcept;

/// First position q with p < q <= N holding a space, "." or "x"; N + 1 when there is none.
/// Inline, as the evaluator finds the end of every group with it.
inline int FindGroupEnd(std::string_view text, int p) noexcept {
    // Index q holds position q + 1: the search starts at position p + 1.
    for (std::size_t q = p > 0 ? static_cast<std::size_t>(p) : 0; q < text.size(); ++q) {
        if (IsGroupMark(text[q]))
            return static_cast<int>(q) + 1;
    }
    return static_cast<int>(text.size()) + 1;
}

/// Why the formula failed, in a few English words that name what stands at the failure's
/// position ("space right after a coefficient"); empty when it did not fail.
const char* FailureText(std::string_view formula, const Evaluation& evaluation) noexcept;

/// Why and where the formula failed, in a short English sentence that names what stands at the
/// position ("space right after a coefficient at position 2"); empty when it did not fail.
/// formula is the text that was evaluated.
std::string ReasonText(std::string_view formula, const Evaluation& evaluation);

namespace detail {

/// One matched symbol of an evaluated formula: its 1-based position, weight and final count.
struct Atom {
    int position;
    float weight;
    float count;
};

/// Like Evaluate; when the formula is valid, atoms receives its atoms in position order with
/// their counts after all multipliers, exactly as they were summed.
Evaluation EvaluateAtoms(std::string_view formula, std::vector<Atom>& atoms,
                         WeightSet set = WeightSet::Classic);

} // namespace detail

} // namespace tessaro::basTestChem
