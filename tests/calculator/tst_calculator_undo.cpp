// Undo and redo in the calculator's formula box, driven through real events: which user actions
// make one step, where the caret goes back to, the formatting and the automatic result after
// each step, the context menu's items, and what assistive technology hears.

#include "support/GuiTestMain.h"
#include "support/HeardChanges.h"

#include "calculator/FormatArmed.h"
#include "calculator/FormatFormula.h"
#include "calculator/FormulaBox.h"
#include "calculator/FormulaText.h"
#include "calculator/PictureButton.h"
#include "calculator/frmTessaro.h"
#include "engine/ResultText.h"
#include "platform/RegisterFonts.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <memory>

using namespace tessaro;

// Every row gets a window built fresh by init after the settings file is deleted, and cleanup
// destroys it, so no undo history, clipboard-driven step or stored mode carries from one row into
// the next.
class CalculatorUndoTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<frmTessaro> window;
    // Only the "pause" action moves this forward, so every key of a row without a pause carries
    // the same timestamp; init sets it back to 100000 for each row, and the steps rows rely on it
    // to tell a 999 ms gap from a 1000 ms one.
    quint64 clock = 0; // when the next key goes down, in milliseconds

    // Looked up by object name on each call rather than kept, so each row reaches the widgets of
    // the window init has just built.
    FormulaBox* Box() const { return window->findChild<FormulaBox*>(QStringLiteral("rtbVzorec")); }
    QLineEdit* Result() const { return window->findChild<QLineEdit*>(QStringLiteral("txtMW")); }

    // The formula as the box shows it: lowered counts as subscript digits, then "|" and the
    // caret, "anchor:position" while text is selected.
    QString Shown() const {
        const QString text = Box()->toPlainText();
        QString shown;
        for (int i = 0; i < text.size(); ++i) {
            // A character counts as lowered only when its point size equals LoweredPointSize
            // exactly, and only digits are rewritten, so a lowered letter would still show as
            // itself.
            const bool lowered = Box()->CharacterFormat(i).fontPointSize() == LoweredPointSize;
            // 0x2080 plus the digit's value is the Unicode subscript of that digit: a lowered 4
            // becomes ₄, so "CuSO4" with its count lowered reads "CuSO₄".
            shown += lowered && text[i].isDigit() ? QChar(0x2080 + text[i].digitValue()) : text[i];
        }
        shown += u'|';
        // For example "NaCl" selected from anchor 2 to caret 4 gives "NaCl|2:4", and the same text
        // with the caret at its end and nothing selected gives "NaCl|4".
        if (Box()->HasSelection())
            shown += QStringLiteral("%1:%2").arg(Box()->Anchor()).arg(Box()->CaretPosition());
        else
            shown += QString::number(Box()->CaretPosition());
        return shown;
    }

    // What the engine writes for the box's text, as the command line would.
    QString ResultOfTheFormula() const {
        // The locale's decimal point is passed so the expected text uses the same separator as the
        // window's result box; steps compares this with Result() after every undo and redo.
        return QString::fromStdString(basTestChem::ResultText(
            EngineBytes(Box()->toPlainText()), QLocale().decimalPoint().toStdString()));
    }

    // A key as the window system delivers it, stamped with the test's clock.
    void Press(Qt::Key key, const QString& text = QString()) {
        // Press and release are both sent straight to the box with no modifiers, each stamped with
        // the test's clock, so the box sees exactly the gaps the row's pauses make.
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, text);
            event.setTimestamp(clock);
            QApplication::sendEvent(Box(), &event);
        }
    }

    // Goes through the real Ctrl+Z key, so the box's own key handling takes the step back.
    void Undo() { QTest::keyClick(Box(), Qt::Key_Z, Qt::ControlModifier); }

    // One user action of a row: "type NaCl", "key Left", "pause 1000", "click 2",
    // "select 2 4", "paste SO4", "cut", "drop H2", "clear by key", "clear by button",
    // "table Na".
    void Act(const QString& action) {
        // The first word is the verb and everything after it the argument, which may itself hold
        // spaces: "select 2 4" gives "select" and "2 4".
        const QString verb = action.section(u' ', 0, 0);
        const QString what = action.section(u' ', 1);
        if (verb == u"type") {
            // The key code comes from the upper-case character while the text keeps the typed
            // case, so "NaCl" sends Key_N with "N", then Key_A with "a"; digits and "." map to
            // Qt's key codes, which equal their ASCII codes.
            for (QChar typed : what)
                Press(Qt::Key(typed.toUpper().unicode()), QString(typed));
        } else if (verb == u"key") {
            static const QHash<QString, Qt::Key> keys{{"Left", Qt::Key_Left},
                                                      {"Right", Qt::Key_Right},
                                                      {"Home", Qt::Key_Home},
                                                      {"Backspace", Qt::Key_Backspace},
                                                      {"Delete", Qt::Key_Delete}};
            // A name missing from the table fails the row with that name as the message.
            QVERIFY2(keys.contains(what), qPrintable(what));
            Press(keys.value(what));
        } else if (verb == u"pause") {
            // Nothing is sent; only the clock moves, so the next key's timestamp shows the gap.
            clock += what.toULongLong();
        } else if (verb == u"click") {
            // Clicking at the centre of the caret rectangle for position N puts the caret there:
            // "click 2" in "NaCl" lands between "Na" and "Cl".
            QTest::mouseClick(Box()->viewport(), Qt::LeftButton, {},
                              Box()->cursorRect(what.toInt()).center());
        } else if (verb == u"select") {
            // Set through the box directly, not by events; the first number is the anchor and the
            // second the caret, as Shown prints them.
            Box()->SetSelection(what.section(u' ', 0, 0).toInt(), what.section(u' ', 1, 1).toInt());
        } else if (verb == u"paste") {
            // The clipboard is filled first so Ctrl+V pastes exactly the row's text.
            QApplication::clipboard()->setText(what);
            QTest::keyClick(Box(), Qt::Key_V, Qt::ControlModifier);
        } else if (verb == u"cut") {
            QTest::keyClick(Box(), Qt::Key_X, Qt::ControlModifier);
        } else if (verb == u"drop") {
            QMimeData data;
            data.setText(what);
            QWidget* area = Box()->viewport();
            const QPoint at(2, area->height() / 2); // before the first character
            // The enter event goes first, as in a real drag, so the box receives the same order as
            // from the window system.
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(area, &enter);
            QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(area, &dropped);
        } else if (action == u"clear by key") {
            // Sent to the window rather than to the box, as a window-wide shortcut.
            QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
        } else if (action == u"clear by button") {
            QTest::mouseClick(window->findChild<PictureButton*>(QStringLiteral("Command2")),
                              Qt::LeftButton);
        } else if (verb == u"table") {
            window->AppendToFormula(what); // as a click on an element or a key in the table
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
        }
    }

    // The open context menu of the formula box, with its items by name.
    QMenu* OpenContextMenu() {
        // The menu is opened as if from the keyboard at the caret, so it does not depend on where
        // the pointer is.
        const QPoint at = Box()->cursorRect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at,
                                Box()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(Box()->viewport(), &event);
        // Null when no popup opened; each caller checks it with QVERIFY before use.
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    static QAction* Item(QMenu* menu, const char* name) {
        for (QAction* item : menu->actions())
            if (item->objectName() == QLatin1String(name))
                return item;
        // qFatal ends the whole run, so the return below is never reached.
        qFatal("no menu item %s", name);
        return nullptr;
    }

private slots:
    void initTestCase() {
        RegisterFonts();
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    }

    void init() {
        // With the settings file gone, every row starts from the window's defaults rather than
        // what the last row's close wrote.
        QFile::remove(SettingsFilePath());
        // FormatArmed is shared outside any window, so it is reset before the next window is
        // built.
        FormatArmed = false;
        window = std::make_unique<frmTessaro>();
        window->Load();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // The store was just deleted, so the mode starts off and one trigger turns it on; QVERIFY
        // confirms that, so each undo and redo is followed by an automatic result.
        window->findChild<QAction*>(QStringLiteral("mnuAutoCalc"))->trigger();
        QVERIFY(window->AutoCalc());
        Box()->setFocus();
        clock = 100000;
    }

    void cleanup() { window.reset(); }

    void steps_data() {
        QTest::addColumn<QStringList>("actions");
        // What each Ctrl+Z shows, newest step first; the last is the empty box.
        QTest::addColumn<QStringList>("undone");
        // "|0" is always the empty box with the caret at 0, the state before a row's first action.
        QTest::newRow("a typing run is one step") << QStringList{"type CuSO4"} << QStringList{"|0"};
        QTest::newRow("keys less than a second apart stay in the run")
            << QStringList{"type H2", "pause 999", "type O"} << QStringList{"|0"};
        // A gap of exactly 1000 ms splits the run while 999 ms does not, so undoing the "O" leaves
        // "H₂|2" with its count lowered.
        QTest::newRow("a pause of a second begins a step")
            << QStringList{"type H2", "pause 1000", "type O"} << QStringList{"H₂|2", "|0"};
        // Left then Right leave the caret at the end again, yet the move still closes the run, so
        // the first undo returns to "NaCl|4".
        QTest::newRow("a caret move begins a step")
            << QStringList{"type NaCl", "key Left", "key Right", "type 2"}
            << QStringList{"NaCl|4", "|0"};
        QTest::newRow("a click begins a step, the caret goes back there")
            << QStringList{"type NaCl", "click 2", "type O"} << QStringList{"NaCl|2", "|0"};
        // Three Backspaces take "CaCl2" down to "Ca"; one undo brings back all five characters
        // with the caret at 5.
        QTest::newRow("a Backspace run is one step")
            << QStringList{"type CaCl2", "key Backspace", "key Backspace", "key Backspace"}
            << QStringList{"CaCl₂|5", "|0"};
        QTest::newRow("a Delete run is one step")
            << QStringList{"type NaCl", "key Home", "key Delete", "key Delete"}
            << QStringList{"NaCl|0", "|0"};
        // Three steps: the typed S, the Backspace, and the first typing run.
        QTest::newRow("typing after deleting begins a step")
            << QStringList{"type H2O", "key Backspace", "type S"}
            << QStringList{"H₂|2", "H₂O|3", "|0"};
        QTest::newRow("a paste is one step")
            << QStringList{"type Cu", "paste SO4.5H2O"} << QStringList{"Cu|2", "|0"};
        // The paste leaves the caret after "SO4", so undoing the later typing gives "CuSO₄|5".
        QTest::newRow("a paste ends the typing run")
            << QStringList{"type Cu", "paste SO4", "type .5H2O"}
            << QStringList{"CuSO₄|5", "Cu|2", "|0"};
        // Cutting characters 2 to 4 of "NaCl" leaves "Na"; the undo restores both the text and the
        // 2:4 selection.
        QTest::newRow("a cut is one step, its selection comes back")
            << QStringList{"type NaCl", "select 2 4", "cut"} << QStringList{"NaCl|2:4", "|0"};
        QTest::newRow("a drop is one step")
            << QStringList{"type O", "drop H2"} << QStringList{"O|1", "|0"};
        QTest::newRow("Ctrl+D is one step")
            << QStringList{"type CuSO4", "clear by key"} << QStringList{"CuSO₄|5", "|0"};
        QTest::newRow("the clear button is one step")
            << QStringList{"type CuSO4", "clear by button"} << QStringList{"CuSO₄|5", "|0"};
        // The table appends leave the caret at 0, so each undone state shows "|0".
        QTest::newRow("each table write is one step")
            << QStringList{"table Na", "table Cl", "table 2"}
            << QStringList{"NaCl|0", "Na|0", "|0"};
    }

    // Each Ctrl+Z takes back one step: the text comes back formatted, with the caret where the
    // step began and the automatic result of it; Ctrl+Y makes the steps again.
    void steps() {
        QFETCH(QStringList, actions);
        QFETCH(QStringList, undone);
        for (const QString& action : actions)
            Act(action);
        // Kept to compare with the state after every step is redone.
        const QString done = Shown();
        for (const QString& expected : undone) {
            // Each undo must also refresh the automatic result to what the engine gives for the
            // restored text.
            Undo();
            QCOMPARE(Shown(), expected);
            QCOMPARE(Result()->text(), ResultOfTheFormula());
        }
        // An undo beyond the oldest step must leave the empty box as it is.
        Undo(); // nothing older
        QCOMPARE(Shown(), undone.last());
        // One Ctrl+Y per step plus one more, which finds nothing newer and must change nothing.
        for (qsizetype redo = 0; redo <= undone.size(); ++redo)
            QTest::keyClick(Box(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Shown(), done);
        QCOMPARE(Result()->text(), ResultOfTheFormula());
    }

    void redoKeys_data() {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+Y") << int(Qt::ControlModifier) << int(Qt::Key_Y);
        QTest::newRow("Ctrl+Shift+Z")
            << int(Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_Z);
    }

    void redoKeys() {
        QFETCH(int, modifiers);
        QFETCH(int, key);
        Act("type CuSO4.5H2O");
        Act("clear by key");
        // After undoing the clear, both the formula and its result 249.6783 are back; the redo
        // under test must empty both again.
        Undo();
        QCOMPARE(Shown(), QStringLiteral("CuSO₄.5H₂O|10"));
        QCOMPARE(Result()->text(), QStringLiteral("249.6783"));
        QTest::keyClick(Box(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(Shown(), QStringLiteral("|0"));
        QCOMPARE(Result()->text(), QString());
    }

    // A new change after an undo leaves nothing to redo.
    void aNewChangeEndsRedo() {
        Act("type NaCl");
        Undo();
        Act("type H2O");
        // This redo must do nothing: the box keeps "H₂O|3" instead of bringing "NaCl" back, and
        // one undo then empties it, so no "NaCl" step remains below.
        QTest::keyClick(Box(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Shown(), QStringLiteral("H₂O|3"));
        Undo();
        QCOMPARE(Shown(), QStringLiteral("|0"));
    }

    void contextMenuUndoAndRedo() {
        QMenu* menu = OpenContextMenu();
        QVERIFY(menu);
        // With an empty history both items are disabled.
        QVERIFY(!Item(menu, "edit-undo")->isEnabled());
        QVERIFY(!Item(menu, "edit-redo")->isEnabled());
        menu->close();
        Act("type H2O");
        menu = OpenContextMenu();
        QVERIFY(menu);
        QVERIFY(Item(menu, "edit-undo")->isEnabled());
        QVERIFY(!Item(menu, "edit-redo")->isEnabled());
        QTest::keyClick(menu, Qt::Key_U); // "&Undo"
        // Waits until the popup is gone before the box is checked.
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(Shown(), QStringLiteral("|0"));
        menu = OpenContextMenu();
        QVERIFY(menu);
        QVERIFY(!Item(menu, "edit-undo")->isEnabled());
        QVERIFY(Item(menu, "edit-redo")->isEnabled());
        QTest::keyClick(menu, Qt::Key_R); // "&Redo"
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(Shown(), QStringLiteral("H₂O|3"));
        // The redo from the menu also brings back the automatic result of the restored text.
        QCOMPARE(Result()->text(), QStringLiteral("18.01534"));
    }

    // The context menu's own cut is a step too.
    void contextMenuCutIsAStep() {
        Act("type NaCl");
        Act("select 0 2");
        QMenu* menu = OpenContextMenu();
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key_T); // "Cu&t"
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(Shown(), QStringLiteral("Cl|0"));
        Undo();
        // Undoing the menu's cut restores the two letters and their 0:2 selection.
        QCOMPARE(Shown(), QStringLiteral("NaCl|0:2"));
    }

    void undoIsOneChangeForAssistiveTechnology_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("redo");
        QTest::addColumn<QString>("heard");
        // Each expected line is what HeardChanges records for one change: its kind, its position
        // and its characters.
        QTest::newRow("undo of a typed group mark") << "." << false << "remove 5 .";
        QTest::newRow("redo of a typed group mark") << "." << true << "insert 5 .";
        QTest::newRow("undo of a run of counts") << "42" << false << "remove 5 42";
    }

    // Taking back a key is heard as that key's character going, not as the formula rewritten,
    // though the look of the counts around it changes as well.
    void undoIsOneChangeForAssistiveTechnology() {
        QFETCH(QString, typed);
        QFETCH(bool, redo);
        QFETCH(QString, heard);
        // "click 5" puts the caret between "CuSO4" and "5H2O", so typing "." there gives
        // "CuSO4.5H2O" and typing "42" gives "CuSO4425H2O".
        window->SetFormulaText(QStringLiteral("CuSO45H2O"));
        Act("click 5");
        Act("type " + typed);
        // For the redo row the typed change is undone first, before listening starts, so only the
        // redo is heard.
        if (redo)
            Undo();
        // Made after all set-up, so it records the undo or redo alone.
        const HeardChanges listener(Box());
        if (redo)
            QTest::keyClick(Box(), Qt::Key_Y, Qt::ControlModifier);
        else
            Undo();
        QCOMPARE(listener.Lines(), QStringList{heard});
    }
};

TESSARO_GUI_TEST_MAIN(CalculatorUndoTest)

#include "tst_calculator_undo.moc"
