#pragma once

// Whether one colour reads on another: the contrast ratio of their relative luminances (sRGB),
// and the ink a sign drawn straight on a control's face takes so that it reads on that face in
// any desktop colours.

#include <QColor>
#include <QImage>
#include <QList>

namespace tessaro {

/// The contrast at which text reads: 4.5:1.
inline constexpr double ReadableContrast = 4.5;

/// Relative luminance from 0 (black) to 1 (white).
double RelativeLuminance(const QColor& colour);
/// From 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& one, const QColor& two);

/// ink itself when it reads on every ground; else the first mix of ink with text, in steps of a
/// sixteenth, that does; text when none does.
QColor ReadableInk(const QColor& ink, const QList<QColor>& grounds, const QColor& text);
/// sign with each of its opaque colours made readable on the grounds as ReadableInk does; the
/// transparent and partly transparent pixels keep their alpha.
QImage ReadableSign(const QImage& sign, const QList<QColor>& grounds, const QColor& text);

} // namespace tessaro
