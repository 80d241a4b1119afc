// What assistive technology reads from the two windows: roles, names, descriptions, the result's
// label and the info panel's caption-value pairs, read back through the real accessibility
// interfaces that a screen reader's bridge uses.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QPushButton>

#include "AppFixture.h"

using namespace tessaro;
using namespace tessaro::testing;

namespace {

// Returns null for a null object, so a control that findChild or a helper could not find fails the
// QVERIFY that follows instead of being passed to the accessibility query.
QAccessibleInterface* Face(QObject* object) {
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// The first field of the element's record, which is the accessible name each element button must
// carry; unlike EnglishNameShown it adds no unit suffix.
QString EnglishName(int element) {
    QString record = ElementString(RecordKey(element));
    return NextField(record);
}

} // namespace

class AccessibleTest : public QObject {
    Q_OBJECT
    AppFixture app;
    // Set by init before each test, so each test works on the table it just opened.
    frmPerTable* table = nullptr;

private slots:
    // Each test starts from an emptied settings file and a fresh calculator, host and table, so
    // nothing one test changes reaches the next.
    void init() {
        app.Start();
        table = app.OpenTable();
        QVERIFY(table);
    }
    void cleanup() { app.Stop(); }

    // Every button must be a plain push button, not a checkable one, so a press types and does not
    // toggle. Its name is the english name. Its description starts with the caption and the atomic
    // number, which is index plus one (index 28 reads "Cu, atomic number 29, "). It must offer the
    // press action.
    void everyElementIsAPushButton() {
        for (int index = 0; index < ElementCount; ++index) {
            QAccessibleInterface* button = Face(cmbElem(table, index));
            QVERIFY(button);
            QCOMPARE(button->role(), QAccessible::Button);
            QVERIFY2(!button->state().checkable, qPrintable(button->text(QAccessible::Name)));
            QCOMPARE(button->text(QAccessible::Name), EnglishName(index));
            QVERIFY(button->text(QAccessible::Description)
                        .startsWith(cmbElem(table, index)->text() +
                                    QStringLiteral(", atomic number %1, ").arg(index + 1)));
            QVERIFY(button->actionInterface());
            QVERIFY(button->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
        }
    }

    // Rows cover each state of matter and each block; the element column is the button index, one
    // less than the atomic number (34 is bromine, 35).
    void elementDescription_data() {
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("description");
        QTest::newRow("gas, s block") << 0 << "H, atomic number 1, gas, s-block";
        QTest::newRow("liquid, p block") << 34 << "Br, atomic number 35, liquid, p-block";
        QTest::newRow("solid, d block") << 28 << "Cu, atomic number 29, solid, d-block";
        QTest::newRow("synthetic, d block")
            << 42 << "Tc, atomic number 43, synthetically prepared, d-block";
        QTest::newRow("solid, f block") << 91 << "U, atomic number 92, solid, f-block";
        // Index 103 is the last button, the only one in row 7 that this table checks.
        QTest::newRow("Ku in row 7")
            << 103 << "Ku, atomic number 104, synthetically prepared, d-block";
    }
    // Unlike the loop above, which checks only the start, this compares the whole description,
    // state and block included.
    void elementDescription() {
        QFETCH(int, element);
        QFETCH(QString, description);
        QCOMPARE(Face(cmbElem(table, element))->text(QAccessible::Description), description);
    }

    // A press through the action interface reaches the calculator's formula as a click does. The
    // button stays unchecked afterwards.
    void pressingAnElementTypesIt() {
        Face(cmbElem(table, 28))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(app.calculator->FormulaText(), QStringLiteral("Cu"));
        QVERIFY(!cmbElem(table, 28)->isChecked());
    }

    // The role column is stored as an int, and the interface's role is cast to int before
    // comparing; a bare QAccessible::Role column would need its own registered test type.
    void calculatorControls_data() {
        QTest::addColumn<QString>("object");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("formula box") << "rtbVzorec" << int(QAccessible::EditableText) << "formula";
        QTest::newRow("calculate") << "Command1" << int(QAccessible::Button) << "calculate";
        QTest::newRow("clear") << "Command2" << int(QAccessible::Button) << "clear";
        // The result box is named by its label's text, not by a name of its own.
        QTest::newRow("result by its label") << "txtMW" << int(QAccessible::EditableText) << "MW:";
        QTest::newRow("unit as one text")
            << "Label1" << int(QAccessible::StaticText) << "g . mol-1";
        QTest::newRow("picture") << "imgIkona" << int(QAccessible::Graphic) << "Tessaro";
    }
    void calculatorControls() {
        QFETCH(QString, object);
        QFETCH(int, role);
        QFETCH(QString, name);
        QAccessibleInterface* control = Face(app.calculator->findChild<QWidget*>(object));
        QVERIFY(control);
        QCOMPARE(int(control->role()), role);
        QCOMPARE(control->text(QAccessible::Name), name);
    }

    // Edits made through the editable-text interface must change the calculator's formula.
    // Inserting "H2O" then replacing offsets 1 to 2 with "3" gives "H3O", and deleting 0 to 1
    // gives "3O". Setting the cursor afterwards leaves no selection.
    void formulaBoxIsOneEditableLine() {
        QAccessibleInterface* box = Face(app.calculator->findChild<QWidget*>("rtbVzorec"));
        QVERIFY(!box->state().multiLine);
        QVERIFY(box->state().editable);
        QAccessibleEditableTextInterface* edit = box->editableTextInterface();
        QAccessibleTextInterface* text = box->textInterface();
        QVERIFY(edit && text);
        edit->insertText(0, QStringLiteral("H2O"));
        QCOMPARE(app.calculator->FormulaText(), QStringLiteral("H2O"));
        QCOMPARE(text->characterCount(), 3);
        QCOMPARE(text->text(0, 3), QStringLiteral("H2O"));
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("H2O"));
        edit->replaceText(1, 2, QStringLiteral("3"));
        QCOMPARE(app.calculator->FormulaText(), QStringLiteral("H3O"));
        edit->deleteText(0, 1);
        QCOMPARE(app.calculator->FormulaText(), QStringLiteral("3O"));
        text->setSelection(0, 0, 2);
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(QPair(start, end), QPair(0, 2));
        text->setCursorPosition(1);
        QCOMPARE(text->cursorPosition(), 1);
        QCOMPARE(text->selectionCount(), 0);
        // Reading past the end gives what there is, never more.
        QCOMPARE(text->text(1, 99), QStringLiteral("O"));
        QVERIFY(text->characterRect(0).isValid());
    }

    // The result box carries the unit as its description and exactly one label relation, to
    // Label2. Label3 is hidden from assistive technology.
    void resultIsLabelledAndCarriesItsUnit() {
        QAccessibleInterface* result = Face(app.Result());
        QCOMPARE(result->text(QAccessible::Description), QStringLiteral("g . mol-1"));
        const auto labels = result->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), app.calculator->findChild<QLabel*>("Label2"));
        // The raised "-1" is read with the unit, not once more on its own.
        QVERIFY(Face(app.calculator->findChild<QLabel*>("Label3"))->state().invisible);

        // After a real calculation, the text interface must read back exactly what the box shows,
        // and that text must not be empty.
        app.calculator->SetFormulaText(QStringLiteral("H2O"));
        app.calculator->findChild<QAction*>("mnuCalculate")->trigger();
        QAccessibleTextInterface* text = result->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), app.Result()->text());
        QVERIFY(!app.Result()->text().isEmpty());
    }

    void tableControls_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("docking toggle")
            << "toggle" << int(QAccessible::CheckBox) << "calculator window on top";
        QTest::newRow("info close mark")
            << "close 10" << int(QAccessible::Button) << "close element info";
        QTest::newRow("legend close mark")
            << "close 9" << int(QAccessible::Button) << "close crystal structures";
        QTest::newRow("legend picture")
            << "close 0" << int(QAccessible::Graphic) << "cubic, face centred";
        QTest::newRow("crystal picture")
            << "crystal" << int(QAccessible::Button) << "crystal structure: " + CrystalName(28);
    }
    void tableControls() {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        cmbElem(table, 28)->setFocus(Qt::TabFocusReason); // the panel shows the focused element
        // The key picks the widget: "toggle" and "crystal" are single controls, and any other key
        // is "close " plus a number. mid(6) skips those six characters, so "close 10" gives
        // imgPicture 10 and "close 0" gives the legend's first picture.
        QWidget* widget = control == u"toggle"    ? static_cast<QWidget*>(chkOnTop(table))
                          : control == u"crystal" ? imgPictureS(table)
                                                  : imgPicture(table, control.mid(6).toInt());
        QAccessibleInterface* face = Face(widget);
        QCOMPARE(int(face->role()), role);
        QCOMPARE(face->text(QAccessible::Name), name);
    }

    // The info panel is opened through the Info menu's first item and shown. Its close mark,
    // number 10, is then pressed through the action interface, which must hide the panel as a
    // click does.
    void pressingACloseMarkCloses() {
        mnuE_Info(table, 0)->trigger();
        fraEl_Info(table)->show();
        Face(imgPicture(table, 10))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(fraEl_Info(table)->isHidden());
    }

    // The field numbers are info-panel value labels; each one's caption label is lblEl_Info at 200
    // plus the field.
    void infoValuesReadAsPairs_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("caption");
        QTest::newRow("english name") << 0 << "english name:";
        QTest::newRow("atomic number") << 3 << "atomic number:";
        QTest::newRow("density") << 7 << "density:";
    }
    // The value's name is its caption, a space and its text, trimmed so an empty value leaves no
    // trailing space. The value must differ from the six-dash text, so a real copper value is what
    // gets checked.
    void infoValuesReadAsPairs() {
        QFETCH(int, field);
        QFETCH(QString, caption);
        cmbElem(table, 28)->setFocus(Qt::TabFocusReason); // the panel shows the focused element
        QLabel* value = lblEl_Info(table, field);
        QCOMPARE(Face(value)->text(QAccessible::Name), (caption + u' ' + value->text()).trimmed());
        QVERIFY(value->text() != QStringLiteral("------"));
        const auto labels = Face(value)->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), lblEl_Info(table, 200 + field));
        // Another element renames the pair.
        cmbElem(table, 0)->setFocus(Qt::TabFocusReason);
        QCOMPARE(Face(value)->text(QAccessible::Name), (caption + u' ' + value->text()).trimmed());
    }

private:
    // NextField is called for its effect on record, skipping the first RecordFieldCount - 1
    // fields. The leading number of the last field, added to KeyCrystalName, gives the key of the
    // name string.
    static QString CrystalName(int element) {
        QString record = ElementString(RecordKey(element));
        for (int field = 0; field < RecordFieldCount - 1; ++field)
            NextField(record);
        return ElementString(KeyCrystalName + LeadingNumber(NextField(record)));
    }
};

TESSARO_GUI_TEST_MAIN(AccessibleTest)
#include "tst_accessible.moc"
