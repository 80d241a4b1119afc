// The table's settings: what a load reads (place, scheme, panels, docking state, user colours)
// and what a close writes, against a real settings file.

#include <QAction>
#include <QPointer>

#include "TableTestSupport.h"
#include "platform/Twips.h"
#include "settings/KeyTable.h"
#include "table/ColorSchemes.h"

using namespace tessaro;
using namespace tessaro::testing;

namespace {

// Reads a key from the real settings file; the "<absent>" default lets a test tell a key never
// written from one written empty.
QString Stored(const char* section, const char* key) {
    return ReadSetting(QString::fromLatin1(section), QString::fromLatin1(key),
                       QStringLiteral("<absent>"));
}

void Store(const char* section, const char* key, const QString& text) {
    WriteSetting(QString::fromLatin1(section), QString::fromLatin1(key), text);
}

} // namespace

// Each test stores settings before Open so the load reads them, then checks what the close writes
// back to the same file.
class TableSettingsTest : public TableWindowFixture {
    Q_OBJECT

private slots:

    void emptyStore();
    void placeReadAndWritten();
    void minimizedKeepsThePlace();
    void smallIntegers_data();
    void smallIntegers();
    void panelsFollowTheirSettings();
    void userColorsReadWithDefaults();
    void userColorsWrittenOnlyForSchemeFiveOrMore_data();
    void userColorsWrittenOnlyForSchemeFiveOrMore();
    void schemeSevenAppliesUserColors();
    void storedHighContrastComesBack();
    void fieldsOutliveTheWindow();
};

// With nothing stored the load falls back to a corner of 510, 510 twips, scheme 1 and the element
// panel shown; the close writes those defaults back but no user colour, since under scheme 1 none
// is written.
void TableSettingsTest::emptyStore() {
    Open();
    QCOMPARE(window->pos(), TwipsPoint(510, 510));
    QCOMPARE(state.SchemeNumber, 1);
    QCOMPARE(state.ColorS, 0xFFFFFF);
    QCOMPARE(state.InTable, 0);
    QCOMPARE(state.HoverIndex, -1);
    QVERIFY(fraEl_Info(window)->isVisible() && !fraSymbols(window)->isVisible());
    Close();
    QCOMPARE(Stored(SectionProfile, KeyTLeft), QStringLiteral("510"));
    QCOMPARE(Stored(SectionProfile, KeyTTop), QStringLiteral("510"));
    QCOMPARE(Stored(SectionProfile, KeyValue), QStringLiteral("1"));
    QCOMPARE(Stored(SectionProfile, KeyElements), QStringLiteral("True"));
    QCOMPARE(Stored(SectionProfile, KeyCrystal), QStringLiteral("False"));
    QCOMPARE(Stored(SectionProfile, KeyInTable), QStringLiteral("0"));
    for (const UserColorKey& user : UserColorKeys())
        QCOMPARE(Stored(SectionColors, user.key), QStringLiteral("<absent>"));
}

// 1500, 750 twips come up at 100, 50 pixels, 15 twips per pixel in this run; the move to 200, 120
// is written back as 3000, 1800.
void TableSettingsTest::placeReadAndWritten() {
    Store(SectionProfile, KeyTLeft, QStringLiteral("1500"));
    Store(SectionProfile, KeyTTop, QStringLiteral("750"));
    Open();
    QCOMPARE(window->pos(), QPoint(100, 50));
    window->move(200, 120);
    Close();
    QCOMPARE(Stored(SectionProfile, KeyTLeft), QStringLiteral("3000"));
    QCOMPARE(Stored(SectionProfile, KeyTTop), QStringLiteral("1800"));
}

// Closed while minimized, the table writes back the place read at the load, 1500, 750, not the
// 200, 120 it was moved to before minimizing. Item 13 still sets scheme 2 while minimized, as the
// written value shows.
void TableSettingsTest::minimizedKeepsThePlace() {
    Store(SectionProfile, KeyTLeft, QStringLiteral("1500"));
    Store(SectionProfile, KeyTTop, QStringLiteral("750"));
    Open();
    window->move(200, 120);
    window->showMinimized();
    mnuBarva(window, 13)->trigger();
    Close();
    QCOMPARE(Stored(SectionProfile, KeyTLeft), QStringLiteral("1500"));
    QCOMPARE(Stored(SectionProfile, KeyTTop), QStringLiteral("750"));
    QCOMPARE(Stored(SectionProfile, KeyValue), QStringLiteral("2"));
}

// Scheme and docking state are read as numbers: 2.5 gives 2 and 3.5 gives 4, halves going to the
// even neighbour; text reads 0; an intable of 2 reads as 1.
void TableSettingsTest::smallIntegers_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("intable");
    QTest::addColumn<int>("scheme");
    QTest::addColumn<int>("inTable");
    QTest::addColumn<QString>("valueWritten");
    QTest::newRow("2.5 rounds to 2") << "2.5"
                                     << "0" << 2 << 0 << "2";
    QTest::newRow("3.5 rounds to 4") << "3.5"
                                     << "0" << 4 << 0 << "4";
    QTest::newRow("intable -1 comes back") << "1"
                                           << "-1" << 1 << -1 << "1";
    QTest::newRow("intable 2 docks, 1 written back") << "1"
                                                     << "2" << 1 << 1 << "1";
    QTest::newRow("text reads 0") << "abc"
                                  << "x" << 0 << 0 << "0";
}

// Whatever the scheme read, the close writes it as a whole number, and the docking state as the
// number the load made of it.
void TableSettingsTest::smallIntegers() {
    QFETCH(QString, value);
    QFETCH(QString, intable);
    QFETCH(int, scheme);
    QFETCH(int, inTable);
    QFETCH(QString, valueWritten);
    Store(SectionProfile, KeyValue, value);
    Store(SectionProfile, KeyInTable, intable);
    Open();
    QCOMPARE(state.SchemeNumber, scheme);
    QCOMPARE(state.InTable, inTable);
    Close();
    QCOMPARE(Stored(SectionProfile, KeyValue), valueWritten);
    // A stored −1 comes back as −1, while a stored 2 comes back as 1.
    QCOMPARE(Stored(SectionProfile, KeyInTable), QString::number(inTable));
}

// The two panels start as stored, with their menu checks matching; after the menu item and the
// click on picture 9, the close writes True for the elements and False for the crystal panel.
void TableSettingsTest::panelsFollowTheirSettings() {
    Store(SectionProfile, KeyElements, QStringLiteral("False"));
    Store(SectionProfile, KeyCrystal, QStringLiteral("True"));
    Open();
    QVERIFY(!fraEl_Info(window)->isVisible() && !mnuE_Info(window, 0)->isChecked());
    QVERIFY(fraSymbols(window)->isVisible() && mnuE_Info(window, 1)->isChecked());
    mnuE_Info(window, 0)->trigger();
    QTest::mouseClick(imgPicture(window, 9), Qt::LeftButton);
    Close();
    QCOMPARE(Stored(SectionProfile, KeyElements), QStringLiteral("True"));
    QCOMPARE(Stored(SectionProfile, KeyCrystal), QStringLiteral("False"));
}

// Item 16 selects scheme 5 and reads the nine user colours, taking these defaults when none are
// stored.
void TableSettingsTest::userColorsReadWithDefaults() {
    Open();
    mnuBarva(window, 16)->trigger();
    QCOMPARE(state.SchemeNumber, 5);
    QCOMPARE(state.ColorS, 14671839);
    QCOMPARE(state.ColorP, 11513775);
    QCOMPARE(state.ColorD, 9408399);
    QCOMPARE(state.ColorF, 7303023);
    QCOMPARE(state.ColorSynth, 16777215);
    QCOMPARE(state.ColorGas, 32768);
    QCOMPARE(state.ColorLiquid, 10485760);
    QCOMPARE(state.ColorSolid, 0);
    QCOMPARE(state.ColorMetal, 8404992);
    // Stored colours are read again each time, each into its own field.
    int value = 1;
    for (const UserColorKey& user : UserColorKeys())
        Store(SectionColors, user.key, QString::number(value++));
    mnuBarva(window, 16)->trigger();
    value = 1;
    for (const UserColorKey& user : UserColorKeys())
        QCOMPARE(FieldValue(state, user.field), value++);
}

// Item 16 is the user colours, 14 pastel and 17 high contrast; only after item 16 does the close
// write the user colours.
void TableSettingsTest::userColorsWrittenOnlyForSchemeFiveOrMore_data() {
    QTest::addColumn<int>("item"); // last Colors menu item before the close
    QTest::addColumn<bool>("written");
    QTest::newRow("user colors") << 16 << true;
    QTest::newRow("pastel") << 14 << false;
    QTest::newRow("high contrast") << 17 << false;
}

void TableSettingsTest::userColorsWrittenOnlyForSchemeFiveOrMore() {
    QFETCH(int, item);
    QFETCH(bool, written);
    // The stored 42 must survive every row: read into ColorS and written back under the user
    // colours, left alone otherwise.
    Store(SectionColors, KeyColS, QStringLiteral("42"));
    Open();
    mnuBarva(window, item)->trigger();
    state.ColorGas = 0x010203; // an edit the close stores only for the user colours
    Close();
    QCOMPARE(Stored(SectionColors, KeyColS), QStringLiteral("42"));
    // The edited gas colour is written as 0x010203 = 66051, and the never-stored metal colour as
    // its default 8404992.
    QCOMPARE(Stored(SectionColors, KeyColGas),
             written ? QString::number(0x010203) : QStringLiteral("<absent>"));
    QCOMPARE(Stored(SectionColors, KeyColMetal),
             written ? QStringLiteral("8404992") : QStringLiteral("<absent>"));
}

// A stored scheme 7 stays 7 and shows the user colours: ColorP 255 fills He's p-block button with
// pure red, so the lowest byte of a colour value is red. User colours never stored are written
// with their defaults.
void TableSettingsTest::schemeSevenAppliesUserColors() {
    Store(SectionProfile, KeyValue, QStringLiteral("7"));
    Store(SectionColors, KeyColP, QStringLiteral("255"));
    Open();
    QCOMPARE(state.SchemeNumber, 7);
    QCOMPARE(state.ColorP, 255);
    QCOMPARE(PixelOf(cmbElem(window, 1), QPoint(4, 4)), QColor(255, 0, 0));
    Close();
    QCOMPARE(Stored(SectionProfile, KeyValue), QStringLiteral("7"));
    QCOMPARE(Stored(SectionColors, KeyColP), QStringLiteral("255"));
    QCOMPARE(Stored(SectionColors, KeyColS), QStringLiteral("14671839"));
}

// Item 17 writes scheme 6; a fresh state and a second load must bring back high contrast, H's
// background yellow and its gas caption 0x10, 0x00, 0xE0, without touching the stored user colour
// 42.
void TableSettingsTest::storedHighContrastComesBack() {
    Store(SectionColors, KeyColS, QStringLiteral("42"));
    Open();
    mnuBarva(window, 17)->trigger();
    Close();
    QCOMPARE(Stored(SectionProfile, KeyValue), QStringLiteral("6"));
    // Reset so that nothing the first window left in the state can stand in for what the load
    // reads.
    state = TableState{};
    Open();
    QCOMPARE(state.SchemeNumber, 6);
    QCOMPARE(cmbElem(window, 0)->BackColor(), QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(cmbElem(window, 0)->ForeColor(), QColor(0x10, 0x00, 0xE0));
    Close();
    QCOMPARE(Stored(SectionColors, KeyColS), QStringLiteral("42"));
}

// Item 14 sets scheme 3 with ColorS 12615808, that is 0xC08080; the fields live in the state, not
// the window, so they survive the close.
void TableSettingsTest::fieldsOutliveTheWindow() {
    Open();
    mnuBarva(window, 14)->trigger();
    Close();
    QCOMPARE(state.SchemeNumber, 3);
    QCOMPARE(state.ColorS, 12615808);
    // A reopened table with no scheme keeps the colours of the closed one.
    Store(SectionProfile, KeyValue, QStringLiteral("0"));
    // With scheme 0 stored the load applies no scheme, so H's background comes from the kept
    // ColorS: 0xC08080 read low byte first gives red 128, green 128, blue 192.
    Open();
    QCOMPARE(cmbElem(window, 0)->BackColor(), QColor(128, 128, 192));
}

TESSARO_GUI_TEST_MAIN(TableSettingsTest)
#include "table_settings_test.moc"
