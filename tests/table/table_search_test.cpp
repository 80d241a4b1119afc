// Finding elements by what is typed into the table's find field, as a plain function: symbols,
// atomic numbers and the beginnings of English, Czech and Latin names, best match first.

#include <QTest>

#include "resources/elements/ElementStrings.h"
#include "table/ElementSearch.h"

using namespace tessaro;

// Runs without a window: FindElements is called directly.
class ElementSearchTest : public QObject {
    Q_OBJECT
private slots:
    void found_data();
    void found();
};

// Each row pairs a typed query with the symbols of the indexes FindElements returns, in order.
void ElementSearchTest::found_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("symbols"); // of the elements found, best first

    // A query that is a symbol puts that element first; other elements follow when one of their
    // names begins with it, so Fm comes second.
    QTest::newRow("symbol, then the names it begins") << "Fe" << QStringList{"Fe", "Fm"};
    QTest::newRow("symbol in small letters") << "fe" << QStringList{"Fe", "Fm"};
    QTest::newRow("symbol in capitals") << "FE" << QStringList{"Fe", "Fm"};
    // Ir outranks Fe although Fe has the lower atomic number: a symbol match comes before a name
    // match.
    QTest::newRow("symbol before a lighter element's name") << "ir" << QStringList{"Ir", "Fe"};
    // After the exact symbol, name matches are ordered by atomic number, Os (76) before Pb (82).
    QTest::newRow("one-letter symbol, then names by atomic number")
        << "o" << QStringList{"O", "Os", "Pb"};
    // "b" begins names in more than one language, yet each element appears only once.
    QTest::newRow("names in all three languages, each element once")
        << "b" << QStringList{"B", "Be", "Br", "Ba", "Bi", "Bk"};
    QTest::newRow("two-letter symbol, then names") << "ne" << QStringList{"Ne", "Nd", "Np"};

    // Digits are read as an atomic number, which is index + 1: 26 gives index 25, Fe.
    QTest::newRow("atomic number") << "26" << QStringList{"Fe"};
    QTest::newRow("atomic number, one digit") << "2" << QStringList{"He"};
    QTest::newRow("atomic number with a leading zero") << "026" << QStringList{"Fe"};
    QTest::newRow("the last atomic number") << "104" << QStringList{"Ku"};
    // Only 1 through 104 are atomic numbers here; 105 and 0 find nothing, and a leading plus sign
    // keeps the text from being read as a number at all.
    QTest::newRow("atomic number past the table") << "105" << QStringList{};
    QTest::newRow("atomic number zero") << "0" << QStringList{};
    QTest::newRow("a signed number is no atomic number") << "+26" << QStringList{};

    QTest::newRow("english name") << "iron" << QStringList{"Fe"};
    QTest::newRow("english name, mixed case") << "iRoN" << QStringList{"Fe"};
    // Case and diacritics are ignored on both sides: a Czech name matches typed with or without
    // its accents, and a query with accents finds a name that has none.
    QTest::newRow("czech name with diacritics") << u"železo"_qs << QStringList{"Fe"};
    QTest::newRow("czech name without diacritics") << "zelezo" << QStringList{"Fe"};
    QTest::newRow("czech name in capitals with diacritics") << u"ŽELEZO"_qs << QStringList{"Fe"};
    QTest::newRow("czech prefix without diacritics") << "zel" << QStringList{"Fe"};
    QTest::newRow("czech name, three diacritics") << u"hořčík"_qs << QStringList{"Mg"};
    QTest::newRow("czech name, diacritics left out") << "horcik" << QStringList{"Mg"};
    QTest::newRow("czech name, a long vowel left out") << "stribro" << QStringList{"Ag"};
    QTest::newRow("czech name, its last caron left out") << "rtut" << QStringList{"Hg"};
    QTest::newRow("czech name, d with caron") << "med" << QStringList{"Cu"};
    QTest::newRow("czech name typed with diacritics it lacks") << u"čer"_qs << QStringList{"Ce"};
    QTest::newRow("latin prefix") << "ferr" << QStringList{"Fe"};
    QTest::newRow("latin name unlike the others") << "hydrargyrum" << QStringList{"Hg"};
    QTest::newRow("latin prefix in small letters") << "natr" << QStringList{"Na"};

    // Whitespace around the query is trimmed first; a space inside it is kept, so "fe rrum"
    // matches no name.
    QTest::newRow("spaces around") << "  fe " << QStringList{"Fe", "Fm"};
    QTest::newRow("tab and line break around a number") << "\t26\n" << QStringList{"Fe"};
    QTest::newRow("a space inside a name") << "fe rrum" << QStringList{};
    QTest::newRow("no such element") << "xyz" << QStringList{};
    QTest::newRow("longer than every name") << "ironclad" << QStringList{};
    // A lone hyphen finds nothing, and an empty or blank query finds nothing rather than every
    // element.
    QTest::newRow("a missing name is no name") << "-" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("spaces only") << "   " << QStringList{};
}

// Each index must lie in 0..ElementCount − 1 before it is turned back into a symbol through the
// same string table the window uses.
void ElementSearchTest::found() {
    QFETCH(QString, query);
    QFETCH(QStringList, symbols);
    QStringList found;
    for (int index : FindElements(query)) {
        QVERIFY2(index >= 0 && index < ElementCount, qPrintable(QString::number(index)));
        found << ElementString(SymbolKey(index));
    }
    QCOMPARE(found, symbols);
}

QTEST_GUILESS_MAIN(ElementSearchTest)
#include "table_search_test.moc"
