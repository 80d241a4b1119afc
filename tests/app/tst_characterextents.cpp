// Where assistive technology is told each character of the formula box and the result box is,
// against where the boxes really draw it: the ink of each box's own picture. Registered at 1x
// and at QT_SCALE_FACTOR=2.

#include <QAccessible>
#include <QImage>
#include <QPixmap>
#include <QStyle>

#include <algorithm>

#include "AppFixture.h"

using namespace tessaro;
using namespace tessaro::testing;

namespace {

// The columns of a box holding ink, in the box's own (unscaled) pixels, and the rows they span.
struct Ink {
    // One flag per box column, sized to the box's width in unscaled pixels. top and bottom start
    // at the extremes so the first ink pixel sets both; with no ink at all, top stays above
    // bottom.
    QList<bool> column;
    int top = INT_MAX;
    int bottom = INT_MIN;
};

// Ink is any pixel far from the box's background colour, inside the box's frame.
Ink InkOf(QWidget* box) {
    // The grab has the device pixel ratio, 2 under QT_SCALE_FACTOR=2. The loops therefore walk
    // device pixels and divide back, so device x = 101 at ratio 2 marks column 50.
    const QImage picture = box->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    const QColor ground = box->palette().color(QPalette::Base);
    // One pixel beyond the style's frame width is left out as well, so the frame's own line never
    // counts as ink.
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) + 1;
    const QRect inside = box->rect().marginsRemoved(QMargins(frame, frame, frame, frame));
    Ink ink;
    ink.column.fill(false, box->width());
    // A range from 3 to 96 at ratio 2 becomes device rows 6 up to, but not including, 194.
    for (int y = qCeil(inside.top() * ratio); y < (inside.bottom() + 1) * ratio; ++y)
        for (int x = qCeil(inside.left() * ratio); x < (inside.right() + 1) * ratio; ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            const int distance = std::abs(pixel.red() - ground.red()) +
                                 std::abs(pixel.green() - ground.green()) +
                                 std::abs(pixel.blue() - ground.blue());
            // The summed channel difference must reach 288, an average of 96 per channel. Fainter
            // anti-aliased fringes count as background.
            if (distance < 3 * 96)
                continue;
            ink.column[int(x / ratio)] = true;
            ink.top = std::min(ink.top, int(y / ratio));
            ink.bottom = std::max(ink.bottom, int(y / ratio));
        }
    return ink;
}

} // namespace

class CharacterExtentsTest : public QObject {
    Q_OBJECT
    AppFixture app;

private slots:
    // Only the calculator is started; these tests never open the table.
    void init() { app.Start(); }
    void cleanup() { app.Stop(); }

    // The last formula repeats its ten characters eight times before "H2O", too long for the box,
    // so after End only its tail is in view.
    void everyCharacterIsWhereItsInkIs_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("formula");
        QTest::newRow("result, right-aligned") << "txtMW"
                                               << "CuSO4.5H2O";
        QTest::newRow("result with an exponent") << "txtMW"
                                                 << "C1000000";
        QTest::newRow("formula with lowered counts") << "rtbVzorec"
                                                     << "CuSO4.5H2O";
        QTest::newRow("formula with brackets and a coefficient") << "rtbVzorec"
                                                                 << "2K4[Fe(CN)6]";
        QTest::newRow("formula scrolled to its end")
            << "rtbVzorec" << QStringLiteral("C12H22O11.").repeated(8) + "H2O";
    }
    void everyCharacterIsWhereItsInkIs() {
        QFETCH(QString, box);
        QFETCH(QString, formula);
        // Setting the formula and calculating puts text in both boxes, whichever box the row
        // checks.
        app.calculator->SetFormulaText(formula);
        app.calculator->findChild<QAction*>("mnuCalculate")->trigger();
        auto* formulaBox = app.calculator->findChild<QWidget*>("rtbVzorec");
        formulaBox->setFocus();
        // End scrolls the formula box to its last character, which the scrolled row depends on.
        QTest::keyClick(formulaBox, Qt::Key_End);
        // No caret in the picture: only the characters are ink.
        app.calculator->findChild<QWidget*>("Command1")->setFocus();
        QWidget* shown = app.calculator->findChild<QWidget*>(box);
        QVERIFY(shown);
        const Ink ink = InkOf(shown);
        QVERIFY2(ink.column.contains(true), "the box shows no text");

        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(shown)->textInterface();
        QVERIFY(text);
        const QString characters = text->text(0, text->characterCount());
        QVERIFY(!characters.isEmpty());
        // characterRect answers in global coordinates; each rectangle is mapped into the box so it
        // can be compared with the ink columns.
        QList<QRect> places;
        for (int offset = 0; offset < characters.size(); ++offset) {
            const QRect place = text->characterRect(offset);
            places.append(QRect(shown->mapFromGlobal(place.topLeft()), place.size()));
        }
        // Each character must begin one pixel after the one before it ends, so the told rectangles
        // leave no gap and no overlap.
        for (int offset = 1; offset < places.size(); ++offset)
            QVERIFY2(places[offset].left() == places[offset - 1].right() + 1,
                     qPrintable(QStringLiteral("character %1 begins at %2, the one before it "
                                               "ends at %3")
                                    .arg(offset)
                                    .arg(places[offset].left())
                                    .arg(places[offset - 1].right())));
        // After the last character, where a caret there stands: what a magnifier follows.
        const QRect end = text->characterRect(int(characters.size()));
        // The rectangle after the last character must be one pixel wide and start right after that
        // character.
        QCOMPARE(shown->mapFromGlobal(end.topLeft()).x(), places.back().right() + 1);
        QCOMPARE(end.width(), 1);
        // One pixel of tolerance on each side, for anti-aliased edges.
        const int first = places.front().left() - 1;
        const int last = places.back().right() + 1;
        // Every ink column must fall inside the told span of all characters, widened by one pixel
        // on each side.
        for (int x = 0; x < ink.column.size(); ++x)
            QVERIFY2(!ink.column[x] || (first <= x && x <= last),
                     qPrintable(QStringLiteral("ink at x = %1, characters told at %2 to %3")
                                    .arg(x)
                                    .arg(first + 1)
                                    .arg(last - 1)));
        // Each character wholly inside the box must cover at least one ink column. Its rectangle
        // must also span, within one pixel, the rows of all the box's ink, lowered counts
        // included.
        for (int offset = 0; offset < places.size(); ++offset) {
            const QRect& place = places[offset];
            if (place.left() < 0 || place.right() >= shown->width())
                continue; // scrolled out of the box, or cut by its edge
            // Because only characters with right() below the box width get here, from plus the
            // width stays inside the column list.
            const auto from = ink.column.begin() + place.left();
            QVERIFY2(std::find(from, from + place.width(), true) != from + place.width(),
                     qPrintable(QStringLiteral("no ink where %1 (character %2) is told to be, "
                                               "x = %3 to %4")
                                    .arg(characters[offset])
                                    .arg(offset)
                                    .arg(place.left())
                                    .arg(place.right())));
            QVERIFY2(place.top() - 1 <= ink.top && ink.bottom <= place.bottom() + 1,
                     qPrintable(QStringLiteral("ink at y = %1 to %2, character %3 told at %4 "
                                               "to %5")
                                    .arg(ink.top)
                                    .arg(ink.bottom)
                                    .arg(offset)
                                    .arg(place.top())
                                    .arg(place.bottom())));
        }
    }
};

TESSARO_GUI_TEST_MAIN(CharacterExtentsTest)
#include "tst_characterextents.moc"
