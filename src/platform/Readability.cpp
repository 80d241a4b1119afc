/*
 * Measures contrast as WCAG defines it, from sRGB colours linearised to relative luminance, and
 * adjusts inks until they reach ReadableContrast. ReadableInk mixes an ink step by step toward the
 * text colour until it reads on every given ground. ReadableSign applies that to each distinct
 * opaque colour of an image and keeps each pixel's alpha.
 */
#include "platform/Readability.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace tessaro {
namespace {

double Linear(double channel) {
    // This is sRGB decoding: at or below 0.04045 the curve is linear, and above it a 2.4 power.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

bool ReadsOnAll(const QColor& ink, const QList<QColor>& grounds) {
    return std::all_of(grounds.begin(), grounds.end(), [&ink](const QColor& ground) {
        return ContrastRatio(ink, ground) >= ReadableContrast;
    });
}

QColor Mix(const QColor& from, const QColor& to, int sixteenths) {
    const auto channel = [sixteenths](int a, int b) {
        // The +8 rounds to the nearest value: mixing 0 and 255 at 8 sixteenths gives (0 + 2040 +
        // 8) / 16 = 128.
        return (a * (16 - sixteenths) + b * sixteenths + 8) / 16;
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

double RelativeLuminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

double ContrastRatio(const QColor& one, const QColor& two) {
    const double a = RelativeLuminance(one), b = RelativeLuminance(two);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableInk(const QColor& ink, const QList<QColor>& grounds, const QColor& text) {
    // Tries 0 to 15 sixteenths; if none passes, the text colour is returned without being checked.
    for (int sixteenths = 0; sixteenths < 16; ++sixteenths) {
        const QColor mixed = Mix(ink, text, sixteenths);
        if (ReadsOnAll(mixed, grounds))
            return mixed;
    }
    return text;
}

QImage ReadableSign(const QImage& sign, const QList<QColor>& grounds, const QColor& text) {
    QImage readable = sign.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, QRgb> inks; // each opaque colour of the sign and the one it becomes
    for (int y = 0; y < readable.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(readable.scanLine(y));
        for (int x = 0; x < readable.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            const QRgb opaque = line[x] | 0xFF000000u;
            // Caching by opaque colour runs ReadableInk once per distinct colour, however many
            // pixels share it.
            auto found = inks.constFind(opaque);
            if (found == inks.constEnd())
                found = inks.insert(opaque, ReadableInk(QColor(opaque), grounds, text).rgb());
            line[x] = (found.value() & 0x00FFFFFFu) | (line[x] & 0xFF000000u);
        }
    }
    return readable;
}

} // namespace tessaro
