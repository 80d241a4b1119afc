// The texts of the formula details window as plain functions: the composition rows with their
// names and total, the tab-separated copy, and the amount row's reading and conversion.

#include "calculator/AmountText.h"
#include "calculator/DetailsText.h"

#include <QCoreApplication>
#include <QTest>

using namespace tessaro;

Q_DECLARE_METATYPE(tessaro::AmountField)

namespace {

using Rows = QList<QStringList>;

Rows FieldsOf(const QList<CompositionRow>& rows) {
    Rows fields;
    for (const CompositionRow& row : rows)
        fields << row.Fields();
    return fields;
}

} // namespace

class CalculatorDetailsTest : public QObject {
    Q_OBJECT

private slots:
    void rows_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("molarMass");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("water") << "H2O"
                               << "."
                               << ""
                               << "18.01534"
                               << Rows{{"H", "Hydrogen", "2", "2.01594", "11.19"},
                                       {"O", "Oxygen", "1", "15.9994", "88.81"},
                                       {"", "Total", "3", "18.01534", "100.00"}};
        QTest::newRow("hydrate in Czech, decimal comma")
            << "CuSO4.5H2O"
            << ","
            << "cs"
            << "249,6783"
            << Rows{{"Cu", "měď", "1", "63,54", "25,45"},
                    {"S", "síra", "1", "32,064", "12,84"},
                    {"O", "kyslík", "9", "143,9946", "57,67"},
                    {"H", "vodík", "10", "10,0797", "4,04"},
                    {"", "Total", "21", "249,6783", "100,00"}};
        QTest::newRow("German keeps the English names")
            << "NaCl"
            << ","
            << "de"
            << "58,4428"
            << Rows{{"Na", "Sodium", "1", "22,9898", "39,34"},
                    {"Cl", "Chlorine", "1", "35,453", "60,66"},
                    {"", "Total", "2", "58,4428", "100,00"}};
        QTest::newRow("coefficient multiplies every count")
            << "2H2O"
            << "."
            << ""
            << "36.03068"
            << Rows{{"H", "Hydrogen", "4", "4.03188", "11.19"},
                    {"O", "Oxygen", "2", "31.9988", "88.81"},
                    {"", "Total", "6", "36.03068", "100.00"}};
        QTest::newRow("an element met twice is one row, in order of first appearance")
            << "CH3COOH"
            << "."
            << ""
            << "60.0529"
            << Rows{{"C", "Carbon", "2", "24.02222", "40.00"},
                    {"H", "Hydrogen", "4", "4.03188", "6.71"},
                    {"O", "Oxygen", "2", "31.9988", "53.28"},
                    {"", "Total", "8", "60.0529", "100.00"}};
        QTest::newRow("fractional count with the user's separator")
            << "H2,5O"
            << ","
            << ""
            << "18,51933"
            << Rows{{"H", "Hydrogen", "2,5", "2,519925", "13,61"},
                    {"O", "Oxygen", "1", "15,9994", "86,39"},
                    {"", "Total", "3,5", "18,51933", "100,00"}};
    }
    void rows() {
        QFETCH(QString, formula);
        QFETCH(QString, separator);
        QFETCH(QString, language);
        QFETCH(QString, molarMass);
        QFETCH(Rows, rows);
        const FormulaDetails details = DetailsFor(formula, separator, language);
        QCOMPARE(details.shown.result, molarMass);
        QCOMPARE(FieldsOf(details.rows), rows);
        QVERIFY(details.mass > 0.0f);
    }

    // The window shows what the calculator's result box shows, the tool tip included.
    void molarMassIsTheResultBoxText_data() {
        QTest::addColumn<QString>("formula");
        QTest::newRow("hydrate") << "CuSO4.5H2O";
        QTest::newRow("unknown symbol") << "Xy";
        QTest::newRow("open bracket") << "Ca(OH2";
        QTest::newRow("copied characters") << "CuSO₄·5H₂O";
    }
    void molarMassIsTheResultBoxText() {
        QFETCH(QString, formula);
        const FormulaDetails details = DetailsFor(formula, QStringLiteral(","), QString());
        const Calculation shown = CalculationFor(formula, QStringLiteral(","));
        QCOMPARE(details.shown.result, shown.result);
        QCOMPARE(details.shown.tip, shown.tip);
    }

    void unreadableFormulaGivesNoRows_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("tip");
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        QTest::newRow("unknown symbol") << "Xy"
                                        << "input error"
                                        << "unknown symbol at position 1";
        QTest::newRow("open bracket") << "Ca(OH2"
                                      << "input error"
                                      << "opening bracket without a closing one at position 3";
        QTest::newRow("only a coefficient") << "12"
                                            << "input error"
                                            << "coefficient without an atom at position 1";
    }
    void unreadableFormulaGivesNoRows() {
        QFETCH(QString, formula);
        QFETCH(QString, result);
        QFETCH(QString, tip);
        const FormulaDetails details = DetailsFor(formula, QStringLiteral("."), QString());
        QCOMPARE(details.shown.result, result);
        QCOMPARE(details.shown.tip, tip);
        QCOMPARE(details.rows.size(), 0);
        QCOMPARE(details.mass, 0.0f);
    }

    void elementName_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("English") << "Cu"
                                 << ""
                                 << "Copper";
        QTest::newRow("Czech") << "Cu"
                               << "cs"
                               << "měď";
        QTest::newRow("German takes the English name") << "Fe"
                                                       << "de"
                                                       << "Iron";
        QTest::newRow("data's own spelling") << "Be"
                                             << ""
                                             << "Berylium";
        QTest::newRow("last element of the data") << "Ku"
                                                  << "cs"
                                                  << "kurčatovium";
        QTest::newRow("letter case counts") << "CU"
                                            << ""
                                            << "";
        QTest::newRow("no such element") << "Xy"
                                         << ""
                                         << "";
    }
    void elementName() {
        QFETCH(QString, symbol);
        QFETCH(QString, language);
        QFETCH(QString, name);
        QCOMPARE(ElementName(symbol, language), name);
    }

    void copiedText() {
        const QStringList heading{"Symbol", "Name", "Count", "Mass (g/mol)", "Mass %"};
        const FormulaDetails details = DetailsFor(u"H2O", QStringLiteral("."), QString());
        QCOMPARE(CompositionTsv(heading, details.rows),
                 QStringLiteral("Symbol\tName\tCount\tMass (g/mol)\tMass %\r\n"
                                "H\tHydrogen\t2\t2.01594\t11.19\r\n"
                                "O\tOxygen\t1\t15.9994\t88.81\r\n"
                                "\tTotal\t3\t18.01534\t100.00\r\n"));
        QCOMPARE(CompositionTsv(heading, details.rows.mid(1, 1)),
                 QStringLiteral("Symbol\tName\tCount\tMass (g/mol)\tMass %\r\n"
                                "O\tOxygen\t1\t15.9994\t88.81\r\n"));
        QCOMPARE(CompositionTsv({"a", "b"}, {}), QStringLiteral("a\tb\r\n"));
    }

    void readAmount_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<double>("value");
        QTest::newRow("point") << "18.01534"
                               << "." << true << 18.01534;
        QTest::newRow("locale comma") << "1,5"
                                      << "," << true << 1.5;
        QTest::newRow("point where the locale writes a comma") << "1.5"
                                                               << "," << true << 1.5;
        QTest::newRow("comma where the locale writes a point") << "1,5"
                                                               << "." << false << 0.0;
        QTest::newRow("a separator of another script") << "2٫25"
                                                       << "٫" << true << 2.25;
        QTest::newRow("spaces around") << "  2 "
                                       << "." << true << 2.0;
        QTest::newRow("whole number") << "250"
                                      << "." << true << 250.0;
        QTest::newRow("nothing before the point") << ".5"
                                                  << "." << true << 0.5;
        QTest::newRow("nothing after the point") << "5."
                                                 << "." << true << 5.0;
        QTest::newRow("exponent") << "2.5E-3"
                                  << "." << true << 0.0025;
        QTest::newRow("exponent as the result box writes it") << "2,599974E+07"
                                                              << "," << true << 25999740.0;
        QTest::newRow("small e") << "1e3"
                                 << "." << true << 1000.0;
        QTest::newRow("zero") << "0"
                              << "." << true << 0.0;
        QTest::newRow("empty") << ""
                               << "." << false << 0.0;
        QTest::newRow("only spaces") << "   "
                                     << "." << false << 0.0;
        QTest::newRow("only a point") << "."
                                      << "." << false << 0.0;
        QTest::newRow("word") << "abc"
                              << "." << false << 0.0;
        QTest::newRow("unit typed too") << "5 g"
                                        << "." << false << 0.0;
        QTest::newRow("negative") << "-1"
                                  << "." << false << 0.0;
        QTest::newRow("plus sign") << "+1"
                                   << "." << false << 0.0;
        QTest::newRow("two points") << "1.2.3"
                                    << "." << false << 0.0;
        QTest::newRow("two commas") << "1,2,3"
                                    << "," << false << 0.0;
        QTest::newRow("point and comma") << "1.2,3"
                                         << "," << false << 0.0;
        QTest::newRow("thousands grouped") << "1 000"
                                           << "." << false << 0.0;
        QTest::newRow("exponent without digits") << "1e"
                                                 << "." << false << 0.0;
        QTest::newRow("exponent without a number") << "e5"
                                                   << "." << false << 0.0;
        QTest::newRow("full-width digit") << "１"
                                          << "." << false << 0.0;
        QTest::newRow("beyond single precision") << "1e39"
                                                 << "." << false << 0.0;
        QTest::newRow("too small to show") << "1e-46"
                                           << "." << false << 0.0;
        QTest::newRow("infinity") << "inf"
                                  << "." << false << 0.0;
        QTest::newRow("not a number") << "nan"
                                      << "." << false << 0.0;
        QTest::newRow("hexadecimal") << "0x10"
                                     << "." << false << 0.0;
    }
    void readAmount() {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(bool, readable);
        QFETCH(double, value);
        const std::optional<double> read = ReadAmount(text, separator);
        QCOMPARE(read.has_value(), readable);
        if (readable)
            QCOMPARE(*read, value);
    }

    void otherAmount_data() {
        QTest::addColumn<AmountField>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("molarMass");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("other");
        const float water = 18.01534f;
        const float hydrate = 249.6783f;
        QTest::newRow("the molar mass in grams is one mole")
            << AmountField::Mass << "18.01534" << water << "."
            << "1";
        // CuSO4's single-precision mass lies a little above the 159.6016 shown.
        QTest::newRow("a tenth of the mass shown is a tenth of a mole")
            << AmountField::Mass << "15.96016" << 159.601608f << "."
            << "0.1";
        QTest::newRow("grams to moles") << AmountField::Mass << "100" << water << "."
                                        << "5.550825";
        QTest::newRow("moles to grams") << AmountField::Moles << "2" << water << "."
                                        << "36.03068";
        QTest::newRow("moles to grams, comma") << AmountField::Moles << "0,5" << hydrate << ","
                                               << "124,8392";
        QTest::newRow("grams typed with a point under a comma locale")
            << AmountField::Mass << "24.96783" << hydrate << ","
            << "0,1";
        QTest::newRow("small amount") << AmountField::Mass << "0.001" << hydrate << "."
                                      << "4.005154E-06";
        QTest::newRow("large amount with an exponent")
            << AmountField::Moles << "1e6" << water << "."
            << "1.801534E+07";
        QTest::newRow("zero") << AmountField::Mass << "0" << water << "."
                              << "0";
        QTest::newRow("empty field") << AmountField::Mass << "" << water << "."
                                     << "";
        QTest::newRow("unreadable number") << AmountField::Moles << "2 mol" << water << "."
                                           << "";
        QTest::newRow("unreadable formula") << AmountField::Mass << "10" << 0.0f << "."
                                            << "";
        QTest::newRow("result beyond single precision")
            << AmountField::Moles << "1e37" << hydrate << "."
            << "";
        QTest::newRow("result too small to show") << AmountField::Mass << "1e-44" << hydrate << "."
                                                  << "";
    }
    void otherAmount() {
        QFETCH(AmountField, typed);
        QFETCH(QString, text);
        QFETCH(float, molarMass);
        QFETCH(QString, separator);
        QFETCH(QString, other);
        QCOMPARE(OtherAmountText(typed, text, molarMass, separator), other);
    }
};

QTEST_GUILESS_MAIN(CalculatorDetailsTest)
#include "tst_calculator_details.moc"
