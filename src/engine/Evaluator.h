#pragma once

#include <string_view>
#include <vector>

namespace basTestChem {

/// Longest formula the engine accepts; a longer text is an input error.
inline constexpr int MaxFormulaLength = 32767;

/// Why a formula could not be evaluated.
enum class Failure {
    None,
    TooLong,               ///< more than MaxFormulaLength characters
    UnknownSymbol,         ///< a character or symbol that no rule accepts
    BracketAfterDigit,     ///< a bracket right after a leading coefficient or a group's first digit
    TooManyMarks,          ///< more brackets and groups than the text has characters
    Unbalanced,            ///< openings and closings do not match in number
    ClosingWithoutOpening, ///< a closing bracket with no opening before it
    EmptyBrackets,         ///< an opening bracket directly followed by a closing one
    EnclosesNoAtom,        ///< a bracket, coefficient or group with no atom inside
    NumberOutOfRange,      ///< a count beyond single precision
    SecondComma,           ///< a count, multiplier or coefficient with a second decimal comma
    SumOutOfRange,         ///< a product or the sum beyond single precision
    NotPositive,           ///< the total is 0 or below
};

/// The outcome of an evaluation: the mass (0 on failure), why it failed, and where (1-based
/// position of the offending character, 0 when no single character is to blame).
struct Evaluation {
    float weight = 0.0f;
    Failure failure = Failure::None;
    int position = 0;
};

/// Molar mass of the formula in single precision, or 0 when it cannot be read.
float CalculateWeight(std::string_view formula) noexcept;

/// Like CalculateWeight, and says why and where a formula failed. A total of 0 or below is
/// reported as NotPositive.
Evaluation Evaluate(std::string_view formula) noexcept;

/// First position q with p < q <= N holding a space, "." or "x"; N + 1 when there is none.
int FindGroupEnd(std::string_view text, int p) noexcept;

/// A short English sentence for the failure, e.g. "unknown symbol".
const char* FailureText(Failure failure) noexcept;

namespace detail {

/// One matched symbol of an evaluated formula: its 1-based position, weight and final count.
struct Atom {
    int position;
    float weight;
    float count;
};

/// Like Evaluate; when the formula is valid, atoms receives its atoms in position order with
/// their counts after all multipliers, exactly as they were summed.
Evaluation EvaluateAtoms(std::string_view formula, std::vector<Atom>& atoms);

} // namespace detail

} // namespace basTestChem
