// What the calculator hands the engine and what it shows from the engine's answer.

#include "calculator/FormulaText.h"
#include "engine/ResultText.h"

#include <QTest>

using namespace tessaro;

// Each slot drives the FormulaText functions, and the engine's ResultText, through table rows
// fetched by the matching _data slot.
class FormulaTextTest : public QObject {
    Q_OBJECT

private slots:
    // EngineBytes is expected to give one byte for each UTF-16 code unit. The engine's byte
    // positions then match the character positions in the box, which the "position 2" error rows
    // rely on.
    void engineBytesCountCharacters_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII kept") << "CuSO4.5H2O" << QByteArray("CuSO4.5H2O");
        QTest::newRow("accented letter is one byte") << QString::fromUtf8("H\u00e92O")
                                                     << QByteArray("H\x80"
                                                                   "2O");
        // The emoji outside the basic plane is two UTF-16 code units, so it becomes two bytes, not
        // one.
        QTest::newRow("surrogate pair is two bytes")
            << QString::fromUtf8("\U0001F600O") << QByteArray("\x80\x80O");
    }

    void engineBytesCountCharacters() {
        QFETCH(QString, formula);
        QFETCH(QByteArray, bytes);
        QCOMPARE(QByteArray::fromStdString(EngineBytes(formula)), bytes);
    }

    // The result box's text and tool tip: a readable formula's composition, else why and where
    // it failed.
    void resultAndTip_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("tip");
        // The tip has one line per element: symbol, atom count and mass percentage. The lines are
        // joined by a newline with no trailing break.
        QTest::newRow("water") << "H2O"
                               << "."
                               << "18.01534"
                               << "H 2 11.19 %\nO 1 88.81 %";
        // The separator applies both to the mass and to every percentage in the tip.
        QTest::newRow("comma separator") << "H2O"
                                         << ","
                                         << "18,01534"
                                         << "H 2 11,19 %\nO 1 88,81 %";
        QTest::newRow("hydrate") << "CuSO4.5H2O"
                                 << "."
                                 << "249.6783"
                                 << "Cu 1 25.45 %\nS 1 12.84 %\nO 9 57.67 %\nH 10 4.04 %";
        QTest::newRow("nested brackets") << "K4[Fe(CN)6]"
                                         << "."
                                         << "368.3618"
                                         << "K 4 42.46 %\nFe 1 15.16 %\nC 6 19.56 %\nN 6 22.81 %";
        // An empty formula gives an empty result and an empty tip rather than an error.
        QTest::newRow("empty formula") << ""
                                       << "."
                                       << ""
                                       << "";
        // Positions in the tip count from one: Q is the second character.
        QTest::newRow("unknown symbol") << "HQ"
                                        << "."
                                        << "input error"
                                        << "unknown symbol at position 2";
        // A formula whose total mass is zero is read as an input error, with the reason in the
        // tip.
        QTest::newRow("total of zero") << "H0"
                                       << "."
                                       << "input error"
                                       << "the mass is not positive";
        // A mass this large is written with an exponent. The separator still applies to the
        // mantissa and to the percentage.
        QTest::newRow("mass with an exponent") << "U1000000"
                                               << ","
                                               << "2,3803E+08"
                                               << "U 1000000 100,00 %";
        // The accented letter is the second character, and the error names position 2 because
        // EngineBytes keeps one byte per character.
        QTest::newRow("non-ASCII character") << QString::fromUtf8("H\u00e9") << "."
                                             << "input error"
                                             << "unknown character at position 2";
        // The coefficient 2 is followed directly by a space at position 2. The rows expect that to
        // fail rather than be skipped.
        QTest::newRow("coefficient then a space")
            << "2 NaCl"
            << "."
            << "input error"
            << "space right after a coefficient at position 2";
    }

    void resultAndTip() {
        QFETCH(QString, formula);
        QFETCH(QString, separator);
        QFETCH(QString, result);
        QFETCH(QString, tip);
        // CalculationFor is called without a table argument here. The rows give the classic
        // table's masses, which carry more decimals than those in standardResultAndTip.
        const Calculation shown = CalculationFor(formula, separator);
        QCOMPARE(shown.result, result);
        QCOMPARE(shown.tip, tip);
        // The mass as the command line writes it: both go through the same engine.
        QCOMPARE(QString::fromStdString(
                     basTestChem::ResultText(EngineBytes(formula), separator.toStdString())),
                 result);
    }

    // With the standard table the mass changes and the tip names the table first; a failure
    // reads as with the classic one.
    void standardResultAndTip_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("tip");
        // With the standard table, water comes out as "18.015", against "18.01534" from the
        // classic one. The table's name heads the tip.
        QTest::newRow("water") << "H2O"
                               << "."
                               << "18.015"
                               << "standard atomic weights (IUPAC 2021)\nH 2 11.19 %\nO 1 88.81 %";
        QTest::newRow("hydrate, comma separator")
            << "SrCl2.6H2O"
            << ","
            << "266,61"
            << "standard atomic weights (IUPAC 2021)\nSr 1 32,86 %\nCl 2 26,59 %\nH 12 4,54 %\n"
               "O 6 36,01 %";
        // Failures and the empty formula are expected to read the same as with the classic table,
        // with no table name added.
        QTest::newRow("unknown symbol") << "HQ"
                                        << "."
                                        << "input error"
                                        << "unknown symbol at position 2";
        QTest::newRow("empty formula") << ""
                                       << "."
                                       << ""
                                       << "";
    }

    void standardResultAndTip() {
        QFETCH(QString, formula);
        QFETCH(QString, separator);
        QFETCH(QString, result);
        QFETCH(QString, tip);
        const Calculation shown =
            CalculationFor(formula, separator, basTestChem::WeightSet::Standard);
        QCOMPARE(shown.result, result);
        QCOMPARE(shown.tip, tip);
    }

    void plainFormulaText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("lineBreaks");
        QTest::addColumn<QString>("plain");
        // Subscript digits become plain digits and the middle dot becomes '.', giving the text the
        // engine reads.
        QTest::newRow("subscripts and middle dot")
            << u"CuSO\u2084\u00b75H\u2082O"_qs << true << "CuSO4.5H2O";
        QTest::newRow("all ten subscript digits")
            << u"\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089"_qs << true
            << "0123456789";
        QTest::newRow("bullet") << u"CuSO4\u20225H2O"_qs << true << "CuSO4.5H2O";
        QTest::newRow("bullet operator") << u"CuSO4\u22195H2O"_qs << true << "CuSO4.5H2O";
        QTest::newRow("dot operator") << u"CuSO4\u22c55H2O"_qs << true << "CuSO4.5H2O";
        // The multiplication sign becomes 'x', not '.', unlike the dots above.
        QTest::newRow("multiplication sign") << u"CuSO4\u00d75H2O"_qs << true << "CuSO4x5H2O";
        // Superscript digits and the superscript minus are left as they are.
        QTest::newRow("superscripts stay")
            << u"SO\u2084\u00b2\u207b"_qs << true << u"SO4\u00b2\u207b"_qs;
        // When lineBreaks is false, these rows expect CR and LF to be dropped and the lines joined
        // with nothing between them.
        QTest::newRow("pasted line with its break") << "H2O\r\n" << false << "H2O";
        QTest::newRow("pasted lines joined") << "Na\nCl\rK\r\n" << false << "NaClK";
        QTest::newRow("typed text keeps what it has") << "H2O" << true << "H2O";
        // Spaces around a copied middle dot are dropped with the break. A plain '.' keeps its
        // spaces, as the next row shows.
        QTest::newRow("pasted with spaces around a middle dot")
            << u"CuSO4 \u00b7 5 H2O\n"_qs << false << "CuSO4.5H2O";
        QTest::newRow("spaces without a copied dot stay")
            << "CuSO4 . 5 H2O" << true << "CuSO4 . 5 H2O";
    }

    void plainFormulaText() {
        QFETCH(QString, typed);
        QFETCH(bool, lineBreaks);
        QFETCH(QString, plain);
        QCOMPARE(PlainFormulaText(typed, lineBreaks), plain);
    }

    // The formula is 32768 characters long. CalculationFor turns it into an input error whose tip
    // begins with the length reason.
    void overlongFormulaIsAnInputError() {
        const QString formula = QString(32768, u'C');
        const Calculation shown = CalculationFor(formula, QStringLiteral("."));
        QCOMPARE(shown.result, QStringLiteral("input error"));
        QVERIFY2(shown.tip.startsWith(QStringLiteral("the formula is longer")),
                 qPrintable(shown.tip));
    }
};

// No window is needed, so the test runs under a GUI-less main.
QTEST_GUILESS_MAIN(FormulaTextTest)
#include "tst_calculator_text.moc"
