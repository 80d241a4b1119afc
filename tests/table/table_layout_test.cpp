// Pure rules of the table: block and state sets of the placement table, the Colors menu items,
// the user colour key order, record splitting and ColorValue conversion.

#include <QRect>
#include <QString>
#include <QTest>
#include <cstdlib>
#include <limits>
#include <utility>

#include "resources/elements/ElementStrings.h"
#include "table/ColorMenu.h"
#include "table/ColorSchemes.h"
#include "table/ColorValue.h"
#include "table/InfoFields.h"
#include "table/TableLayout.h"

using namespace tessaro;

// This registers ColorField with QMetaType, so it can be a QTest data column and be read back by
// QFETCH.
Q_DECLARE_METATYPE(tessaro::ColorField)

namespace {

// Placements are walked in index order, so the result is ascending and can be compared with sorted
// lists. A button whose background and text both match is still listed once.
QList<int> ButtonsWith(ColorField field) {
    QList<int> indexes;
    const auto places = ElementPlacements();
    for (int i = 0; i < int(places.size()); ++i)
        if (places[std::size_t(i)].background == field || places[std::size_t(i)].text == field)
            indexes.append(i);
    return indexes;
}

// The range includes both ends: Range(20, 29) gives ten indexes, and first > last gives an empty
// list.
QList<int> Range(int first, int last) {
    QList<int> indexes;
    for (int i = first; i <= last; ++i)
        indexes.append(i);
    return indexes;
}

// All buttons share one size; a placement stores only the top-left corner.
QRect ButtonRect(int index) {
    const ElementPlace& place = ElementPlacements()[std::size_t(index)];
    return QRect(place.left, place.top, ElementButtonWidth, ElementButtonHeight);
}

} // namespace

// Only pure functions are exercised here, with no window. The block and state lists, menu items,
// key order, record splitting and colour conversion are each pinned to exact values.
class TableLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void captionsAreTheSymbols();
    void noPlaceOutsideTheTable_data();
    void noPlaceOutsideTheTable();
    void blockAndStateSets_data();
    void blockAndStateSets();
    void buttonsTouchButNeverOverlap();
    void everyArrowStepCanBeUndone();
    void colorMenuItems_data();
    void colorMenuItems();
    void userColorKeyOrder();
    void builtInSchemesAndUserColorNumbers();
    void nextField_data();
    void nextField();
    void leadingNumber_data();
    void leadingNumber();
    void colorValueConversion_data();
    void colorValueConversion();
};

// There is one placement per element, and each caption is that element's symbol string.
void TableLayoutTest::captionsAreTheSymbols() {
    QCOMPARE(int(ElementPlacements().size()), ElementCount);
    for (int i = 0; i < ElementCount; ++i)
        QCOMPARE(QString::fromUtf8(ElementPlacements()[std::size_t(i)].caption),
                 ElementString(SymbolKey(i)));
}

// The rows probe both edges of 0 to 103, as well as 32767 and the most negative int.
void TableLayoutTest::noPlaceOutsideTheTable_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("placed");
    QTest::newRow("0") << 0 << true;
    QTest::newRow("103") << 103 << true;
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("104") << 104 << false;
    QTest::newRow("32767") << 32767 << false;
    QTest::newRow("most negative") << std::numeric_limits<int>::min() << false;
}

// The window places, colours and names a button only where this gives a place.
void TableLayoutTest::noPlaceOutsideTheTable() {
    QFETCH(int, index);
    QFETCH(bool, placed);
    // The pointer must be the address of the element inside ElementPlacements itself, which the
    // next comparison checks.
    const ElementPlace* place = PlacementOf(index);
    QCOMPARE(place != nullptr, placed);
    if (placed)
        QCOMPARE(place, &ElementPlacements()[std::size_t(index)]);
    // The description is empty exactly when there is no place.
    QCOMPARE(ButtonDescription(index).isEmpty(), !placed);
}

// The four block lists hold 13, 31, 32 and 28 indexes, which adds up to all 104 buttons. The four
// state lists hold 11, 2, 77 and 14 indexes, which also adds up to 104.
void TableLayoutTest::blockAndStateSets_data() {
    QTest::addColumn<ColorField>("field");
    QTest::addColumn<QList<int>>("buttons");
    QTest::newRow("s block") << ColorField::S
                             << QList<int>{0, 2, 3, 10, 11, 18, 19, 36, 37, 54, 55, 86, 87};
    QTest::newRow("p block") << ColorField::P
                             << QList<int>{1,  4,  5,  6,  7,  8,  9,  12, 13, 14, 15,
                                           16, 17, 30, 31, 32, 33, 34, 35, 48, 49, 50,
                                           51, 52, 53, 80, 81, 82, 83, 84, 85};
    // Index 56 (atomic number 57) and 88 (89) sit in the d block, while the f block runs 57 to 70
    // and 89 to 102.
    QTest::newRow("d block") << ColorField::D
                             << Range(20, 29) + Range(38, 47) + QList<int>{56} + Range(71, 79) +
                                    QList<int>{88, 103};
    QTest::newRow("f block") << ColorField::F << Range(57, 70) + Range(89, 102);
    // The lists that the state items of the Colors menu repaint.
    QTest::newRow("gases") << ColorField::Gas << QList<int>{0, 1, 6, 7, 8, 9, 16, 17, 35, 53, 85};
    QTest::newRow("liquids") << ColorField::Liquid << QList<int>{34, 79};
    // The solid ranges skip exactly the gas, liquid and synthetic indexes, such as 42, 60 and 92
    // onwards.
    QTest::newRow("solids") << ColorField::Solid
                            << Range(2, 5) + Range(10, 15) + Range(18, 33) + Range(36, 41) +
                                   Range(43, 52) + Range(54, 59) + Range(61, 78) + Range(80, 84) +
                                   Range(86, 91);
    QTest::newRow("synthetic") << ColorField::Synth << QList<int>{42, 60} + Range(92, 103);
}

void TableLayoutTest::blockAndStateSets() {
    QFETCH(ColorField, field);
    QFETCH(QList<int>, buttons);
    QCOMPARE(ButtonsWith(field), buttons);
}

// All 104 × 103 / 2 = 5356 pairs are checked. QRect::intersects treats the right and bottom edges
// as left + width − 1 and top + height − 1, so buttons that touch do not count as overlapping.
void TableLayoutTest::buttonsTouchButNeverOverlap() {
    for (int a = 0; a < ElementCount; ++a)
        for (int b = a + 1; b < ElementCount; ++b)
            QVERIFY2(!ButtonRect(a).intersects(ButtonRect(b)),
                     qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
    // Row 4 ends where row 5 begins; f-block positions 2 and 3 touch.
    QCOMPARE(ButtonRect(18).bottom() + 1, ButtonRect(36).top());
    QCOMPARE(ButtonRect(58).right() + 1, ButtonRect(59).left());
    QCOMPARE(ButtonRect(103).topLeft(), QPoint(1890, 2955));
}

// An arrow leads to a drawn button in its own row or column, and the opposite arrow leads back.
void TableLayoutTest::everyArrowStepCanBeUndone() {
    // Each pair maps a step to the step that reverses it.
    const std::pair<GridStep, GridStep> opposites[] = {{GridStep::Left, GridStep::Right},
                                                       {GridStep::Right, GridStep::Left},
                                                       {GridStep::Up, GridStep::Down},
                                                       {GridStep::Down, GridStep::Up}};
    const auto places = ElementPlacements();
    for (int index = 0; index < int(places.size()); ++index) {
        for (const auto& [step, back] : opposites) {
            const int next = ElementInDirection(index, step);
            // -1 means there is no button in that direction, as at an edge of the table.
            if (next < 0)
                continue;
            QVERIFY(next < int(places.size()) && next != index);
            const ElementPlace& from = places[std::size_t(index)];
            const ElementPlace& to = places[std::size_t(next)];
            // A sideways step keeps the same top. An up or down step may land on a column offset
            // by less than half a button width.
            if (step == GridStep::Left || step == GridStep::Right)
                QCOMPARE(to.top, from.top);
            else
                QVERIFY(std::abs(to.left - from.left) < ElementButtonWidth / 2);
            QVERIFY2(ElementInDirection(next, back) == index,
                     qPrintable(QStringLiteral("%1 and back from %2").arg(index).arg(next)));
        }
    }
    // A start outside 0 to 103 yields -1 for any step.
    QCOMPARE(ElementInDirection(-1, GridStep::Left), -1);
    QCOMPARE(ElementInDirection(104, GridStep::Down), -1);
}

// Eighteen items, 0 to 17, are listed. The separators are captioned "-" and have no shortcut.
void TableLayoutTest::colorMenuItems_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    const auto ctrl = [](Qt::Key key) {
        return QKeySequence(Qt::ControlModifier | key);
    };
    QTest::newRow("0") << 0 << "&s - elements" << ctrl(Qt::Key_S);
    QTest::newRow("1") << 1 << "&p - elements" << ctrl(Qt::Key_P);
    QTest::newRow("2") << 2 << "&d - elements" << ctrl(Qt::Key_D);
    QTest::newRow("3") << 3 << "&f - elements" << ctrl(Qt::Key_F);
    QTest::newRow("4") << 4 << "-" << QKeySequence();
    QTest::newRow("5") << 5 << "&metal line" << ctrl(Qt::Key_M);
    QTest::newRow("6") << 6 << "-" << QKeySequence();
    QTest::newRow("7") << 7 << "&gas" << ctrl(Qt::Key_G);
    QTest::newRow("8") << 8 << "&liquid" << ctrl(Qt::Key_L);
    QTest::newRow("9") << 9 << "s&olid" << ctrl(Qt::Key_O);
    QTest::newRow("10") << 10 << "syn&thetically prepared" << ctrl(Qt::Key_H);
    QTest::newRow("11") << 11 << "-" << QKeySequence();
    QTest::newRow("12") << 12 << "gray colors" << ctrl(Qt::Key_F1);
    QTest::newRow("13") << 13 << "groups without colors" << ctrl(Qt::Key_F2);
    QTest::newRow("14") << 14 << "pastel" << ctrl(Qt::Key_F3);
    QTest::newRow("15") << 15 << "16 colors only" << ctrl(Qt::Key_F4);
    QTest::newRow("16") << 16 << "&user colors" << ctrl(Qt::Key_F5);
    QTest::newRow("17") << 17 << "&high contrast" << ctrl(Qt::Key_F6);
}

void TableLayoutTest::colorMenuItems() {
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    const std::optional<ColorMenuItem> item = ColorMenuItemAt(index);
    QVERIFY(item);
    QCOMPARE(QString::fromUtf8(item->caption), caption);
    // Both shortcuts are compared by their text form.
    QCOMPARE(QKeySequence(item->shortcut).toString(), shortcut.toString());
    QCOMPARE(item->action == ColorMenuAction::Separator, caption == u"-");
    // Items 12 to 17 select schemes 1 to 6. For example, item 16, "&user colors", selects scheme
    // 5.
    if (index >= 12)
        QCOMPARE(item->scheme, index - 11);
    // Both ends just past the list, -1 and 18, give no item.
    QVERIFY(!ColorMenuItemAt(-1) && !ColorMenuItemAt(18));
}

void TableLayoutTest::userColorKeyOrder() {
    QStringList keys;
    for (const UserColorKey& user : UserColorKeys())
        keys.append(QString::fromLatin1(user.key));
    QCOMPARE(keys, (QStringList{"colS", "colP", "colD", "colF", "colSynth", "colGas", "colLiquid",
                                "colSolid", "colMetal"}));
    // Position 4 maps to Synth and position 8 to Metal, matching the keys "colSynth" and
    // "colMetal".
    const auto keysList = UserColorKeys();
    QCOMPARE(keysList[4].field, ColorField::Synth);
    QCOMPARE(keysList[8].field, ColorField::Metal);
}

// Among the tested numbers, only 1, 2, 3, 4 and 6 are built in. 5 and every number from 7 up are
// user colours, and numbers of 0 or below are neither.
void TableLayoutTest::builtInSchemesAndUserColorNumbers() {
    for (int scheme : {-1, 0, 5, 7, 32767})
        QVERIFY(!BuiltInScheme(scheme));
    for (int scheme : {1, 2, 3, 4, 6})
        QVERIFY(BuiltInScheme(scheme));
    // 5 and every number above the built-in ones mean the user colours, as stored files hold them.
    for (int scheme : {5, 7, 8, 32767})
        QVERIFY(UsesUserColors(scheme));
    for (int scheme : {-1, 0, 1, 4, 6})
        QVERIFY(!UsesUserColors(scheme));
    // Schemes 0 and 7 are not built in, so SetSchemeColors leaves ColorGas at 12345. Scheme 2 sets
    // S and F to 0x8F8F8F and Gas to 0xFFFF00, which is (0, 255, 255) in the byte order checked
    // below.
    TableState state;
    state.ColorGas = 12345;
    SetSchemeColors(state, 0);
    SetSchemeColors(state, 7);
    QCOMPARE(state.ColorGas, 12345);
    SetSchemeColors(state, 2);
    QCOMPARE(state.ColorS, 0x8F8F8F);
    QCOMPARE(state.ColorF, 0x8F8F8F);
    QCOMPARE(state.ColorGas, 0xFFFF00);
}

// NextField takes the record by reference. It returns the text before the first ';' and removes
// both that text and the ';'.
void TableLayoutTest::nextField_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("rest");
    QTest::newRow("first of two") << "Hydrogen;vodík;"
                                  << "Hydrogen"
                                  << "vodík;";
    QTest::newRow("last field") << "5;"
                                << "5"
                                << "";
    QTest::newRow("empty field") << ";x;"
                                 << ""
                                 << "x;";
    // Without a ';', it returns an empty field and leaves the record untouched.
    QTest::newRow("no semicolon leaves it") << "abc"
                                            << ""
                                            << "abc";
    QTest::newRow("empty record") << ""
                                  << ""
                                  << "";
}

void TableLayoutTest::nextField() {
    QFETCH(QString, record);
    QFETCH(QString, field);
    QFETCH(QString, rest);
    QCOMPARE(NextField(record), field);
    QCOMPARE(record, rest);
}

// Leading spaces are skipped and reading stops at the first non-digit. The result is 0 when there
// are no digits.
void TableLayoutTest::leadingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("code and space") << "5 " << 5;
    QTest::newRow("zero") << "0 " << 0;
    QTest::newRow("leading spaces") << "  7" << 7;
    QTest::newRow("no digits") << "- " << 0;
    QTest::newRow("empty") << "" << 0;
    // Twenty nines would overflow an int, so the result is capped at 999999999.
    QTest::newRow("huge saturates") << "99999999999999999999" << 999999999;
}

void TableLayoutTest::leadingNumber() {
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(LeadingNumber(text), number);
}

// Red is in the low byte, green in the middle byte and blue in the third. For example, 0x804000
// gives red 0x00, green 0x40 = 64 and blue 0x80 = 128.
void TableLayoutTest::colorValueConversion_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("color");
    QTest::newRow("dark red in the low byte") << 0x000080 << QColor(128, 0, 0);
    QTest::newRow("blue in the third byte") << 0xFF0000 << QColor(0, 0, 255);
    QTest::newRow("mixed") << 0x804000 << QColor(0, 64, 128);
    QTest::newRow("black") << 0 << QColor(0, 0, 0);
}

void TableLayoutTest::colorValueConversion() {
    QFETCH(int, value);
    QFETCH(QColor, color);
    // Both directions are checked, so each value survives a round trip.
    QCOMPARE(ToQColor(value), color);
    QCOMPARE(ToColorValue(color), value);
    // Bits above the colour, as a negative stored value may carry, are ignored.
    QCOMPARE(ToQColor(value | int(0xFF000000u)), color);
}

// The tests run under QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TableLayoutTest)
#include "table_layout_test.moc"
