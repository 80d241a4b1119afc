#include "engine/Evaluator.h"
#include "engine/IsotopeData.h"
#include "engine/IsotopePattern.h"
#include "engine/WeightTable.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// The isotope data against the standard atomic weights, and formulas' monoisotopic masses and
// patterns against published figures. Unit-resolution patterns of more than two atoms come from
// tests/engine/isotope_reference.py, which enumerates every isotope combination one by one from
// its own transcription of the published abundances; the rest is arithmetic shown beside them.

namespace basTestChem = tessaro::basTestChem;
using basTestChem::PatternFailure;

Q_DECLARE_METATYPE(PatternFailure)

namespace {

using Peaks = std::vector<basTestChem::Peak>;

// Masses are compared to 2e-5 Da, intensities to 0.05 point: the expected figures have five and
// two decimals.
void ComparePeaks(const Peaks& actual, const Peaks& expected) {
    QCOMPARE(actual.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        QVERIFY2(std::abs(actual[k].mass - expected[k].mass) < 2e-5,
                 qPrintable(QStringLiteral("peak %1: mass %2, expected %3")
                                .arg(k)
                                .arg(actual[k].mass, 0, 'f', 6)
                                .arg(expected[k].mass, 0, 'f', 5)));
        QVERIFY2(std::abs(actual[k].intensity - expected[k].intensity) < 0.05,
                 qPrintable(QStringLiteral("peak %1: intensity %2, expected %3")
                                .arg(k)
                                .arg(actual[k].intensity, 0, 'f', 4)
                                .arg(expected[k].intensity, 0, 'f', 2)));
    }
}

// The elements without a representative isotopic composition: Tc, Pm, Po to Ac, Np to Lw.
bool HasNoComposition(int z) {
    return z == 43 || z == 61 || (z >= 84 && z <= 89) || z >= 93;
}

} // namespace

class TestIsotopes : public QObject {
    Q_OBJECT

private slots:
    void elementData_data();
    void elementData();
    void beyondTheTable();
    void monoisotopic_data();
    void monoisotopic();
    void unitPattern_data();
    void unitPattern();
    void noPattern_data();
    void noPattern();
    void threshold_data();
    void threshold();
    void fineStructure();
    void fineSumsToUnit_data();
    void fineSumsToUnit();
    void largeCounts();
    void fineBound();
};

void TestIsotopes::elementData_data() {
    QTest::addColumn<int>("atomicNumber");
    const auto table = basTestChem::WeightTable(basTestChem::WeightSet::Standard);
    for (std::size_t i = 0; i < table.size(); ++i)
        QTest::newRow(table[i].symbol) << static_cast<int>(i) + 1;
}

// Shares sum to 1 and give the standard atomic weight; isotopes in mass order. Binding keeps
// every natural isotope's mass excess between -0.1 u (near tin) and +0.06 u (uranium), which
// catches a slip in a mass's first decimals.
void TestIsotopes::elementData() {
    QFETCH(int, atomicNumber);
    const auto isotopes = basTestChem::NaturalIsotopes(atomicNumber);
    QCOMPARE(isotopes.empty(), HasNoComposition(atomicNumber));
    if (isotopes.empty())
        return;
    double sum = 0.0;
    double mean = 0.0;
    int previous = 0;
    for (const basTestChem::Isotope& isotope : isotopes) {
        QVERIFY(isotope.massNumber > previous);
        previous = isotope.massNumber;
        QVERIFY2(isotope.mass - isotope.massNumber > -0.1 &&
                     isotope.mass - isotope.massNumber < 0.06,
                 qPrintable(QString::number(isotope.mass, 'f', 8)));
        QVERIFY(isotope.abundance > 0.0 && isotope.abundance <= 1.0);
        sum += isotope.abundance;
        mean += isotope.abundance * isotope.mass;
    }
    QVERIFY2(std::abs(sum - 1.0) <= 1e-4, qPrintable(QString::number(sum, 'f', 7)));
    const double standard =
        basTestChem::WeightTable(basTestChem::WeightSet::Standard)[atomicNumber - 1].weight;
    QVERIFY2(std::abs(mean - standard) <= 0.0005 * standard,
             qPrintable(QStringLiteral("mean %1, standard %2").arg(mean).arg(standard)));
}

void TestIsotopes::beyondTheTable() {
    QVERIFY(basTestChem::NaturalIsotopes(0).empty());
    QVERIFY(basTestChem::NaturalIsotopes(104).empty());
    QVERIFY(basTestChem::NaturalIsotopes(-1).empty());
}

void TestIsotopes::monoisotopic_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("monoisotopic");
    QTest::addColumn<qlonglong>("nominal");
    // Published monoisotopic masses (PubChem's "monoisotopic mass" of each compound).
    QTest::newRow("water") << "H2O" << 18.010565 << 18LL;
    QTest::newRow("carbon dioxide") << "CO2" << 43.989829 << 44LL;
    QTest::newRow("glucose") << "C6H12O6" << 180.063388 << 180LL;
    QTest::newRow("chlorine") << "Cl2" << 69.937705 << 70LL;
    QTest::newRow("sodium chloride") << "NaCl" << 57.958622 << 58LL;
    QTest::newRow("methane") << "CH4" << 16.031300 << 16LL;
    QTest::newRow("ammonia") << "NH3" << 17.026549 << 17LL;
    QTest::newRow("sulfuric acid") << "H2SO4" << 97.967380 << 98LL;
    QTest::newRow("caffeine") << "C8H10N4O2" << 194.080376 << 194LL;
    QTest::newRow("ethanol with groups") << "CH3CH2OH" << 46.041865 << 46LL;
    // Cu-63 and S-32 are the most abundant, water's atoms counted through the hydrate's point:
    // 62.929597 + 31.972071 + 9 × 15.994915 + 10 × 1.007825 (AME2020).
    QTest::newRow("copper sulfate pentahydrate") << "CuSO4.5H2O" << 248.934150 << 249LL;
    // Br-79 (50.69 %) outweighs Br-81; U-238 (99.27 %), Bi-209 and Pa-231 stand alone. Their
    // masses are AME2020's, as are lanthanum's: La-139 moved by 7e-6 u since earlier tables.
    QTest::newRow("bromine") << "Br2" << 157.836675 << 158LL;
    QTest::newRow("uranium") << "U" << 238.050786936 << 238LL;
    QTest::newRow("bismuth") << "Bi" << 208.980398599 << 209LL;
    QTest::newRow("protactinium") << "Pa" << 231.0358825 << 231LL;
    QTest::newRow("lanthanum oxide") << "La2O3" << 325.797470 << 326LL;
}

void TestIsotopes::monoisotopic() {
    QFETCH(QString, formula);
    QFETCH(double, monoisotopic);
    QFETCH(qlonglong, nominal);
    const auto pattern = basTestChem::Pattern(formula.toStdString());
    QCOMPARE(pattern.failure, PatternFailure::None);
    QVERIFY2(std::abs(pattern.monoisotopic - monoisotopic) < 1e-6,
             qPrintable(QString::number(pattern.monoisotopic, 'f', 7)));
    QCOMPARE(pattern.nominal, nominal);
    // The mass stays the classic table's.
    QCOMPARE(pattern.evaluation.weight, basTestChem::CalculateWeight(formula.toStdString()));
}

void TestIsotopes::unitPattern_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<Peaks>("peaks");
    // Cl-35 0.7576 and Cl-37 0.2424: 0.7576² = 0.57396, 2 × 0.7576 × 0.2424 = 0.36728,
    // 0.2424² = 0.05876, so 100 : 63.99 : 10.24 at 2 × 34.968853, the sum and 2 × 36.965903.
    QTest::newRow("chlorine") << "Cl2"
                              << Peaks{{69.93771, 100.00}, {71.93476, 63.99}, {73.93181, 10.24}};
    // Br-79 0.5069 and Br-81 0.4931: 0.25695 : 0.49990 : 0.24315 = 51.40 : 100 : 48.64.
    QTest::newRow("bromine") << "Br2"
                             << Peaks{{157.83668, 51.40}, {159.83463, 100.00}, {161.83258, 48.64}};
    // The bromine triplet with C-13 (1.07 %) and H-2 beside each line.
    QTest::newRow("dibromomethane")
        << "CH2Br2" << Peaks{{171.85233, 51.40}, {172.85574, 0.57},  {173.85028, 100.00},
                             {174.85369, 1.10},  {175.84823, 48.64}, {176.85164, 0.54}};
    QTest::newRow("copper sulfate")
        << "CuSO4" << Peaks{{158.88133, 100.00}, {159.88150, 0.94}, {160.87940, 49.91},
                            {161.87981, 0.43},   {162.87671, 2.41}, {164.87897, 0.02}};
    QTest::newRow("cyclooctasulfur")
        << "S8" << Peaks{{255.77657, 100.00}, {256.77596, 6.32}, {257.77238, 35.97},
                         {258.77176, 1.98},   {259.76824, 5.74}, {260.76761, 0.27},
                         {261.76416, 0.53},   {262.76356, 0.02}, {263.76017, 0.03}};
    QTest::newRow("carbon disulfide") << "CS2"
                                      << Peaks{{75.94414, 100.00},
                                               {76.94514, 2.66},
                                               {77.93995, 8.97},
                                               {78.94162, 0.17},
                                               {79.93608, 0.22}};
    QTest::newRow("sulfuric acid") << "H2SO4"
                                   << Peaks{{97.96738, 100.00},
                                            {98.96769, 0.96},
                                            {99.96449, 5.30},
                                            {100.96969, 0.02},
                                            {101.96679, 0.05}};
    // Counts after brackets and coefficients are multiplied out before the pattern is made.
    QTest::newRow("chlorine by a bracket")
        << "(Cl)2" << Peaks{{69.93771, 100.00}, {71.93476, 63.99}, {73.93181, 10.24}};
    QTest::newRow("chlorine as halves")
        << "Cl1,5Cl0,5" << Peaks{{69.93771, 100.00}, {71.93476, 63.99}, {73.93181, 10.24}};
}

void TestIsotopes::unitPattern() {
    QFETCH(QString, formula);
    QFETCH(Peaks, peaks);
    const auto pattern = basTestChem::Pattern(formula.toStdString());
    QCOMPARE(pattern.failure, PatternFailure::None);
    QVERIFY(pattern.symbol.empty());
    ComparePeaks(pattern.peaks, peaks);
}

void TestIsotopes::noPattern_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<PatternFailure>("failure");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("text");
    QTest::newRow("technetium") << "Tc" << PatternFailure::NoNaturalIsotopes << "Tc"
                                << "no natural isotopic composition for Tc";
    QTest::newRow("promethium oxide") << "Pm2O3" << PatternFailure::NoNaturalIsotopes << "Pm"
                                      << "no natural isotopic composition for Pm";
    QTest::newRow("polonium after chlorine") << "Cl2Po" << PatternFailure::NoNaturalIsotopes << "Po"
                                             << "no natural isotopic composition for Po";
    QTest::newRow("lawrencium") << "LwCl3" << PatternFailure::NoNaturalIsotopes << "Lw"
                                << "no natural isotopic composition for Lw";
    QTest::newRow("half a hydrogen") << "H2,5" << PatternFailure::FractionalCount << "H"
                                     << "count of H is not a whole number";
    QTest::newRow("fraction by a bracket") << "O(H0,5)3" << PatternFailure::FractionalCount << "H"
                                           << "count of H is not a whole number";
    // The first element in reading order is blamed, whatever its fault.
    QTest::newRow("fraction before technetium")
        << "H2,5Tc" << PatternFailure::FractionalCount << "H"
        << "count of H is not a whole number";
    QTest::newRow("technetium before fraction")
        << "TcH2,5" << PatternFailure::NoNaturalIsotopes << "Tc"
        << "no natural isotopic composition for Tc";
    QTest::newRow("unknown symbol") << "Xx2" << PatternFailure::InputError << ""
                                    << "";
    QTest::newRow("empty") << "" << PatternFailure::InputError << ""
                           << "";
    QTest::newRow("a billion carbons") << "C1000000000" << PatternFailure::TooManyAtoms << ""
                                       << "too many atoms for an isotope pattern";
    // One isotope makes no width, but the nominal mass would leave the integers.
    QTest::newRow("fluorine beyond any pattern")
        << "F99999999999999999999" << PatternFailure::TooManyAtoms << ""
        << "too many atoms for an isotope pattern";
}

void TestIsotopes::noPattern() {
    QFETCH(QString, formula);
    QFETCH(PatternFailure, failure);
    QFETCH(QString, symbol);
    QFETCH(QString, text);
    const std::string input = formula.toStdString();
    const auto pattern = basTestChem::Pattern(input);
    QCOMPARE(pattern.failure, failure);
    QCOMPARE(QString::fromUtf8(pattern.symbol.data(), qsizetype(pattern.symbol.size())), symbol);
    QCOMPARE(QString::fromStdString(basTestChem::PatternFailureText(pattern)), text);
    QVERIFY(pattern.peaks.empty());
    QCOMPARE(pattern.monoisotopic, 0.0);
    QCOMPARE(pattern.nominal, 0LL);
    // The molar mass is unaffected.
    QCOMPARE(pattern.evaluation.weight, basTestChem::CalculateWeight(input));
    QCOMPARE(pattern.evaluation.failure == basTestChem::Failure::None,
             failure != PatternFailure::InputError);
}

void TestIsotopes::threshold_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<Peaks>("peaks");
    // U-234 0.0054 %, U-235 0.7204 %, U-238 99.2742 %: 0.0054 / 99.2742 = 0.0054 % of the
    // largest, below the default 0.01 %; 0.7204 / 99.2742 = 0.7257 %.
    QTest::newRow("uranium by default")
        << "U" << 0.01 << Peaks{{235.04393, 0.73}, {238.05079, 100.00}};
    QTest::newRow("uranium down to 0.001 %")
        << "U" << 0.001 << Peaks{{234.04095, 0.01}, {235.04393, 0.73}, {238.05079, 100.00}};
    QTest::newRow("chlorine above 20 %")
        << "Cl2" << 20.0 << Peaks{{69.93771, 100.00}, {71.93476, 63.99}};
    QTest::newRow("chlorine at 100 %") << "Cl2" << 100.0 << Peaks{{69.93771, 100.00}};
    QTest::newRow("negative threshold keeps all")
        << "U" << -5.0 << Peaks{{234.04095, 0.01}, {235.04393, 0.73}, {238.05079, 100.00}};
}

void TestIsotopes::threshold() {
    QFETCH(QString, formula);
    QFETCH(double, threshold);
    QFETCH(Peaks, peaks);
    basTestChem::PatternOptions options;
    options.threshold = threshold;
    ComparePeaks(basTestChem::Pattern(formula.toStdString(), options).peaks, peaks);
}

// HCN: one substitution at a time gives M+1 for C-13 (0.0107 / 0.9893 = 1.0816 %), N-15
// (0.00364 / 0.99636 = 0.3653 %) and H-2 (0.000115 / 0.999885 = 0.0115 %), at 27.010899 plus
// 1.003355, 0.997035 and 1.006277; unit resolution merges them into 1.4584 % at their mean
// mass. Two substitutions stay below 0.01 % (1.0816 × 0.3653 / 100 = 0.0040).
void TestIsotopes::fineStructure() {
    basTestChem::PatternOptions fine;
    fine.fine = true;
    const auto separated = basTestChem::Pattern("HCN", fine);
    QCOMPARE(separated.failure, PatternFailure::None);
    ComparePeaks(separated.peaks,
                 {{27.01090, 100.00}, {28.00793, 0.37}, {28.01425, 1.08}, {28.01718, 0.01}});
    const double mean =
        (1.0816 * 28.014254 + 0.3653 * 28.007934 + 0.0115 * 28.017176) / (1.0816 + 0.3653 + 0.0115);
    ComparePeaks(basTestChem::Pattern("HCN").peaks, {{27.01090, 100.00}, {mean, 1.46}});
}

void TestIsotopes::fineSumsToUnit_data() {
    QTest::addColumn<QString>("formula");
    QTest::newRow("insulin") << "C257H383N65O77S6";
    QTest::newRow("copper sulfate pentahydrate") << "CuSO4.5H2O";
    QTest::newRow("tin chloride") << "SnCl4";
    QTest::newRow("polyethylene") << "C1000H2000";
}

// The fine peaks of each nominal mass add up to that mass's unit peak, at the same mean mass. The
// two are scaled to different largest peaks, so each is compared as a share of its whole pattern.
void TestIsotopes::fineSumsToUnit() {
    QFETCH(QString, formula);
    basTestChem::PatternOptions options;
    options.threshold = 0.0;
    const auto unit = basTestChem::Pattern(formula.toStdString(), options);
    options.fine = true;
    const auto fine = basTestChem::Pattern(formula.toStdString(), options);
    QCOMPARE(fine.failure, PatternFailure::None);
    QVERIFY(fine.peaks.size() > unit.peaks.size());
    double unitTotal = 0.0;
    for (const auto& peak : unit.peaks)
        unitTotal += peak.intensity;
    double fineTotal = 0.0;
    for (const auto& peak : fine.peaks)
        fineTotal += peak.intensity;
    for (const auto& peak : unit.peaks) {
        if (peak.intensity < 0.01)
            continue;
        const long long nominal = std::llround(peak.mass);
        double sum = 0.0;
        double massSum = 0.0;
        for (const auto& f : fine.peaks) {
            if (std::llround(f.mass) == nominal) {
                sum += f.intensity;
                massSum += f.intensity * f.mass;
            }
        }
        QVERIFY2(std::abs(sum / fineTotal - peak.intensity / unitTotal) < 1e-5,
                 qPrintable(QStringLiteral("nominal %1: share %2 against %3")
                                .arg(nominal)
                                .arg(sum / fineTotal)
                                .arg(peak.intensity / unitTotal)));
        QVERIFY2(std::abs(massSum / sum - peak.mass) < 1e-4,
                 qPrintable(QStringLiteral("nominal %1: %2 against %3")
                                .arg(nominal)
                                .arg(massSum / sum, 0, 'f', 6)
                                .arg(peak.mass, 0, 'f', 6)));
    }
}

// A hundred thousand carbons: the pattern's mean is n × the mean atomic mass of carbon from the
// published shares (0.9893 × 12 + 0.0107 × 13.003355 = 12.010736), its spread sqrt(n p q) = 32.5.
void TestIsotopes::largeCounts() {
    const auto pattern = basTestChem::Pattern("C100000");
    QCOMPARE(pattern.failure, PatternFailure::None);
    double sum = 0.0;
    double massSum = 0.0;
    for (const auto& peak : pattern.peaks) {
        sum += peak.intensity;
        massSum += peak.intensity * peak.mass;
    }
    const double largestMass =
        std::max_element(pattern.peaks.begin(), pattern.peaks.end(),
                         [](const auto& a, const auto& b) { return a.intensity < b.intensity; })
            ->mass;
    QVERIFY2(std::abs(massSum / sum - 1201073.6) < 0.1, qPrintable(QString::number(massSum / sum)));
    QVERIFY(std::abs(largestMass - 1201073.6) < 1.5);
    // Peaks of at least 0.01 % reach sqrt(2 ln 10^4) × 32.5 = 140 either side of the middle.
    QVERIFY(pattern.peaks.size() > 250 && pattern.peaks.size() < 300);
    QCOMPARE(pattern.monoisotopic, 1200000.0);
}

// Twenty mercury atoms (seven isotopes) have millions of distinct compositions: the fine
// structure is refused quickly instead of filling memory, while unit resolution still works.
void TestIsotopes::fineBound() {
    basTestChem::PatternOptions fine;
    fine.fine = true;
    const auto refused = basTestChem::Pattern("Hg20", fine);
    QCOMPARE(refused.failure, PatternFailure::TooManyAtoms);
    QVERIFY(refused.peaks.empty());
    QCOMPARE(QString::fromStdString(basTestChem::PatternFailureText(refused)),
             QStringLiteral("too many atoms for an isotope pattern"));
    const auto unit = basTestChem::Pattern("Hg20");
    QCOMPARE(unit.failure, PatternFailure::None);
    // Hg-202 is the most abundant: 20 × 201.970643604 (AME2020).
    QVERIFY(std::abs(unit.monoisotopic - 4039.412872) < 1e-6);
}

QTEST_GUILESS_MAIN(TestIsotopes)
#include "tst_isotopes.moc"
