// The table as an input pad for the calculator: hovering, element clicks, typed characters and
// the right button, through real pointer and key events.

#include <QColorDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "AppFixture.h"
#include "calculator/FormulaBox.h"
#include "platform/Twips.h"

using namespace tessaro;
using namespace tessaro::testing;

namespace {

// Element shown by the info panel before the last move, to see whether that move showed anew.
constexpr int Marker = 50;

// Counts the key presses that reach one control.
class KeyCounter : public QObject {
public:
    // Counts only KeyPress events, so one QTest::Click, which sends a press and then a release,
    // adds exactly one.
    int presses = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        presses += event->type() == QEvent::KeyPress ? 1 : 0;
        // Returning false passes every event on to the watched control, so counting does not
        // change what the control receives; the keys test relies on this to show that the key
        // still gets there.
        return false;
    }
};

} // namespace

// Drives a freshly opened periodic table window through QTest's pointer and key events, then
// checks the app state, the info panel text and the calculator's formula and result; init starts
// the app and opens the table before each test function and each data row, and cleanup stops it
// afterwards.
class TableInputTest : public QObject {
    Q_OBJECT
    AppFixture app;
    // Set by init, and dereferenced by MoveTo and every test, so nothing may use it before init
    // has run.
    frmPerTable* table = nullptr;

    // Moves the pointer onto a named place of the table face.
    void MoveTo(const QString& place) {
        // The default pairs the table's central widget with a background point; it covers
        // "background" and any place name not matched below.
        QWidget* widget = table->centralWidget();
        QPoint point = TwipsPoint(150, 3300); // empty background left of the legend
        // A name like "e7" picks element button 7; a trailing apostrophe, as in "e0'", picks the
        // same button at a point 3 right and 2 down from its centre, so the pointer moves without
        // leaving that element.
        if (place.startsWith(u'e')) {
            // mid(1) drops the leading 'e' and remove strips the apostrophe before toInt, so "e25"
            // and "e25'" both give 25.
            widget = cmbElem(table, place.mid(1).remove(u'\'').toInt());
            point = widget->rect().center() + (place.endsWith(u'\'') ? QPoint(3, 2) : QPoint());
        } else if (place == u"label") {
            widget = lblPopis(table, 0);
            point = widget->rect().center();
        } else if (place == u"info frame") {
            widget = fraEl_Info(table);
            point = QPoint(1, 10); // left of its grey card
        } else if (place == u"bar") {
            widget = picKovy(table, 0);
            point = widget->rect().center();
        } else if (place == u"swatch") {
            widget = shpLegenda(table, 0);
            point = widget->rect().center();
        } else if (place == u"line") {
            widget = Line1(table, 0);
            point = QPoint(5, 0);
        }
        // The point is in the chosen widget's own coordinates, which is why each branch sets a
        // widget and a local point together.
        QTest::mouseMove(widget, point);
    }

private slots:
    // Runs before every data row as well, so no row sees hover, focus or formula left over from
    // the one before.
    void init() {
        app.Start();
        table = app.OpenTable();
        QVERIFY(table);
        // A move to where the pointer already is raises nothing: start from the background.
        QTest::mouseMove(table->centralWidget(), QPoint(1, 1));
    }
    void cleanup() { app.Stop(); }

    // Each row lists the places handed to MoveTo in turn, then the HoverIndex expected in the app
    // state and the element whose name the info panel should show at the end. A row expecting
    // Marker means the last move showed nothing anew: in "twice within A" the panel shows 0 after
    // "e0", switches to 50 when button 50 takes focus, and keeps 50 after "e0'" while the hover
    // stays 0.
    void hover_data() {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<int>("hover");
        QTest::addColumn<int>("shown");
        QTest::newRow("A then B") << QStringList{"e0", "e7"} << 7 << 7;
        QTest::newRow("twice within A") << QStringList{"e0", "e0'"} << 0 << Marker;
        QTest::newRow("A, background, A") << QStringList{"e0", "background", "e0"} << 0 << 0;
        QTest::newRow("A, metal line, A") << QStringList{"e4", "bar", "e4"} << 4 << 4;
        QTest::newRow("A, legend swatch, A") << QStringList{"e0", "swatch", "e0"} << 0 << 0;
        QTest::newRow("A, line, A") << QStringList{"e25", "line", "e25"} << 25 << 25;
        QTest::newRow("A, label, A") << QStringList{"e0", "label", "e0"} << 0 << Marker;
        QTest::newRow("A, info frame, A") << QStringList{"e0", "info frame", "e0"} << 0 << Marker;
        // The test expects a HoverIndex of -1 once the pointer rests on the background.
        QTest::newRow("A onto background") << QStringList{"e0", "background"} << -1 << Marker;
        QTest::newRow("A onto label") << QStringList{"e0", "label"} << 0 << Marker;
    }
    void hover() {
        QFETCH(QStringList, path);
        QFETCH(int, hover);
        QFETCH(int, shown);
        // Focus goes to the marker only before the last move, so the final panel text tells a last
        // move that showed its element apart from one that left the panel alone.
        for (qsizetype step = 0; step < path.size(); ++step) {
            // The marker comes by the keyboard, which leaves the hover as it is.
            if (step == path.size() - 1)
                cmbElem(table, Marker)->setFocus(Qt::TabFocusReason);
            MoveTo(path[step]);
        }
        QCOMPARE(app.State().HoverIndex, hover);
        QCOMPARE(lblEl_Info(table, 0)->text(), EnglishNameShown(shown));
    }

    // The calculator is made active first; a plain move onto element 7, with no click, must
    // activate the table window and give button 7 keyboard focus. QTRY_VERIFY polls, because
    // activation arrives from the window system later.
    void focusAndActivationFollowThePointer() {
        app.calculator->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app.calculator.get()));
        MoveTo(QStringLiteral("e7"));
        QTRY_VERIFY(table->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), cmbElem(table, 7));
    }

    // Each row sets the calculator's automatic mode, clicks the listed element buttons in order,
    // then expects the formula text and the result box text.
    void clicks_data() {
        QTest::addColumn<QList<int>>("elements");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("result");
        QTest::newRow("hydrogen") << QList<int>{0} << false << "H"
                                  << "";
        QTest::newRow("oxygen") << QList<int>{7} << false << "O"
                                << "";
        // With automatic off the result box stays empty; with it on, Ku gives "input error" and
        // NaCl gives 58.4428.
        QTest::newRow("Ku, automatic") << QList<int>{103} << true << "Ku"
                                       << "input error";
        // Clicking H twice gives "HH", so each click appends a symbol rather than replacing the
        // formula.
        QTest::newRow("twice") << QList<int>{0, 0} << false << "HH"
                               << "";
        QTest::newRow("NaCl, automatic") << QList<int>{10, 16} << true << "NaCl"
                                         << "58.4428";
    }
    void clicks() {
        QFETCH(QList<int>, elements);
        QFETCH(bool, automatic);
        QFETCH(QString, formula);
        QFETCH(QString, result);
        app.SetAuto(automatic);
        for (int element : elements) {
            QTest::mouseClick(cmbElem(table, element), Qt::LeftButton);
            // Every click must leave the button unchecked, so a button never stays latched after
            // it has typed its symbol.
            QVERIFY(!cmbElem(table, element)->isChecked());
        }
        QCOMPARE(app.calculator->FormulaText(), formula);
        QCOMPARE(app.Result()->text(), result);
    }

    // The selection is set by SetSelection(1, 1) inside "H2SO4", yet a click on O must still
    // append at the end and give "H2SO4O".
    void clickAppendsAtTheEndWhateverTheCaret() {
        app.calculator->SetFormulaText(QStringLiteral("H2SO4"));
        app.calculator->findChild<FormulaBox*>("rtbVzorec")->SetSelection(1, 1);
        QTest::mouseClick(cmbElem(table, 7), Qt::LeftButton);
        QCOMPARE(app.calculator->FormulaText(), QStringLiteral("H2SO4O"));
    }

    // Each row sends one key click, with the given key code and text, either to element button 7
    // with focus (onButton) or to the table window with no widget focused. Digits, comma, point
    // and lower-case x go into the formula; upper-case X, letters, brackets, Backspace, Enter and
    // space without focus type nothing.
    void keys_data() {
        QTest::addColumn<bool>("onButton");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("formula");
        const int keyX = int(Qt::Key_X); // the key of both "x" and "X"
        QTest::newRow("digit") << true << int(Qt::Key_7) << "7"
                               << "7";
        QTest::newRow("digit, no focus") << false << int(Qt::Key_0) << "0"
                                         << "0";
        QTest::newRow("comma") << true << int(Qt::Key_Comma) << ","
                               << ",";
        QTest::newRow("point") << true << int(Qt::Key_Period) << "."
                               << ".";
        QTest::newRow("x") << true << keyX << "x"
                           << "x";
        // This row has the same key code as the row before and only its text differs, so the text
        // decides: "x" is typed, "X" is not.
        QTest::newRow("upper-case X") << true << keyX << "X"
                                      << "";
        QTest::newRow("letter") << true << int(Qt::Key_A) << "a"
                                << "";
        QTest::newRow("bracket") << true << int(Qt::Key_ParenLeft) << "("
                                 << "";
        QTest::newRow("Backspace") << true << int(Qt::Key_Backspace) << "\b"
                                   << "";
        QTest::newRow("Enter") << true << int(Qt::Key_Return) << "\r"
                               << "";
        QTest::newRow("space, no focus") << false << int(Qt::Key_Space) << " "
                                         << "";
        // Space on the focused button presses it like a click, so element 7's symbol O is
        // appended; the check below shows the button still ends unchecked.
        QTest::newRow("space toggles the button") << true << int(Qt::Key_Space) << " "
                                                  << "O";
    }
    void keys() {
        QFETCH(bool, onButton);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, formula);
        // The hover onto e7 is what gives button 7 focus, as focusAndActivationFollowThePointer
        // shows; otherwise focus is cleared so the key goes to the table window itself.
        if (onButton)
            MoveTo(QStringLiteral("e7"));
        else if (QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
        QTRY_VERIFY(table->isActiveWindow());
        QWidget* target = onButton ? static_cast<QWidget*>(cmbElem(table, 7)) : table;
        // Confirms the setup before the key is sent: focus is on button 7, or no widget has focus
        // at all.
        QCOMPARE(QApplication::focusWidget(), onButton ? target : nullptr);
        KeyCounter counter;
        target->installEventFilter(&counter);
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key), text, Qt::NoModifier);
        QCOMPARE(counter.presses, 1); // the key still reaches the control
        QCOMPARE(app.calculator->FormulaText(), formula);
        QVERIFY(!cmbElem(table, 7)->isChecked());
    }

    // Digit 5 goes to focused button 7 under each modifier set: no modifier or the keypad types 5,
    // while Alt, Ctrl, Meta and Ctrl+Alt chords type nothing.
    void chords_data() {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("formula");
        QTest::newRow("plain 5 types") << int(Qt::NoModifier) << "5";
        QTest::newRow("keypad 5 types") << int(Qt::KeypadModifier) << "5";
        QTest::newRow("Alt+5") << int(Qt::AltModifier) << "";
        QTest::newRow("Ctrl+5") << int(Qt::ControlModifier) << "";
        QTest::newRow("Meta+5") << int(Qt::MetaModifier) << "";
        QTest::newRow("Ctrl+Alt+5") << int(Qt::ControlModifier | Qt::AltModifier) << "";
    }
    void chords() {
        QFETCH(int, modifiers);
        QFETCH(QString, formula);
        cmbElem(table, 7)->setFocus();
        QTest::sendKeyEvent(QTest::Click, cmbElem(table, 7), Qt::Key_5, QStringLiteral("5"),
                            Qt::KeyboardModifiers(modifiers));
        QCOMPARE(app.calculator->FormulaText(), formula);
    }

    // Each row focuses button from, presses the arrows in order, and expects focus on button to;
    // at an edge, or where nothing lies in that direction, focus stays put. Indices follow the row
    // names, e.g. B is 4 and Al is 12.
    void arrows_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("to");
        const int up = Qt::Key_Up, down = Qt::Key_Down, left = Qt::Key_Left, right = Qt::Key_Right;
        QTest::newRow("B down to Al, not C") << 4 << QList<int>{down} << 12;
        QTest::newRow("Be right over the gap to B") << 3 << QList<int>{right} << 4;
        QTest::newRow("H right to He") << 0 << QList<int>{right} << 1;
        QTest::newRow("B left over the gap to Be") << 4 << QList<int>{left} << 3;
        QTest::newRow("K right through row 4") << 18 << QList<int>{right, right, right} << 21;
        QTest::newRow("Sc up: nothing above") << 20 << QList<int>{up} << 20;
        QTest::newRow("He up: edge") << 1 << QList<int>{up} << 1;
        QTest::newRow("Li left: edge") << 2 << QList<int>{left} << 2;
        QTest::newRow("Fr down: nothing below") << 86 << QList<int>{down} << 86;
        QTest::newRow("Hf down to Ku") << 71 << QList<int>{down} << 103;
        QTest::newRow("Ku down into the lanthanides") << 103 << QList<int>{down} << 57;
        QTest::newRow("Ce up out of them to Ku") << 57 << QList<int>{up} << 103;
        QTest::newRow("Ce down to Th") << 57 << QList<int>{down} << 89;
        QTest::newRow("At down to Lu") << 84 << QList<int>{down} << 70;
        QTest::newRow("Lw right: edge") << 102 << QList<int>{right} << 102;
        const QList<int> tenRight(10, right);
        // Three downs take H (0) through Li (2) and Na (10) to K (18), and ten rights step from 18
        // to 28, which is Cu.
        QTest::newRow("Cu by arrows from H") << 0 << QList<int>{down, down, down} + tenRight << 28;
    }
    void arrows() {
        QFETCH(int, from);
        QFETCH(QList<int>, keys);
        QFETCH(int, to);
        cmbElem(table, from)->setFocus(Qt::TabFocusReason);
        for (int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), cmbElem(table, to));
        // The panel shows the focused element, as a hover does.
        QCOMPARE(lblEl_Info(table, 0)->text(), EnglishNameShown(to));
        // Arrow moves must type nothing into the formula.
        QCOMPARE(app.calculator->FormulaText(), QString());
    }

    // Shift+F10 and the Menu key open the element menu for the focused button; F10 alone and
    // Ctrl+F10 do not.
    void keysOpenTheElementMenu_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << true;
        QTest::newRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier) << true;
        QTest::newRow("F10 alone") << int(Qt::Key_F10) << int(Qt::NoModifier) << false;
        QTest::newRow("Ctrl+F10") << int(Qt::Key_F10) << int(Qt::ControlModifier) << false;
    }
    void keysOpenTheElementMenu() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, opens);
        cmbElem(table, 28)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(cmbElem(table, 28), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (opens) {
            QTRY_VERIFY(mnuElement(table)->isVisible());
            // MenuElement records the element the menu was opened for, here the focused button 28.
            QCOMPARE(app.State().MenuElement, 28);
            // The menu must open over the button: its geometry, in global coordinates, must
            // contain the button's centre mapped to global coordinates.
            QVERIFY(mnuElement(table)->geometry().contains(
                cmbElem(table, 28)->mapToGlobal(cmbElem(table, 28)->rect().center())));
            // Opened from the keyboard, it starts on its first item.
            QCOMPARE(mnuElement(table)->activeAction(), mnuElement(table)->mnuElementFunc(0));
            mnuElement(table)->hide();
        } else {
            // Gives a menu that might open through the event loop 50 ms to appear before checking
            // that it stayed hidden.
            QTest::qWait(50);
            QVERIFY(!mnuElement(table)->isVisible());
        }
    }

    // The calculator is raised first, then the colour item of entry 0 is triggered. The rejecting
    // callback is queued on a zero timer before the trigger, so it still runs from the event loop
    // even if trigger does not return until the dialog closes; afterwards the table window must be
    // active again.
    void colourDialogGivesTheActivationBack() {
        app.calculator->raise();
        QTimer::singleShot(0, codDialog(table), [this] {
            QTRY_VERIFY(codDialog(table)->isVisible());
            codDialog(table)->reject();
        });
        mnuBarva(table, 0)->trigger();
        QTRY_VERIFY(table->isActiveWindow());
    }

    // A right press on hovered element 7 must record 7 as MenuElement and show a menu titled
    // "&Element" that is not one of the menu bar's entries, while typing nothing, leaving the
    // button unchecked and keeping the hover on 7.
    void rightButtonOpensTheElementMenu() {
        MoveTo(QStringLiteral("e7"));
        QTest::mousePress(cmbElem(table, 7), Qt::RightButton);
        QCOMPARE(app.State().MenuElement, 7);
        QTRY_VERIFY(mnuElement(table)->isVisible());
        QCOMPARE(mnuElement(table)->title(), QStringLiteral("&Element"));
        QVERIFY(!table->menuBar()->actions().contains(mnuElement(table)->menuAction()));
        mnuElement(table)->hide();
        QCOMPARE(app.calculator->FormulaText(), QString());
        QVERIFY(!cmbElem(table, 7)->isChecked());
        QCOMPARE(app.State().HoverIndex, 7);

        // A second right press within the double-click interval opens the menu again.
        QTest::mouseRelease(cmbElem(table, 7), Qt::RightButton);
        QTest::mouseDClick(cmbElem(table, 7), Qt::RightButton);
        QTRY_VERIFY(mnuElement(table)->isVisible());
        mnuElement(table)->hide();

        // A middle press on another element, 8, must neither open the menu nor change MenuElement,
        // which stays 7 from the right press.
        QTest::mousePress(cmbElem(table, 8), Qt::MiddleButton);
        QCOMPARE(app.State().MenuElement, 7);
        QVERIFY(!mnuElement(table)->isVisible());
        QTest::mouseRelease(cmbElem(table, 8), Qt::MiddleButton);
    }
};

TESSARO_GUI_TEST_MAIN(TableInputTest)

#include "tst_tableinput.moc"
