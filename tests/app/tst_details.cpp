// The formula details window with the real calculator, coupled by DetailsHost as main() couples
// them: Ctrl+I opens one window beside the calculator, it follows every change of the formula and
// of the weight table in either mode, grams typed give moles and the field typed last stays when
// the formula changes, the composition copies as tab-separated text, Escape and the calculator's
// close close it, and its place is kept in the settings file only once it was opened.

#include "support/GuiTestMain.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <optional>

#include "app/DetailsHost.h"
#include "calculator/FormatArmed.h"
#include "calculator/FormulaBox.h"
#include "calculator/FormulaText.h"
#include "calculator/frmDetails.h"
#include "calculator/frmTessaro.h"
#include "platform/Twips.h"
#include "platform/basAPI.h"
#include "settings/KeyTable.h"
#include "settings/SettingsStore.h"
#include "support/Contrast.h"
#include "support/WindowPlaces.h"

using namespace tessaro;
using namespace tessaro::testing;

namespace {

using Rows = QList<QStringList>;

int DetailsWindows() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<frmDetails*>(widget) && widget->isVisible() ? 1 : 0;
    return count;
}

// The colour that covers most of an area of image.
QColor Commonest(const QImage& image, const QRect& area) {
    // Tallies every pixel of the area, bottom and right edges included, since QRect's bottom() and
    // right() are the last row and column inside it.
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    // The strict greater-than keeps the first colour to reach the top count, and QHash order is
    // not fixed, so a tie between two colours goes either way. An empty area leaves most at 0 and
    // gives black.
    QRgb most = 0;
    int seen = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        if (count.value() > seen) {
            most = count.key();
            seen = count.value();
        }
    return QColor::fromRgb(most);
}

// Text for failure messages, e.g. a 300 by 200 frame whose corner is at 10,20 reads "10,20
// 300x200".
QString Describe(const QRect& frame) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height());
}

} // namespace

// Each test gets a fresh calculator and DetailsHost from init(), and cleanup() destroys both. The
// host is built on the calculator, so every reset drops the host first.
class DetailsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<frmTessaro> calculator;
    std::unique_ptr<DetailsHost> host;

    // A QVERIFY failure here is recorded and returns from Activate only, so the calling test
    // carries on after a window that did not become active.
    void Activate(QWidget* window) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    // Starts the program on the settings file as it stands, the calculator shown at its stored
    // corner as main() shows it.
    void Restart() {
        // Host before calculator: the host was constructed from *calculator, so it must not
        // outlive it.
        host.reset();
        calculator.reset();
        // The shared flag is set back before the new calculator is made, so no earlier test or
        // earlier Restart decides how this start begins.
        FormatArmed = false;
        calculator = std::make_unique<frmTessaro>();
        host = std::make_unique<DetailsHost>(*calculator);
        // Load comes before ShowAtCorner, so the corner read from the settings file is the one the
        // window appears at.
        calculator->Load();
        basAPI::ShowAtCorner(calculator.get());
        QVERIFY(QTest::qWaitForWindowExposed(calculator.get()));
        Activate(calculator.get());
    }

    // Ctrl+I in the calculator; the details window once it is active.
    frmDetails* Open() {
        Activate(calculator.get());
        QTest::keyClick(calculator.get(), Qt::Key_I, Qt::ControlModifier);
        frmDetails* details = host->Details();
        if (!details || !QTest::qWaitForWindowActive(details))
            qWarning("no active details window");
        return details;
    }

    // findChild searches all descendants by object name, actions included, and returns the first
    // match. A missing control ends the whole run with qFatal, because every caller dereferences
    // the pointer at once.
    template <typename T> T* Control(QWidget* window, const char* name) const {
        T* control = window->findChild<T*>(QString::fromLatin1(name));
        if (!control)
            qFatal("no control %s", name);
        return control;
    }
    // These look inside host->Details(), so they serve only after Open has returned a window.
    QLineEdit* Box(const char* name) const { return Control<QLineEdit>(host->Details(), name); }
    QTableWidget* Grid() const { return Control<QTableWidget>(host->Details(), "grdComposition"); }
    FormulaBox* Formula() const { return Control<FormulaBox>(calculator.get(), "rtbVzorec"); }
    QLineEdit* Result() const { return Control<QLineEdit>(calculator.get(), "txtMW"); }

    // Reads every cell row by row as the grid shows it; each cell must hold an item, since item()
    // is dereferenced without a check.
    Rows Shown() const {
        Rows rows;
        for (int row = 0; row < Grid()->rowCount(); ++row) {
            QStringList fields;
            for (int column = 0; column < Grid()->columnCount(); ++column)
                fields << Grid()->item(row, column)->text();
            rows << fields;
        }
        return rows;
    }

    // Replaces a field's text by keys, as the user does.
    static void TypeInto(QLineEdit* box, const QString& text) {
        // Select all and Delete empty the field through an edit, as a user would, before the text
        // goes in key by key, so the window sees each keystroke as typing.
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    // The formula typed key by key at the end of the formula box.
    void TypeFormula(const QString& text) {
        // Moving to the end makes each typed character extend the formula already there rather
        // than land at the old cursor.
        Formula()->setFocus();
        Formula()->moveCursor(QTextCursor::End);
        QTest::keyClicks(Formula(), text);
    }

private slots:
    // With menu animation off, the context menu is the active popup as soon as its event returns,
    // which the copy test needs.
    void initTestCase() { QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false); }
    void init() {
        // Every test starts from an empty settings store, so stored places from an earlier test
        // cannot move the windows.
        QFile::remove(SettingsFilePath());
        Restart();
    }
    void cleanup() {
        host.reset();
        calculator.reset();
    }

    void menuItem() {
        auto* item = Control<QAction>(calculator.get(), "mnuDetails");
        QCOMPARE(item->text(), QStringLiteral("Formula &details"));
        QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
        // No other item of the calculator answers the same keys.
        for (const QAction* other : calculator->findChildren<QAction*>())
            QVERIFY2(other == item || other->shortcut() != item->shortcut(),
                     qPrintable(other->objectName()));
    }

    void ctrlIOpensOneWindowAndRaisesIt() {
        // A QPointer goes null if the window is deleted, so the later compare also catches a close
        // followed by a new window.
        QPointer<frmDetails> first = Open();
        QVERIFY(first);
        QCOMPARE(first->windowTitle(), QStringLiteral("Formula details"));
        QCOMPARE(QApplication::focusWidget(), Box("txtMass"));
        Activate(calculator.get());
        QTest::keyClick(calculator.get(), Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(host->Details(), first.data());
        QVERIFY(QTest::qWaitForWindowActive(first));
        QCOMPARE(DetailsWindows(), 1);

        // Minimizing goes through the window system, so the state is polled rather than read at
        // once.
        first->showMinimized();
        QTRY_VERIFY(first->isMinimized());
        Activate(calculator.get());
        QTest::keyClick(calculator.get(), Qt::Key_I, Qt::ControlModifier);
        QVERIFY(!first->isMinimized());
        QVERIFY(QTest::qWaitForWindowActive(first));
    }

    // Two starting corners, given as the stored text in twips: the empty-store default, and the
    // screen's bottom-right corner, where a window beside the calculator could not fit on its
    // usual side.
    void opensBesideTheCalculator_data() {
        QTest::addColumn<QString>("calculatorLeft");
        QTest::addColumn<QString>("calculatorTop");
        const QRect screen = Available();
        QTest::newRow("calculator at the place of an empty store") << "510"
                                                                   << "510";
        QTest::newRow("calculator at the bottom right")
            << QString::number(PixelsToTwips(screen.right()))
            << QString::number(PixelsToTwips(screen.bottom()));
    }
    void opensBesideTheCalculator() {
        QFETCH(QString, calculatorLeft);
        QFETCH(QString, calculatorTop);
        Store(KeyCLeft, calculatorLeft);
        Store(KeyCTop, calculatorTop);
        Restart();
        frmDetails* details = Open();
        QVERIFY(details);
        // The window may be placed after it is shown, so the check retries until it lies wholly
        // inside.
        QTRY_VERIFY2(Available().contains(Frame(details)), qPrintable(Describe(Frame(details))));
        const QRect calculatorFrame = Frame(calculator.get());
        const QRect detailsFrame = Frame(details);
        QVERIFY2(!detailsFrame.intersects(calculatorFrame),
                 qPrintable(Describe(detailsFrame) + QStringLiteral(" over ") +
                            Describe(calculatorFrame)));
        // The frames must not overlap, yet the calculator's frame grown by one pixel on each side
        // must meet the details', so they touch with no gap. E.g. a calculator spanning x 100 to
        // 399 and details starting at x 400 pass both checks.
        QVERIFY(detailsFrame.intersects(calculatorFrame.adjusted(-1, -1, 1, 1)));
    }

    void followsEveryChangeOfTheFormula_data() {
        QTest::addColumn<bool>("automatic");
        QTest::newRow("automatic mode off") << false;
        QTest::newRow("automatic mode on") << true;
    }
    void followsEveryChangeOfTheFormula() {
        QFETCH(bool, automatic);
        if (automatic)
            Control<QAction>(calculator.get(), "mnuAutoCalc")->trigger();
        QVERIFY(Open());
        Activate(calculator.get());
        // Molar mass after each key: H is 1.00797, H2 twice that is 2.01594, and H2O adds oxygen's
        // 15.9994 to give 18.01534; hydrogen's share 2.01594 / 18.01534 rounds to 11.19 %.
        const QString molar[] = {"1.00797", "2.01594", "18.01534"};
        for (int typed = 0; typed < 3; ++typed) {
            // Indexing the UTF-16 literal takes one character per pass, so the formula grows H,
            // H2, H2O.
            TypeFormula(QString(u"H2O"[typed]));
            QCOMPARE(Box("txtMolarMass")->text(), molar[typed]);
        }
        QCOMPARE(Box("txtFormula")->text(), QStringLiteral("H2O"));
        QCOMPARE(Shown(), (Rows{{"H", "Hydrogen", "2", "2.01594", "11.19"},
                                {"O", "Oxygen", "1", "15.9994", "88.81"},
                                {"", "Total", "3", "18.01534", "100.00"}}));
        // The calculator's own result goes as before: shown in automatic mode only.
        QCOMPARE(Result()->text(), automatic ? QStringLiteral("18.01534") : QString());

        // The formula becomes H2O(, and the bracket is its fourth character, which the tooltip
        // names as the position counting from 1.
        TypeFormula(QStringLiteral("("));
        QCOMPARE(Box("txtMolarMass")->text(), QStringLiteral("input error"));
        QCOMPARE(Box("txtMolarMass")->toolTip(),
                 QStringLiteral("opening bracket without a closing one at position 4"));
        QCOMPARE(Grid()->rowCount(), 0);
        QVERIFY(!Control<QPushButton>(host->Details(), "cmdCopy")->isEnabled());

        // Clearing and undoing in the calculator both reach the details window, which shows the
        // empty formula and then H2O( again.
        QTest::keyClick(calculator.get(), Qt::Key_D, Qt::ControlModifier); // clear
        QCOMPARE(Box("txtFormula")->text(), QString());
        QCOMPARE(Box("txtMolarMass")->text(), QString());
        QTest::keyClick(Formula(), Qt::Key_Z, Qt::ControlModifier); // and back
        QCOMPARE(Box("txtFormula")->text(), QStringLiteral("H2O("));
    }

    // The weight table chosen in the calculator is the details' too, at once, in either mode.
    void followsTheWeightTable() {
        // The formula is set before opening, so the window starts on it; 18.01534 g of H2O at
        // 18.01534 g/mol is exactly 1 mol.
        calculator->SetFormulaText(QStringLiteral("H2O"));
        frmDetails* details = Open();
        QVERIFY(details);
        TypeInto(Box("txtMass"), QStringLiteral("18.01534"));
        QCOMPARE(Box("txtMoles")->text(), QStringLiteral("1"));
        auto* standard = Control<QAction>(calculator.get(), "mnuStandard");
        standard->trigger();
        QVERIFY(standard->isChecked());
        // The expected mass under the standard weights comes from the test support, not from the
        // window, so the two are computed apart.
        const Calculation shown =
            CalculationFor(u"H2O", QStringLiteral("."), basTestChem::WeightSet::Standard);
        QCOMPARE(Box("txtMolarMass")->text(), shown.result);
        QVERIFY(shown.result != QStringLiteral("18.01534"));
        QVERIFY(Box("txtMolarMass")
                    ->toolTip()
                    .startsWith(QStringLiteral("standard atomic weights (IUPAC 2021)\n")));
        // Row 2 is the Total row of H2O and column 3 its mass column.
        QCOMPARE(Grid()->item(2, 3)->text(), shown.result);
        QVERIFY(Box("txtMoles")->text() != QStringLiteral("1")); // the grams stay, the moles follow
        QCOMPARE(Box("txtMass")->text(), QStringLiteral("18.01534"));
        QCOMPARE(Result()->text(),
                 QString()); // the calculator itself, out of automatic mode, waits
        // A second trigger unchecks the standard table and brings back the first weights, so mass
        // and moles return to 18.01534 and 1.
        standard->trigger();
        QCOMPARE(Box("txtMolarMass")->text(), QStringLiteral("18.01534"));
        QCOMPARE(Box("txtMoles")->text(), QStringLiteral("1"));
    }

    void opensOnTheFormulaAlreadyTyped() {
        calculator->SetFormulaText(QStringLiteral("NaCl"));
        QVERIFY(Open());
        // NaCl is 58.4428 g/mol and the grid shows three rows: sodium, chlorine and the total.
        QCOMPARE(Box("txtMolarMass")->text(), QStringLiteral("58.4428"));
        QCOMPARE(Grid()->rowCount(), 3);
    }

    // Grams typed give moles; the formula changing keeps the grams and computes the moles
    // again, and the other way round once moles were typed.
    void amountsFollowTheFieldTypedLast() {
        // Worked amounts: 36.03068 g of H2O at 18.01534 g/mol is 2 mol; H2O2 at 34.01474 g/mol
        // makes the same grams 1.059267 mol; NaCl at 58.4428 makes them 0.6165119 mol.
        calculator->SetFormulaText(QStringLiteral("H2O"));
        QVERIFY(Open());
        QLineEdit* grams = Box("txtMass");
        QLineEdit* moles = Box("txtMoles");
        TypeInto(grams, QStringLiteral("36.03068"));
        QCOMPARE(moles->text(), QStringLiteral("2"));

        calculator->SetFormulaText(QStringLiteral("H2O2"));
        QCOMPARE(grams->text(), QStringLiteral("36.03068"));
        QCOMPARE(moles->text(), QStringLiteral("1.059267"));
        calculator->SetFormulaText(QStringLiteral("H2O2("));
        QCOMPARE(grams->text(), QStringLiteral("36.03068"));
        QCOMPARE(moles->text(), QString()); // no stale value for a formula without a mass
        calculator->SetFormulaText(QStringLiteral("NaCl"));
        QCOMPARE(moles->text(), QStringLiteral("0.6165119"));

        // Moles typed now lead: 0.5 mol NaCl is 29.2214 g, and after the change to H2O the 0.5
        // stays while grams become half of 18.01534, 9.00767.
        TypeInto(moles, QStringLiteral("0.5"));
        QCOMPARE(grams->text(), QStringLiteral("29.2214"));
        calculator->SetFormulaText(QStringLiteral("H2O"));
        QCOMPARE(moles->text(), QStringLiteral("0.5"));
        QCOMPARE(grams->text(), QStringLiteral("9.00767"));

        // Appending x makes 0.5x, which cannot be read, so grams empty; Backspace gives 0.5 again
        // and grams return.
        QTest::keyClicks(moles, QStringLiteral("x"));
        QCOMPARE(grams->text(), QString()); // an unreadable number empties the other field
        QTest::keyClick(moles, Qt::Key_Backspace);
        QCOMPARE(grams->text(), QStringLiteral("9.00767"));

        // A screen reader or a voice control writing the text is typing too.
        QAccessibleEditableTextInterface* written =
            QAccessible::queryAccessibleInterface(grams)->editableTextInterface();
        QVERIFY(written);
        // Writing the grams through the accessibility interface makes grams the field typed last
        // again, so with H2O they give 2 mol and the change to H2O2 recomputes moles, not grams.
        written->replaceText(0, int(grams->text().size()), QStringLiteral("36.03068"));
        QCOMPARE(moles->text(), QStringLiteral("2"));
        calculator->SetFormulaText(QStringLiteral("H2O2"));
        QCOMPARE(moles->text(), QStringLiteral("1.059267"));
    }

    // No control paints a colour of its own, and every text, the fields' and the table's
    // included, reads on its ground in the desktop's light or dark colours.
    void readsInLightAndDarkColours_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light desktop") << false;
        QTest::newRow("dark desktop") << true;
    }
    void readsInLightAndDarkColours() {
        QFETCH(bool, dark);
        // The optional keeps the dark palette object alive until the test returns, and leaves the
        // light desktop untouched when dark is false.
        std::optional<DesktopPalette> desktop;
        if (dark)
            desktop.emplace(DarkPalette());
        calculator->SetFormulaText(QStringLiteral("CuSO4.5H2O"));
        frmDetails* details = Open();
        QVERIFY(details);
        TypeInto(Box("txtMass"), QStringLiteral("10"));
        Control<QToolButton>(details, "cmdIsotopes")->click();
        QVERIFY(Control<QWidget>(details, "isotopePlot")->isVisible());
        // WA_SetPalette is set on a widget given its own palette, so checking the window and every
        // descendant shows that all colours come from the desktop.
        QVERIFY(!details->testAttribute(Qt::WA_SetPalette));
        for (const QWidget* control : details->findChildren<QWidget*>())
            QVERIFY2(!control->testAttribute(Qt::WA_SetPalette),
                     qPrintable(control->metaObject()->className()));

        // One grab of the whole window; each control's area is mapped into window coordinates to
        // find its pixels in this image.
        const QImage shown = details->grab().toImage();
        QList<QWidget*> texts;
        for (QLabel* label : details->findChildren<QLabel*>())
            texts << label;
        for (QLineEdit* box : details->findChildren<QLineEdit*>())
            texts << box;
        for (QPushButton* button : details->findChildren<QPushButton*>())
            texts << button;
        texts << Control<QToolButton>(details, "cmdIsotopes")
              << Control<QWidget>(details, "chkFine");
        // The isotope plot paints its numbers and sticks on the palette's ground.
        texts << Grid()->viewport() << Grid()->horizontalHeader()
              << Control<QWidget>(details, "isotopePlot");
        for (QWidget* text : texts) {
            if (!text->isVisible()) // a label with nothing to tell
                continue;
            // The ground is the colour that covers most of the control, the ink what stands out.
            const QRect area(text->mapTo(details, QPoint(0, 0)), text->size());
            // The area is inset by two pixels on each side so frame and border pixels do not count
            // as ground or ink.
            const QColor ground = Commonest(shown, area.adjusted(2, 2, -2, -2));
            const QColor ink = StrongestInk(shown, area.adjusted(2, 2, -2, -2), ground);
            const double ratio = ContrastRatio(ink, ground);
            // 4.5:1 is the common minimum contrast for normal-sized text; the message names the
            // control, both colours and the ratio found.
            QVERIFY2(ratio >= 4.5,
                     qPrintable(QStringLiteral("%1 %2: %3 on %4, %5:1")
                                    .arg(QLatin1String(text->metaObject()->className()),
                                         text->objectName(), ink.name(), ground.name())
                                    .arg(ratio)));
        }
        // In dark colours the colour covering most of the window must itself be dark, with
        // relative luminance below 0.1.
        if (dark)
            QVERIFY(RelativeLuminance(Commonest(shown, shown.rect())) < 0.1);
    }

    // Under a locale that writes a decimal comma the window writes one, and reads a comma or a
    // point typed.
    void amountsInACommaLocale() {
        // All values are read before the default locale is set back and only then compared, so a
        // failed compare cannot leave the Czech locale in force for later tests.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
        calculator->SetFormulaText(QStringLiteral("H2O"));
        frmDetails* details = Open();
        QVERIFY(details);
        QCOMPARE(Box("txtMolarMass")->text(), QStringLiteral("18,01534"));
        // A comma typed reads as a decimal point, giving 1 mol; 0.5 typed with a point is read as
        // well and gives grams written with a comma, 9,00767.
        TypeInto(Box("txtMass"), QStringLiteral("18,01534"));
        const QString fromComma = Box("txtMoles")->text();
        TypeInto(Box("txtMoles"), QStringLiteral("0.5"));
        const QString fromPoint = Box("txtMass")->text();
        const QString total = Grid()->item(2, 3)->text();
        QLocale::setDefault(before);
        QCOMPARE(fromComma, QStringLiteral("1"));
        QCOMPARE(fromPoint, QStringLiteral("9,00767"));
        QCOMPARE(total, QStringLiteral("18,01534"));
    }

    // Three ways to copy times two selections make six rows. Grid rows run Cu, S, O, H, Total;
    // rows 3 and 1 are selected out of order but are copied in grid order, S then H, under the
    // heading, with CRLF line ends.
    void copy_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QString>("copied");
        const QString heading = QStringLiteral("Symbol\tName\tCount\tMass (g/mol)\tMass %\r\n");
        const QString all = heading + QStringLiteral("Cu\tCopper\t1\t63.54\t25.45\r\n"
                                                     "S\tSulfur\t1\t32.064\t12.84\r\n"
                                                     "O\tOxygen\t9\t143.9946\t57.67\r\n"
                                                     "H\tHydrogen\t10\t10.0797\t4.04\r\n"
                                                     "\tTotal\t21\t249.6783\t100.00\r\n");
        const QString rows13 = heading + QStringLiteral("S\tSulfur\t1\t32.064\t12.84\r\n"
                                                        "H\tHydrogen\t10\t10.0797\t4.04\r\n");
        // CuSO4.5H2O counts 4 + 5 = 9 oxygen and 10 hydrogen, which the expected text shows.
        for (const QString how : {"Ctrl+C", "context menu", "button"}) {
            QTest::newRow(qPrintable(how + QStringLiteral(", nothing selected")))
                << how << QList<int>{} << all;
            QTest::newRow(qPrintable(how + QStringLiteral(", two rows selected")))
                << how << QList<int>{3, 1} << rows13;
        }
    }
    void copy() {
        QFETCH(QString, how);
        QFETCH(QList<int>, selected);
        QFETCH(QString, copied);
        calculator->SetFormulaText(QStringLiteral("CuSO4.5H2O"));
        frmDetails* details = Open();
        QVERIFY(details);
        // A marker text goes on the clipboard first, so a copy left from an earlier data row
        // cannot satisfy the compare.
        QApplication::clipboard()->setText(QStringLiteral("-- no copy yet --"));
        QTableWidget* grid = Grid();
        grid->setFocus();
        // Selecting with the Rows flag from a column-0 index takes in the whole row.
        for (int row : selected)
            grid->selectionModel()->select(grid->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        if (how == u"Ctrl+C") {
            QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        } else if (how == u"context menu") {
            // Shift+F10 or the Menu key: a context menu event from the keyboard.
            const QPoint at = grid->viewport()->rect().center();
            // A keyboard-reason event at the viewport's centre, sent directly, stands for
            // Shift+F10 or the Menu key, and its menu must be the active popup right after.
            QContextMenuEvent event(QContextMenuEvent::Keyboard, at,
                                    grid->viewport()->mapToGlobal(at));
            QApplication::sendEvent(grid->viewport(), &event);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QTest::keyClick(menu, Qt::Key_C); // the item's access key
        } else {
            // The button's access key; the button shows itself pressed, then clicks.
            QTest::keyClick(details, Qt::Key_C, Qt::AltModifier);
        }
        // The button clicks only after showing itself pressed, so the clipboard is polled rather
        // than read once.
        QTRY_COMPARE(QApplication::clipboard()->text(), copied);
    }

    // The keyboard alone reaches every field: access keys on the labels, Tab in reading order,
    // and names for a screen reader from those labels.
    void keyboardAndNames() {
        calculator->SetFormulaText(QStringLiteral("H2O"));
        frmDetails* details = Open();
        QVERIFY(details);
        // Each Alt+letter must move focus to the field its label names.
        const QList<QPair<Qt::Key, const char*>> keys{{Qt::Key_F, "txtFormula"},
                                                      {Qt::Key_M, "txtMolarMass"},
                                                      {Qt::Key_A, "txtMass"},
                                                      {Qt::Key_S, "txtMoles"},
                                                      {Qt::Key_O, "grdComposition"}};
        for (const auto& [key, name] : keys) {
            QTest::keyClick(details, key, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(name));
        }
        // Tab is counted from the formula field, so the seven stops must follow in exactly this
        // order.
        Box("txtFormula")->setFocus();
        // The isotope section's button; its section, closed, is passed over.
        const char* order[] = {"txtMolarMass", "txtMass", "txtMoles", "grdComposition",
                               "cmdIsotopes",  "cmdCopy", "cmdClose"};
        for (const char* name : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(name));
        }
        // Screen-reader names come from the labels, and the grid's from the word composition.
        const QList<QPair<const char*, QString>> names{{"txtMolarMass", "Molar mass:"},
                                                       {"txtMass", "Mass:"},
                                                       {"txtMoles", "Amount of substance:"},
                                                       {"grdComposition", "composition"}};
        for (const auto& [name, spoken] : names) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(
                details->findChild<QWidget*>(QLatin1String(name)));
            QVERIFY(face);
            QCOMPARE(face->text(QAccessible::Name), spoken);
        }
        // The mass field's description is its unit, g.
        QCOMPARE(
            QAccessible::queryAccessibleInterface(Box("txtMass"))->text(QAccessible::Description),
            QStringLiteral("g"));
        QCOMPARE(QAccessible::queryAccessibleInterface(Grid())->role(), QAccessible::Table);
        QCOMPARE(QAccessible::queryAccessibleInterface(details)->role(), QAccessible::Window);
    }

    void escapeClosesAndStoresThePlace() {
        QPointer<frmDetails> details = Open();
        QVERIFY(details);
        // TwipsPoint turns twips into pixels, so reading the place back in twips must give 600 and
        // 3000 again.
        const QPoint corner = TwipsPoint(600, 3000);
        details->move(corner);
        QTRY_COMPARE(Frame(details).topLeft(), corner);
        QTest::keyClick(Box("txtMoles"), Qt::Key_Escape);
        // Escape leaves deletion to the event loop, so deferred deletes are run here to let the
        // QPointer go null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!details);
        QCOMPARE(Stored(KeyDLeft), QStringLiteral("600"));
        QCOMPARE(Stored(KeyDTop), QStringLiteral("3000"));
        // The calculator's keys wait for its own close.
        QCOMPARE(Stored(KeyCLeft), QStringLiteral("<absent>"));

        // Opened again, at its place, even over the calculator.
        details = Open();
        // The window opens again at the place just stored, even where that covers the calculator.
        QVERIFY(details);
        QTRY_COMPARE(Frame(details).topLeft(), corner);
    }

    void storedPlaceFarOffComesBack() {
        // A stored place far beyond any screen edge must be brought back so the whole window lies
        // inside the available area.
        Store(KeyDLeft, QStringLiteral("450000"));
        Store(KeyDTop, QStringLiteral("-30000"));
        Restart();
        frmDetails* details = Open();
        QVERIFY(details);
        QTRY_VERIFY2(Available().contains(Frame(details)), qPrintable(Describe(Frame(details))));
    }

    void closesWithTheCalculator() {
        QPointer<frmDetails> details = Open();
        QVERIFY(details);
        details->move(TwipsPoint(9000, 600));
        QTRY_COMPARE(Frame(details).topLeft(), TwipsPoint(9000, 600));
        // Closing the calculator hides the details window at once, deletes it later, and stores
        // its place with the calculator's own keys; auto was never switched on, so it is stored as
        // False.
        calculator->close();
        QVERIFY(!details->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!details);
        QCOMPARE(Stored(KeyDLeft), QStringLiteral("9000"));
        QCOMPARE(Stored(KeyDTop), QStringLiteral("600"));
        QCOMPARE(Stored(KeyAuto), QStringLiteral("False"));
    }

    // A user who never opens the window finds the settings file as it was, byte for byte.
    void neverOpenedLeavesTheStoreAlone() {
        // The file is written by hand and closed at the end of the block before Restart, so the
        // program reads these exact bytes. After a run without opening the window it must compare
        // equal byte for byte, with no details keys added and nothing rewritten.
        const QByteArray store = "[profile]\nCLeft=1500\nCTop=2250\nauto=False\n";
        {
            QFile file(SettingsFilePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(store);
        }
        Restart();
        TypeFormula(QStringLiteral("H2O"));
        calculator->close();
        QFile file(SettingsFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), store);
    }
};

TESSARO_GUI_TEST_MAIN(DetailsTest)

#include "tst_details.moc"
