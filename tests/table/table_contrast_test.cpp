// Readability of the table in the scheme "high contrast", from its colour table: every symbol on
// its own button, and the four block grounds and four state inks kept apart for red-green
// colour-blind eyes. The colour model is checked against published reference values first.

#include <QColor>
#include <QList>
#include <QTest>

#include <algorithm>

#include "resources/elements/ElementStrings.h"
#include "support/ColourVision.h"
#include "support/Contrast.h"
#include "table/ColorSchemes.h"
#include "table/ColorValue.h"
#include "table/TableLayout.h"

using namespace tessaro;
using namespace tessaro::testing;

// Registers Vision with Qt's metatype system, so that addColumn<Vision> and QFETCH can store it in
// a data row and read it back.
Q_DECLARE_METATYPE(tessaro::testing::Vision)

namespace {

// Several times a just-noticeable difference: colours this far apart are told apart at a glance.
constexpr double MinimumDifference = 15;

// Builds a fresh TableState with the high contrast scheme's colours written into it, so every test
// judges the same colours.
TableState HighContrast() {
    TableState state;
    SetSchemeColors(state, HighContrastScheme);
    return state;
}

// Turns each named colour field into a QColor in the order given, so position i of the result
// belongs to fields[i]; blocksAndStatesStayApart relies on this to name the closest pair from the
// indexes Closest returns.
QList<QColor> Colours(const TableState& state, std::initializer_list<ColorField> fields) {
    QList<QColor> colours;
    for (ColorField field : fields)
        colours.append(ToQColor(FieldValue(state, field)));
    return colours;
}

} // namespace

class TableContrastTest : public QObject {
    Q_OBJECT
private slots:
    void colourDifferenceReferenceValues_data();
    void colourDifferenceReferenceValues();
    void simulatedDeuteranopeConfusesRedAndGreen();
    void everySymbolReadsOnItsButton();
    void blocksAndStatesStayApart_data();
    void blocksAndStatesStayApart();
};

void TableContrastTest::colourDifferenceReferenceValues_data() {
    QTest::addColumn<double>("L1");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("L2");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("b2");
    QTest::addColumn<double>("difference");
    // Pairs 1, 7 and 17 of Sharma, Wu and Dalal's CIEDE2000 test data.
    QTest::newRow("blue, hue only")
        << 50.0 << 2.6772 << -79.7751 << 50.0 << 0.0 << -82.7485 << 2.0425;
    QTest::newRow("grey and a tint") << 50.0 << 0.0 << 0.0 << 50.0 << -1.0 << 2.0 << 2.3669;
    QTest::newRow("large difference") << 50.0 << 2.5 << 0.0 << 73.0 << 25.0 << -18.0 << 27.1492;
}

void TableContrastTest::colourDifferenceReferenceValues() {
    QFETCH(double, L1);
    QFETCH(double, a1);
    QFETCH(double, b1);
    QFETCH(double, L2);
    QFETCH(double, a2);
    QFETCH(double, b2);
    QFETCH(double, difference);
    // Compares at four decimals: both sides are scaled by 10000 and rounded. For the first row,
    // any computed value from 2.04245 up to just under 2.04255 rounds to 20425 and passes.
    QCOMPARE(qRound(DeltaE2000({L1, a1, b1}, {L2, a2, b2}) * 1e4), qRound(difference * 1e4));
}

// Checks the simulation before the scheme is judged with it. Pure red and a mid green must be far
// apart for normal vision and nearly merge under deuteranopia, while blue and yellow must stay far
// apart under both red-green deficiencies.
void TableContrastTest::simulatedDeuteranopeConfusesRedAndGreen() {
    const QColor red(0xFF, 0, 0), green(0, 0xA0, 0), blue(0, 0, 0xFF), yellow(0xFF, 0xFF, 0);
    QVERIFY(SeenDifference(red, green, Vision::Normal) > 60);
    QVERIFY(SeenDifference(red, green, Vision::Deuteranopia) < 6);
    QVERIFY(SeenDifference(blue, yellow, Vision::Deuteranopia) > 60);
    QVERIFY(SeenDifference(blue, yellow, Vision::Protanopia) > 60);
}

void TableContrastTest::everySymbolReadsOnItsButton() {
    const TableState state = HighContrast();
    struct Reading {
        QString symbol;
        double ratio;
    };
    QList<Reading> readings;
    // Pairs each placed element's caption with the contrast ratio of its text colour against its
    // background colour, both read from the scheme fields that the placement names.
    for (const ElementPlace& place : ElementPlacements())
        readings.append({QString::fromUtf8(place.caption),
                         ContrastRatio(ToQColor(FieldValue(state, place.text)),
                                       ToQColor(FieldValue(state, place.background)))});
    // This is checked before the listing, so a short placement list fails here rather than
    // reaching the five indexed reads below.
    QCOMPARE(readings.size(), ElementCount);
    // A stable sort keeps placement order among equal ratios, so the five logged as worst are the
    // same on every run. The weakest ends up first, and only it has to reach 4.5:1.
    std::stable_sort(readings.begin(), readings.end(),
                     [](const Reading& a, const Reading& b) { return a.ratio < b.ratio; });
    QStringList worst;
    for (int i = 0; i < 5; ++i)
        worst
            << QStringLiteral("%1 %2:1").arg(readings[i].symbol).arg(readings[i].ratio, 0, 'f', 2);
    qInfo("least contrast: %s", qPrintable(worst.join(QStringLiteral(", "))));
    QVERIFY2(readings.first().ratio >= 4.5, qPrintable(worst.join(QStringLiteral(", "))));
}

// One row per vision, normal and the two red-green deficiencies, each named by VisionName so that
// a failure shows which row failed.
void TableContrastTest::blocksAndStatesStayApart_data() {
    QTest::addColumn<Vision>("vision");
    for (Vision vision : {Vision::Normal, Vision::Deuteranopia, Vision::Protanopia})
        QTest::newRow(VisionName(vision)) << vision;
}

void TableContrastTest::blocksAndStatesStayApart() {
    QFETCH(Vision, vision);
    const TableState state = HighContrast();
    const QList<QColor> blocks =
        Colours(state, {ColorField::S, ColorField::P, ColorField::D, ColorField::F});
    const QList<QColor> states =
        Colours(state, {ColorField::Gas, ColorField::Liquid, ColorField::Solid, ColorField::Synth});
    const ClosestPair block = Closest(blocks, vision), stateInk = Closest(states, vision);
    // Built before either check, so a failing run prints both closest pairs. The first arg call
    // fills %1 to %3 at once, and each later call fills the lowest placeholders left: %4, then %5
    // and %6, then %7.
    const QString figures =
        QStringLiteral(
            "%1: closest blocks %2 and %3 at %4, closest states %5 and %6 at %7 (CIEDE2000)")
            .arg(QString::fromLatin1(VisionName(vision)), blocks[block.first].name(),
                 blocks[block.second].name())
            .arg(block.difference, 0, 'f', 1)
            .arg(states[stateInk.first].name(), states[stateInk.second].name())
            .arg(stateInk.difference, 0, 'f', 1);
    qInfo("%s", qPrintable(figures));
    QVERIFY2(block.difference >= MinimumDifference, qPrintable(figures));
    QVERIFY2(stateInk.difference >= MinimumDifference, qPrintable(figures));
}

QTEST_GUILESS_MAIN(TableContrastTest)
#include "table_contrast_test.moc"
