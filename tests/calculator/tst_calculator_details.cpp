// The texts of the formula details window as plain functions: the composition rows with their
// names and total, the tab-separated copy, and the amount row's reading and conversion.

#include "calculator/AmountText.h"
#include "calculator/DetailsText.h"

#include <QCoreApplication>
#include <QTest>

using namespace tessaro;

using Unit = tessaro::basTestChem::Amount::Unit;
// Registers the unit enum with the meta-type system so it can be a QTest data column and be
// fetched with QFETCH.
Q_DECLARE_METATYPE(Unit)

namespace {

using Rows = QList<QStringList>;

// Turns each composition row into its list of text fields, in the same order, so whole tables
// compare with QCOMPARE as nested string lists.
Rows FieldsOf(const QList<CompositionRow>& rows) {
    Rows fields;
    for (const CompositionRow& row : rows)
        fields << row.Fields();
    return fields;
}

} // namespace

// Tests the details texts as plain functions without any window: DetailsFor for the shown result,
// tip, rows and mass, CalculationFor as the calculator's own reading, ElementName, CompositionTsv
// and OtherAmountText.
class CalculatorDetailsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a formula, a decimal separator and a language code, then the expected
    // molar-mass text and rows of symbol, name, count, mass and mass percent, closed by a Total
    // row with an empty symbol. For water, H is 2.01594 of 18.01534, which is 11.19 %, and O is
    // 15.9994, which is 88.81 %.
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
        // The two parts of a dot-joined hydrate add up: O counts 4 + 5 = 9 and H 10, so the total
        // count is 1 + 1 + 9 + 10 = 21, and the names are Czech for "cs".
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
        // With the language code "de" the names stay English, while the comma separator still
        // applies to every number.
        QTest::newRow("German keeps the English names")
            << "NaCl"
            << ","
            << "de"
            << "58,4428"
            << Rows{{"Na", "Sodium", "1", "22,9898", "39,34"},
                    {"Cl", "Chlorine", "1", "35,453", "60,66"},
                    {"", "Total", "2", "58,4428", "100,00"}};
        // The leading 2 doubles each count and mass: H becomes 4 and 4.03188 = 2 × 2.01594, O
        // becomes 2 and 31.9988 = 2 × 15.9994.
        QTest::newRow("coefficient multiplies every count")
            << "2H2O"
            << "."
            << ""
            << "36.03068"
            << Rows{{"H", "Hydrogen", "4", "4.03188", "11.19"},
                    {"O", "Oxygen", "2", "31.9988", "88.81"},
                    {"", "Total", "6", "36.03068", "100.00"}};
        // C counts 1 + 1 = 2, H counts 3 + 1 = 4 and O counts 2, in the order C, H, O in which
        // they first appear.
        QTest::newRow("an element met twice is one row, in order of first appearance")
            << "CH3COOH"
            << "."
            << ""
            << "60.0529"
            << Rows{{"C", "Carbon", "2", "24.02222", "40.00"},
                    {"H", "Hydrogen", "4", "4.03188", "6.71"},
                    {"O", "Oxygen", "2", "31.9988", "53.28"},
                    {"", "Total", "8", "60.0529", "100.00"}};
        // "2,5" is read with the comma separator, so H has 2.5 × 1.00797 = 2.519925, the total
        // count is 3,5 and H's share is 2.519925 / 18.51933, which is 13,61 %.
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
        // The numeric mass must be positive for every readable formula above.
        QVERIFY(details.mass > 0.0f);
    }

    // The window shows what the calculator's result box shows, the tool tip included.
    void molarMassIsTheResultBoxText_data() {
        // Rows include unreadable formulas and characters pasted from elsewhere, subscript digits
        // and a middle dot, so the match holds for error texts as well as for masses.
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

    // An empty formula gives an empty result and tip; any other unreadable one gives "input error"
    // and a tip naming the fault at a position counted from 1, e.g. the bracket in "Ca(OH2" is the
    // third character. Every case gives no rows and a mass of 0.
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

    // Lookup is by exact symbol: "CU" and an unknown symbol both give an empty name. Names are
    // spelled as in the element data, "cs" gives Czech names, and "de" gives English ones.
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

    // Each line holds tab-separated fields and ends in CRLF, the last line included; the Total
    // row's empty symbol leaves a leading tab. Passing mid(1, 1) gives only the oxygen row, with
    // no Total added, and an empty row list gives the heading alone.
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

    // What an amount field reads, seen through the other field for a molar mass of 1 g/mol:
    // the number typed, written again as masses are, or nothing.
    void typedNumbers_data() {
        // A point is always read, and the locale separator is read too, but a comma where the
        // locale uses a point is not. Output uses the locale separator, so "1.5" under "," reads
        // "1,5". Surrounding spaces, a missing digit on either side of the point and an exponent
        // are accepted; signs, grouping, units, non-ASCII digits, inf, nan, hex and 1e31 give
        // nothing.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("read");
        QTest::newRow("point") << "18.01534"
                               << "."
                               << "18.01534";
        QTest::newRow("locale comma") << "1,5"
                                      << ","
                                      << "1,5";
        QTest::newRow("point where the locale writes a comma") << "1.5"
                                                               << ","
                                                               << "1,5";
        QTest::newRow("comma where the locale writes a point") << "1,5"
                                                               << "."
                                                               << "";
        QTest::newRow("a separator of another script") << "2٫25"
                                                       << "٫"
                                                       << "2٫25";
        QTest::newRow("spaces around") << "  2 "
                                       << "."
                                       << "2";
        QTest::newRow("nothing before the point") << ".5"
                                                  << "."
                                                  << "0.5";
        QTest::newRow("nothing after the point") << "5."
                                                 << "."
                                                 << "5";
        QTest::newRow("exponent") << "2.5E-3"
                                  << "."
                                  << "0.0025";
        QTest::newRow("exponent as the result box writes it") << "2,599974E+07"
                                                              << ","
                                                              << "2,599974E+07";
        QTest::newRow("zero") << "0"
                              << "."
                              << "0";
        QTest::newRow("empty") << ""
                               << "."
                               << "";
        QTest::newRow("only spaces") << "   "
                                     << "."
                                     << "";
        QTest::newRow("only a point") << "."
                                      << "."
                                      << "";
        QTest::newRow("word") << "abc"
                              << "."
                              << "";
        QTest::newRow("unit typed too") << "5 g"
                                        << "."
                                        << "";
        QTest::newRow("negative") << "-1"
                                  << "."
                                  << "";
        QTest::newRow("plus sign") << "+1"
                                   << "."
                                   << "";
        QTest::newRow("two points") << "1.2.3"
                                    << "."
                                    << "";
        QTest::newRow("two commas") << "1,2,3"
                                    << ","
                                    << "";
        QTest::newRow("point and comma") << "1.2,3"
                                         << ","
                                         << "";
        QTest::newRow("thousands grouped") << "1 000"
                                           << "."
                                           << "";
        QTest::newRow("exponent without digits") << "1e"
                                                 << "."
                                                 << "";
        QTest::newRow("exponent without a number") << "e5"
                                                   << "."
                                                   << "";
        QTest::newRow("full-width digit") << "１"
                                          << "."
                                          << "";
        QTest::newRow("beyond the largest amount") << "1e31"
                                                   << "."
                                                   << "";
        QTest::newRow("infinity") << "inf"
                                  << "."
                                  << "";
        QTest::newRow("not a number") << "nan"
                                      << "."
                                      << "";
        QTest::newRow("hexadecimal") << "0x10"
                                     << "."
                                     << "";
    }
    // Both directions get the same text, because at a molar mass of 1 grams and moles are the same
    // number.
    void typedNumbers() {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(QString, read);
        QCOMPARE(OtherAmountText(Unit::Grams, text, 1.0f, separator), read);
        QCOMPARE(OtherAmountText(Unit::Moles, text, 1.0f, separator), read);
    }

    // Grams are divided by the molar mass and moles multiplied by it, and the result is written
    // with up to seven significant digits: 100 / 18.01534 gives 5.550825, 0,5 × 249.6783 gives
    // 124,8391, and 0.001 / 249.6783 gives 4.005154E-06 in exponent form.
    void otherAmount_data() {
        QTest::addColumn<Unit>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("molarMass");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("other");
        const float water = 18.01534f;
        const float hydrate = 249.6783f;
        QTest::newRow("the molar mass in grams is one mole")
            << Unit::Grams << "18.01534" << water << "."
            << "1";
        // The engine's own single-precision mass, a little above the 159.6016 shown for CuSO4, as
        // tessaro-mw --grams takes it too.
        QTest::newRow("the exact mass, not its seven digits")
            << Unit::Grams << "15.96016" << 159.601608f << "."
            << "0.09999999";
        QTest::newRow("grams to moles") << Unit::Grams << "100" << water << "."
                                        << "5.550825";
        QTest::newRow("moles to grams") << Unit::Moles << "2" << water << "."
                                        << "36.03068";
        QTest::newRow("moles to grams, comma") << Unit::Moles << "0,5" << hydrate << ","
                                               << "124,8391";
        QTest::newRow("grams typed with a point under a comma locale")
            << Unit::Grams << "24.96783" << hydrate << ","
            << "0,1";
        QTest::newRow("small amount") << Unit::Grams << "0.001" << hydrate << "."
                                      << "4.005154E-06";
        QTest::newRow("large amount with an exponent") << Unit::Moles << "1e6" << water << "."
                                                       << "1.801534E+07";
        QTest::newRow("tiny amount") << Unit::Grams << "1e-44" << hydrate << "."
                                     << "4.005154E-47";
        QTest::newRow("zero") << Unit::Grams << "0" << water << "."
                              << "0";
        QTest::newRow("empty field") << Unit::Grams << "" << water << "."
                                     << "";
        QTest::newRow("unreadable number") << Unit::Moles << "2 mol" << water << "."
                                           << "";
        // A molar mass of 0, which is what an unreadable formula gives, leaves the other field
        // empty.
        QTest::newRow("unreadable formula") << Unit::Grams << "10" << 0.0f << "."
                                            << "";
    }
    void otherAmount() {
        QFETCH(Unit, typed);
        QFETCH(QString, text);
        QFETCH(float, molarMass);
        QFETCH(QString, separator);
        QFETCH(QString, other);
        QCOMPARE(OtherAmountText(typed, text, molarMass, separator), other);
    }

    // The tip names the standard table, as the calculator's does, and the rows take its weights.
    void standardWeights() {
        // Without a weight set DetailsFor uses the classic weights, so its result must differ from
        // the standard one, and so must the first row's mass.
        const FormulaDetails classic = DetailsFor(u"H2O", QStringLiteral("."), QString());
        const FormulaDetails standard =
            DetailsFor(u"H2O", QStringLiteral("."), QString(), basTestChem::WeightSet::Standard);
        const Calculation shown =
            CalculationFor(u"H2O", QStringLiteral("."), basTestChem::WeightSet::Standard);
        QCOMPARE(standard.shown.result, shown.result);
        QCOMPARE(standard.shown.tip, shown.tip);
        QVERIFY(standard.shown.result != classic.shown.result);
        QCOMPARE(standard.rows.size(), 3);
        // For H2O the rows are H, O and Total, so index 2 is the Total row, whose mass text must
        // equal the result text.
        QCOMPARE(standard.rows[2].mass, standard.shown.result);
        QVERIFY(standard.rows[0].mass != classic.rows[0].mass);
    }
};

// Only text functions are tested, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(CalculatorDetailsTest)
#include "tst_calculator_details.moc"
