// The built-in element texts and crystal pictures, checked against the published data.

#include "resources/elements/CrystalPictures.h"
#include "resources/elements/ElementStrings.h"

#include <QSet>
#include <QTest>

using namespace tessaro;

class ElementDataTest : public QObject {
    Q_OBJECT
private slots:
    void everyRecordHasTwelveFields_data();
    void everyRecordHasTwelveFields();
    void crystalCodesOccurAsListed();
    void exactTexts_data();
    void exactTexts();
    void unknownKeysGiveEmptyText_data();
    void unknownKeysGiveEmptyText();
    void crystalPictures_data();
    void crystalPictures();
    void picturesOutsideTheRangeAreNull();
};

// One row per element, named by its symbol. SymbolKey and RecordKey give 101 and 102 for index 0
// and step by two per element: index 5 gives record key 112, and index 7 gives symbol key 115, as
// the exact texts show.
void ElementDataTest::everyRecordHasTwelveFields_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < ElementCount; ++i)
        QTest::newRow(qPrintable(ElementString(SymbolKey(i)))) << i;
}

void ElementDataTest::everyRecordHasTwelveFields() {
    QFETCH(int, index);
    // Every record ends with a semicolon, so splitting leaves one empty part after the last field.
    // The hydrogen record yields its twelve fields plus "".
    const QStringList fields = ElementString(RecordKey(index)).split(u';');
    QCOMPARE(fields.size(), RecordFieldCount + 1);
    QCOMPARE(fields.last(), QString());
    for (int k = 0; k < RecordFieldCount; ++k)
        QVERIFY2(!fields[k].isEmpty(), qPrintable(QString::number(k)));
    // Field 3 holds the atomic number, one more than the zero-based index. Field 11 holds the
    // one-digit crystal code that crystalCodesOccurAsListed tallies.
    QCOMPARE(fields[3], QString::number(index + 1));
    QCOMPARE(fields[11].size(), 1);
    QVERIFY(fields[11][0] >= u'0' && fields[11][0] <= u'9');
    const QString symbol = ElementString(SymbolKey(index));
    // A symbol has one or two characters and starts with a capital letter; the oxygen row below
    // pins a one-letter case.
    QVERIFY(!symbol.isEmpty() && symbol.size() <= 2 && symbol[0].isUpper());
}

void ElementDataTest::crystalCodesOccurAsListed() {
    // Tallies published with the data; a mistyped code or value shows up here.
    QList<int> codes(CrystalCodeCount, 0);
    // Fields 4 to 7 are the weight, boiling point, melting point and density, as the hydrogen
    // export shows. A value given in brackets is recognised by its leading '('.
    int weightsInBrackets = 0, boilingInBrackets = 0, meltingInBrackets = 0, densityInBrackets = 0;
    for (int i = 0; i < ElementCount; ++i) {
        const QStringList fields = ElementString(RecordKey(i)).split(u';');
        ++codes[fields[11].toInt()];
        weightsInBrackets += fields[4].startsWith(u'(');
        boilingInBrackets += fields[5].startsWith(u'(');
        meltingInBrackets += fields[6].startsWith(u'(');
        densityInBrackets += fields[7].startsWith(u'(');
    }
    // The ten tallies, for codes 0 to 9, add up to 104, one for each record. Moving a single
    // record to another code changes two of them.
    QCOMPARE(codes, (QList<int>{18, 20, 15, 2, 3, 32, 5, 3, 5, 1}));
    QCOMPARE(weightsInBrackets, 20);
    QCOMPARE(boilingInBrackets, 1);
    QCOMPARE(meltingInBrackets, 6);
    QCOMPARE(densityInBrackets, 1);
}

// Keys fall into ranges. Key 10 is the export heading; from 101 come symbol and record pairs. A
// suffix key is 1000 plus the field number (1005 for the boiling point, 1007 for density). A
// crystal-structure name is at 2000 plus its code, and 2500 is the symbol label.
void ElementDataTest::exactTexts_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("hydrogen symbol") << 101 << "H";
    QTest::newRow("hydrogen record")
        << 102 << "Hydrogen;vodík;HYDROGENIUM;1;1.00797;-252.7;-259.2;0.071;1s/1;1;2.1;5;";
    QTest::newRow("carbon record, leading slash and plus-minus")
        << 112 << "Carbon;uhlík;CARBONEUM;6;12.01115;4830;3727;2.26;[He] 2s/2 2p/2;/±4,2;2.5;5;";
    QTest::newRow("oxygen symbol is the capital letter") << 115 << "O";
    QTest::newRow("phosphorus record keeps its w marks")
        << 130
        << "Phosphorus;fosfor;PHOSPHORUS;15;30.9738;280w;44.2w;1.82w;[Ne] 3s/2 3p/3;±3,5,4;2.1;4;";
    QTest::newRow("copper record, Czech letters")
        << 158 << "Copper;měď;CUPRUM;29;63.54;2595;1083;8.96;[Ar] 3d/9 4s/2;2,1;1.9;1;";
    QTest::newRow("mercury record")
        << 260
        << "Mercury;rtuť;HYDRARGYRUM;80;200.59;357;-38.4;13.6;[Xe] 4f/14 5d/10 6s/2;2,1;1.9;6;";
    // Index 102 is at 305 (101 + 2 × 102), and index 103 is at 307 and 308, the last pair. Its
    // atomic-number field reads 104, which is index + 1.
    QTest::newRow("element 102 symbol") << 305 << "Lw";
    QTest::newRow("element 103 symbol") << 307 << "Ku";
    QTest::newRow("element 103 record")
        << 308 << "Kurtzatovium;kurčatovium;-;104;(261);-;-;-;[Rn] 5f/14 6d/2 7s/2;-;-;0;";
    QTest::newRow("export heading")
        << 10 << "Tessaro 1.2 ELEMENT INFO:\r\n-----------------------------------------";
    QTest::newRow("suffix of the name") << 1000 << " ";
    QTest::newRow("suffix of the boiling point") << 1005 << " °C";
    QTest::newRow("suffix of the melting point") << 1006 << " °C";
    QTest::newRow("suffix of the density") << 1007 << " g/ml";
    QTest::newRow("suffix of the crystal code") << 1011 << " ";
    QTest::newRow("no crystal structure") << 2000 << "-";
    QTest::newRow("face centred, spelt centered") << 2001 << "cubic, face centered";
    QTest::newRow("body centred, spelt centered") << 2002 << "cubic, body centered";
    QTest::newRow("monoclinic") << 2009 << "monoclinic";
    QTest::newRow("symbol label") << 2500 << "symbol: ";
}

void ElementDataTest::exactTexts() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QCOMPARE(ElementString(key), text);
}

void ElementDataTest::unknownKeysGiveEmptyText_data() {
    QTest::addColumn<int>("key");
    // Each key lies just outside a range that has text: 9 and 11 around 10, 100 before 101, 309
    // after 308, 999 and 1999 before 1000 and 2000, 1012 after 1011, 2010 after 2009, and 2499 and
    // 2501 around 2500. All must give an empty QString.
    for (int key : {-1, 0, 9, 11, 100, 309, 999, 1012, 1999, 2010, 2499, 2501, 1000000})
        QTest::newRow(qPrintable(QString::number(key))) << key;
}

void ElementDataTest::unknownKeysGiveEmptyText() {
    QFETCH(int, key);
    QCOMPARE(ElementString(key), QString());
}

void ElementDataTest::crystalPictures_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QRgb>("accent"); // a colour the picture must show; 0 for none
    // An opaque qRgb always carries alpha 255, so 0 never equals any accent colour and can serve
    // as "none".
    const QRgb none = 0, red = qRgb(252, 2, 4), blue = qRgb(4, 2, 252), cyan = qRgb(4, 254, 252);
    QTest::newRow("1000 blank") << 1000 << none;
    QTest::newRow("1001 face centred, red plus") << 1001 << red;
    QTest::newRow("1002 body centred, blue plus") << 1002 << blue;
    QTest::newRow("1003 diamond") << 1003 << none;
    QTest::newRow("1004 cubic") << 1004 << none;
    QTest::newRow("1005 hexagonal, cyan triangles") << 1005 << cyan;
    QTest::newRow("1006 rhombohedral, cyan triangle") << 1006 << cyan;
    QTest::newRow("1007 tetragonal") << 1007 << none;
    QTest::newRow("1008 orthorhombic") << 1008 << none;
    QTest::newRow("1009 monoclinic") << 1009 << none;
}

void ElementDataTest::crystalPictures() {
    QFETCH(int, key);
    QFETCH(QRgb, accent);
    const QImage picture = CrystalPicture(key);
    // Every crystal picture must be 16 by 16 pixels.
    QCOMPARE(picture.size(), QSize(16, 16));
    const QSet<QRgb> palette{qRgb(220, 222, 220), qRgb(4, 2, 4),   qRgb(252, 254, 252),
                             qRgb(252, 2, 4),     qRgb(4, 2, 252), qRgb(4, 254, 252)};
    // Alpha is forced to 255 on each pixel before it is collected, so pixels are compared with the
    // opaque palette on colour alone.
    QSet<QRgb> used;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            used.insert(picture.pixel(x, y) | 0xFF000000u);
    QVERIFY(palette.contains(used));
    // Code 1000 must be a single flat fill. Every other picture must use at least the two palette
    // colours tested in the else branch.
    if (key == 1000)
        QCOMPARE(used, QSet<QRgb>{qRgb(220, 222, 220)});
    else
        QVERIFY(used.contains(qRgb(4, 2, 4)) && used.contains(qRgb(252, 254, 252)));
    if (accent != 0)
        QVERIFY(used.contains(accent));
    // Each picture is compared with the picture of every lower code, so across the ten rows all
    // ten pictures are proven to differ.
    for (int other = 1000; other < key; ++other)
        QVERIFY2(CrystalPicture(other) != picture, qPrintable(QString::number(other)));
}

// Codes just below and just above 1000 to 1009, and a negative code, must each give a null image.
void ElementDataTest::picturesOutsideTheRangeAreNull() {
    QVERIFY(CrystalPicture(999).isNull());
    QVERIFY(CrystalPicture(1010).isNull());
    QVERIFY(CrystalPicture(-1).isNull());
}

QTEST_GUILESS_MAIN(ElementDataTest)
#include "table_element_data_test.moc"
