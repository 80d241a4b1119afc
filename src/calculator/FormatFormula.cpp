/*
 * Builds a count's format: lowered counts get the smaller size and a baseline offset worked out
 * from twips on a copy of the box font at that size, and coefficients get the normal size at the
 * baseline.
 */
#include "calculator/FormatFormula.h"

#include "calculator/VerticalOffset.h"

namespace tessaro {

QTextCharFormat FormulaLookFormat(const QFont& boxFont, DigitKind kind) {
    QTextCharFormat format;
    if (kind == DigitKind::Lowered) {
        QFont lowered = boxFont;
        lowered.setPointSizeF(LoweredPointSize);
        format.setFontPointSize(LoweredPointSize);
        format.setBaselineOffset(BaselinePercentForTwips(lowered, LoweredOffsetTwips));
    } else {
        format.setFontPointSize(CoefficientPointSize);
        format.setBaselineOffset(0.0);
    }
    return format;
}

} // namespace tessaro
