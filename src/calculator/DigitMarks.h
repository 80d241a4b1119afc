#pragma once

#include <QStringView>
#include <vector>

namespace tessaro {

/// How a count character is shown in the formula box.
enum class DigitKind {
    Lowered = 1,     ///< a count of the symbol or bracket before it: smaller and lower
    Coefficient = 2, ///< the coefficient of the formula or of a group: normal size and height
};

/// One count character of a formula and how it is shown.
struct DigitMark {
    int position = 0; ///< 1-based place of the character in the text
    DigitKind kind = DigitKind::Coefficient;
    friend bool operator==(const DigitMark&, const DigitMark&) = default;
};

/// True for "0" to "9" and the decimal comma, whatever the locale.
bool IsCountCharacter(QChar c);

/// True for the characters after which a group's coefficient begins: space, "." and "x".
bool IsGroupMark(QChar c);

/// One mark per count character of the text, in text order.
std::vector<DigitMark> BuildDigitMarks(QStringView text);

} // namespace tessaro
