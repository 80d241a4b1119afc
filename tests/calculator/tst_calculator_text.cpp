// What the calculator hands the engine and what it shows from the engine's answer.

#include "calculator/FormulaText.h"

#include <QTest>

using namespace tessaro;

class FormulaTextTest : public QObject {
    Q_OBJECT

private slots:
    void engineBytesCountCharacters_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII kept") << "CuSO4.5H2O" << QByteArray("CuSO4.5H2O");
        QTest::newRow("accented letter is one byte") << QString::fromUtf8("H\u00e92O")
                                                     << QByteArray("H\x80"
                                                                   "2O");
        QTest::newRow("surrogate pair is two bytes")
            << QString::fromUtf8("\U0001F600O") << QByteArray("\x80\x80O");
    }

    void engineBytesCountCharacters() {
        QFETCH(QString, formula);
        QFETCH(QByteArray, bytes);
        QCOMPARE(QByteArray::fromStdString(EngineBytes(formula)), bytes);
    }

    void resultAndTip_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("tip");
        QTest::newRow("water") << "H2O"
                               << "."
                               << "18.01534"
                               << "";
        QTest::newRow("comma separator") << "H2O"
                                         << ","
                                         << "18,01534"
                                         << "";
        QTest::newRow("empty formula") << ""
                                       << "."
                                       << ""
                                       << "";
        QTest::newRow("unknown symbol") << "HQ"
                                        << "."
                                        << "input error"
                                        << "unknown symbol at position 2";
        QTest::newRow("total of zero") << "H0"
                                       << "."
                                       << "input error"
                                       << "the mass is not positive";
        QTest::newRow("mass with an exponent") << "U1000000"
                                               << ","
                                               << "2,3803E+08"
                                               << "";
        QTest::newRow("non-ASCII character") << QString::fromUtf8("H\u00e9") << "."
                                             << "input error"
                                             << "unknown symbol at position 2";
    }

    void resultAndTip() {
        QFETCH(QString, formula);
        QFETCH(QString, separator);
        QFETCH(QString, result);
        QFETCH(QString, tip);
        QCOMPARE(ResultFor(formula, separator), result);
        QCOMPARE(FailureTip(formula), tip);
        const Calculation once = CalculationFor(formula, separator);
        QCOMPARE(once.result, result);
        QCOMPARE(once.tip, tip);
    }

    void overlongFormulaIsAnInputError() {
        const QString formula = QString(32768, u'C');
        QCOMPARE(ResultFor(formula, QStringLiteral(".")), QStringLiteral("input error"));
        QVERIFY(FailureTip(formula).startsWith(QStringLiteral("the formula is longer")));
        const Calculation once = CalculationFor(formula, QStringLiteral("."));
        QCOMPARE(once.result, QStringLiteral("input error"));
        QCOMPARE(once.tip, FailureTip(formula));
    }
};

QTEST_GUILESS_MAIN(FormulaTextTest)
#include "tst_calculator_text.moc"
