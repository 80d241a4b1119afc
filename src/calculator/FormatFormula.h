#pragma once

#include <QtGlobal>

class QTextDocument;
class QTextEdit;

namespace tessaro {

/// Point size and offset in twips of a count that belongs to the symbol or bracket before it.
inline constexpr qreal LoweredPointSize = 8.0;
inline constexpr int LoweredOffsetTwips = -50;
/// Point size of a coefficient, shown at the baseline like the letters.
inline constexpr qreal CoefficientPointSize = 9.0;

/// Gives each character of the formula document its look: counts lowered or as coefficients,
/// everything else in the default format. Changes only characters that look otherwise.
void ApplyFormulaLook(QTextDocument& document);

/// Shows the counts of the box's formula as subscripts and all else plain, keeping the caret.
/// Clears FormatArmed first and leaves it false on every path; the caller re-arms it.
void FormatFormula(QTextEdit& box);

} // namespace tessaro
