#pragma once

#include <string>
#include <string_view>

namespace basTestChem {

/// The formula as the engine reads it, from UTF-8 text as people copy it: subscript digits
/// "₀" to "₉" become "0" to "9", the middle dot "·", the bullet "•", the bullet operator "∙" and
/// the dot operator "⋅" become the group mark ".", the multiplication sign "×" becomes the group
/// mark "x". Every other byte stays as it is (superscripts and other symbols remain input errors).
std::string PlainFormula(std::string_view utf8);

} // namespace basTestChem
