#pragma once

#include "calculator/DigitMarks.h"

#include <QFont>
#include <QTextCharFormat>

namespace tessaro {

/// Point size and offset in twips of a count that belongs to the symbol or bracket before it.
inline constexpr qreal LoweredPointSize = 8.0;
inline constexpr int LoweredOffsetTwips = -50;
/// Point size of a coefficient, shown at the baseline like the letters.
inline constexpr qreal CoefficientPointSize = 9.0;

/// The format a count of the given kind is drawn in, over the formula box's font.
QTextCharFormat FormulaLookFormat(const QFont& boxFont, DigitKind kind);

} // namespace tessaro
