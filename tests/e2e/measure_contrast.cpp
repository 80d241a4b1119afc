// Reads a screenshot of the periodic table's client area, as the real program showed it, and
// measures what a user sees: each symbol's contrast on its button, the legend's swatches against
// the state inks, and how far apart the block grounds and the state inks stay in the same
// screenshot simulated for deuteranopia and protanopia.
//
//   measure_contrast SHOT FACE_LEFT FACE_TOP [SIMULATED_PNG]
//
// FACE_LEFT and FACE_TOP are where the table face (below the menu bar) starts in SHOT, at 96
// DPI. SIMULATED_PNG receives the screenshot as a deuteranope sees it. Prints one line a symbol,
// the five least contrasting and the closest pairs; exits 0 when every symbol reads at 4.5:1 or
// more, the legend shows the state inks and every pair differs by 15 (CIEDE2000) or more, 1 when
// one does not, 2 on bad arguments.

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>

#include <algorithm>
#include <cstdio>

#include "platform/Twips.h"
#include "support/ColourVision.h"
#include "support/Contrast.h"
#include "table/TableLayout.h"

using namespace tessaro;
using namespace tessaro::testing;

namespace {

constexpr qreal Dpi = 96;
constexpr double MinimumDifference = 15;
// Inside the bevel (2 px), the metal-line bars that lie over the edges (3 px) and the focus frame.
constexpr int Inset = 5;

struct Reading {
    QString symbol;
    QColor ground;
    QColor ink;
    double ratio;
};

QColor MostCommon(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int best = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best) {
            best = it.value();
            most = it.key();
        }
    return QColor(most);
}

QRect ButtonArea(const ElementPlace& place, QPoint face) {
    return TwipsRect(place.left, place.top, ElementButtonWidth, ElementButtonHeight, Dpi)
        .translated(face)
        .adjusted(Inset, Inset, -Inset, -Inset);
}

QImage SimulatedImage(const QImage& image, Vision vision) {
    QImage seen = image.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, QRgb> done;
    for (int y = 0; y < seen.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(seen.scanLine(y));
        for (int x = 0; x < seen.width(); ++x) {
            auto found = done.constFind(line[x]);
            if (found == done.constEnd())
                found = done.insert(line[x], Simulated(QColor(line[x]), vision).rgb());
            line[x] = found.value();
        }
    }
    return seen;
}

// The colour most of the buttons of one block (ground) or one state (ink) show.
QColor Typical(const QList<QColor>& colours) {
    QMap<QRgb, int> counts;
    for (const QColor& colour : colours)
        ++counts[colour.rgb()];
    return QColor(std::max_element(counts.cbegin(), counts.cend()).key());
}

const ColorField kBlocks[] = {ColorField::S, ColorField::P, ColorField::D, ColorField::F};
const ColorField kStates[] = {ColorField::Gas, ColorField::Liquid, ColorField::Solid,
                              ColorField::Synth};
const char* const kBlockNames[] = {"s", "p", "d", "f"};
const char* const kStateNames[] = {"gas", "liquid", "solid", "synthetic"};

// Ground of each block and ink of each state as the buttons of the image show them.
void BlocksAndStates(const QImage& image, QPoint face, QList<QColor>& blocks,
                     QList<QColor>& states) {
    QMap<ColorField, QList<QColor>> grounds, inks;
    for (const ElementPlace& place : ElementPlacements()) {
        const QRect area = ButtonArea(place, face);
        const QColor ground = MostCommon(image, area);
        grounds[place.background].append(ground);
        inks[place.text].append(StrongestInk(image, area, ground));
    }
    blocks.clear();
    states.clear();
    for (ColorField field : kBlocks)
        blocks.append(Typical(grounds[field]));
    for (ColorField field : kStates)
        states.append(Typical(inks[field]));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s SHOT FACE_LEFT FACE_TOP [SIMULATED_PNG]\n", argv[0]);
        return 2;
    }
    const QImage shot =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QPoint face(QString::fromLatin1(argv[2]).toInt(), QString::fromLatin1(argv[3]).toInt());
    const QRect needed = TwipsRect(0, 0, TableClientWidth, TableClientHeight, Dpi).translated(face);
    if (shot.isNull() || !shot.rect().contains(needed)) {
        std::fprintf(stderr, "%s: no picture holding the table face at %d, %d\n", argv[1], face.x(),
                     face.y());
        return 2;
    }
    bool good = true;

    QList<Reading> readings;
    for (const ElementPlace& place : ElementPlacements()) {
        const QRect area = ButtonArea(place, face);
        const QColor ground = MostCommon(shot, area);
        const QColor ink = StrongestInk(shot, area, ground);
        readings.append(
            {QString::fromUtf8(place.caption), ground, ink, ContrastRatio(ink, ground)});
    }
    for (const Reading& r : readings) {
        std::printf("%-2s %5.2f:1  %s on %s\n", qPrintable(r.symbol), r.ratio,
                    qPrintable(r.ink.name()), qPrintable(r.ground.name()));
        if (r.ratio < 4.5) {
            std::printf("FAIL  %s reads at %.2f:1 only\n", qPrintable(r.symbol), r.ratio);
            good = false;
        }
    }
    std::stable_sort(readings.begin(), readings.end(),
                     [](const Reading& a, const Reading& b) { return a.ratio < b.ratio; });
    std::printf("least contrast:");
    for (int i = 0; i < 5; ++i)
        std::printf(" %s %.2f:1%s", qPrintable(readings[i].symbol), readings[i].ratio,
                    i < 4 ? "," : "\n");

    QList<QColor> blocks, states;
    BlocksAndStates(shot, face, blocks, states);
    for (std::size_t i = 0; i < LegendSwatchPlaces().size(); ++i) {
        const QRect swatch = LegendSwatchPlaces()[i];
        const QColor shown = shot.pixelColor(
            TwipsRect(swatch.left(), swatch.top(), swatch.width(), swatch.height(), Dpi)
                .translated(face)
                .center());
        const int state = int(std::find(std::begin(kStates), std::end(kStates), LegendFields()[i]) -
                              std::begin(kStates));
        std::printf("legend %-22s %s, its symbols %s\n", LegendCaptions()[i],
                    qPrintable(shown.name()), qPrintable(states[state].name()));
        if (shown != states[state]) {
            std::printf("FAIL  the legend's %s swatch differs from its symbols\n",
                        LegendCaptions()[i]);
            good = false;
        }
    }

    for (Vision vision : {Vision::Normal, Vision::Deuteranopia, Vision::Protanopia}) {
        const QImage seen = SimulatedImage(shot, vision);
        if (vision == Vision::Deuteranopia && argc > 4 &&
            !seen.save(QString::fromLocal8Bit(argv[4])))
            std::fprintf(stderr, "could not save %s\n", argv[4]);
        QList<QColor> seenBlocks, seenStates;
        BlocksAndStates(seen, face, seenBlocks, seenStates);
        // Differences in the simulated picture itself, as that eye sees it.
        const ClosestPair block = Closest(seenBlocks, Vision::Normal);
        const ClosestPair state = Closest(seenStates, Vision::Normal);
        std::printf(
            "%s: closest blocks %s and %s %.1f, closest states %s and %s %.1f (CIEDE2000)\n",
            VisionName(vision), kBlockNames[block.first], kBlockNames[block.second],
            block.difference, kStateNames[state.first], kStateNames[state.second],
            state.difference);
        if (block.difference < MinimumDifference || state.difference < MinimumDifference) {
            std::printf("FAIL  %s: a pair closer than %.0f\n", VisionName(vision),
                        MinimumDifference);
            good = false;
        }
    }
    return good ? 0 : 1;
}
