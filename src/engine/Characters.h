#pragma once

// The formula language's character classes. The evaluator reads formulas by them, and the formula
// box's subscript formatting uses the same ones, so the two always agree.

#include <array>

namespace tessaro::basTestChem {

namespace detail {

// The classes that would take three or six comparisons, looked up in one step.
enum CharacterClass : unsigned char {
    BracketClass = 1,
    GroupMarkClass = 2,
};

inline constexpr std::array<unsigned char, 256> CharacterClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (const char bracket : {'(', '[', '{', ')', ']', '}'})
        classes[static_cast<unsigned char>(bracket)] = BracketClass;
    for (const char mark : {' ', '.', 'x'})
        classes[static_cast<unsigned char>(mark)] = GroupMarkClass;
    return classes;
}();

constexpr bool InClass(char c, unsigned classes) noexcept {
    return (CharacterClasses[static_cast<unsigned char>(c)] & classes) != 0;
}

} // namespace detail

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
    return detail::InClass(c, detail::BracketClass);
}

/// A mark that starts a hydrate or adduct group when a digit follows: space, point or lower-case x.
constexpr bool IsGroupMark(char c) noexcept {
    return detail::InClass(c, detail::GroupMarkClass);
}

} // namespace tessaro::basTestChem
