#include "printing/PageRules.h"

#include <cmath>

namespace tessaro {

double RoundHalfEven(double x) {
    // Own rule rather than nearbyint, so a changed floating-point rounding mode cannot move stops.
    const double below = std::floor(x);
    const double fraction = x - below;
    if (fraction < 0.5) {
        return below;
    }
    if (fraction > 0.5) {
        return below + 1.0;
    }
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

bool IsWordCharacter(QChar c) {
    return c.unicode() > 32;
}

double NextTabStop(double currentX, double zeroWidth) {
    // A font without a width for "0" has no stops; dividing by it would leave x undefined.
    if (!(zeroWidth > 0.0)) {
        return currentX;
    }
    double n = RoundHalfEven((currentX - TabOrigin) / zeroWidth);
    // fmod keeps the sign of n, which is the remainder the stop rule asks for.
    n = n + 10.0 - std::fmod(n, 10.0);
    return TabOrigin + n * zeroWidth;
}

bool WordWraps(double currentX, double wordWidth, double printableWidth, double marginRight) {
    return currentX + wordWidth > printableWidth - marginRight;
}

bool LineBelowPage(double currentY, double printableHeight, double marginBottom) {
    return currentY > printableHeight - marginBottom;
}

} // namespace tessaro
