#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaro::basTestChem {

/// The formula as the engine reads it, from UTF-8 text as people copy it: subscript digits
/// "₀" to "₉" become "0" to "9", the middle dot "·", the bullet "•", the bullet operator "∙" and
/// the dot operator "⋅" become the group mark ".", the multiplication sign "×" becomes the group
/// mark "x". Spaces around such a dot, and spaces between its number and what follows, are
/// dropped ("CuSO4 · 5 H2O" reads as "CuSO4.5H2O"). Every other byte stays as it is
/// (superscripts and other symbols remain input errors).
std::string PlainFormula(std::string_view utf8);

/// A piece of text read by PlainFormulaReader, and how many spaces in front of it go with it.
struct PlainPiece {
    std::string text;
    std::size_t dropBefore = 0;
};

/// Reads text that arrives in pieces, as a formula box receives it key by key, by the rule of
/// PlainFormula: reading the pieces one after another gives what reading them together does.
class PlainFormulaReader {
public:
    /// The piece as the engine reads it. spacesBefore counts the spaces that end the text in
    /// front of the piece; dropBefore of the result says how many of them go (those before a
    /// copied dot).
    PlainPiece Read(std::string_view utf8, std::size_t spacesBefore = 0);

    /// Whether the next piece starts afresh: no copied dot is waiting for its spaces to go.
    bool Idle() const noexcept { return stage_ == Stage::Plain; }

private:
    enum class Stage {
        Plain,       ///< no copied dot just before
        AfterDot,    ///< right after a copied dot: spaces go, a number may follow
        InNumber,    ///< inside the dot's number
        AfterNumber, ///< after the dot's number: spaces go until anything else
    };
    Stage stage_ = Stage::Plain;
};

} // namespace tessaro::basTestChem
