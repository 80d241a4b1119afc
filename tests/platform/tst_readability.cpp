// Readable ink for a sign drawn on a control's face: an ink that reads keeps its colour, one that
// does not is mixed toward the desktop's text colour and keeps its hue, and the sign's
// transparency is kept.

#include "platform/Readability.h"
#include "support/Contrast.h"

#include <QImage>
#include <QTest>

using namespace tessaro;

class tst_readability : public QObject {
    Q_OBJECT

private slots:
    void contrastMatchesTheIndependentFormula();
    void readableInk_data();
    void readableInk();
    void signKeepsItsShapeAndTransparency();
};

void tst_readability::contrastMatchesTheIndependentFormula() {
    const QColor colours[] = {Qt::black,
                              Qt::white,
                              QColor(0x20, 0x20, 0x20),
                              QColor(0x3C, 0x3C, 0x3C),
                              QColor(0xD0, 0x10, 0x10),
                              QColor(0xCF, 0xCF, 0xCF)};
    for (const QColor& one : colours)
        for (const QColor& two : colours)
            QCOMPARE(qRound(ContrastRatio(one, two) * 1000),
                     qRound(testing::ContrastRatio(one, two) * 1000));
    QCOMPARE(qRound(ContrastRatio(Qt::black, Qt::white) * 100), 2100);
}

void tst_readability::readableInk_data() {
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("kept");
    const QColor light(0xEF, 0xEF, 0xEF), dark(0x3C, 0x3C, 0x3C);
    const QColor darkText(Qt::black), lightText(0xF0, 0xF0, 0xF0);
    QTest::newRow("dark C on a light face")
        << QColor(0x20, 0x20, 0x20) << light << darkText << true;
    QTest::newRow("dark C on a dark face")
        << QColor(0x20, 0x20, 0x20) << dark << lightText << false;
    QTest::newRow("red C on a dark face") << QColor(0xD0, 0x10, 0x10) << dark << lightText << false;
    QTest::newRow("light ink on a dark face") << lightText << dark << lightText << true;
}

void tst_readability::readableInk() {
    QFETCH(QColor, ink);
    QFETCH(QColor, ground);
    QFETCH(QColor, text);
    QFETCH(bool, kept);
    const QColor readable = ReadableInk(ink, {ground}, text);
    QVERIFY2(ContrastRatio(readable, ground) >= 4.5, qPrintable(readable.name()));
    QCOMPARE(readable == ink, kept);
    // Not simply the text colour where a mix reads: the sign keeps something of its own colour.
    if (!kept && ink.red() > 2 * ink.green())
        QVERIFY(readable != text);
    // The red keeps its hue: its red channel still leads.
    if (ink.red() > 2 * ink.green())
        QVERIFY(readable.red() > readable.green() && readable.red() > readable.blue());
}

void tst_readability::signKeepsItsShapeAndTransparency() {
    QImage sign(3, 1, QImage::Format_ARGB32);
    sign.setPixel(0, 0, qRgba(0, 0, 0, 0));
    sign.setPixel(1, 0, qRgba(0x20, 0x20, 0x20, 255));
    sign.setPixel(2, 0, qRgba(0x20, 0x20, 0x20, 128));
    const QColor ground(0x3C, 0x3C, 0x3C), text(0xF0, 0xF0, 0xF0);
    const QImage readable = ReadableSign(sign, {ground}, text);
    QCOMPARE(qAlpha(readable.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(readable.pixel(1, 0)), 255);
    QCOMPARE(qAlpha(readable.pixel(2, 0)), 128);
    const QColor ink = QColor(readable.pixel(1, 0));
    QVERIFY(ContrastRatio(ink, ground) >= 4.5);
    QCOMPARE(QColor(readable.pixel(2, 0)).rgb() & 0xFFFFFF, ink.rgb() & 0xFFFFFF);
}

QTEST_GUILESS_MAIN(tst_readability)
#include "tst_readability.moc"
