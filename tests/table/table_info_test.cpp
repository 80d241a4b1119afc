// The element info panel and the crystal legend: the texts and picture shown for an element, the
// legend, and the Info menu and close marks that keep check marks and panels together.

#include <QAction>
#include <QMenu>
#include <QPointer>

#include "TableTestSupport.h"
#include "platform/Twips.h"
#include "resources/elements/CrystalPictures.h"
#include "resources/elements/ElementStrings.h"
#include "support/Contrast.h"
#include "table/InfoFields.h"

using namespace tessaro;
using namespace tessaro::testing;

// Each test builds its window through Open() from TableWindowFixture. The four helpers read a
// panel's visibility and the matching Info menu check mark, so a test can assert that the two stay
// in step after every click, menu choice or shortcut.
class TableInfoTest : public TableWindowFixture {
    Q_OBJECT

    bool InfoShown() const { return fraEl_Info(window)->isVisible(); }
    // isVisible, unlike isHidden, is also false while any ancestor is hidden. A panel therefore
    // counts as shown only while the window itself is visible.
    bool LegendShown() const { return fraSymbols(window)->isVisible(); }
    // Item 0 of mnuE_Info is the "&element info" item and item 1 is "&crystal structures", as
    // infoMenuAndCloseMarks checks by their texts.
    bool InfoChecked() const { return mnuE_Info(window, 0)->isChecked(); }
    bool LegendChecked() const { return mnuE_Info(window, 1)->isChecked(); }

private slots:

    // Data for elementInfo: an element index that starts at 0 for hydrogen, the twelve value
    // texts, and the crystal picture key those texts lead to.
    void elementInfo_data();
    void elementInfo();
    void panelLayout();
    void legend();
    void hiddenPanelStillFills();
    void infoMenuAndCloseMarks();
    void shortcutsToggle();
    void panelTextReadsOnDarkDesktops();
};

void TableInfoTest::elementInfo_data() {
    QTest::addColumn<int>("element");
    // Index 3 holds the atomic number, one more than the element index, and index 11 holds the
    // crystal code. Every text ends in a space or a unit.
    QTest::addColumn<QStringList>("values"); // value labels 0 to 11
    QTest::addColumn<int>("picture");
    // Hydrogen's crystal code "5 " gives the picture key 1005.
    QTest::newRow("hydrogen") << 0
                              << QStringList{"Hydrogen ", "vodík ",    "HYDROGENIUM ", "1 ",
                                             "1.00797 ",  "-252.7 °C", "-259.2 °C",    "0.071 g/ml",
                                             "1s/1 ",     "1 ",        "2.1 ",         "5 "}
                              << 1005;
    // The w marks in the melting point, boiling point and density are carried through as they
    // stand, next to the units.
    QTest::newRow("phosphorus keeps its w marks")
        << 14 << QStringList{"Phosphorus ",     "fosfor ", "PHOSPHORUS ", "15 ",
                             "30.9738 ",        "280w °C", "44.2w °C",    "1.82w g/ml",
                             "[Ne] 3s/2 3p/3 ", "±3,5,4 ", "2.1 ",        "4 "}
        << 1004;
    // The element at index 103 shows atomic number 104. Missing values become "-", and the "°C"
    // and "g/ml" units still follow them.
    QTest::newRow("element 103, missing values keep their units")
        << 103 << QStringList{"Kurtzatovium ",
                              "kurčatovium ",
                              "- ",
                              "104 ",
                              "(261) ",
                              "- °C",
                              "- °C",
                              "- g/ml",
                              "[Rn] 5f/14 6d/2 7s/2 ",
                              "- ",
                              "- ",
                              "0 "}
        << 1000;
    // Not an element: no record, so every label holds only its unit and the picture is blank.
    QTest::newRow("outside the table")
        << 104 << QStringList{" ", " ", " ", " ", " ", " °C", " °C", " g/ml", " ", " ", " ", " "}
        << 1000;
}

// The first half checks the pure mapping from a number to label texts, for any number. The second
// half checks that hovering an element's button puts exactly those texts and that picture into the
// panel.
void TableInfoTest::elementInfo() {
    QFETCH(int, element);
    QFETCH(QStringList, values);
    QFETCH(int, picture);
    // What the panel shows for any number, element or not.
    QCOMPARE(InfoValueTexts(element), values);
    // The rows require KeyCrystalPicture plus the leading number to equal the key. For hydrogen,
    // "5 " gives 5 and 1005. The outside row, " ", gives 0 and 1000.
    QCOMPARE(KeyCrystalPicture + LeadingNumber(values[11]), picture);
    // 104 fails this test, since only indexes 0 to 103 have a placement, so the outside row checks
    // texts only.
    if (element >= ElementCount)
        return; // no button to show it from
    Open();
    // The panel's texts come from hovering, so the labels are compared only after Hover.
    Hover(element);
    for (int field = 0; field < 12; ++field)
        QCOMPARE(lblEl_Info(window, field)->text(), values[field]);
    QCOMPARE(imgPictureS(window)->Picture(), CrystalPicture(picture));
    // Label 11 holds the crystal code as text but stays hidden. Its number is what selected the
    // picture compared above.
    QVERIFY(lblEl_Info(window, 11)->isHidden());
}

// Geometries are given in twips and converted by TwipsRect and TwipsPoint. Label 200+n is the
// caption for value label n: 208 and 8 share the top 1140, and 207 reads "density: ".
void TableInfoTest::panelLayout() {
    Open();
    // The load shows hydrogen at once, so "------" is never seen.
    QCOMPARE(lblEl_Info(window, 0)->text(), QStringLiteral("Hydrogen "));
    // The panel's top is -90 twips, so it starts above its parent's origin.
    QCOMPARE(fraEl_Info(window)->geometry(), TwipsRect(1290, -90, 4545, 1380));
    QCOMPARE(fraSymbols(window)->geometry(), TwipsRect(2595, 2985, 6030, 585));
    QCOMPARE(lblEl_Info(window, 208)->text(), QStringLiteral("electrone structure: "));
    QCOMPARE(lblEl_Info(window, 208)->geometry(), TwipsRect(60, 1140, 1245, 195));
    QCOMPARE(lblEl_Info(window, 8)->geometry(), TwipsRect(1335, 1140, 2130, 165));
    QCOMPARE(lblEl_Info(window, 207)->text(), QStringLiteral("density: "));
    QCOMPARE(lblEl_Info(window, 7)->geometry(), TwipsRect(3570, 525, 855, 180));
    // Captions are right aligned and values left aligned, so the two meet at the gap between their
    // columns.
    QVERIFY(lblEl_Info(window, 202)->alignment().testFlag(Qt::AlignRight));
    QVERIFY(lblEl_Info(window, 2)->alignment().testFlag(Qt::AlignLeft));
    // Value labels are drawn in dark blue (0, 0, 128) and captions in dark red (192, 0, 0).
    QCOMPARE(lblEl_Info(window, 2)->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(lblEl_Info(window, 203)->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    QCOMPARE(lblEl_Info(window, 0)->font().pointSizeF(), 6.75);
    QCOMPARE(imgPictureS(window)->geometry(), TwipsRect(3570, 885, 240, 240));
    // PixelOf samples the panel's own background below its last row, which must be light grey
    // (0xE0E0E0).
    QCOMPARE(PixelOf(fraEl_Info(window), TwipsPoint(100, 1300)), QColor(0xE0, 0xE0, 0xE0));
    // Picture 10 is the info panel's close mark; hiddenPanelStillFills and infoMenuAndCloseMarks
    // click it.
    QCOMPARE(imgPicture(window, 10)->geometry(), TwipsRect(4290, 150, 195, 195));
    QVERIFY(!imgPicture(window, 10)->Picture().isNull());
}

// Legend pictures 0 to 8 carry the crystal keys 1001 to 1009, and their labels run backwards. For
// j = 0, picture 1001 goes with label 20, "cubic, face centred". For j = 8, picture 1009 goes with
// label 12, "monoclinic".
void TableInfoTest::legend() {
    Open();
    const char* names[] = {
        "cubic, face centred", "cubic, body centred", "diamond",      "cubic",     "hexagonal",
        "rhombohedral",        "tetragonal",          "orthorhombic", "monoclinic"};
    for (int j = 0; j <= 8; ++j) {
        QCOMPARE(imgPicture(window, j)->Picture(), CrystalPicture(1001 + j));
        QCOMPARE(lblEl_Info(window, 20 - j)->text(), QString::fromUtf8(names[j]));
    }
    QCOMPARE(imgPicture(window, 2)->pos(), TwipsPoint(1665, 285));
    QCOMPARE(lblEl_Info(window, 12)->pos(), TwipsPoint(5340, 300));
    // Picture 9 is the legend's close mark; infoMenuAndCloseMarks clicks it to hide the legend.
    QCOMPARE(imgPicture(window, 9)->geometry(), TwipsRect(5805, 30, 195, 195));
}

// Closing the panel does not stop it from updating. Hovering sodium at index 10 still rewrites
// label 0, so the text is current whenever the panel reappears.
void TableInfoTest::hiddenPanelStillFills() {
    Open();
    QTest::mouseClick(imgPicture(window, 10), Qt::LeftButton);
    QVERIFY(!InfoShown());
    Hover(10);
    QCOMPARE(lblEl_Info(window, 0)->text(), QStringLiteral("Sodium "));
    QVERIFY(!InfoShown());
}

// After Open, the info panel is shown and checked and the legend is hidden and unchecked. Each
// step below asserts both halves together.
void TableInfoTest::infoMenuAndCloseMarks() {
    Open();
    QVERIFY(InfoShown() && InfoChecked());
    QVERIFY(!LegendShown() && !LegendChecked());
    QCOMPARE(Named<QMenu>(window, "mnuInfo")->title(), QStringLiteral("&Info"));
    QCOMPARE(mnuE_Info(window, 0)->text(), QStringLiteral("&element info"));
    QCOMPARE(mnuE_Info(window, 1)->text(), QStringLiteral("&crystal structures"));

    // Each trigger flips the checkable item, and the panel follows its check mark.
    mnuE_Info(window, 0)->trigger();
    QVERIFY(!InfoShown() && !InfoChecked());
    mnuE_Info(window, 0)->trigger();
    QVERIFY(InfoShown() && InfoChecked());

    // The close mark unchecks the item, so the next choice shows the panel again.
    QTest::mouseClick(imgPicture(window, 10), Qt::LeftButton);
    QVERIFY(!InfoShown() && !InfoChecked());
    mnuE_Info(window, 0)->trigger();
    QVERIFY(InfoShown() && InfoChecked());

    // The crystal picture shows the legend and never toggles it.
    QTest::mouseClick(imgPictureS(window), Qt::LeftButton);
    QVERIFY(LegendShown() && LegendChecked());
    QTest::mouseClick(imgPictureS(window), Qt::LeftButton);
    QVERIFY(LegendShown() && LegendChecked());
    // Picture 3 is one of the legend's pictures. Clicking it leaves both the legend and the info
    // panel as they were.
    QTest::mouseClick(imgPicture(window, 3), Qt::LeftButton);
    QVERIFY(LegendShown() && LegendChecked() && InfoShown());
    // The legend's close mark hides the legend and clears its check mark, just as mark 10 does for
    // the info panel.
    QTest::mouseClick(imgPicture(window, 9), Qt::LeftButton);
    QVERIFY(!LegendShown() && !LegendChecked());
    mnuE_Info(window, 1)->trigger();
    QVERIFY(LegendShown() && LegendChecked());
}

// Qt matches window shortcuts only for the active window, so the test waits for activation before
// sending any key. Ctrl+E toggles the info panel and Ctrl+C toggles the legend.
void TableInfoTest::shortcutsToggle() {
    Open();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!InfoShown() && !InfoChecked());
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(LegendShown() && LegendChecked());
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(!LegendShown() && !LegendChecked());
}

// The panels keep their light grey on a dark desktop; their text must not turn light with it.
void TableInfoTest::panelTextReadsOnDarkDesktops() {
    // It is made before Open and lives until the function returns, so the window is opened and
    // grabbed while it exists.
    const DesktopPalette dark(DarkPalette());
    Open();
    // Clicking the crystal picture shows the legend, so its labels are in the grab as well.
    QTest::mouseClick(imgPictureS(window), Qt::LeftButton); // the legend as well
    QVERIFY(InfoShown() && LegendShown());
    QList<QLabel*> labels;
    // Value labels 0 to 10 and their captions 200 to 210 are collected. Label 11 is left out
    // because it is hidden, as elementInfo checks.
    for (int index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
        labels << lblEl_Info(window, index) << lblEl_Info(window, 200 + index);
    // These are the nine legend labels, 12 to 20.
    for (int index = 12; index <= 20; ++index)
        labels << lblEl_Info(window, index);
    const QImage shown = window->grab().toImage();
    for (QLabel* label : labels) {
        const QRect area(label->mapTo(window, QPoint(0, 0)), label->size());
        // The background is read at the label's top-left pixel, and the ink is then sought across
        // the label's area against it.
        const QColor background = shown.pixelColor(area.topLeft());
        const QColor ink = StrongestInk(shown, area, background);
        const double ratio = ContrastRatio(ink, background);
        // On failure, the message names the label's text, both colours and the measured ratio.
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                              .arg(label->text(), ink.name(), background.name())
                                              .arg(ratio)));
    }
}

TESSARO_GUI_TEST_MAIN(TableInfoTest)
#include "table_info_test.moc"
