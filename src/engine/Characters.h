#pragma once

// The formula language's character classes. The evaluator reads formulas by them, and the formula
// box's subscript formatting uses the same ones, so the two always agree.

namespace tessaro::basTestChem {

/// A digit 0 to 9.
constexpr bool IsDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}

/// A character of a count: a digit or the decimal comma.
constexpr bool IsCountCharacter(char c) noexcept {
    return IsDigit(c) || c == ',';
}

/// One of the three bracket shapes, opening or closing.
constexpr bool IsBracket(char c) noexcept {
    return c == '(' || c == '[' || c == '{' || c == ')' || c == ']' || c == '}';
}

/// A mark that starts a hydrate or adduct group when a digit follows: space, point or lower-case x.
constexpr bool IsGroupMark(char c) noexcept {
    return c == ' ' || c == '.' || c == 'x';
}

} // namespace tessaro::basTestChem
