/*
 * Converts a baseline offset between twips and percent of the font's height, measuring that height
 * in twips through LogicalDpi().
 */
#include "calculator/VerticalOffset.h"

#include "platform/Twips.h"

#include <QFontMetricsF>

namespace tessaro {

namespace {

qreal FontHeightInTwips(const QFont& font) {
    // At 1440 twips per inch, a 16-pixel height with LogicalDpi() 96 gives 240 twips.
    return QFontMetricsF(font).height() * 1440.0 / LogicalDpi();
}

} // namespace

qreal BaselinePercentForTwips(const QFont& font, int twips) {
    return twips * 100.0 / FontHeightInTwips(font);
}

int TwipsForBaselinePercent(const QFont& font, qreal percent) {
    return qRound(percent * FontHeightInTwips(font) / 100.0);
}

} // namespace tessaro
