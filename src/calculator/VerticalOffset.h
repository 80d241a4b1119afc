#pragma once

#include <QFont>

namespace tessaro {

// Qt states a character's vertical offset in percent of the height (ascent + descent) of that
// character's own font; the formula box states it in twips, negative lowering the text.

/// The baseline offset in percent that moves text in the given font by the given twips.
qreal BaselinePercentForTwips(const QFont& font, int twips);

/// The offset in twips that a baseline offset in percent gives text in the given font.
int TwipsForBaselinePercent(const QFont& font, qreal percent);

} // namespace tessaro
