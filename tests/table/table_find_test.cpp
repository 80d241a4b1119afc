// The table's find field driven by keys as a user types them: F3 and the Info menu open it,
// typing focuses the best match and shows its info, Up and Down step through the matches, Enter
// types the match's symbol, a text that finds nothing moves nothing, Escape closes it and the
// table's keys are what they were. Every key goes to the control that has the focus.

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include <optional>

#include "TableTestSupport.h"
#include "resources/elements/ElementStrings.h"
#include "support/Contrast.h"
#include "table/InfoFields.h"

using namespace tessaro;
using namespace tessaro::testing;

class TableFindTest : public TableWindowFixture {
    Q_OBJECT

    QStringList said; // what the table typed into the formula

    // Opens the table, active, with the focus on hydrogen.
    void OpenActive() {
        Open();
        said.clear();
        connect(window, &frmPerTable::formulaTyped, this,
                [this](const QString& text) { said << text; });
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        cmbElem(window, 0)->setFocus();
    }
    static QWidget* Focused() { return QApplication::focusWidget(); }
    QWidget* Bar() const { return Named<QWidget>(window, QStringLiteral("fraFind")); }
    QLineEdit* Field() const { return Named<QLineEdit>(window, QStringLiteral("txtFind")); }
    static QString Said(QWidget* widget, QAccessible::Text what) {
        return QAccessible::queryAccessibleInterface(widget)->text(what);
    }
    // Types text key by key, each key to whatever has the focus at that moment.
    static void Type(const QString& text) {
        for (const QChar c : text) {
            const int key = c.unicode() < 128 && c.isLetterOrNumber() ? c.toUpper().unicode()
                                                                      : int(Qt::Key_unknown);
            QTest::sendKeyEvent(QTest::Click, Focused(), Qt::Key(key), QString(c), Qt::NoModifier);
        }
    }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Focused(), key, modifiers);
    }

private slots:
    void opensByF3AndTheInfoMenu();
    void placedClearOfTheTable();
    void typingFocusesTheBestMatch_data();
    void typingFocusesTheBestMatch();
    void stepsThroughMatchesAndTypesThem();
    void notFoundMovesNothing();
    void notFoundReads_data();
    void notFoundReads();
    void closedTableKeysAsBefore();
};

void TableFindTest::opensByF3AndTheInfoMenu() {
    OpenActive();
    auto* item = Named<QAction>(window, QStringLiteral("mnuFind"));
    QCOMPARE(item->text(), QStringLiteral("&Find element..."));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F3));
    QVERIFY(Named<QMenu>(window, QStringLiteral("mnuInfo"))->actions().contains(item));
    QVERIFY(Bar()->isHidden());

    Press(Qt::Key_F3);
    QVERIFY(Bar()->isVisible());
    QCOMPARE(Focused(), Field());
    // Named by its label, described by what may be typed.
    QCOMPARE(Said(Field(), QAccessible::Name), QStringLiteral("Find element:"));
    QCOMPARE(Said(Field(), QAccessible::Description),
             QStringLiteral("Symbol, atomic number or the beginning of an English, Czech or "
                            "Latin name"));
    Press(Qt::Key_Escape);
    QVERIFY(Bar()->isHidden());
    QCOMPARE(Focused(), cmbElem(window, 0));

    item->trigger();
    QVERIFY(Bar()->isVisible());
    QCOMPARE(Focused(), Field());
    // F3 in an open field keeps it open, its text selected for a new search.
    Type("cu");
    QCOMPARE(Focused(), cmbElem(window, 28));
    Press(Qt::Key_F3);
    QCOMPARE(Focused(), Field());
    QCOMPARE(Field()->selectedText(), QStringLiteral("cu"));
    QVERIFY(said.isEmpty());
}

void TableFindTest::placedClearOfTheTable() {
    OpenActive();
    const QSize before = window->size();
    Press(Qt::Key_F3);
    QCOMPARE(window->size(), before);
    const QRect bar = Bar()->geometry();
    QVERIFY(window->centralWidget()->rect().contains(bar));
    for (ElementButton* button : window->findChildren<ElementButton*>())
        QVERIFY2(!bar.intersects(button->geometry()), qPrintable(button->text()));
    for (int label = 0; label < 20; ++label)
        QVERIFY2(!bar.intersects(lblPopis(window, label)->geometry()),
                 qPrintable(lblPopis(window, label)->text()));
    for (QWidget* other :
         {static_cast<QWidget*>(fraEl_Info(window)), static_cast<QWidget*>(chkOnTop(window))})
        QVERIFY2(!bar.intersects(other->geometry()), qPrintable(other->objectName()));
    // The label whole, and room in the field for a long name.
    auto* label = Named<QLabel>(window, QStringLiteral("lblFind"));
    QVERIFY(label->width() >= label->sizeHint().width());
    QVERIFY(Field()->width() >= Field()->fontMetrics().horizontalAdvance(QStringLiteral("zelezo")));
    QVERIFY(Bar()->rect().contains(Field()->geometry().adjusted(-2, -2, 2, 2)));
}

void TableFindTest::typingFocusesTheBestMatch_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("element");
    QTest::newRow("czech name without diacritics") << "zelezo" << 25;
    QTest::newRow("czech name with diacritics") << u"železo"_qs << 25;
    QTest::newRow("latin prefix") << "ferr" << 25;
    QTest::newRow("english prefix") << "iro" << 25;
    // The 2 finds helium, whose button then gets the 6.
    QTest::newRow("atomic number") << "26" << 25;
    QTest::newRow("symbol in small letters") << "fe" << 25;
    QTest::newRow("symbol before the names it begins") << "cu" << 28;
    QTest::newRow("the last element") << "104" << 103;
}

void TableFindTest::typingFocusesTheBestMatch() {
    QFETCH(QString, typed);
    QFETCH(int, element);
    OpenActive();
    Press(Qt::Key_F3);
    Type(typed);
    QCOMPARE(Field()->text(), typed);
    QCOMPARE(Focused(), cmbElem(window, element));
    // What a reader announces: the focused button, named and described.
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(Focused());
    QVERIFY(button->state().focused);
    QCOMPARE(button->text(QAccessible::Name), InfoValueTexts(element)[0].trimmed());
    QVERIFY(button->text(QAccessible::Description)
                .startsWith(ElementString(SymbolKey(element)) + u','));
    for (int field : {0, 3, 4})
        QCOMPARE(lblEl_Info(window, field)->text(), InfoValueTexts(element)[field]);
    // Typed into the field, not into the formula, digits included.
    QVERIFY2(said.isEmpty(), qPrintable(said.join(u' ')));
    QVERIFY(Bar()->isVisible());
}

void TableFindTest::stepsThroughMatchesAndTypesThem() {
    OpenActive();
    Press(Qt::Key_F3);
    Type("fe");
    QCOMPARE(Focused(), cmbElem(window, 25));
    Press(Qt::Key_Down);
    QCOMPARE(Focused(), cmbElem(window, 99));
    QCOMPARE(lblEl_Info(window, 0)->text(), QStringLiteral("Fermium "));
    Press(Qt::Key_Down); // the last match: the focus stays
    QCOMPARE(Focused(), cmbElem(window, 99));
    Press(Qt::Key_Up);
    QCOMPARE(Focused(), cmbElem(window, 25));
    Press(Qt::Key_Up);
    QCOMPARE(Focused(), cmbElem(window, 25));
    QVERIFY(said.isEmpty());

    Press(Qt::Key_Return);
    QCOMPARE(said, QStringList{"Fe"});
    QVERIFY(!cmbElem(window, 25)->isChecked());
    // Open still, emptied for the next element, with the typing back in it.
    QVERIFY(Bar()->isVisible());
    QCOMPARE(Field()->text(), QString());
    QCOMPARE(Focused(), Field());
    Press(Qt::Key_Return);
    QCOMPARE(said, QStringList{"Fe"});
    Type("o");
    QCOMPARE(Focused(), cmbElem(window, 7));
    Press(Qt::Key_Down);
    QCOMPARE(Focused(), cmbElem(window, 75)); // osmium
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(said, (QStringList{"Fe", "Os"}));
    // Keys typed on a button edit the field: the l finds lead (olovo), Backspace oxygen again.
    Type("ol");
    QCOMPARE(Focused(), cmbElem(window, 81));
    Press(Qt::Key_Backspace);
    QCOMPARE(Field()->text(), QStringLiteral("o"));
    QCOMPARE(Focused(), cmbElem(window, 7));
}

void TableFindTest::notFoundMovesNothing() {
    OpenActive();
    Press(Qt::Key_F3);
    Type("zelezo");
    QCOMPARE(Focused(), cmbElem(window, 25));
    Type("x");
    // The focus goes back to the field, which says what it found; the table stays as it was.
    QCOMPARE(Focused(), Field());
    QCOMPARE(Field()->text(), QStringLiteral("zelezox"));
    QCOMPARE(Said(Field(), QAccessible::Description), QStringLiteral("no element found"));
    QCOMPARE(lblEl_Info(window, 0)->text(), QStringLiteral("Iron "));
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    QCOMPARE(Focused(), Field());
    QVERIFY(said.isEmpty());

    Press(Qt::Key_Backspace);
    QCOMPARE(Focused(), cmbElem(window, 25));
    QVERIFY(Said(Field(), QAccessible::Description) != QStringLiteral("no element found"));
    // Emptied, the field finds nothing and says nothing against it.
    Field()->selectAll();
    Field()->del();
    QCOMPARE(Focused(), Field());
    QVERIFY(Said(Field(), QAccessible::Description) != QStringLiteral("no element found"));
    // Closed from the field, the focus goes to the element found last.
    Press(Qt::Key_Escape);
    QCOMPARE(Focused(), cmbElem(window, 25));
}

void TableFindTest::notFoundReads_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light desktop") << false;
    QTest::newRow("dark desktop") << true;
}

// The frame and tint that say "nothing found", seen in grabbed pixels: the frame stands out from
// the face around it, the typed text from the tinted field, and both go once something is found.
void TableFindTest::notFoundReads() {
    QFETCH(bool, dark);
    std::optional<DesktopPalette> desktop;
    if (dark)
        desktop.emplace(DarkPalette());
    OpenActive();
    Press(Qt::Key_F3);
    Type("fq");
    QCOMPARE(Focused(), Field());

    QImage image = window->grab().toImage();
    // Places in the grab, which has the device's pixels: twice as many at twice the scale.
    const qreal ratio = image.devicePixelRatio();
    const auto device = [ratio](QPoint point) {
        return (QPointF(point) * ratio).toPoint();
    };
    const QPoint corner = Field()->mapTo(window, QPoint(0, 0));
    const QRect field(device(corner), device(corner + QPoint(Field()->width(), Field()->height())));
    const QPoint ringPoint = device(corner + QPoint(-2, Field()->height() / 2));
    const QPoint facePoint = device(Bar()->mapTo(window, QPoint(0, 0)));
    const QPoint basePoint = device(corner + QPoint(Field()->width() - 5, Field()->height() / 2));
    const QColor face = image.pixelColor(facePoint);
    const QColor ring = image.pixelColor(ringPoint);
    const QColor tinted = image.pixelColor(basePoint);
    const int frame = qRound(3 * ratio); // the field's own frame, inside its rectangle
    const QColor ink = StrongestInk(image, field.adjusted(frame, frame, -frame, -frame), tinted);
    QVERIFY2(ContrastRatio(ring, face) >= 3.0, qPrintable(ring.name() + u' ' + face.name()));
    QVERIFY2(ContrastRatio(ink, tinted) >= 4.5, qPrintable(ink.name() + u' ' + tinted.name()));
    QVERIFY(tinted.red() > tinted.green());

    Press(Qt::Key_Backspace);
    Press(Qt::Key_F3);
    image = window->grab().toImage();
    QCOMPARE(image.pixelColor(ringPoint), face);
    QVERIFY(image.pixelColor(basePoint) != tinted);
}

void TableFindTest::closedTableKeysAsBefore() {
    OpenActive();
    Press(Qt::Key_F3);
    Type("26");
    QCOMPARE(Focused(), cmbElem(window, 25));
    Press(Qt::Key_Escape);
    QVERIFY(Bar()->isHidden());
    QCOMPARE(Focused(), cmbElem(window, 25));

    // Formula keys, the arrows through the table and Space work as they always did.
    Type("5,");
    QCOMPARE(said, (QStringList{"5", ","}));
    Press(Qt::Key_Right);
    QCOMPARE(Focused(), cmbElem(window, 26));
    Press(Qt::Key_Down);
    QCOMPARE(Focused(), cmbElem(window, 44));
    Press(Qt::Key_Escape);
    Press(Qt::Key_Return);
    QCOMPARE(Focused(), cmbElem(window, 44));
    QCOMPARE(said, (QStringList{"5", ","}));
    Press(Qt::Key_Space);
    QCOMPARE(said, (QStringList{"5", ",", "Rh"}));
    QVERIFY(Bar()->isHidden());
}

TESSARO_GUI_TEST_MAIN(TableFindTest)
#include "table_find_test.moc"
