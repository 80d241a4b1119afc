/*
 * Checks two page layout rules against tables of cases. RoundHalfEven rounds halves to the even
 * neighbour, for both signs. NextTabStop gives the tab stop after a place x, where the gap between
 * stops is ten widths of "0".
 */
#include "printing/PageRules.h"

#include <QTest>

using namespace tessaro;

class PageRulesTest : public QObject {
    Q_OBJECT

private slots:
    void roundHalfEven_data();
    void roundHalfEven();
    void nextTabStop_data();
    void nextTabStop();
};

void PageRulesTest::roundHalfEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("half to even zero") << 0.5 << 0.0;
    QTest::newRow("half up to even") << 1.5 << 2.0;
    QTest::newRow("half down to even") << 2.5 << 2.0;
    QTest::newRow("below half") << 2.4 << 2.0;
    QTest::newRow("above half") << 2.6 << 3.0;
    QTest::newRow("negative half to even") << -1.5 << -2.0;
    QTest::newRow("negative half towards zero") << -2.5 << -2.0;
    QTest::newRow("negative above half") << -2.6 << -3.0;
}

void PageRulesTest::roundHalfEven() {
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(RoundHalfEven(value), expected);
}

void PageRulesTest::nextTabStop_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("zeroWidth");
    QTest::addColumn<double>("expected");
    // With "0" 100 twips wide the stops lie at 720, 1720, 2720, ...
    QTest::newRow("at the origin") << 720.0 << 100.0 << 1720.0;
    QTest::newRow("half a width right of the origin") << 770.0 << 100.0 << 1720.0;
    QTest::newRow("between stops") << 1300.0 << 100.0 << 1720.0;
    QTest::newRow("more than half a width before a stop") << 1660.0 << 100.0 << 1720.0;
    // A stop less than or equal to half a zero width away is skipped: 1660 is 60 twips before 1720
    // and stays at 1720, but 1670 is only 50 before it and moves on to 2720.
    QTest::newRow("exactly half a width before a stop") << 1670.0 << 100.0 << 2720.0;
    QTest::newRow("less than half a width before a stop") << 1680.0 << 100.0 << 2720.0;
    QTest::newRow("on a stop") << 1720.0 << 100.0 << 2720.0;
    QTest::newRow("far right") << 12345.0 << 100.0 << 12720.0;
    // A width of 123 makes the step 1230, so the stop after 720 is 1950.
    QTest::newRow("other zero width") << 720.0 << 123.0 << 1950.0;
    // A width of 62.5 makes the step 625, so the stops are 720, 1345, and 1000 lies between them.
    QTest::newRow("fractional zero width") << 1000.0 << 62.5 << 1345.0;
    // Left of the origin the remainder takes the sign of n.
    QTest::newRow("left of the origin within ten widths") << 0.0 << 100.0 << 1720.0;
    // -280 lies exactly one step of 1000 left of 720, and its next stop is 720 itself, whereas 0
    // moves on to 1720.
    QTest::newRow("ten widths left of the origin") << -280.0 << 100.0 << 720.0;
    QTest::newRow("more than ten widths left of the origin") << -1000.0 << 100.0 << 720.0;
    // With a zero width the step is zero, and x is returned as it is.
    QTest::newRow("no zero width keeps the place") << 900.0 << 0.0 << 900.0;
}

void PageRulesTest::nextTabStop() {
    QFETCH(double, x);
    QFETCH(double, zeroWidth);
    QFETCH(double, expected);
    QCOMPARE(NextTabStop(x, zeroWidth), expected);
}

QTEST_GUILESS_MAIN(PageRulesTest)
#include "tst_pagerules.moc"
