/*
 * Checks the basTestChem engine with QtTest: the classic and standard weight tables, symbol
 * matching, count reading, group ends, result and reason texts, formatting of masses and numbers,
 * cleanup of pasted formulas, and composition. Randomized and deeply nested texts must also weigh,
 * bit for bit, what literal::CalculateWeight gives. Each data-driven case pairs a slot_data that
 * adds rows with a slot that QFETCHes one row per run. Floats are compared through std::bit_cast
 * because QCOMPARE compares floats fuzzily. PrintfNumber is the reference text the engine's
 * formatters must reproduce, and Weight is the reference lookup in the default table.
 */
#include "FormulaGenerator.h"
#include "engine/basTestChem.h"
#include "support/LiteralEngine.h"

#include <QtTest>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace basTestChem = tessaro::basTestChem;
using basTestChem::Failure;

// Registers Failure with Qt's meta-type system so it can serve as a QTest column type and be read
// with QFETCH in failures_data and readCountFailure_data.
Q_DECLARE_METATYPE(Failure)

namespace {

// The text built from printf's "%.6e", as the result box has always written a mass.
std::string PrintfNumber(double value, const std::string& separator) {
    // Thirty-two bytes hold the '%.6e' text of any finite double, whose exponent has at most three
    // digits, as in 1.500000e+300.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6e", value);
    const std::string text(buffer);
    // Every caller passes a finite value of zero or more, so the text has an 'e' and no sign. atoi
    // reads the exponent after it, which is 2 for 2.496783e+02.
    const std::size_t e = text.find('e');
    const int exponent = std::atoi(buffer + e + 1);
    std::string digits;
    // Keeps the seven significant digits and skips the point, so 2.496783e+02 yields 2496783.
    for (const char c : text.substr(0, e)) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    // Trailing zeros go but one digit stays: 1.800000e+01 leaves 18, and 0.000000e+00 leaves 0,
    // which the plain branch below writes as 0.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // Exponents from -5 through 6 are written plainly. So 0.00001 stays plain while 9.9E-06 and
    // 1E+07 take an exponent, and 1.234568e+07 becomes 1,234568E+07 with a comma separator.
    if (exponent < -5 || exponent > 6) {
        std::string result = digits.substr(0, 1);
        if (digits.size() > 1)
            result += separator + digits.substr(1);
        char tail[16];
        // The exponent is written with its sign and at least two digits, three when needed, as in
        // E-06 and E+300.
        std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return result + tail;
    }
    // A negative exponent puts -exponent-1 zeros after the separator: 1.234568e-04 gives 0.000
    // followed by 1234568, that is 0.0001234568.
    if (exponent < 0)
        return "0" + separator + std::string(std::size_t(-exponent - 1), '0') + digits;
    // Exponent+1 digits stand before the separator. At exponent 6 the lone digit 1 pads to
    // 1000000, while 2496783 at exponent 2 splits into 249.6783.
    const std::size_t whole = std::size_t(exponent) + 1;
    if (digits.size() <= whole)
        return digits + std::string(whole - digits.size(), '0');
    return digits.substr(0, whole) + separator + digits.substr(whole);
}

// Searches the default table linearly for the exact symbol and returns -1 for a symbol the table
// lacks, such as Lr.
float Weight(const char* symbol) {
    for (const auto& entry : basTestChem::WeightTable()) {
        if (std::strcmp(entry.symbol, symbol) == 0)
            return entry.weight;
    }
    return -1;
}

// toStdString encodes UTF-8, so a non-ASCII character such as é reaches the engine as two bytes.
std::string Text(const QString& s) {
    return s.toStdString();
}

} // namespace

// QTest runs each private slot as a test in declaration order. A slot named with _data fills the
// rows, and the slot of the same name without the suffix then runs once per row.
class EngineTest : public QObject {
    Q_OBJECT

private slots:
    void weightTable();
    void everyWeight_data();
    void everyWeight();
    void everyStandardWeight_data();
    void everyStandardWeight();
    void weightSets_data();
    void weightSets();
    void standardComposition_data();
    void standardComposition();
    void differingWeights();
    void matchSymbol_data();
    void matchSymbol();
    void readCount_data();
    void readCount();
    void readCountFailure_data();
    void readCountFailure();
    void findGroupEnd_data();
    void findGroupEnd();
    void resultText_data();
    void resultText();
    void exactSums();
    void failures_data();
    void failures();
    void formatMass_data();
    void formatMass();
    void formatMassAgreesWithPrintf();
    void formatNumber_data();
    void formatNumber();
    void formatNumberAgreesWithPrintf();
    void hostileText();
    void plainFormula_data();
    void plainFormula();
    void composition_data();
    void composition();
    void agreesWithLiteralRules();
    void numbersAgreeWithLiteralRules_data();
    void numbersAgreeWithLiteralRules();
    void deepNestingAgreesWithLiteralRules_data();
    void deepNestingAgreesWithLiteralRules();
    void standardAgreesWithLiteralRules();
};

// The default table has 103 entries, 14 of them with one-letter symbols. Element 103 is listed as
// Lw, so Lr is absent and Weight returns -1 for it.
void EngineTest::weightTable() {
    const auto table = basTestChem::WeightTable();
    QCOMPARE(table.size(), std::size_t{103});
    int oneLetter = 0;
    for (const auto& entry : table)
        oneLetter += std::strlen(entry.symbol) == 1;
    QCOMPARE(oneLetter, 14);
    QCOMPARE(Weight("C"), 12.011111f);
    QCOMPARE(Weight("Si"), 28.068f);
    QCOMPARE(Weight("Lw"), 260.0f);
    QCOMPARE(Weight("Lr"), -1.0f);
}

// Rows follow atomic number and are named by number and symbol. Each expected weight is the
// nearest float to the decimal written here.
void EngineTest::everyWeight_data() {
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<float>("weight");

    // The rules' table as written there, not read back from the engine's own table.
    QTest::newRow("1 H") << "H" << 1.00797f;
    QTest::newRow("2 He") << "He" << 4.0026f;
    QTest::newRow("3 Li") << "Li" << 6.939f;
    QTest::newRow("4 Be") << "Be" << 9.0122f;
    QTest::newRow("5 B") << "B" << 10.811f;
    QTest::newRow("6 C") << "C" << 12.011111f;
    QTest::newRow("7 N") << "N" << 14.0067f;
    QTest::newRow("8 O") << "O" << 15.9994f;
    QTest::newRow("9 F") << "F" << 18.9984f;
    QTest::newRow("10 Ne") << "Ne" << 20.183f;
    QTest::newRow("11 Na") << "Na" << 22.9898f;
    QTest::newRow("12 Mg") << "Mg" << 24.312f;
    QTest::newRow("13 Al") << "Al" << 26.9815f;
    // Silicon is 28.068 here against 28.085 in the standard table, so it appears among the
    // differing weights.
    QTest::newRow("14 Si") << "Si" << 28.068f;
    QTest::newRow("15 P") << "P" << 30.9738f;
    QTest::newRow("16 S") << "S" << 32.064f;
    QTest::newRow("17 Cl") << "Cl" << 35.453f;
    QTest::newRow("18 Ar") << "Ar" << 39.948f;
    QTest::newRow("19 K") << "K" << 39.102f;
    QTest::newRow("20 Ca") << "Ca" << 40.08f;
    QTest::newRow("21 Sc") << "Sc" << 44.956f;
    QTest::newRow("22 Ti") << "Ti" << 47.9f;
    QTest::newRow("23 V") << "V" << 50.942f;
    QTest::newRow("24 Cr") << "Cr" << 51.996f;
    QTest::newRow("25 Mn") << "Mn" << 54.938f;
    QTest::newRow("26 Fe") << "Fe" << 55.847f;
    QTest::newRow("27 Co") << "Co" << 58.933f;
    QTest::newRow("28 Ni") << "Ni" << 58.71f;
    QTest::newRow("29 Cu") << "Cu" << 63.54f;
    QTest::newRow("30 Zn") << "Zn" << 65.37f;
    QTest::newRow("31 Ga") << "Ga" << 69.72f;
    QTest::newRow("32 Ge") << "Ge" << 72.59f;
    QTest::newRow("33 As") << "As" << 74.922f;
    QTest::newRow("34 Se") << "Se" << 78.96f;
    QTest::newRow("35 Br") << "Br" << 79.909f;
    QTest::newRow("36 Kr") << "Kr" << 83.8f;
    QTest::newRow("37 Rb") << "Rb" << 85.47f;
    QTest::newRow("38 Sr") << "Sr" << 87.32f;
    QTest::newRow("39 Y") << "Y" << 88.905f;
    QTest::newRow("40 Zr") << "Zr" << 91.22f;
    QTest::newRow("41 Nb") << "Nb" << 92.906f;
    QTest::newRow("42 Mo") << "Mo" << 95.94f;
    QTest::newRow("43 Tc") << "Tc" << 98.0f;
    QTest::newRow("44 Ru") << "Ru" << 101.07f;
    QTest::newRow("45 Rh") << "Rh" << 102.905f;
    QTest::newRow("46 Pd") << "Pd" << 106.3f;
    QTest::newRow("47 Ag") << "Ag" << 107.87f;
    QTest::newRow("48 Cd") << "Cd" << 112.4f;
    QTest::newRow("49 In") << "In" << 114.82f;
    QTest::newRow("50 Sn") << "Sn" << 118.69f;
    QTest::newRow("51 Sb") << "Sb" << 121.75f;
    QTest::newRow("52 Te") << "Te" << 127.6f;
    QTest::newRow("53 I") << "I" << 126.904f;
    QTest::newRow("54 Xe") << "Xe" << 131.3f;
    QTest::newRow("55 Cs") << "Cs" << 132.905f;
    QTest::newRow("56 Ba") << "Ba" << 137.34f;
    QTest::newRow("57 La") << "La" << 138.91f;
    QTest::newRow("58 Ce") << "Ce" << 140.12f;
    QTest::newRow("59 Pr") << "Pr" << 140.907f;
    QTest::newRow("60 Nd") << "Nd" << 144.24f;
    QTest::newRow("61 Pm") << "Pm" << 145.0f;
    QTest::newRow("62 Sm") << "Sm" << 150.35f;
    QTest::newRow("63 Eu") << "Eu" << 151.96f;
    QTest::newRow("64 Gd") << "Gd" << 157.25f;
    QTest::newRow("65 Tb") << "Tb" << 158.924f;
    QTest::newRow("66 Dy") << "Dy" << 162.5f;
    QTest::newRow("67 Ho") << "Ho" << 164.93f;
    QTest::newRow("68 Er") << "Er" << 167.26f;
    QTest::newRow("69 Tm") << "Tm" << 168.934f;
    QTest::newRow("70 Yb") << "Yb" << 173.04f;
    QTest::newRow("71 Lu") << "Lu" << 174.97f;
    QTest::newRow("72 Hf") << "Hf" << 178.49f;
    QTest::newRow("73 Ta") << "Ta" << 180.948f;
    QTest::newRow("74 W") << "W" << 183.85f;
    QTest::newRow("75 Re") << "Re" << 186.2f;
    QTest::newRow("76 Os") << "Os" << 190.2f;
    QTest::newRow("77 Ir") << "Ir" << 192.2f;
    QTest::newRow("78 Pt") << "Pt" << 195.09f;
    QTest::newRow("79 Au") << "Au" << 196.967f;
    QTest::newRow("80 Hg") << "Hg" << 200.59f;
    QTest::newRow("81 Tl") << "Tl" << 204.37f;
    QTest::newRow("82 Pb") << "Pb" << 207.19f;
    QTest::newRow("83 Bi") << "Bi" << 208.98f;
    QTest::newRow("84 Po") << "Po" << 209.0f;
    QTest::newRow("85 At") << "At" << 210.0f;
    QTest::newRow("86 Rn") << "Rn" << 222.0f;
    QTest::newRow("87 Fr") << "Fr" << 223.0f;
    QTest::newRow("88 Ra") << "Ra" << 226.0f;
    QTest::newRow("89 Ac") << "Ac" << 227.0f;
    QTest::newRow("90 Th") << "Th" << 232.038f;
    QTest::newRow("91 Pa") << "Pa" << 231.0f;
    QTest::newRow("92 U") << "U" << 238.03f;
    QTest::newRow("93 Np") << "Np" << 237.0f;
    QTest::newRow("94 Pu") << "Pu" << 244.0f;
    QTest::newRow("95 Am") << "Am" << 243.0f;
    QTest::newRow("96 Cm") << "Cm" << 247.0f;
    QTest::newRow("97 Bk") << "Bk" << 247.0f;
    QTest::newRow("98 Cf") << "Cf" << 251.0f;
    QTest::newRow("99 Es") << "Es" << 254.0f;
    QTest::newRow("100 Fm") << "Fm" << 257.0f;
    QTest::newRow("101 Md") << "Md" << 258.0f;
    QTest::newRow("102 No") << "No" << 259.0f;
    QTest::newRow("103 Lw") << "Lw" << 260.0f;
}

void EngineTest::everyWeight() {
    QFETCH(QString, symbol);
    QFETCH(float, weight);
    const std::string text = Text(symbol);
    // The bit patterns must match exactly, both for the table entry and for the lone symbol's
    // mass. That mass multiplies the weight by a count of 1 and must leave it unchanged.
    QCOMPARE(std::bit_cast<quint32>(Weight(text.c_str())), std::bit_cast<quint32>(weight));
    QCOMPARE(std::bit_cast<quint32>(basTestChem::CalculateWeight(text)),
             std::bit_cast<quint32>(weight));
    // Positions are 1-based. From position 1 the match must consume the whole symbol: two letters
    // for He, one for H.
    const auto match = basTestChem::MatchSymbol(text, 1);
    QCOMPARE(match.length, int(text.size()));
    QCOMPARE(match.symbol, std::string_view(text));
}

// The number column is the atomic number, and one less than it is the index into the standard
// table.
void EngineTest::everyStandardWeight_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<float>("weight");

    // IUPAC's abridged table of 2021 typed again here, element by element, and not read from the
    // engine: the conventional value of an interval, the bracketed mass number of the longest-
    // lived isotope for an element without a standard atomic weight.
    QTest::newRow("hydrogen") << 1 << "H" << 1.0080f;
    QTest::newRow("helium") << 2 << "He" << 4.0026f;
    QTest::newRow("lithium") << 3 << "Li" << 6.94f;
    QTest::newRow("beryllium") << 4 << "Be" << 9.0122f;
    QTest::newRow("boron") << 5 << "B" << 10.81f;
    QTest::newRow("carbon") << 6 << "C" << 12.011f;
    QTest::newRow("nitrogen") << 7 << "N" << 14.007f;
    QTest::newRow("oxygen") << 8 << "O" << 15.999f;
    QTest::newRow("fluorine") << 9 << "F" << 18.998f;
    QTest::newRow("neon") << 10 << "Ne" << 20.180f;
    QTest::newRow("sodium") << 11 << "Na" << 22.990f;
    QTest::newRow("magnesium") << 12 << "Mg" << 24.305f;
    QTest::newRow("aluminium") << 13 << "Al" << 26.982f;
    QTest::newRow("silicon") << 14 << "Si" << 28.085f;
    QTest::newRow("phosphorus") << 15 << "P" << 30.974f;
    QTest::newRow("sulfur") << 16 << "S" << 32.06f;
    QTest::newRow("chlorine") << 17 << "Cl" << 35.45f;
    QTest::newRow("argon") << 18 << "Ar" << 39.95f;
    QTest::newRow("potassium") << 19 << "K" << 39.098f;
    QTest::newRow("calcium") << 20 << "Ca" << 40.078f;
    QTest::newRow("scandium") << 21 << "Sc" << 44.956f;
    QTest::newRow("titanium") << 22 << "Ti" << 47.867f;
    QTest::newRow("vanadium") << 23 << "V" << 50.942f;
    QTest::newRow("chromium") << 24 << "Cr" << 51.996f;
    QTest::newRow("manganese") << 25 << "Mn" << 54.938f;
    QTest::newRow("iron") << 26 << "Fe" << 55.845f;
    QTest::newRow("cobalt") << 27 << "Co" << 58.933f;
    QTest::newRow("nickel") << 28 << "Ni" << 58.693f;
    QTest::newRow("copper") << 29 << "Cu" << 63.546f;
    QTest::newRow("zinc") << 30 << "Zn" << 65.38f;
    QTest::newRow("gallium") << 31 << "Ga" << 69.723f;
    QTest::newRow("germanium") << 32 << "Ge" << 72.630f;
    QTest::newRow("arsenic") << 33 << "As" << 74.922f;
    QTest::newRow("selenium") << 34 << "Se" << 78.971f;
    QTest::newRow("bromine") << 35 << "Br" << 79.904f;
    QTest::newRow("krypton") << 36 << "Kr" << 83.798f;
    QTest::newRow("rubidium") << 37 << "Rb" << 85.468f;
    QTest::newRow("strontium") << 38 << "Sr" << 87.62f;
    QTest::newRow("yttrium") << 39 << "Y" << 88.906f;
    QTest::newRow("zirconium") << 40 << "Zr" << 91.224f;
    QTest::newRow("niobium") << 41 << "Nb" << 92.906f;
    QTest::newRow("molybdenum") << 42 << "Mo" << 95.95f;
    QTest::newRow("technetium") << 43 << "Tc" << 97.0f;
    QTest::newRow("ruthenium") << 44 << "Ru" << 101.07f;
    QTest::newRow("rhodium") << 45 << "Rh" << 102.91f;
    QTest::newRow("palladium") << 46 << "Pd" << 106.42f;
    QTest::newRow("silver") << 47 << "Ag" << 107.87f;
    QTest::newRow("cadmium") << 48 << "Cd" << 112.41f;
    QTest::newRow("indium") << 49 << "In" << 114.82f;
    QTest::newRow("tin") << 50 << "Sn" << 118.71f;
    QTest::newRow("antimony") << 51 << "Sb" << 121.76f;
    QTest::newRow("tellurium") << 52 << "Te" << 127.60f;
    QTest::newRow("iodine") << 53 << "I" << 126.90f;
    QTest::newRow("xenon") << 54 << "Xe" << 131.29f;
    QTest::newRow("caesium") << 55 << "Cs" << 132.91f;
    QTest::newRow("barium") << 56 << "Ba" << 137.33f;
    QTest::newRow("lanthanum") << 57 << "La" << 138.91f;
    QTest::newRow("cerium") << 58 << "Ce" << 140.12f;
    QTest::newRow("praseodymium") << 59 << "Pr" << 140.91f;
    QTest::newRow("neodymium") << 60 << "Nd" << 144.24f;
    QTest::newRow("promethium") << 61 << "Pm" << 145.0f;
    QTest::newRow("samarium") << 62 << "Sm" << 150.36f;
    QTest::newRow("europium") << 63 << "Eu" << 151.96f;
    QTest::newRow("gadolinium") << 64 << "Gd" << 157.25f;
    QTest::newRow("terbium") << 65 << "Tb" << 158.93f;
    QTest::newRow("dysprosium") << 66 << "Dy" << 162.50f;
    QTest::newRow("holmium") << 67 << "Ho" << 164.93f;
    QTest::newRow("erbium") << 68 << "Er" << 167.26f;
    QTest::newRow("thulium") << 69 << "Tm" << 168.93f;
    QTest::newRow("ytterbium") << 70 << "Yb" << 173.05f;
    QTest::newRow("lutetium") << 71 << "Lu" << 174.97f;
    QTest::newRow("hafnium") << 72 << "Hf" << 178.49f;
    QTest::newRow("tantalum") << 73 << "Ta" << 180.95f;
    QTest::newRow("tungsten") << 74 << "W" << 183.84f;
    QTest::newRow("rhenium") << 75 << "Re" << 186.21f;
    QTest::newRow("osmium") << 76 << "Os" << 190.23f;
    QTest::newRow("iridium") << 77 << "Ir" << 192.22f;
    QTest::newRow("platinum") << 78 << "Pt" << 195.08f;
    QTest::newRow("gold") << 79 << "Au" << 196.97f;
    QTest::newRow("mercury") << 80 << "Hg" << 200.59f;
    QTest::newRow("thallium") << 81 << "Tl" << 204.38f;
    QTest::newRow("lead") << 82 << "Pb" << 207.2f;
    QTest::newRow("bismuth") << 83 << "Bi" << 208.98f;
    QTest::newRow("polonium") << 84 << "Po" << 209.0f;
    QTest::newRow("astatine") << 85 << "At" << 210.0f;
    QTest::newRow("radon") << 86 << "Rn" << 222.0f;
    QTest::newRow("francium") << 87 << "Fr" << 223.0f;
    QTest::newRow("radium") << 88 << "Ra" << 226.0f;
    QTest::newRow("actinium") << 89 << "Ac" << 227.0f;
    QTest::newRow("thorium") << 90 << "Th" << 232.04f;
    QTest::newRow("protactinium") << 91 << "Pa" << 231.04f;
    QTest::newRow("uranium") << 92 << "U" << 238.03f;
    QTest::newRow("neptunium") << 93 << "Np" << 237.0f;
    QTest::newRow("plutonium") << 94 << "Pu" << 244.0f;
    QTest::newRow("americium") << 95 << "Am" << 243.0f;
    QTest::newRow("curium") << 96 << "Cm" << 247.0f;
    QTest::newRow("berkelium") << 97 << "Bk" << 247.0f;
    QTest::newRow("californium") << 98 << "Cf" << 251.0f;
    // Einsteinium is 252 here against 254 in the classic table.
    QTest::newRow("einsteinium") << 99 << "Es" << 252.0f;
    QTest::newRow("fermium") << 100 << "Fm" << 257.0f;
    QTest::newRow("mendelevium") << 101 << "Md" << 258.0f;
    QTest::newRow("nobelium") << 102 << "No" << 259.0f;
    // Element 103 keeps the symbol Lw in the standard table too, with 262 against the classic 260.
    QTest::newRow("lawrencium, written Lw") << 103 << "Lw" << 262.0f;
}

void EngineTest::everyStandardWeight() {
    QFETCH(int, number);
    QFETCH(QString, symbol);
    QFETCH(float, weight);
    const auto standard = basTestChem::WeightTable(basTestChem::WeightSet::Standard);
    QCOMPARE(standard.size(), std::size_t{103});
    // Indexing by number-1 requires the standard table to be in atomic-number order, and the
    // symbol check below catches any shift.
    const auto& entry = standard[std::size_t(number - 1)];
    QCOMPARE(QString::fromLatin1(entry.symbol), symbol);
    QCOMPARE(std::bit_cast<quint32>(entry.weight), std::bit_cast<quint32>(weight));
    // The element is found by its symbol and weighs the same in a formula.
    const std::string text = Text(symbol);
    // MatchSymbol takes the set as its third argument and must return the standard weight for the
    // same symbol.
    const auto match = basTestChem::MatchSymbol(text, 1, basTestChem::WeightSet::Standard);
    QCOMPARE(match.symbol, std::string_view(text));
    QCOMPARE(std::bit_cast<quint32>(match.weight), std::bit_cast<quint32>(weight));
    QCOMPARE(std::bit_cast<quint32>(
                 basTestChem::CalculateWeight(text, basTestChem::WeightSet::Standard)),
             std::bit_cast<quint32>(weight));
    // The classic table is still the one the formula weighs by default.
    QCOMPARE(std::bit_cast<quint32>(basTestChem::CalculateWeight(text)),
             std::bit_cast<quint32>(Weight(text.c_str())));
}

// Each row gives the formula's mass under both tables as MassText writes it: at most seven
// significant digits, trailing zeros dropped. Either table writes 'input error' for a failing
// formula.
void EngineTest::weightSets_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("classic");
    QTest::addColumn<QString>("standard");

    // The standard masses worked out by hand from the published weights.
    QTest::newRow("water") << "H2O"
                           << "18.01534"
                           << "18.015"; // 2 × 1.0080 + 15.999
    QTest::newRow("blue vitriol") << "CuSO4.5H2O"
                                  << "249.6783"
                                  << "249.677"; // 63.546 + 32.06 + 4 × 15.999 + 5 × 18.015
    QTest::newRow("strontium chloride hexahydrate") << "SrCl2.6H2O"
                                                    << "266.3181"
                                                    << "266.61"; // 87.62 + 2 × 35.45 + 6 × 18.015
    QTest::newRow("glucose") << "C6H12O6"
                             << "180.1587"
                             << "180.156"; // 6 × 12.011 + 12 × 1.0080 + 6 × 15.999
    QTest::newRow("brackets") << "Fe2(SO4)3"
                              << "399.8788"
                              << "399.858"; // 2 × 55.845 + 3 × (32.06 + 4 × 15.999)
    QTest::newRow("nested brackets") << "K4[Fe(CN)6]"
                                     << "368.3618"
                                     << "368.345"; // 4 × 39.098 + 55.845 + 6 × (12.011 + 14.007)
    // The classic Tc is 98, so 2 × 98 + 7 × 15.9994 = 307.9958. The standard Tc of 97 lowers the
    // mass by 2 before the oxygen change.
    QTest::newRow("an isotope's mass number") << "Tc2O7"
                                              << "307.9958"
                                              << "305.993"; // 2 × 97 + 7 × 15.999
    QTest::newRow("lawrencium keeps its symbol") << "Lw"
                                                 << "260"
                                                 << "262";
    QTest::newRow("Lr stays unknown") << "Lr"
                                      << "input error"
                                      << "input error";
    QTest::newRow("Ku stays unknown") << "Ku"
                                      << "input error"
                                      << "input error";
    QTest::newRow("a second comma stays an error") << "H2,5,5O"
                                                   << "input error"
                                                   << "input error";
}

void EngineTest::weightSets() {
    QFETCH(QString, formula);
    QFETCH(QString, classic);
    QFETCH(QString, standard);
    const std::string text = Text(formula);
    // Weighs the text under the given set and renders the mass with MassText.
    const auto weighed = [&text](basTestChem::WeightSet set) {
        return QString::fromStdString(
            basTestChem::MassText(basTestChem::CalculateWeight(text, set)));
    };
    QCOMPARE(weighed(basTestChem::WeightSet::Classic), classic);
    QCOMPARE(weighed(basTestChem::WeightSet::Standard), standard);
    // ResultText takes no set and must equal the classic column, so the classic table stays the
    // default for the result text.
    QCOMPARE(QString::fromStdString(basTestChem::ResultText(text)), classic);
    // The table changes the mass only: a failure is the same fault at the same place.
    const auto before = basTestChem::Evaluate(text);
    const auto after = basTestChem::Evaluate(text, basTestChem::WeightSet::Standard);
    QCOMPARE(after.failure, before.failure);
    QCOMPARE(after.position, before.position);
    // Analyse carries its own evaluation, whose weight must equal Evaluate's to the bit under the
    // standard set.
    const auto analysed = basTestChem::Analyse(text, basTestChem::WeightSet::Standard);
    QCOMPARE(std::bit_cast<quint32>(analysed.evaluation.weight),
             std::bit_cast<quint32>(after.weight));
}

// Each expected line is symbol, count and percent with two decimals, separated by tabs and ended
// by a newline, in the order the symbols first appear.
void EngineTest::standardComposition_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("lines");

    // Strontium's share moves from 87.32 / 266.3181 to 87.62 / 266.61.
    QTest::newRow("strontium chloride hexahydrate")
        << "SrCl2.6H2O"
        << "Sr\t1\t32.86\nCl\t2\t26.59\nH\t12\t4.54\nO\t6\t36.01\n";
    QTest::newRow("silicon dioxide") << "SiO2"
                                     << "Si\t1\t46.74\nO\t2\t53.26\n"; // 28.085 / 60.083
}

// The standard-set analysis feeds CompositionText. The same formula through the default table must
// give other lines, or the row would not tell the tables apart.
void EngineTest::standardComposition() {
    QFETCH(QString, formula);
    QFETCH(QString, lines);
    const auto analysis = basTestChem::Analyse(Text(formula), basTestChem::WeightSet::Standard);
    QCOMPARE(QString::fromStdString(basTestChem::CompositionText(analysis.shares)), lines);
    QVERIFY(QString::fromStdString(basTestChem::CompositionText(Text(formula))) != lines);
}

void EngineTest::differingWeights() {
    // Beside the classic table's age: Es and Lw had other longest-lived isotopes then, and Sr,
    // Pd, Ti, Si, Ge were measured again since. B (0.009 %) and Cl (0.008 %) stay below the limit.
    const QStringList expected{"Li", "Ne", "Mg", "Si", "S",  "K",  "Ti", "Ni", "Zn", "Ge", "Se",
                               "Sr", "Mo", "Tc", "Pd", "Sn", "Os", "Ir", "Pa", "Es", "Lw"};
    QStringList listed;
    // Every listed entry's classic and standard weights must equal what CalculateWeight gives the
    // lone symbol under each table. The list must come in ascending atomic number, from Li (3) to
    // Lw (103).
    for (const auto& difference : basTestChem::DifferingWeights()) {
        listed << QString::fromLatin1(difference.symbol);
        const std::string symbol = difference.symbol;
        QCOMPARE(difference.classic, basTestChem::CalculateWeight(symbol));
        QCOMPARE(difference.standard,
                 basTestChem::CalculateWeight(symbol, basTestChem::WeightSet::Standard));
    }
    QCOMPARE(listed, expected);
}

// A capital followed by a lower-case letter is tried first as a two-letter symbol, falling back to
// the capital alone when the pair is unknown, so Ku gives K. A lower-case letter, an unknown
// capital, position 0 or a position past the end matches nothing.
void EngineTest::matchSymbol_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("symbol");

    QTest::newRow("two letters first") << "Co" << 1 << 2 << "Co";
    QTest::newRow("capital pair is two atoms") << "CO" << 1 << 1 << "C";
    QTest::newRow("Ho is holmium") << "Ho" << 1 << 2 << "Ho";
    QTest::newRow("HO starts with hydrogen") << "HO" << 1 << 1 << "H";
    QTest::newRow("Sn is tin") << "Sn" << 1 << 2 << "Sn";
    QTest::newRow("SN starts with sulfur") << "SN" << 1 << 1 << "S";
    QTest::newRow("later position") << "NaCl" << 3 << 2 << "Cl";
    QTest::newRow("last position, one letter only") << "HC" << 2 << 1 << "C";
    QTest::newRow("Ku falls back to K") << "Ku" << 1 << 1 << "K";
    QTest::newRow("u of Ku matches nothing") << "Ku" << 2 << 0 << "";
    QTest::newRow("Lr is unknown") << "Lr" << 1 << 0 << "";
    QTest::newRow("Lw is element 103") << "Lw" << 1 << 2 << "Lw";
    QTest::newRow("no deuterium") << "D" << 1 << 0 << "";
    QTest::newRow("lower case h") << "h" << 1 << 0 << "";
    QTest::newRow("lower case co") << "co" << 1 << 0 << "";
    QTest::newRow("CL reads carbon") << "CL" << 1 << 1 << "C";
    QTest::newRow("L of CL") << "CL" << 2 << 0 << "";
    QTest::newRow("position past the end") << "H" << 2 << 0 << "";
    QTest::newRow("position zero") << "H" << 0 << 0 << "";
}

void EngineTest::matchSymbol() {
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, length);
    QFETCH(QString, symbol);
    // A failed match must report length 0 and an empty symbol as well as matched false. The weight
    // is checked only when something matched.
    const auto match = basTestChem::MatchSymbol(Text(text), position);
    QCOMPARE(match.matched, length > 0);
    QCOMPARE(match.length, length);
    QCOMPARE(match.symbol, std::string_view(Text(symbol)));
    if (length > 0)
        QCOMPARE(match.weight, Weight(symbol.toLatin1().constData()));
}

// The count starts one character after p for a one-letter token and two after it otherwise. So p =
// 0 reads a leading coefficient from position 1, and p = 4 reads the multiplier after the closing
// bracket of (OH)3. next is the position just past what was read, and a missing count reads as 1.
void EngineTest::readCount_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("p");
    QTest::addColumn<bool>("oneChar");
    QTest::addColumn<float>("count");
    QTest::addColumn<int>("next");

    QTest::newRow("symbol at the end") << "H" << 1 << true << 1.0f << 2;
    QTest::newRow("H2") << "H2" << 1 << true << 2.0f << 3;
    QTest::newRow("H12") << "H12" << 1 << true << 12.0f << 4;
    // Leading zeros are read and skipped: 02 gives 2, with next at 4.
    QTest::newRow("leading zero") << "H02" << 1 << true << 2.0f << 4;
    QTest::newRow("decimal comma") << "H2,5" << 1 << true << 2.5f << 5;
    // A trailing comma is consumed with the digits (next 4), but a comma before any digit is left
    // for the caller (next 2).
    QTest::newRow("comma with nothing after") << "H2," << 1 << true << 2.0f << 4;
    QTest::newRow("comma before any digit") << "H,5" << 1 << true << 1.0f << 2;
    QTest::newRow("two-letter token") << "Na2" << 1 << false << 2.0f << 4;
    QTest::newRow("zero") << "H0" << 1 << true << 0.0f << 3;
    QTest::newRow("leading coefficient") << "12H2O" << 0 << true << 12.0f << 3;
    QTest::newRow("after a bracket") << "(OH)3" << 4 << true << 3.0f << 6;
    // 16777217 lies halfway between the floats 16777216 and 16777218 and rounds to the even one,
    // 16777216.
    QTest::newRow("rounded to single precision") << "H16777217" << 1 << true << 16777216.0f << 10;
    // The decimal text is rounded to a float once, giving the same bits as the literal 0.1f.
    QTest::newRow("decimal rounded once") << "H0,1" << 1 << true << 0.1f << 5;
    // 1,00000001 lies closer to 1 than to the next float above it, so it reads as exactly 1.
    QTest::newRow("long fraction") << "H1,00000001" << 1 << true << 1.0f << 12;
    // 0,000…01 with fifty zeros underflows to zero without a failure. The text is 54 characters
    // long, so next is 55.
    QTest::newRow("underflow is tiny, not a failure")
        << "H0," + QString(50, '0') + "1" << 1 << true << 0.0f << 55;
}

void EngineTest::readCount() {
    QFETCH(QString, text);
    QFETCH(int, p);
    QFETCH(bool, oneChar);
    QFETCH(float, count);
    QFETCH(int, next);
    const auto read = basTestChem::ReadCount(Text(text), p, oneChar);
    QCOMPARE(read.failure, Failure::None);
    QCOMPARE(std::bit_cast<quint32>(read.value), std::bit_cast<quint32>(count));
    QCOMPARE(read.next, next);
}

// A second comma is reported where it stands (5 in H2,5,5). A number out of range is reported
// where its digits start (2).
void EngineTest::readCountFailure_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<int>("position");

    QTest::newRow("second comma") << "H2,5,5" << Failure::SecondComma << 5;
    QTest::newRow("beyond single precision")
        << "H" + QString(40, '9') << Failure::NumberOutOfRange << 2;
}

void EngineTest::readCountFailure() {
    QFETCH(QString, text);
    QFETCH(Failure, failure);
    QFETCH(int, position);
    // Every row reads from p = 1 with a one-letter symbol, so the count starts at position 2.
    const auto read = basTestChem::ReadCount(Text(text), 1, true);
    QCOMPARE(read.failure, failure);
    QCOMPARE(read.position, position);
}

// FindGroupEnd returns the 1-based position of the first group mark after p (a point, a lower-case
// x or a space), or the length plus one when none follows. CuSO4.5H2O gives 6 from p = 0 and 11
// from p = 6.
void EngineTest::findGroupEnd_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("end");

    QTest::newRow("point") << "CuSO4.5H2O" << 0 << 6;
    QTest::newRow("none after") << "CuSO4.5H2O" << 6 << 11;
    QTest::newRow("x") << "2H2Ox5" << 1 << 5;
    QTest::newRow("space") << "2H2O 5" << 1 << 5;
    // A capital X is not a mark, so the search runs past the end of the six characters and returns
    // 7.
    QTest::newRow("upper-case X is no mark") << "2H2OX5" << 1 << 7;
}

void EngineTest::findGroupEnd() {
    QFETCH(QString, text);
    QFETCH(int, p);
    QFETCH(int, end);
    QCOMPARE(basTestChem::FindGroupEnd(Text(text), p), end);
}

// Rows show the result text: empty for an empty formula, 'input error' for any failure, and
// otherwise a mass of at most seven significant digits.
void EngineTest::resultText_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("result");

    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("water") << "H2O"
                           << "18.01534";
    QTest::newRow("carbon to seven digits") << "C"
                                            << "12.01111";
    QTest::newRow("hydrate with a point") << "CuSO4.5H2O"
                                          << "249.6783";
    QTest::newRow("hydrate with x") << "CuSO4x5H2O"
                                    << "249.6783";
    QTest::newRow("hydrate with a space") << "CuSO4 5H2O"
                                          << "249.6783";
    // A point, a lower-case x and a space all separate a hydrate, and spaces on both sides of a
    // point are accepted too.
    QTest::newRow("lone marks ignored") << "CuSO4 . 5H2O"
                                        << "249.6783";
    // The coefficient multiplies the whole formula: 2 × 18.01534 = 36.03068.
    QTest::newRow("coefficient") << "2H2O"
                                 << "36.03068";
    QTest::newRow("coefficient of twelve") << "12H2O"
                                           << "216.1841";
    // The coefficient stops at the group mark: 2 × 18.01534 + 58.4428 = 94.47348.
    QTest::newRow("coefficient ends at a point") << "2H2O.NaCl"
                                                 << "94.47348";
    // 12(OH)2 weighs 12 × 2 × 17.00737 = 408.1769 without an error, while 2(H2O) fails. So the
    // bracket-after-coefficient rule looks only at the character after the first digit.
    QTest::newRow("only the first digit looked at") << "12(OH)2"
                                                    << "408.1769";
    QTest::newRow("nested multipliers") << "Fe2(SO4)3"
                                        << "399.8788";
    QTest::newRow("square and round") << "K4[Fe(CN)6]"
                                      << "368.3618";
    QTest::newRow("mixed bracket shapes pair") << "(H2O]2"
                                               << "36.03068";
    QTest::newRow("braces") << "{H2O}2"
                            << "36.03068";
    QTest::newRow("single atom in brackets") << "(H)"
                                             << "1.00797";
    // None of the inner pairs has a multiplier, so the mass is 2 × (1.00797 + 15.9994 + 14.0067 +
    // 12.011111) = 86.05036.
    QTest::newRow("walked-back pairs use their openings") << "(H((O)N)C)2"
                                                          << "86.05036";
    QTest::newRow("space between symbols") << "Na Cl"
                                           << "58.4428";
    // With 2,5 hydrogens the mass is 2,5 × 1.00797 + 15.9994 = 18.519325, written to seven digits
    // as 18.51933.
    QTest::newRow("decimal count") << "H2,5O"
                                   << "18.51933";
    QTest::newRow("second comma in a count") << "H2,5,5O"
                                             << "input error";
    QTest::newRow("cobalt vs carbon oxygen") << "Co"
                                             << "58.933";
    QTest::newRow("CO") << "CO"
                        << "28.01051";
    QTest::newRow("bracket after coefficient") << "2(H2O)"
                                               << "input error";
    QTest::newRow("bracket after group digit") << "CuSO4.5(H2O)"
                                               << "input error";
    QTest::newRow("empty pair") << "()"
                                << "input error";
    QTest::newRow("empty pair after H") << "H()"
                                        << "input error";
    QTest::newRow("two openings one closing") << "((H)"
                                              << "input error";
    QTest::newRow("closing before opening") << ")H("
                                            << "input error";
    QTest::newRow("lone coefficient") << "5"
                                      << "input error";
    QTest::newRow("lone twelve") << "12"
                                 << "input error";
    QTest::newRow("group at the end") << "H.5"
                                      << "input error";
    QTest::newRow("groups without atoms") << "2.3"
                                          << "input error";
    QTest::newRow("lower case") << "h2o"
                                << "input error";
    QTest::newRow("Ku") << "Ku"
                        << "input error";
    QTest::newRow("Lr") << "Lr"
                        << "input error";
    // H0 weighs 0, which is not a positive mass, so it is an error.
    QTest::newRow("zero count") << "H0"
                                << "input error";
    QTest::newRow("negative total") << "O2,2,H"
                                    << "input error";
    // 260 × 99999 = 25999740 has eight whole digits, so it is written 2.599974E+07.
    QTest::newRow("large mass uses an exponent") << "Lw99999"
                                                 << "2.599974E+07";
    // 1.00797 × 0.000001 is below 0.00001 and so takes an exponent.
    QTest::newRow("tiny mass uses an exponent") << "H0,000001"
                                                << "1.00797E-06";
    QTest::newRow("tiny count with eleven decimals") << "H0,00000000001"
                                                     << "1.00797E-11";
    QTest::newRow("non-ASCII") << QString::fromUtf8("H\u00e9") << "input error";
}

void EngineTest::resultText() {
    QFETCH(QString, formula);
    QFETCH(QString, result);
    QCOMPARE(QString::fromStdString(basTestChem::ResultText(formula.toStdString())), result);
}

// Each expected float is built with the same operations in the same order: the atom's weight times
// its count, then times the coefficient, then summed. So 2H2O is (h × 2) × 2 + o × 2, not 2 × (h ×
// 2 + o).
void EngineTest::exactSums() {
    const float h = Weight("H"), o = Weight("O");
    const float water = h * 2.0f + o * 1.0f;
    QCOMPARE(std::bit_cast<quint32>(basTestChem::CalculateWeight("H2O")),
             std::bit_cast<quint32>(water));
    QCOMPARE(basTestChem::CalculateWeight("C"), 12.011111f);
    QCOMPARE(basTestChem::CalculateWeight("2H2O"), (h * 2.0f) * 2.0f + (o * 2.0f));
    // A failing formula weighs 0.
    QCOMPARE(basTestChem::CalculateWeight("H2,5,5O"), 0.0f);
    QCOMPARE(basTestChem::CalculateWeight("H"), h);
}

// Reasons name the failure and its 1-based position, except NoAtom and NotPositive, which give
// none. Lone or doubled group marks without a number are accepted.
void EngineTest::failures_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("reason");

    QTest::newRow("fine") << "H2O" << Failure::None << "";
    QTest::newRow("group mark first, no number") << ".H2O" << Failure::None << "";
    QTest::newRow("group first") << ".5H2O" << Failure::None << "";
    QTest::newRow("two marks in a row") << "CuSO4..5H2O" << Failure::None << "";
    QTest::newRow("space and point") << "CuSO4 . 5H2O" << Failure::None << "";
    QTest::newRow("mark at the end") << "H2O." << Failure::None << "";
    QTest::newRow("space between symbols") << "Na Cl" << Failure::None << "";

    // A mark right after a coefficient is reported at the mark: the space is position 2 in 2 H2O,
    // 3 in 12 H2O and 4 in 2,5 H2O.
    QTest::newRow("coefficient then a space") << "2 H2O" << Failure::MarkAfterCoefficient
                                              << "space right after a coefficient at position 2";
    QTest::newRow("coefficient then a space, two-letter symbol")
        << "2 NaCl" << Failure::MarkAfterCoefficient
        << "space right after a coefficient at position 2";
    QTest::newRow("coefficient then a point") << "2.H2O" << Failure::MarkAfterCoefficient
                                              << "point right after a coefficient at position 2";
    QTest::newRow("coefficient then an x")
        << "2xH2O" << Failure::MarkAfterCoefficient << "x right after a coefficient at position 2";
    QTest::newRow("two-digit coefficient then a space")
        << "12 H2O" << Failure::MarkAfterCoefficient
        << "space right after a coefficient at position 3";
    QTest::newRow("decimal coefficient then a space")
        << "2,5 H2O" << Failure::MarkAfterCoefficient
        << "space right after a coefficient at position 4";
    QTest::newRow("coefficient then two marks") << "2..H2O" << Failure::MarkAfterCoefficient
                                                << "point right after a coefficient at position 2";
    QTest::newRow("coefficient before a later fault")
        << "2 Q" << Failure::MarkAfterCoefficient
        << "space right after a coefficient at position 2";
    QTest::newRow("coefficient then a group") << "2.5H2O" << Failure::MarkAfterCoefficient
                                              << "point right after a coefficient at position 2";
    QTest::newRow("single digit") << "5" << Failure::EnclosesNoAtom
                                  << "coefficient without an atom at position 1";
    QTest::newRow("coefficient alone")
        << "12" << Failure::EnclosesNoAtom << "coefficient without an atom at position 1";
    // 25(2) is reported as a coefficient without an atom, not as a bracket after a coefficient,
    // which fits the first-digit rule shown by 12(OH)2.
    QTest::newRow("coefficient around empty brackets")
        << "25(2)" << Failure::EnclosesNoAtom << "coefficient without an atom at position 1";

    QTest::newRow("group's number then a space")
        << "CuSO4.5 H2O" << Failure::MarkAfterGroupNumber
        << "space right after a group's number at position 8";
    QTest::newRow("group's number then a point")
        << "H.5.6" << Failure::MarkAfterGroupNumber
        << "point right after a group's number at position 4";
    QTest::newRow("group's number then an x") << "CuSO4 5xH2O" << Failure::MarkAfterGroupNumber
                                              << "x right after a group's number at position 8";
    // A trailing point, space or x with a number but no atom after it is reported at the mark,
    // position 2 in H.5.
    QTest::newRow("point group at the end")
        << "H.5" << Failure::EnclosesNoAtom << "point and number without an atom at position 2";
    QTest::newRow("space group at the end")
        << "H 5" << Failure::EnclosesNoAtom << "space and number without an atom at position 2";
    QTest::newRow("x group at the end")
        << "Hx5" << Failure::EnclosesNoAtom << "x and number without an atom at position 2";
    QTest::newRow("group alone") << ".5" << Failure::EnclosesNoAtom
                                 << "point and number without an atom at position 1";
    QTest::newRow("group around brackets without an atom")
        << "H.52(2)" << Failure::EnclosesNoAtom << "point and number without an atom at position 2";

    QTest::newRow("bracket right after a coefficient")
        << "2(H2O)" << Failure::BracketAfterCoefficient
        << "bracket right after a coefficient at position 2";
    QTest::newRow("closing bracket right after a coefficient")
        << "2)H" << Failure::BracketAfterCoefficient
        << "bracket right after a coefficient at position 2";
    QTest::newRow("bracket right after a group's number")
        << "CuSO4.5(H2O)" << Failure::BracketAfterGroupNumber
        << "bracket right after a group's number at position 8";
    QTest::newRow("empty brackets")
        << "H()" << Failure::EmptyBrackets << "empty brackets at position 2";
    QTest::newRow("empty brackets of two shapes")
        << "(]" << Failure::EmptyBrackets << "empty brackets at position 1";
    QTest::newRow("brackets without an atom")
        << "(2)" << Failure::EnclosesNoAtom << "brackets without an atom at position 1";
    // An unclosed bracket is reported at the opening left without a partner. In ((H) that is the
    // first opening, since the second pairs with the closing; in (H)(O it is position 4.
    QTest::newRow("unclosed bracket") << "((H)" << Failure::OpeningWithoutClosing
                                      << "opening bracket without a closing one at position 1";
    QTest::newRow("unclosed after a pair") << "(H)(O" << Failure::OpeningWithoutClosing
                                           << "opening bracket without a closing one at position 4";
    QTest::newRow("unclosed around a group")
        << "(H.5H" << Failure::OpeningWithoutClosing
        << "opening bracket without a closing one at position 1";
    QTest::newRow("unopened bracket") << "H)" << Failure::ClosingWithoutOpening
                                      << "closing bracket without an opening one at position 2";
    QTest::newRow("unopened after a group")
        << "H.5H)" << Failure::ClosingWithoutOpening
        << "closing bracket without an opening one at position 5";
    QTest::newRow("closing first") << ")H(" << Failure::ClosingWithoutOpening
                                   << "closing bracket without an opening one at position 1";
    // ()( reports the empty pair at 1 before the unclosed opening at 3, and (() reports the
    // unclosed opening at 1 before the empty pair at 2. In both cases the earlier position wins.
    QTest::newRow("empty brackets before an unclosed one")
        << "()(" << Failure::EmptyBrackets << "empty brackets at position 1";
    QTest::newRow("unclosed before empty brackets")
        << "(()" << Failure::OpeningWithoutClosing
        << "opening bracket without a closing one at position 1";

    QTest::newRow("unknown symbol")
        << "NaQ" << Failure::UnknownSymbol << "unknown symbol at position 3";
    QTest::newRow("two letters that are no symbol")
        << "Ku" << Failure::UnknownSymbol << "unknown symbol at position 1";
    QTest::newRow("second letter after a one-letter symbol")
        << "H2OCq" << Failure::UnknownSymbol << "unknown symbol at position 4";
    QTest::newRow("lower-case start")
        << "h2o" << Failure::LowerCase << "lower-case letter at position 1";
    QTest::newRow("lower-case after a count")
        << "H2o" << Failure::LowerCase << "lower-case letter at position 3";
    QTest::newRow("lower-case after a two-letter symbol")
        << "NaCll" << Failure::LowerCase << "lower-case letter at position 5";
    QTest::newRow("unknown character")
        << "Fe+3" << Failure::UnknownCharacter << "unknown character at position 3";
    QTest::newRow("non-ASCII character")
        << QString::fromUtf8("H\u00e9") << Failure::UnknownCharacter
        << "unknown character at position 2";
    QTest::newRow("first failure in reading order wins")
        << "H1,1,1Q" << Failure::SecondComma << "second decimal comma in a number at position 5";

    QTest::newRow("second comma in a count")
        << "H2,5,5O" << Failure::SecondComma << "second decimal comma in a number at position 5";
    QTest::newRow("second comma after a two-letter symbol")
        << "NaCl1,,2" << Failure::SecondComma << "second decimal comma in a number at position 7";
    QTest::newRow("second comma in a multiplier")
        << "Ca(OH)2,5,5" << Failure::SecondComma
        << "second decimal comma in a number at position 10";
    QTest::newRow("second comma in a coefficient")
        << "2,5,5H2O" << Failure::SecondComma << "second decimal comma in a number at position 4";
    // In CuSO4.5,,H2O the group's number starts at 7 and its first comma stands at 8, so the
    // second comma, the one reported, is at 9.
    QTest::newRow("second comma in a group's number")
        << "CuSO4.5,,H2O" << Failure::SecondComma
        << "second decimal comma in a number at position 9";
    QTest::newRow("one comma and trailing comma is fine") << "H2,O" << Failure::None << "";
    // Forty nines exceed the largest float, about 3.4E+38. Each kind of number is reported where
    // its digits start: 2 for a count, 4 after (H), 1 for a coefficient and 3 after H.
    QTest::newRow("count out of range") << "H" + QString(40, '9') << Failure::NumberOutOfRange
                                        << "number out of range at position 2";
    QTest::newRow("multiplier out of range")
        << "(H)" + QString(40, '9') << Failure::NumberOutOfRange
        << "number out of range at position 4";
    QTest::newRow("coefficient out of range")
        << "1" + QString(40, '9') + "H" << Failure::NumberOutOfRange
        << "number out of range at position 1";
    QTest::newRow("group multiplier out of range")
        << "H.1" + QString(40, '9') + "H" << Failure::NumberOutOfRange
        << "number out of range at position 3";
    // Each multiplier fits in a float, and H × 1E19 × 1E19, about 1E38, still stays below the
    // largest float. The outer 1E10 pushes the mass past it, and the failure points at that outer
    // closing bracket, position 43.
    QTest::newRow("product out of range")
        << "((H9999999999999999999)9999999999999999999)9999999999" << Failure::SumOutOfRange
        << "mass out of range at position 43";

    QTest::newRow("no symbol, a point") << "." << Failure::NoAtom << "no element symbol";
    QTest::newRow("no symbol, spaces and a comma")
        << " ,5 " << Failure::NoAtom << "no element symbol";
    QTest::newRow("zero") << "H0" << Failure::NotPositive << "the mass is not positive";
    QTest::newRow("zero coefficient")
        << "0H2O" << Failure::NotPositive << "the mass is not positive";
    // 32768 characters is one more than the longest formula accepted, and the position names the
    // first character beyond that limit.
    QTest::newRow("too long") << QString(32768, 'H') << Failure::TooLong
                              << "the formula is longer than 32767 characters at position 32768";
}

void EngineTest::failures() {
    QFETCH(QString, formula);
    QFETCH(Failure, failure);
    QFETCH(QString, reason);
    const std::string text = formula.toStdString();
    // Evaluate gives the failure, and ReasonText turns the failure and the text into the sentence
    // checked here.
    const auto evaluation = basTestChem::Evaluate(text);
    QCOMPARE(evaluation.failure, failure);
    QCOMPARE(QString::fromStdString(basTestChem::ReasonText(text, evaluation)), reason);
    // Only the reason is new: the mass is the one the literal rules give.
    QCOMPARE(std::bit_cast<quint32>(evaluation.weight),
             std::bit_cast<quint32>(literal::CalculateWeight(text)));
}

// Masses are floats. The expected texts follow the PrintfNumber rule: seven significant digits,
// written plainly from 1E-05 up to just below 1E+07.
void EngineTest::formatMass_data() {
    QTest::addColumn<float>("mass");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole") << 18.0f << "."
                           << "18";
    QTest::newRow("seven digits") << 249.67834f << "."
                                  << "249.6783";
    QTest::newRow("comma separator") << 249.67834f << ","
                                     << "249,6783";
    QTest::newRow("last plain") << 9999999.0f << "."
                                << "9999999";
    // 9999999.5 is exactly a float, and rounding it to seven digits carries over to 1E+07.
    QTest::newRow("rounds up into an exponent") << 9999999.5f << "."
                                                << "1E+07";
    QTest::newRow("ten million") << 10000000.0f << "."
                                 << "1E+07";
    QTest::newRow("large with comma") << 12345678.0f << ","
                                      << "1,234568E+07";
    // The float nearest 0.00001 lies just below it, yet it rounds to 1.000000e-05 and so stays
    // plain.
    QTest::newRow("hundred-thousandth is plain") << 0.00001f << "."
                                                 << "0.00001";
    QTest::newRow("small plain") << 0.000123456789f << "."
                                 << "0.0001234568";
    QTest::newRow("below a hundred-thousandth") << 0.0000099f << "."
                                                << "9.9E-06";
    QTest::newRow("largest float") << 3.4028235e38f << "."
                                   << "3.402823E+38";
}

void EngineTest::formatMass() {
    QFETCH(float, mass);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(basTestChem::FormatMass(mass, separator.toStdString())), text);
}

void EngineTest::formatMassAgreesWithPrintf() {
    // Every kind of float: random bit patterns over all exponents, and masses as formulas give.
    std::mt19937 random(20261213);
    std::uniform_real_distribution<float> ordinary(0.0f, 100000.0f);
    for (int i = 0; i < 3000000; ++i) {
        // Even steps take any bit pattern below that of positive infinity, which is every finite
        // float of zero or more, subnormals included. Odd steps take ordinary masses under 100000,
        // and every third step uses a comma.
        const float mass = i % 2 == 0
                               ? std::bit_cast<float>(static_cast<quint32>(random() % 0x7f800000u))
                               : ordinary(random);
        const std::string separator = i % 3 == 0 ? "," : ".";
        const std::string fast = basTestChem::FormatMass(mass, separator);
        // A float widens to a double exactly, so PrintfNumber sees the same value the engine
        // formats. The first mismatch fails and shows both texts.
        if (fast != PrintfNumber(mass, separator))
            QFAIL(qPrintable(QStringLiteral("%1: %2 instead of %3")
                                 .arg(double(mass), 0, 'g', 9)
                                 .arg(QString::fromStdString(fast))
                                 .arg(QString::fromStdString(PrintfNumber(mass, separator)))));
    }
}

void EngineTest::formatNumber_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");

    // Zero, and values that a float would carry to another text or not at all.
    QTest::newRow("zero") << 0.0 << "."
                          << "0";
    // 0.9999999553 is 9.999999553e-01, whose seventh digit rounds up and carries over to
    // 1.000000e+00, written 1.
    QTest::newRow("just below one rounds up") << 0.9999999553 << "."
                                              << "1";
    // 2.00000055 rounds at the seventh digit to 2.000001, written with the comma.
    QTest::newRow("comma, finer than a float") << 2.00000055 << ","
                                               << "2,000001";
    QTest::newRow("beyond the largest float") << 1e39 << "."
                                              << "1E+39";
    QTest::newRow("three exponent digits") << 1.5e300 << ","
                                           << "1,5E+300";
    QTest::newRow("below the smallest float") << 2.5e-50 << "."
                                              << "2.5E-50";
    // Whole numbers, which are written from their own digits up to seven of them.
    QTest::newRow("a whole count") << 12.0 << ","
                                   << "12";
    QTest::newRow("seven whole digits") << 9999999.0 << ","
                                        << "9999999";
    QTest::newRow("a round million") << 1e6 << "."
                                     << "1000000";
    QTest::newRow("eight whole digits") << 1e7 << "."
                                        << "1E+07";
    // The separator is inserted whole, whatever its length.
    QTest::newRow("a separator of many characters") << 2.5 << "<decimal point>"
                                                    << "2<decimal point>5";
}

void EngineTest::formatNumber() {
    QFETCH(double, value);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(basTestChem::FormatNumber(value, separator.toStdString())),
             text);
}

void EngineTest::formatNumberAgreesWithPrintf() {
    // Doubles of every exponent; quotients such as amounts give; and exact halves at the seventh
    // digit with their neighbours, where arithmetic alone cannot tell which way to round.
    std::mt19937_64 random(20261214);
    std::uniform_real_distribution<double> ordinary(0.001, 1000.0);
    std::uniform_int_distribution<int> sevenDigits(1000000, 9999999);
    std::uniform_int_distribution<int> power(0, 12);
    for (int i = 0; i < 1000000; ++i) {
        double value = 0.0;
        switch (i % 3) {
        case 0:
            // Any bit pattern below that of positive infinity is a finite double of zero or more.
            value = std::bit_cast<double>(random() % 0x7ff0000000000000u);
            break;
        case 1:
            // Quotients of two values in [0.001, 1000) fall between about 1E-06 and 1E+06.
            value = ordinary(random) / ordinary(random);
            break;
        default:
            // A seven-digit integer plus a half, scaled by a power of ten from 1 to 1E12, puts a
            // half just past the seventh significant digit. For example, 1234567.5 lies exactly
            // between 1.234567e+06 and 1.234568e+06.
            value = (sevenDigits(random) + 0.5) * std::pow(10.0, power(random));
            // Across the steps of this case i % 4 takes each value in turn. So one in four values
            // stays on the half, one in four moves one double toward zero, and the rest move one
            // double up.
            value = i % 4 == 0 ? value : std::nextafter(value, i % 4 == 1 ? 0.0 : HUGE_VAL);
            break;
        }
        const std::string separator = i % 5 == 0 ? "," : ".";
        const std::string fast = basTestChem::FormatNumber(value, separator);
        if (fast != PrintfNumber(value, separator))
            QFAIL(qPrintable(QStringLiteral("%1: %2 instead of %3")
                                 .arg(value, 0, 'g', 17)
                                 .arg(QString::fromStdString(fast))
                                 .arg(QString::fromStdString(PrintfNumber(value, separator)))));
    }
}

// A formula of 32767 characters is accepted and one more character fails. An embedded NUL, a
// control byte, non-ASCII bytes, and 32767 openings or nines also give input error.
void EngineTest::hostileText() {
    const std::string longest(32767, 'H');
    // 32767 hydrogens: the single-precision running sum drifts below 33028.16.
    QCOMPARE(basTestChem::ResultText(longest), std::string("33023.79"));
    QCOMPARE(basTestChem::ResultText(longest + "H"), std::string("input error"));
    // The constructor that takes a length keeps the NUL inside the text, so the engine sees all
    // three bytes and must reject the text.
    const std::string withNul("H\0O", 3);
    QCOMPARE(basTestChem::ResultText(withNul), std::string("input error"));
    QCOMPARE(basTestChem::ResultText("H\x01"), std::string("input error"));
    QCOMPARE(basTestChem::ResultText("\xff\xfe"), std::string("input error"));
    QCOMPARE(basTestChem::ResultText(std::string(32767, '(')), std::string("input error"));
    QCOMPARE(basTestChem::ResultText(std::string(32767, '9')), std::string("input error"));
}

// The copied column holds UTF-8 bytes. Rows show subscript digits becoming digits, the listed dots
// becoming a point that also drops the spaces around it and after its number, and the
// multiplication sign becoming x with its spaces kept. Everything else, incomplete sequences
// included, is left as it is.
void EngineTest::plainFormula_data() {
    QTest::addColumn<QByteArray>("copied");
    QTest::addColumn<QByteArray>("plain");

    QTest::newRow("subscripts and middle dot")
        << QByteArray("CuSO\u2084\u00b75H\u2082O") << QByteArray("CuSO4.5H2O");
    QTest::newRow("subscripts after brackets")
        << QByteArray("K\u2084[Fe(CN)\u2086]") << QByteArray("K4[Fe(CN)6]");
    QTest::newRow("every subscript digit")
        << QByteArray("H\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089")
        << QByteArray("H0123456789");
    QTest::newRow("multiplication sign")
        << QByteArray("CuSO4\u00d75H2O") << QByteArray("CuSO4x5H2O");
    QTest::newRow("bullet") << QByteArray("CuSO4\u20225H2O") << QByteArray("CuSO4.5H2O");
    QTest::newRow("bullet operator") << QByteArray("CuSO4\u22195H2O") << QByteArray("CuSO4.5H2O");
    QTest::newRow("dot operator") << QByteArray("CuSO4\u22c55H2O") << QByteArray("CuSO4.5H2O");
    QTest::newRow("superscript charge stays")
        << QByteArray("SO\u2084\u00b2\u207b") << QByteArray("SO4\u00b2\u207b");
    QTest::newRow("subscript plus stays") << QByteArray("H\u208a") << QByteArray("H\u208a");
    QTest::newRow("other letters stay") << QByteArray("H\u00e9") << QByteArray("H\u00e9");
    QTest::newRow("cut-off sequence stays") << QByteArray("H\xe2\x82") << QByteArray("H\xe2\x82");
    QTest::newRow("lone lead byte before ASCII")
        << QByteArray("\xc2H\xe2") << QByteArray("\xc2H\xe2");
    QTest::newRow("plain text unchanged")
        << QByteArray("Ca(OH)2 5H2O") << QByteArray("Ca(OH)2 5H2O");
    QTest::newRow("spaces around a middle dot")
        << QByteArray("CuSO4 \u00b7 5 H2O") << QByteArray("CuSO4.5H2O");
    QTest::newRow("space after the dot's number")
        << QByteArray("CuSO4\u00b75 H2O") << QByteArray("CuSO4.5H2O");
    QTest::newRow("space before the dot")
        << QByteArray("CuSO4 \u00b75H2O") << QByteArray("CuSO4.5H2O");
    QTest::newRow("several spaces around a bullet")
        << QByteArray("CuSO4  \u2022  5  H2O") << QByteArray("CuSO4.5H2O");
    QTest::newRow("decimal number after a dot operator")
        << QByteArray("CuSO4 \u22c5 0,5 H\u2082O") << QByteArray("CuSO4.0,5H2O");
    QTest::newRow("dot without a number")
        << QByteArray("CuSO4 \u2219 H2O") << QByteArray("CuSO4.H2O");
    QTest::newRow("two dots") << QByteArray("CaSO4 \u00b7 2 H2O \u00b7 NaCl")
                              << QByteArray("CaSO4.2H2O.NaCl");
    QTest::newRow("spaces after the group stay")
        << QByteArray("CuSO4\u00b75H2O NaCl") << QByteArray("CuSO4.5H2O NaCl");
    QTest::newRow("multiplication sign keeps its spaces")
        << QByteArray("CuSO4 \u00d7 5H2O") << QByteArray("CuSO4 x 5H2O");
    QTest::newRow("typed point keeps its spaces")
        << QByteArray("CuSO4 . 5 H2O") << QByteArray("CuSO4 . 5 H2O");
}

void EngineTest::plainFormula() {
    QFETCH(QByteArray, copied);
    QFETCH(QByteArray, plain);
    QCOMPARE(QByteArray::fromStdString(basTestChem::PlainFormula(copied.toStdString())), plain);

    // Read one character at a time, as typed, into a text that loses the spaces a dot takes.
    basTestChem::PlainFormulaReader reader;
    std::string typed;
    // Splits the bytes into UTF-8 characters: a lead byte plus the continuation bytes after it,
    // which have 10 as their top two bits.
    for (qsizetype i = 0; i < copied.size();) {
        qsizetype length = 1;
        while (i + length < copied.size() &&
               (static_cast<uchar>(copied[i + length]) & 0xC0) == 0x80)
            ++length;
        // Counts the spaces at the end of typed. For an empty or all-space text, find_last_not_of
        // gives npos and the unsigned arithmetic wraps, so the count is the whole size: 0 for an
        // empty text, 2 for two spaces.
        const std::size_t spaces = typed.size() - typed.find_last_not_of(' ') - 1;
        const basTestChem::PlainPiece piece =
            reader.Read(copied.mid(i, length).toStdString(), spaces);
        // The reader learns the count of trailing spaces from its second argument and may drop
        // only those. Dropping them and then appending its text must build the same result as the
        // batch PlainFormula.
        QVERIFY(piece.dropBefore <= spaces);
        typed.resize(typed.size() - piece.dropBefore);
        typed += piece.text;
        i += length;
    }
    QCOMPARE(QByteArray::fromStdString(typed), plain);
}

// Counts include bracket and group multipliers, and repeated symbols are merged. CuSO4.5H2O has 4
// + 5 = 9 oxygens and 10 hydrogens, CH3COOH two carbons. Decimal counts and percents use the given
// separator, an atom counted zero times still gets a line, and a failure or zero mass yields no
// lines.
void EngineTest::composition_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("lines");

    // Copper's share is 63.54 / 249.6783 = 25.45 %.
    QTest::newRow("hydrate") << "CuSO4.5H2O"
                             << "."
                             << "Cu\t1\t25.45\nS\t1\t12.84\nO\t9\t57.67\nH\t10\t4.04\n";
    QTest::newRow("nested brackets") << "K4[Fe(CN)6]"
                                     << "."
                                     << "K\t4\t42.46\nFe\t1\t15.16\nC\t6\t19.56\nN\t6\t22.81\n";
    QTest::newRow("walked-back pairs") << "(H((O)N)C)2"
                                       << "."
                                       << "H\t2\t2.34\nO\t2\t37.19\nN\t2\t32.55\nC\t2\t27.92\n";
    QTest::newRow("repeated elements add up") << "CH3COOH"
                                              << "."
                                              << "C\t2\t40.00\nH\t4\t6.71\nO\t2\t53.28\n";
    QTest::newRow("decimal multiplier") << "Ca(OH)2,5"
                                        << "."
                                        << "Ca\t1\t48.52\nO\t2.5\t48.43\nH\t2.5\t3.05\n";
    // (H2,5O)1,5 holds 2,5 × 1,5 = 3,75 hydrogens and 1,5 oxygens.
    QTest::newRow("decimal counts, comma locale") << "(H2,5O)1,5"
                                                  << ","
                                                  << "H\t3,75\t13,61\nO\t1,5\t86,39\n";
    QTest::newRow("a separator of many characters")
        << "(H2,5O)1,5"
        << "<decimal point>"
        << "H\t3<decimal point>75\t13<decimal point>61\nO\t1<decimal point>5\t86<decimal "
           "point>39\n";
    QTest::newRow("an atom counted zero times") << "H0O"
                                                << "."
                                                << "H\t0\t0.00\nO\t1\t100.00\n";
    QTest::newRow("input error gives nothing") << "H2,5,5O"
                                               << "."
                                               << "";
    QTest::newRow("zero mass gives nothing") << "H0"
                                             << "."
                                             << "";
    QTest::newRow("unknown symbol gives nothing") << "Ku"
                                                  << "."
                                                  << "";
}

void EngineTest::composition() {
    QFETCH(QString, formula);
    QFETCH(QString, separator);
    QFETCH(QString, lines);
    const std::string text = formula.toStdString();
    QCOMPARE(QString::fromStdString(basTestChem::CompositionText(text, separator.toStdString())),
             lines);
    // The symbols point into the weight table and outlive the formula text.
    const auto shares = basTestChem::Composition(std::string(text));
    // There must be one share per expected line, with percents summing to 100 within 1e-4 and the
    // first share's symbol equal to the first line's first field.
    QCOMPARE(qsizetype(shares.size()), lines.count('\n'));
    if (!shares.empty()) {
        double total = 0;
        for (const auto& share : shares)
            total += share.percent;
        QVERIFY(qAbs(total - 100.0) < 1e-4);
        QCOMPARE(shares.front().symbol, std::string_view(Text(lines.section('\t', 0, 0)).c_str()));
    }
}

void EngineTest::agreesWithLiteralRules() {
    enginetest::FormulaGenerator generator(20261212);
    int valid = 0;
    for (int i = 0; i < 100000; ++i) {
        // Every thousandth text may run to 400 tokens, reaching deep nesting and long sums; the
        // rest keep to 16 tokens.
        const std::string formula = generator.Next(i % 1000 == 0 ? 400 : 16);
        const float fast = basTestChem::CalculateWeight(formula);
        const float slow = literal::CalculateWeight(formula);
        if (std::bit_cast<quint32>(fast) != std::bit_cast<quint32>(slow))
            QFAIL(qPrintable(QStringLiteral("'%1': engine %2, literal rules %3")
                                 .arg(QString::fromStdString(formula))
                                 .arg(double(fast), 0, 'g', 9)
                                 .arg(double(slow), 0, 'g', 9)));
        // A positive mass marks a valid formula, since failures weigh 0.
        valid += fast > 0;
    }
    // The generator must reach valid formulas as well as failures to test anything.
    QVERIFY2(valid > 10000, qPrintable(QString::number(valid)));
    // More than 90000 valid formulas would mean the generator seldom reaches the failures.
    QVERIFY(valid < 90000);
}

void EngineTest::numbersAgreeWithLiteralRules_data() {
    QTest::addColumn<QString>("formula");

    // Short decimals are converted without strtof; the limits of that shortcut on either side.
    QTest::newRow("a tenth") << "H0,1O";
    QTest::newRow("a third") << "H0,3333333O";
    QTest::newRow("ten decimals") << "H1,0000000001";
    QTest::newRow("eleven decimals") << "H1,00000000001";
    // 1677721,6 scaled to a whole number is 16777216, which a float holds exactly; the next row's
    // 16777217 does not fit.
    QTest::newRow("largest exact mantissa") << "H1677721,6";
    QTest::newRow("mantissa past single precision") << "H1677721,7";
    QTest::newRow("many digits in all") << "H123456789012345678,9";
    QTest::newRow("eighteen digits") << "H123456789012345678";
    QTest::newRow("nineteen digits") << "H1234567890123456789";
    QTest::newRow("leading zeros") << "H000000000000000000002,5";
    QTest::newRow("trailing comma") << "(H2,)3,";
    QTest::newRow("decimal coefficient") << "2,25H2O";
    QTest::newRow("decimal group") << "CuSO4.0,5H2O";
    QTest::newRow("rounds half to even") << "H16777217";
}

void EngineTest::numbersAgreeWithLiteralRules() {
    QFETCH(QString, formula);
    const std::string text = formula.toStdString();
    const float fast = basTestChem::CalculateWeight(text);
    // Each row must weigh more than zero, so it tests a conversion that succeeded rather than two
    // failures that agree.
    QVERIFY(fast > 0.0f);
    QCOMPARE(std::bit_cast<quint32>(fast), std::bit_cast<quint32>(literal::CalculateWeight(text)));
}

void EngineTest::deepNestingAgreesWithLiteralRules_data() {
    QTest::addColumn<QString>("formula");

    // Enough multiplications that atoms meeting the same multipliers share their work.
    const auto nest = [](int levels, const QString& inside, const QString& multiplier) {
        // nest(2, "H", "2") gives ((H)2)2: the given number of openings, the inside, then as many
        // closings, each followed by the multiplier.
        return QString(levels, '(') + inside + (")" + multiplier).repeated(levels);
    };
    QString distinct;
    for (int count = 1; count <= 300; ++count)
        distinct += "H" + QString::number(count % 17) + (count % 5 == 0 ? "(O)3" : "");
    QTest::newRow("one count near one") << nest(120, QString(400, 'H'), "1,00001");
    QTest::newRow("counts of their own") << nest(150, distinct, "1,0003");
    // 0,5 to the 200th lies below the smallest float and 2 to the 200th above the largest, so
    // these rows reach underflow and overflow in the products.
    QTest::newRow("halves underflow") << nest(200, "H2OH2O" + QString(300, 'C'), "0,5");
    QTest::newRow("doubles overflow") << nest(200, QString(300, 'N'), "2");
    QTest::newRow("groups inside") << nest(100, "CuSO4.5H2O.3NaCl" + QString(500, 'H'), "1,1");
    QTest::newRow("second comma in every multiplier")
        << nest(90, "H2O" + QString(400, 'O'), "2,5,5");
    // Atoms before two consecutive openings leave stretches without atoms between boundaries.
    QTest::newRow("atom before two consecutive openings")
        << "H" + QString(100, '(') + "(" + QString(400, 'O') + ")2" + QString(")2").repeated(100);
    QTest::newRow("empty pair deep inside") << nest(100, QString(400, 'H') + "()", "2");
    QTest::newRow("group without atom deep inside")
        << nest(100, QString(400, 'H') + ".5", "1,00001");
}

void EngineTest::deepNestingAgreesWithLiteralRules() {
    QFETCH(QString, formula);
    const std::string text = formula.toStdString();
    const quint32 expected = std::bit_cast<quint32>(literal::CalculateWeight(text));
    QCOMPARE(std::bit_cast<quint32>(basTestChem::CalculateWeight(text)), expected);
    // The composition keeps every atom, also those before the first bracket, so its evaluation
    // reaches the stretches without atoms that the mass alone sums past.
    QCOMPARE(std::bit_cast<quint32>(basTestChem::Analyse(text).evaluation.weight), expected);
}

void EngineTest::standardAgreesWithLiteralRules() {
    // Every path of the evaluation carries the table's weights: atoms summed as read, atoms kept
    // for brackets and groups, and the composition's evaluation.
    enginetest::FormulaGenerator generator(20261214);
    int valid = 0;
    for (int i = 0; i < 20000; ++i) {
        // Every five-hundredth text may run to 400 tokens.
        const std::string formula = generator.Next(i % 500 == 0 ? 400 : 16);
        const float fast = basTestChem::CalculateWeight(formula, basTestChem::WeightSet::Standard);
        const float slow = literal::CalculateWeight(formula, basTestChem::WeightSet::Standard);
        const float analysed =
            basTestChem::Analyse(formula, basTestChem::WeightSet::Standard).evaluation.weight;
        // The engine, the composition's evaluation and the literal rules must all give the same
        // bits under the standard table.
        if (std::bit_cast<quint32>(fast) != std::bit_cast<quint32>(slow) ||
            std::bit_cast<quint32>(analysed) != std::bit_cast<quint32>(slow))
            QFAIL(qPrintable(QStringLiteral("'%1': engine %2, composition %3, literal rules %4")
                                 .arg(QString::fromStdString(formula))
                                 .arg(double(fast), 0, 'g', 9)
                                 .arg(double(analysed), 0, 'g', 9)
                                 .arg(double(slow), 0, 'g', 9)));
        // Counts only valid formulas whose standard mass differs from the classic one.
        valid += fast > 0 && fast != basTestChem::CalculateWeight(formula);
    }
    // Enough valid formulas whose mass the table changes to test anything.
    QVERIFY2(valid > 1000, qPrintable(QString::number(valid)));
}

// QTEST_GUILESS_MAIN supplies main with a QCoreApplication, and the .moc include compiles the
// Q_OBJECT code for the class declared in this file.
QTEST_GUILESS_MAIN(EngineTest)
#include "tst_engine.moc"
