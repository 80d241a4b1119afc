// The formula box's subscript formatting, read back from the box character by character.

#include "calculator/DigitMarks.h"
#include "calculator/FormatFormula.h"
#include "calculator/FormulaBox.h"
#include "calculator/VerticalOffset.h"
#include "platform/RegisterFonts.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace tessaro;

// Each test gets a fresh box from init, and cleanup deletes it, so looks or fonts set in one test
// never reach the next.
class FormatFormulaTest : public QObject {
    Q_OBJECT

private:
    FormulaBox* box = nullptr;

    // Point size and vertical offset in twips of the character at 0-based index i.
    std::pair<qreal, int> LookOf(int i) const {
        const QTextCharFormat format = box->CharacterFormat(i);
        QFont font = box->font();
        if (format.hasProperty(QTextFormat::FontPointSize))
            font.setPointSizeF(format.fontPointSize());
        return {font.pointSizeF(), TwipsForBaselinePercent(font, format.baselineOffset())};
    }

private slots:
    void initTestCase() { RegisterFonts(); }

    void init() {
        box = new FormulaBox;
        // This is the 9-point Arial of the calculator window, and the tests expect 9 points with
        // no offset for plain characters and 8 points lowered 50 twips for counts.
        box->setFont(QFont(QStringLiteral("Arial"), 9));
        box->resize(225, 24);
    }

    void cleanup() { delete box; }

    void kinds_data() {
        QTest::addColumn<QString>("formula");
        // One letter per character: "-" plain, "L" lowered count, "C" coefficient.
        QTest::addColumn<QString>("looks");
        QTest::newRow("water") << "H2O"
                               << "-L-";
        QTest::newRow("coefficient of the formula") << "12H2O"
                                                    << "CC-L-";
        QTest::newRow("hydrate with a point") << "CuSO4.5H2O"
                                              << "----L-C-L-";
        QTest::newRow("hydrate with x") << "CuSO4x5H2O"
                                        << "----L-C-L-";
        QTest::newRow("hydrate with a space") << "CuSO4 5H2O"
                                              << "----L-C-L-";
        QTest::newRow("count after a bracket") << "Ca(OH)2"
                                               << "------L";
        // The comma between the digits makes 2,5 a single count, and all three of its characters
        // are lowered.
        QTest::newRow("decimal count") << "H2,5O"
                                       << "-LLL-";
        QTest::newRow("decimal coefficient") << "2,5H2O"
                                             << "CCC-L-";
        // After an upper-case X the 5 follows a letter, so it is lowered as a count and not sized
        // as a coefficient.
        QTest::newRow("upper-case X is no group mark") << "CuSO4X5H2O"
                                                       << "----L-L-L-";
        QTest::newRow("no counts") << "NaCl"
                                   << "----";
        QTest::newRow("empty box") << ""
                                   << "";
    }

    void kinds() {
        QFETCH(QString, formula);
        QFETCH(QString, looks);
        box->setPlainText(formula);
        // Formatting must leave the text itself as it was given.
        QCOMPARE(box->toPlainText(), formula);
        for (int i = 0; i < looks.size(); ++i) {
            const bool lowered = looks[i] == u'L';
            // Only L differs: coefficients, marked C, are expected at 9 points with no offset,
            // like plain characters.
            const std::pair<qreal, int> expected{lowered ? 8.0 : 9.0, lowered ? -50 : 0};
            QVERIFY2(LookOf(i) == expected, qPrintable(QStringLiteral("character %1").arg(i)));
        }
    }

    void earlierLooksAreReplaced_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("looks");
        QTest::addColumn<QString>("earlier"); // the look every character had before
        QTest::newRow("all lowered") << "CuSO4.5H2O"
                                     << "----L-C-L-"
                                     << "lowered";
        QTest::newRow("all large and bold") << "CuSO4.5H2O"
                                            << "----L-C-L-"
                                            << "bold";
        QTest::newRow("lowered, without counts") << "NaCl"
                                                 << "----"
                                                 << "lowered";
    }

    // Whatever look pasted characters had where they were copied, only the formula's own
    // remains.
    void earlierLooksAreReplaced() {
        QFETCH(QString, formula);
        QFETCH(QString, looks);
        QFETCH(QString, earlier);
        auto* copied = new QMimeData;
        // The html carries a bold 20-point look or an 8-point subscript, which the paste must drop
        // in favour of the formula's own.
        copied->setHtml(earlier == u"bold"
                            ? QStringLiteral("<b style='font-size:20pt'>%1</b>").arg(formula)
                            : QStringLiteral("<sub style='font-size:8pt'>%1</sub>").arg(formula));
        copied->setText(formula);
        QApplication::clipboard()->setMimeData(copied);
        box->paste();
        QCOMPARE(box->toPlainText(), formula);
        for (int i = 0; i < looks.size(); ++i) {
            const bool lowered = looks[i] == u'L';
            const std::pair<qreal, int> expected{lowered ? 8.0 : 9.0, lowered ? -50 : 0};
            QVERIFY2(LookOf(i) == expected, qPrintable(QStringLiteral("character %1").arg(i)));
            // No weight or vertical alignment may remain, so a lowered count comes from its
            // baseline offset and not from Qt's subscript alignment.
            QVERIFY(!box->CharacterFormat(i).hasProperty(QTextFormat::FontWeight));
            QVERIFY(!box->CharacterFormat(i).hasProperty(QTextFormat::TextVerticalAlignment));
        }
    }

    // In a box whose letters are not 9 points, a coefficient keeps its own 9 points.
    void coefficientKeepsItsSizeInALargerBox() {
        box->setFont(QFont(QStringLiteral("Arial"), 12));
        box->setPlainText(QStringLiteral("2H2O"));
        // In the 12-point box, 2H2O keeps its coefficient at 9 points, its letter at the box's 12
        // and its count at 8, so these sizes are fixed and do not follow the box's font.
        QCOMPARE(LookOf(0), std::make_pair(9.0, 0));
        QCOMPARE(LookOf(1).first, 12.0);
        QCOMPARE(LookOf(2).first, 8.0);
    }

    void digitMarksFollowTheCharacterBefore() {
        const std::vector<DigitMark> expected{{2, DigitKind::Lowered},
                                              {3, DigitKind::Lowered},
                                              {5, DigitKind::Coefficient},
                                              {6, DigitKind::Coefficient},
                                              {8, DigitKind::Lowered}};
        // The list holds five marks and no more: one for each 2 after an H, one for the 5 after x,
        // and one for each comma that follows a digit, which takes that digit's kind. Letters and
        // x get no mark.
        QVERIFY(BuildDigitMarks(u"H2,x5,H2") == expected);
    }

    // Put in by an assistive technology's insert rather than by a key, a letter after a count
    // is a letter all the same.
    void letterInsertedAfterLoweredCountIsNormal() {
        box->setPlainText(QStringLiteral("H2"));
        box->moveCursor(QTextCursor::End);
        box->insertPlainText(QStringLiteral("O"));
        // Inserting the O leaves the count before it lowered and gives the O the plain look.
        QCOMPARE(LookOf(1), std::make_pair(8.0, -50));
        QCOMPARE(LookOf(2), std::make_pair(9.0, 0));
    }

    // Typed into the formula box, a character has its look at once, before any formatting.
    void typedCharacterComesWithItsLook_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("looks");
        QTest::newRow("letter after a lowered count") << "H2" << 2 << int(Qt::Key_O) << "-L-";
        QTest::newRow("count after a letter") << "HO" << 2 << int(Qt::Key_2) << "--L";
        // Typing a point into H25 at caret 2 gives H2.5, where the 2 stays lowered and the 5 after
        // the point becomes a coefficient.
        QTest::newRow("group mark before a count") << "H25" << 2 << int(Qt::Key_Period) << "-L-C";
        // Backspace at caret 3 removes the point from H2.5 and leaves H25, whose 5 now follows a
        // count and is lowered with it.
        QTest::newRow("deleted group mark") << "H2.5" << 3 << int(Qt::Key_Backspace) << "-LL";
    }

    void typedCharacterComesWithItsLook() {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(int, key);
        QFETCH(QString, looks);
        box->setPlainText(before);
        box->SetSelection(caret, caret);
        // The caret must move exactly once per key, so putting a look on the new character must
        // not move it again.
        QSignalSpy moved(box, &FormulaBox::cursorPositionChanged);
        if (key == Qt::Key_O)
            QTest::keyClick(box, 'O');
        else
            QTest::keyClick(box, Qt::Key(key));
        QCOMPARE(moved.count(), 1);
        for (int i = 0; i < looks.size(); ++i) {
            const bool lowered = looks[i] == u'L';
            const std::pair<qreal, int> expected{lowered ? 8.0 : 9.0, lowered ? -50 : 0};
            QVERIFY2(LookOf(i) == expected, qPrintable(QStringLiteral("character %1").arg(i)));
        }
    }

    void caretStaysAfterTypedCharacter_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("typed");
        QTest::newRow("digit in the middle") << "HO" << 1 << "2";
        QTest::newRow("digit at the end") << "H" << 1 << "2";
        QTest::newRow("letter in the middle of counts") << "H2O4" << 3 << "N";
        QTest::newRow("letter without counts") << "Nal" << 2 << "C";
    }

    void caretStaysAfterTypedCharacter() {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, typed);
        box->setPlainText(before);
        box->SetSelection(caret, caret);
        QTest::keyClicks(box, typed);
        // The caret ends one past where it stood, with nothing selected, whether the new character
        // is a count or a letter.
        QCOMPARE(box->CaretPosition(), caret + 1);
        QVERIFY(!box->HasSelection());
    }

    void lookRaisesNoChangeOfItsOwn_data() {
        QTest::addColumn<QString>("formula");
        QTest::newRow("with counts") << "CuSO4.5H2O";
        QTest::newRow("without counts") << "NaCl";
    }

    // A new text is one change: its counts get their look without a change of their own, which
    // the window would take for another formula to calculate.
    void lookRaisesNoChangeOfItsOwn() {
        QFETCH(QString, formula);
        QSignalSpy changes(box, &FormulaBox::textChanged);
        box->setPlainText(formula);
        // Setting a formula, counts or not, gives exactly one textChanged, and a typed count gives
        // exactly one more.
        QCOMPARE(changes.count(), 1);
        QTest::keyClick(box, Qt::Key_2);
        QCOMPARE(changes.count(), 2);
    }

    // At 96 DPI 50 twips are 3.3 pixels: the lowered 2 of H2 must sit that far below the H.
    void loweredCountIsDrawnFiftyTwipsDown() {
        box->setPlainText(QStringLiteral("H2"));
        QImage image(60, 24, QImage::Format_RGB32);
        image.fill(Qt::white);
        box->viewport()->render(&image);
        // The H starts one pixel in, after the box's margin.
        const int hWidth = QFontMetrics(box->font()).horizontalAdvance(u'H') + 1;
        auto lowestInk = [&](int from, int to) {
            // The rows are scanned from the bottom, and the first row with a pixel darker than
            // mid-grey between from and to-1 is returned, or -1 if there is none.
            for (int y = image.height() - 1; y >= 0; --y)
                for (int x = from; x < to; ++x)
                    if (qGray(image.pixel(x, y)) < 128)
                        return y;
            return -1;
        };
        // Both characters sit on the same baseline unless lowered, so the difference between their
        // lowest ink is the offset, which rounds to 3 or 4 pixels once drawn.
        const int shift = lowestInk(hWidth, image.width()) - lowestInk(0, hWidth - 1);
        QVERIFY2(shift >= 3 && shift <= 4, qPrintable(QString::number(shift)));
    }
};

QTEST_MAIN(FormatFormulaTest)
#include "tst_calculator_format.moc"
