#pragma once

// The page printer's layout rules as plain functions, all lengths in twips.

#include <QChar>

namespace tessaro {

/// Distance of the tab origin from the left edge of the printable area; it ignores MarginLeft.
inline constexpr double TabOrigin = 720.0;

/// x rounded to the nearest whole number, a half going to the even neighbour.
double RoundHalfEven(double x);

/// Whether c belongs to a word: its code is above the space.
bool IsWordCharacter(QChar c);

/// Where a tab moves from currentX, with zeroWidth the width of "0"; stops lie at
/// TabOrigin + 10 * zeroWidth * m. Without a positive zeroWidth the place is kept.
double NextTabStop(double currentX, double zeroWidth);

/// Whether a word printed at currentX would end beyond printableWidth - marginRight.
bool WordWraps(double currentX, double wordWidth, double printableWidth, double marginRight);

/// Whether a line starting at currentY lies below printableHeight - marginBottom.
bool LineBelowPage(double currentY, double printableHeight, double marginBottom);

} // namespace tessaro
