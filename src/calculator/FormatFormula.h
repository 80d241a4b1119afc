#pragma once

#include <QtGlobal>

class QTextEdit;

namespace tessaro {

/// Point size and offset in twips of a count that belongs to the symbol or bracket before it.
inline constexpr qreal LoweredPointSize = 8.0;
inline constexpr int LoweredOffsetTwips = -50;
/// Point size of a coefficient, shown at the baseline like the letters.
inline constexpr qreal CoefficientPointSize = 9.0;

/// Rewrites the box's text as plain text and shows its counts as subscripts, keeping the caret.
/// Clears FormatArmed first and leaves it false on every path; the caller re-arms it.
void FormatFormula(QTextEdit& box);

} // namespace tessaro
