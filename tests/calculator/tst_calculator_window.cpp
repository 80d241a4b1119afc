// The calculator window driven through real events: change handling, automatic mode, Enter,
// clear, the exit question, pointer moves, menus, and its settings in a real INI file.

#include "support/GuiTestMain.h"
#include "support/HeardChanges.h"

#include "calculator/FormatArmed.h"
#include "calculator/FormulaBox.h"
#include "calculator/FormulaText.h"
#include "calculator/PictureButton.h"
#include "calculator/frmTessaro.h"
#include "dialogs/frmAbout.h"
#include "dialogs/frmHelp.h"
#include "engine/ResultText.h"
#include "platform/RegisterFonts.h"
#include "resources/calculator/CalculatorArt.h"
#include "resources/calculator/FlaskPicture.h"
#include "settings/SettingsStore.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace tessaro;
using Picture = PictureButton::Picture;

// The most characters the formula box holds: the longest formula the engine reads.
constexpr int MostCharacters = 32767;

// Each test gets a window opened by init after the settings file is deleted, and cleanup destroys
// it; tests that need a stored profile reset that window, write the file and call Open again, so
// the new window loads what they wrote.
class CalculatorWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<frmTessaro> window;

    // A missing name ends the whole run with that name, instead of a later null-pointer crash.
    template <typename T> T* Control(const char* name) const {
        T* control = window->findChild<T*>(QString::fromLatin1(name));
        if (!control)
            qFatal("no control %s", name);
        return control;
    }
    FormulaBox* Box() const { return Control<FormulaBox>("rtbVzorec"); }
    QLineEdit* Result() const { return Control<QLineEdit>("txtMW"); }
    // Finds any named action of the window, including items of menus that are not in the menu bar.
    QAction* Item(const char* name) const { return Control<QAction>(name); }

    // Overwrites the settings file with the given INI text as UTF-8; callers reset the window
    // first, so the next Open reads exactly this text.
    static void WriteStore(const QString& ini) {
        QFile file(SettingsFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ini.toUtf8());
    }
    // Reads the key from the "profile" group; an absent key gives an empty string, which the
    // standard-weights rows take to mean absent.
    static QString Stored(const char* key) {
        QSettings store(SettingsFilePath(), QSettings::IniFormat);
        return store.value(QStringLiteral("profile/") + QLatin1String(key)).toString();
    }

    void Open() {
        // FormatArmed is shared outside any window, so it is reset before each new window is
        // built.
        FormatArmed = false;
        window = std::make_unique<frmTessaro>();
        window->Load();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void SetAuto(bool on) {
        // Triggers the item only when the mode differs, since each trigger toggles it; the check
        // then confirms the item's check mark follows the mode.
        if (window->AutoCalc() != on)
            Item("mnuAutoCalc")->trigger();
        QCOMPARE(Item("mnuAutoCalc")->isChecked(), on);
    }

    // Runs answer on the next modal dialog once it is open, then returns whether one came.
    template <typename Answer> void OnModal(Answer answer) {
        // A modal dialog blocks the call that opens it, so the answer must be queued before that
        // call; it runs from the dialog's own event loop once QTRY_VERIFY has seen the dialog
        // active.
        QTimer::singleShot(0, this, [answer] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            answer(QApplication::activeModalWidget());
        });
    }

private slots:
    void initTestCase() {
        RegisterFonts();
        // Confirms the settings file lies under XDG_CONFIG_HOME before any test deletes or writes
        // it.
        QVERIFY(SettingsFilePath().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    }

    void init() {
        // Every formula box finds Qt's text control inside it; the first one of the run would
        // say so otherwise.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QWidgetTextControl")));
        // Every test starts with no settings file, so the window loads its defaults.
        QFile::remove(SettingsFilePath());
        Open();
    }

    void cleanup() { window.reset(); }

    void calculationFollowsTheNestedChanges() {
        SetAuto(true);
        QStringList log;
        // Each entry records FormatArmed as it was when the signal came, so the order of result
        // and change can be checked.
        connect(Box(), &FormulaBox::textChanged, this,
                [&] { log << QStringLiteral("change armed=%1").arg(FormatArmed); });
        connect(Result(), &QLineEdit::textChanged, this, [&](const QString& text) {
            log << QStringLiteral("result %1 armed=%2").arg(text).arg(FormatArmed);
        });
        window->SetFormulaText(QStringLiteral("H2O"));
        // One change, armed, and inside it one calculation: the look needs no change of its own.
        const QStringList expected{QStringLiteral("result 18.01534 armed=1"),
                                   QStringLiteral("change armed=1")};
        QCOMPARE(log, expected);
    }

    // Results are read right after each call with no waiting, so each table write must be fully
    // handled, automatic result included, before the call returns.
    void tableWritesAreHandledBeforeTheyReturn() {
        SetAuto(true);
        window->SetFormulaText(QStringLiteral("Na"));
        window->AppendToFormula(QStringLiteral("Cl"));
        QCOMPARE(window->FormulaText(), QStringLiteral("NaCl"));
        QCOMPARE(Result()->text(), QStringLiteral("58.4428"));
        window->SetFormulaText(QString());
        QCOMPARE(Result()->text(), QString());
    }

    void automaticMode() {
        window->SetFormulaText(QStringLiteral("H2O"));
        QCOMPARE(Result()->text(), QString()); // off: typing changes only the formula
        SetAuto(true);
        QCOMPARE(Result()->text(), QStringLiteral("18.01534")); // switching on calculates
        // End then "2" turns "H2O" into "H2O2", whose mass 34.01474 shows the automatic result
        // followed the key.
        QTest::keyClick(Box(), Qt::Key_End);
        QTest::keyClick(Box(), Qt::Key_2);
        QCOMPARE(Result()->text(), QStringLiteral("34.01474"));
        SetAuto(false);
        QCOMPARE(Result()->text(), QStringLiteral("34.01474")); // switching off keeps it
        QTest::keyClick(Box(), Qt::Key_Backspace);
        // In manual mode the Backspace leaves "H2O" in the box while the result of "H2O2" stays.
        QCOMPARE(Result()->text(), QStringLiteral("34.01474"));
    }

    void enterCalculatesWithoutLineBreak_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("autoMode");
        QTest::newRow("Return, manual") << int(Qt::Key_Return) << false;
        QTest::newRow("keypad Enter, manual") << int(Qt::Key_Enter) << false;
        // The keypad's Enter arrives as Key_Enter, the main key as Key_Return; both must
        // calculate.
        QTest::newRow("Return, automatic") << int(Qt::Key_Return) << true;
    }

    void enterCalculatesWithoutLineBreak() {
        QFETCH(int, key);
        QFETCH(bool, autoMode);
        SetAuto(autoMode);
        QTest::keyClicks(Box(), QStringLiteral("CO2"));
        QTest::keyClick(Box(), Qt::Key(key));
        // No line break goes in, and "CO2" is calculated even with automatic mode off.
        QCOMPARE(Box()->toPlainText(), QStringLiteral("CO2"));
        QCOMPARE(Result()->text(), QStringLiteral("44.00991"));
    }

    void clear_data() {
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<bool>("autoMode");
        QTest::newRow("button, manual") << false << false;
        QTest::newRow("menu, automatic") << true << true;
    }

    void clear() {
        QFETCH(bool, byMenu);
        QFETCH(bool, autoMode);
        SetAuto(autoMode);
        // "Xx" yields "input error", so clearing has a result to empty as well as text and a tip.
        QTest::keyClicks(Box(), QStringLiteral("Xx"));
        QTest::keyClick(Box(), Qt::Key_Return);
        QCOMPARE(Result()->text(), QStringLiteral("input error"));
        // Focus is moved off the box so that the last check shows clearing puts it back there.
        Result()->setFocus();
        if (byMenu)
            QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
        else
            QTest::mouseClick(Control<PictureButton>("Command2"), Qt::LeftButton);
        QCOMPARE(Box()->toPlainText(), QString());
        QCOMPARE(Result()->text(), QString());
        QCOMPARE(Result()->toolTip(), QString());
        QCOMPARE(QApplication::focusWidget(), Box());
    }

    void resultToolTip_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("tip");
        // A readable formula's tip lists each element with its count and mass percentage, one per
        // line; here 54.09 + 43.19 + 2.72 = 100.00.
        QTest::newRow("readable: its composition") << "Ca(OH)2"
                                                   << "Ca 1 54.09 %\nO 2 43.19 %\nH 2 2.72 %";
        // The error positions count from 1: Q is the third character of "NaQ", and the space is
        // the second character of "2 H2O".
        QTest::newRow("unknown symbol") << "NaQ"
                                        << "unknown symbol at position 3";
        QTest::newRow("coefficient then a space")
            << "2 H2O"
            << "space right after a coefficient at position 2";
    }

    void resultToolTip() {
        QFETCH(QString, formula);
        QFETCH(QString, tip);
        window->SetFormulaText(formula);
        // A click on Command1 calculates the formula, after which the tip is read.
        QTest::mouseClick(Control<PictureButton>("Command1"), Qt::LeftButton);
        QCOMPARE(Result()->toolTip(), tip);
    }

    void standardWeightsRecalculateInAutomaticModeOnly() {
        QAction* standard = Item("mnuStandard");
        QVERIFY(standard->isCheckable());
        QVERIFY(!standard->isChecked());
        // The standard-weights item must sit directly after the AutoCalc item in mnuOptions.
        QCOMPARE(Control<QMenu>("mnuOptions")->actions().indexOf(standard),
                 Control<QMenu>("mnuOptions")->actions().indexOf(Item("mnuAutoCalc")) + 1);
        const QString classicTip = QStringLiteral("H 2 11.19 %\nO 1 88.81 %");
        // The standard tip carries one extra first line naming the table; the element lines are
        // the same.
        const QString standardTip =
            QStringLiteral("standard atomic weights (IUPAC 2021)\nH 2 11.19 %\nO 1 88.81 %");

        window->SetFormulaText(QStringLiteral("H2O"));
        QTest::keyClick(Box(), Qt::Key_Return);
        QCOMPARE(Result()->text(), QStringLiteral("18.01534"));
        QCOMPARE(Result()->toolTip(), classicTip);
        // In ordinary mode the shown result stays, with the tip of the table that gave it.
        standard->trigger();
        QVERIFY(standard->isChecked());
        QCOMPARE(Result()->text(), QStringLiteral("18.01534"));
        QCOMPARE(Result()->toolTip(), classicTip);
        QTest::keyClick(Box(), Qt::Key_Return);
        // Recalculated with standard weights, water reads 18.015 instead of 18.01534.
        QCOMPARE(Result()->text(), QStringLiteral("18.015"));
        QCOMPARE(Result()->toolTip(), standardTip);
        // In automatic mode the choice recalculates at once, either way.
        SetAuto(true);
        standard->trigger();
        QCOMPARE(Result()->text(), QStringLiteral("18.01534"));
        QCOMPARE(Result()->toolTip(), classicTip);
        standard->trigger();
        QCOMPARE(Result()->text(), QStringLiteral("18.015"));
        QTest::keyClick(Box(), Qt::Key_End);
        QTest::keyClick(Box(), Qt::Key_2);
        QCOMPARE(Result()->text(), QStringLiteral("34.014")); // H2O2: 2 × 1.0080 + 2 × 15.999
    }

    void standardWeightsInTheStore_data() {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<int>("toggles");
        QTest::addColumn<QString>("mass");   // of H2O once the window has loaded
        QTest::addColumn<QString>("stored"); // the key's text after the close; empty: absent
        const QString classic = QStringLiteral("[profile]\nCLeft=1500\nCTop=900\nauto=True\n");
        const QString standard =
            QStringLiteral("[profile]\nCLeft=1500\nCTop=900\nauto=True\nstandard=True\n");
        // Rows: no change leaves the key absent; choosing and taking back also leaves it absent;
        // choosing writes "True"; a stored "True" stays; going back writes "False" rather than
        // removing it; an unreadable "maybe" loads as classic and stays in the file untouched.
        QTest::newRow("classic session") << classic << 0 << "18.01534"
                                         << "";
        QTest::newRow("chosen and taken back") << classic << 2 << "18.01534"
                                               << "";
        QTest::newRow("chosen") << classic << 1 << "18.01534"
                                << "True";
        QTest::newRow("standard session") << standard << 0 << "18.015"
                                          << "True";
        QTest::newRow("back to classic") << standard << 1 << "18.015"
                                         << "False";
        QTest::newRow("unreadable choice reads classic")
            << QStringLiteral("[profile]\nCLeft=1500\nCTop=900\nauto=True\nstandard=maybe\n") << 0
            << "18.01534"
            << "maybe";
    }

    void standardWeightsInTheStore() {
        QFETCH(QString, ini);
        QFETCH(int, toggles);
        QFETCH(QString, mass);
        QFETCH(QString, stored);
        // The window opened by init is dropped so the new one loads the INI written next.
        window.reset();
        WriteStore(ini);
        Open();
        // The menu's check mark follows the loaded choice: checked exactly when the loaded table
        // gives water as 18.015.
        QCOMPARE(Item("mnuStandard")->isChecked(), mass == QLatin1String("18.015"));
        window->SetFormulaText(QStringLiteral("H2O"));
        QCOMPARE(Result()->text(), mass);
        for (int i = 0; i < toggles; ++i)
            Item("mnuStandard")->trigger();
        // The close must succeed; closing without the exit menu asks nothing, as
        // closingByTitleBarAsksNothing shows.
        QVERIFY(window->close());
        QCOMPARE(Stored("standard"), stored);
        // A session that changed nothing leaves the file as it was, byte for byte.
        if (stored.isEmpty() || toggles == 0) {
            QFile file(SettingsFilePath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(file.readAll()), ini);
        }
    }

    void exitQuestion_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes closes") << true;
        QTest::newRow("No changes nothing") << false;
    }

    void exitQuestion() {
        QFETCH(bool, yes);
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // Registered before Ctrl+Q, since the question blocks the key click until it is answered;
        // the answer records the box's text, title and icon, then clicks Yes or No.
        OnModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            QTest::mouseClick(box->button(yes ? QMessageBox::Yes : QMessageBox::No),
                              Qt::LeftButton);
        });
        QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(text, QStringLiteral("Exit Tessaro?"));
        QCOMPARE(title, QStringLiteral("Tessaro"));
        QCOMPARE(icon, QMessageBox::Question);
        // Yes closes the window and writes the settings file; No keeps the window open, and no
        // file exists because init deleted it.
        QCOMPARE(window->isVisible(), !yes);
        QCOMPARE(QFile::exists(SettingsFilePath()), yes);
    }

    void closingByTitleBarAsksNothing() {
        // A question would run its own event loop inside close(), where the timer fires first.
        bool fired = false;
        bool asked = false;
        QTimer::singleShot(0, this, [&] {
            fired = true;
            if (QWidget* modal = QApplication::activeModalWidget()) {
                asked = true;
                modal->close();
            }
        });
        // close() returns at once; QTRY_VERIFY then lets the queued timer run, and asked stays
        // false because no dialog came up.
        QVERIFY(window->close());
        QTRY_VERIFY(fired);
        QVERIFY(!asked);
        // Even this close saves the mode, here the default "False".
        QCOMPARE(Stored("auto"), QStringLiteral("False"));
    }

    void load_data() {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<bool>("autoMode");
        // With no file the window opens at corner (510, 510) in twips with automatic mode off.
        QTest::newRow("empty store") << "" << QPoint(510, 510) << false;
        QTest::newRow("stored place and automatic mode")
            << "[profile]\nCLeft=1500\nCTop=900\nauto=True\n"
            << QPoint(1500, 900) << true;
    }

    void load() {
        QFETCH(QString, ini);
        QFETCH(QPoint, corner);
        QFETCH(bool, autoMode);
        window.reset();
        if (!ini.isEmpty())
            WriteStore(ini);
        Open();
        // CornerTwips must match the stored CLeft and CTop.
        QCOMPARE(window->CornerTwips(), corner);
        QCOMPARE(window->AutoCalc(), autoMode);
        QCOMPARE(Item("mnuAutoCalc")->isChecked(), autoMode);
        // A fresh window shows no result, and the formula box holds the focus.
        QCOMPARE(Result()->text(), QString());
        QCOMPARE(QApplication::focusWidget(), Box());
    }

    void unloadClosesTheTableFirstThenWrites() {
        SetAuto(true);
        window->SetLeftTwips(1200);
        window->SetTopTwips(750);
        bool storeUntouchedAtUnloading = false;
        // The unloading signal must come before anything is written: at that moment the settings
        // file must not exist yet.
        connect(window.get(), &frmTessaro::unloading, this,
                [&] { storeUntouchedAtUnloading = !QFile::exists(SettingsFilePath()); });
        window->close();
        QVERIFY(storeUntouchedAtUnloading);
        QCOMPARE(Stored("auto"), QStringLiteral("True"));
        // The place set through SetLeftTwips and SetTopTwips is written back as CLeft and CTop.
        QCOMPARE(Stored("CLeft"), QStringLiteral("1200"));
        QCOMPARE(Stored("CTop"), QStringLiteral("750"));
    }

    void minimizedExitKeepsThePlace() {
        window.reset();
        WriteStore(QStringLiteral("[profile]\nCLeft=3000\nCTop=2400\nauto=True\n"));
        Open();
        SetAuto(false);
        window->SetLeftTwips(600);
        window->showMinimized();
        // Closed while minimized, the window keeps the stored place 3000, 2400 rather than the
        // moved left edge of 600, yet still writes the changed mode.
        window->close();
        QCOMPARE(Stored("auto"), QStringLiteral("False"));
        QCOMPARE(Stored("CLeft"), QStringLiteral("3000"));
        QCOMPARE(Stored("CTop"), QStringLiteral("2400"));
    }

    void hoverPictures_data() {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<Picture>("command1");
        QTest::addColumn<Picture>("command2");
        // Moving onto Label2 or imgIkona keeps Command1's hover; the other controls, the formula
        // box and the window's surface rest both buttons, even Command2 from its initial picture;
        // Command2 itself shows both in hover.
        const auto I = Picture::Initial, R = Picture::Resting, H = Picture::Hover;
        QTest::newRow("before any move") << QStringList{} << I << I;
        QTest::newRow("onto Command1") << QStringList{"Command1"} << H << I;
        QTest::newRow("then Label2") << QStringList{"Command1", "Label2"} << H << I;
        QTest::newRow("then imgIkona") << QStringList{"Command1", "imgIkona"} << H << I;
        QTest::newRow("then Label1") << QStringList{"Command1", "Label1"} << R << R;
        QTest::newRow("then Label3") << QStringList{"Command1", "Label3"} << R << R;
        QTest::newRow("then txtMW") << QStringList{"Command1", "txtMW"} << R << R;
        QTest::newRow("then Frame1") << QStringList{"Command1", "Frame1"} << R << R;
        QTest::newRow("then formula box") << QStringList{"Command1", "rtbVzorec"} << R << R;
        QTest::newRow("then window surface") << QStringList{"Command1", "surface"} << R << R;
        QTest::newRow("Command1 then Command2") << QStringList{"Command1", "Command2"} << H << H;
    }

    void hoverPictures() {
        QFETCH(QStringList, path);
        QFETCH(Picture, command1);
        QFETCH(Picture, command2);
        // A move to where the pointer already is raises nothing: start from a fresh place.
        QTest::mouseMove(Control<QLabel>("imgIkona"), QPoint(1, 1));
        for (const QString& name : path) {
            QWidget* place = Control<QWidget>(name.toLatin1().constData());
            QPoint point = place->rect().center();
            if (name == u"Frame1")
                point = QPoint(2, place->height() / 2); // frame left of imgIkona
            if (name == u"surface")
                point = QPoint(0, place->height() / 2); // strip outside Frame1
            // Each move goes to the widget's centre unless one of the named points above replaced
            // it.
            QTest::mouseMove(place, point);
        }
        QCOMPARE(Control<PictureButton>("Command1")->ShownPicture(), command1);
        QCOMPARE(Control<PictureButton>("Command2")->ShownPicture(), command2);
    }

    void heldDownButtonShowsHover() {
        auto* clear = Control<PictureButton>("Command2");
        QTest::mouseMove(Control<QLabel>("Label1"), QPoint(2, 2));
        // Pressing Command2 with the pointer elsewhere before still shows its hover picture while
        // held.
        QTest::mousePress(clear, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(clear->ShownPicture(), Picture::Hover);
        QTest::mouseRelease(clear, Qt::LeftButton, {}, QPoint(3, 3));
    }

    // Another window takes activation first, so the check shows the pointer alone brings the
    // calculator window back.
    void focusFollowsThePointer() {
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        Result()->setFocus();
        QTest::mouseMove(Box(), Box()->rect().center());
        QTRY_VERIFY(window->isActiveWindow());
        // Focus lands in the formula box, not in the result box that held it before.
        QCOMPARE(QApplication::focusWidget(), Box());
    }

    void editShortcutsStayWithTheFormulaBox() {
        QSignalSpy copyItem(Item("mnuFCopy"), &QAction::triggered);
        // The mnuFormula menu is not in the menu bar, though its actions exist as children of the
        // window.
        QVERIFY(!window->menuBar()->actions().contains(Control<QMenu>("mnuFormula")->menuAction()));
        QTest::keyClicks(Box(), QStringLiteral("H2O"));
        Box()->selectAll();
        QTest::keyClick(Box(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("H2O"));
        QTest::keyClick(Box(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(Box()->toPlainText(), QString());
        Control<PictureButton>("Command1")->setFocus();
        // With Command1 focused, Ctrl+C to the window must not trigger mnuFCopy; copy works only
        // in the box.
        QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(copyItem.count(), 0);
    }

    void pastedRichTextArrivesPlain() {
        // The clipboard takes ownership of this object, so it is not deleted here.
        auto* rich = new QMimeData;
        rich->setHtml(QStringLiteral("<span style='font-size:20pt'>Fe<sub>2</sub>O3</span>"));
        rich->setText(QStringLiteral("Fe2O3"));
        QApplication::clipboard()->setMimeData(rich);
        Box()->setFocus();
        QTest::keyClick(Box(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Box()->toPlainText(), QStringLiteral("Fe2O3"));
        // No point-size property means none of the HTML's 20pt formatting came in; only the plain
        // text did.
        QVERIFY(!Box()->CharacterFormat(0).hasProperty(QTextFormat::FontPointSize));
    }

    void copiedFormulaArrivesPlain_data() {
        QTest::addColumn<bool>("drop");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pasted with subscripts, dot and line break")
            << false << u"CuSO\u2084\u00b75H\u2082O\r\n"_qs << "CuSO4.5H2O";
        QTest::newRow("dropped with a cross")
            << true << u"CuSO\u2084\u00d75H\u2082O\n"_qs << "CuSO4x5H2O";
        QTest::newRow("pasted with spaces around a middle dot")
            << false << u"CuSO4 \u00b7 5 H2O"_qs << "CuSO4.5H2O";
        QTest::newRow("dropped with spaces around a bullet")
            << true << u"CuSO4 \u2022 5 H2O\n"_qs << "CuSO4.5H2O";
    }

    // What the engine cannot read as copied is converted on the way in: the box shows the
    // converted text, formatted, with the caret after it, and calculates it.
    void copiedFormulaArrivesPlain() {
        QFETCH(bool, drop);
        QFETCH(QString, copied);
        SetAuto(true);
        QMimeData data;
        data.setText(copied);
        if (drop) {
            QWidget* area = Box()->viewport();
            const QPoint at(2, area->height() / 2);
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(area, &enter);
            QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(area, &dropped);
        } else {
            QApplication::clipboard()->setText(copied);
            QTest::keyClick(Box(), Qt::Key_V, Qt::ControlModifier);
        }
        QFETCH(QString, expected);
        QCOMPARE(Box()->toPlainText(), expected);
        // The caret stands after the converted text: at 10 for "CuSO4.5H2O".
        QCOMPARE(Box()->CaretPosition(), expected.size());
        QCOMPARE(Result()->text(), QStringLiteral("249.6783"));
        QCOMPARE(Box()->CharacterFormat(4).fontPointSize(), 8.0); // the 4 is a lowered count
    }

    void typedSubscriptBecomesADigit() {
        SetAuto(true);
        QTest::keyClicks(Box(), QStringLiteral("H"));
        // A key with no code that produces "₂" stands for a typed subscript; the box stores a
        // plain "2" in its place.
        QTest::sendKeyEvent(QTest::Click, Box(), Qt::Key_unknown, u"\u2082"_qs, Qt::NoModifier);
        QTest::keyClicks(Box(), QStringLiteral("O"));
        QCOMPARE(Box()->toPlainText(), QStringLiteral("H2O"));
        QCOMPARE(Box()->CaretPosition(), 3);
        QCOMPARE(Result()->text(), QStringLiteral("18.01534"));
    }

    void typedCopiedDotTakesItsSpaces_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("result");
        QTest::newRow("spaces around the dot and after its number")
            << "" << u"CuSO4 \u00b7 5 H2O"_qs << "CuSO4.5H2O"
            << "249.6783";
        QTest::newRow("space before the dot") << "" << u"CuSO4 \u00b75H2O"_qs << "CuSO4.5H2O"
                                              << "249.6783";
        QTest::newRow("space after the dot's number")
            << "" << u"CuSO4\u00b75 H2O"_qs << "CuSO4.5H2O"
            << "249.6783";
        QTest::newRow("spaces that were in the box before")
            << "CuSO4  " << u"\u2022 5 H2O"_qs << "CuSO4.5H2O"
            << "249.6783";
        // A typed ASCII point keeps its spaces, so the engine reports an input error.
        QTest::newRow("a typed point keeps its spaces") << ""
                                                        << "CuSO4 . 5 H2O"
                                                        << "CuSO4 . 5 H2O"
                                                        << "input error";
        // Spaces after the whole group, here before "NaCl", stay, and the result is of both parts.
        QTest::newRow("spaces after the group stay")
            << "" << u"CuSO4\u00b75H2O NaCl"_qs << "CuSO4.5H2O NaCl"
            << "308.1211";
    }

    // Typed key by key, a formula as copied reads as it does pasted: a copied dot takes the
    // spaces in front of it, and the spaces typed after it and after its number do not go in.
    void typedCopiedDotTakesItsSpaces() {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, result);
        SetAuto(true);
        window->SetFormulaText(before);
        Box()->moveCursor(QTextCursor::End);
        // ASCII characters go as ordinary key clicks; others are sent as text with no key code.
        for (const QChar c : typed) {
            if (c.unicode() < 0x80)
                QTest::keyClick(Box(), c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, Box(), Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
        QCOMPARE(Box()->toPlainText(), shown);
        QCOMPARE(Box()->CaretPosition(), shown.size());
        QCOMPARE(Result()->text(), result);
    }

    // Anything but a typed key between the dot and a space ends the dot's run: the space stays.
    void caretMoveEndsTheCopiedDotsRun() {
        SetAuto(true);
        QTest::keyClicks(Box(), QStringLiteral("CuSO4"));
        QTest::sendKeyEvent(QTest::Click, Box(), Qt::Key_unknown, u"\u00b7"_qs, Qt::NoModifier);
        QTest::keyClick(Box(), '5');
        // Left then Right put the caret back after the "5", but the move ends the dot's run.
        QTest::keyClick(Box(), Qt::Key_Left);
        QTest::keyClick(Box(), Qt::Key_Right);
        QTest::keyClicks(Box(), QStringLiteral(" H2O"));
        QCOMPARE(Box()->toPlainText(), QStringLiteral("CuSO4.5 H2O"));
        QCOMPARE(Result()->text(), QStringLiteral("input error"));
        // The kept space is the eighth character of "CuSO4.5 H2O", counted from 1.
        QCOMPARE(Result()->toolTip(),
                 QStringLiteral("space right after a group's number at position 8"));
    }

    void overlongInputIsCutAtTheLimit_data() {
        // Rows, with a limit of 32767: "middle of a formula" keeps 4 characters, so 32763 of
        // 100000 go in at 2 and the caret ends at 32765; "fits exactly" adds 32764 to "H2O";
        // "replacing the selection" replaces all of "NaCl" by exactly 32767, so nothing is cut;
        // "replacing part of it" keeps 2 and so has room for only 32765.
        QTest::addColumn<QString>("how"); // "paste", "drop" or "input method"
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("pasted");
        QTest::addColumn<bool>("cut");
        const int limit = MostCharacters;
        QTest::newRow("empty box, one too many") << "paste"
                                                 << "" << 0 << 0 << limit + 1 << true;
        QTest::newRow("empty box, far too many") << "paste"
                                                 << "" << 0 << 0 << 100000 << true;
        QTest::newRow("middle of a formula") << "paste"
                                             << "NaCl" << 2 << 2 << 100000 << true;
        QTest::newRow("fits exactly") << "paste"
                                      << "H2O" << 3 << 3 << limit - 3 << false;
        QTest::newRow("replacing the selection") << "paste"
                                                 << "NaCl" << 4 << 0 << limit << false;
        QTest::newRow("replacing part of it") << "paste"
                                              << "NaCl" << 3 << 1 << limit << true;
        QTest::newRow("dropped on an empty box") << "drop"
                                                 << "" << 0 << 0 << limit + 5 << true;
        // The box holds 32765 "H"s, so of the four committed characters only two fit.
        QTest::newRow("input method commits past the room")
            << "input method" << QStringLiteral("H").repeated(limit - 2) << limit - 2 << limit - 2
            << 4 << true;
    }

    // As a one-line field with a maximum length: what fits goes in at the caret, the caret
    // stands at the cut, and the text around the insertion stays.
    void overlongInputIsCutAtTheLimit() {
        QFETCH(QString, how);
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(int, anchor);
        QFETCH(int, pasted);
        QFETCH(bool, cut);
        SetAuto(true);
        window->SetFormulaText(before);
        Box()->SetSelection(anchor, caret);
        // "CuSO4.5H2O" is 10 characters long, repeated pasted / 10 + 1 times and cut to exactly
        // pasted characters.
        const QString text = QStringLiteral("CuSO4.5H2O").repeated(pasted / 10 + 1).left(pasted);
        QSignalSpy cuts(Box(), &FormulaBox::inputCut);
        const int start = std::min(caret, anchor);
        const int end = std::max(caret, anchor);
        // The characters outside the selection, which stay; the room left is the limit minus
        // these.
        const int kept = int(before.size()) - (end - start);
        const int inserted = std::min(pasted, MostCharacters - kept);
        if (how == u"drop") {
            QMimeData data;
            data.setText(text);
            QWidget* area = Box()->viewport();
            const QPoint at(2, area->height() / 2);
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(area, &enter);
            // This drop also sends a move between enter and drop.
            QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(area, &move);
            QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(area, &dropped);
        } else if (how == u"input method") {
            Box()->setFocus();
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(Box(), &commit);
        } else {
            QApplication::clipboard()->setText(text);
            Box()->setFocus();
            QTest::keyClick(Box(), Qt::Key_V, Qt::ControlModifier);
        }
        const QString expected = before.left(start) + text.left(inserted) + before.mid(end);
        QCOMPARE(Box()->toPlainText().size(), expected.size());
        // Sizes are compared with QCOMPARE first for a readable failure; the full texts, up to
        // 32767 characters, with QVERIFY, which does not print them.
        QVERIFY(Box()->toPlainText() == expected);
        QCOMPARE(Box()->CaretPosition(), start + inserted);
        // inputCut comes exactly once when something had to be left out, and not at all when all
        // of it fit.
        QCOMPARE(cuts.count(), cut ? 1 : 0);
        QCOMPARE(Result()->text(),
                 QString::fromStdString(basTestChem::ResultText(
                     EngineBytes(expected), QLocale().decimalPoint().toStdString())));
        // The window goes on answering: clearing still empties both boxes.
        QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(Box()->toPlainText(), QString());
        QCOMPARE(Result()->text(), QString());
    }

    void fullBoxRefusesTypedCharacters() {
        const QString full = QStringLiteral("H").repeated(MostCharacters);
        // Written to a full box, "He" is left out entirely, so the formula stays at the limit.
        window->SetFormulaText(full + QStringLiteral("He")); // as the table's append at the end
        QCOMPARE(window->FormulaText(), full);
        QSignalSpy cuts(Box(), &FormulaBox::inputCut);
        Box()->moveCursor(QTextCursor::End);
        // A typed character that does not fit is refused and reported by one inputCut.
        QTest::keyClick(Box(), Qt::Key_2);
        QCOMPARE(window->FormulaText(), full);
        QCOMPARE(cuts.count(), 1);
        QTest::keyClick(Box(), Qt::Key_Backspace);
        // After one Backspace there is room again, so the typed "2" goes in.
        QTest::keyClick(Box(), Qt::Key_2);
        QCOMPARE(window->FormulaText(), full.left(full.size() - 1) + u'2');
        Box()->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
        QTest::keyClick(Box(), Qt::Key_3); // a typed character replaces the selection
        QCOMPARE(window->FormulaText(), full.left(full.size() - 1) + u'3');
        // Replacing one selected character keeps the length at the limit, so no further cut is
        // reported.
        QCOMPARE(cuts.count(), 1);
    }

    void cutNeverSplitsACharacter() {
        // U+1F600 lies outside the Basic Multilingual Plane, so it takes two UTF-16 units and "ab"
        // plus it is 4 long; room for 3 would split it, so the cut stops at "ab".
        const QString pair = QStringLiteral("\U0001F600");
        QCOMPARE(FormulaBox::CutToRoom(QStringLiteral("ab") + pair, 3), QStringLiteral("ab"));
        QCOMPARE(FormulaBox::CutToRoom(QStringLiteral("ab") + pair, 4),
                 QStringLiteral("ab") + pair);
        QCOMPARE(FormulaBox::CutToRoom(QStringLiteral("abc"), 0), QString());
    }

    void oneKeystrokeIsOneChangeForAssistiveTechnology_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("key"); // a character, or a key code beyond ASCII
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("heard");
        QTest::newRow("count after a symbol") << "H" << 1 << int('2') << "H2"
                                              << "insert 1 2";
        QTest::newRow("letter after a lowered count") << "H2" << 2 << int('O') << "H2O"
                                                      << "insert 2 O";
        // The "." turns the lowered 5 into a coefficient, changing the look around it, yet only
        // the insertion is heard.
        QTest::newRow("group mark turns a count into a coefficient")
            << "CuSO45H2O" << 5 << int('.') << "CuSO4.5H2O"
            << "insert 5 .";
        QTest::newRow("deleted group mark")
            << "CuSO4.5H2O" << 6 << int(Qt::Key_Backspace) << "CuSO45H2O"
            << "remove 5 .";
        QTest::newRow("formula without counts") << "NaC" << 3 << int('l') << "NaCl"
                                                << "insert 3 l";
        // Ctrl+V pastes the "." that the test puts on the clipboard before listening.
        QTest::newRow("pasted group mark before a count")
            << "CuSO45H2O" << 5 << int(Qt::Key_Paste) << "CuSO4.5H2O"
            << "insert 5 .";
    }

    // The formatting that follows each key changes only the look: a screen reader must hear
    // the typed character alone, not the whole formula deleted and written again.
    void oneKeystrokeIsOneChangeForAssistiveTechnology() {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(int, key);
        QFETCH(QString, after);
        QFETCH(QString, heard);
        SetAuto(true);
        window->SetFormulaText(before);
        Box()->setFocus();
        Box()->SetSelection(caret, caret);
        // Only the paste row uses this clipboard text; it is set before the listener so setting it
        // is not heard.
        QApplication::clipboard()->setText(QStringLiteral("."));
        const HeardChanges listener(Box());
        // Codes below 128 are sent as characters, Key_Paste as Ctrl+V, and the rest, such as
        // Backspace, as key codes.
        if (key < 128)
            QTest::keyClick(Box(), char(key));
        else if (key == Qt::Key_Paste)
            QTest::keyClick(Box(), Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClick(Box(), Qt::Key(key));
        QCOMPARE(Box()->toPlainText(), after);
        QCOMPARE(listener.Lines(), QStringList{heard});
    }

    // A change of look alone is heard as nothing, never as the whole formula written again.
    void changedLookIsNotHeard() {
        window->SetFormulaText(QStringLiteral("CuSO4.5H2O"));
        const HeardChanges listener(Box());
        QFont bold = Box()->font();
        bold.setBold(true);
        // A bold font changes only the look; the text stays as it was.
        Box()->setFont(bold);
        QCOMPARE(Box()->toPlainText(), QStringLiteral("CuSO4.5H2O"));
        QCOMPARE(listener.Lines(), QStringList());
    }

    void menus_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        // "&" marks the menu accelerator; an empty QKeySequence means the item has no shortcut.
        QTest::newRow("clear") << "mnuClear"
                               << "Clea&r" << QKeySequence("Ctrl+D");
        QTest::newRow("calculate") << "mnuCalculate"
                                   << "&Calculate MW" << QKeySequence("Ctrl+W");
        QTest::newRow("table") << "mnuTable"
                               << "&Show Table" << QKeySequence("Ctrl+T");
        QTest::newRow("automatic") << "mnuAutoCalc"
                                   << "AutoCalc &mode" << QKeySequence("Ctrl+M");
        QTest::newRow("standard weights") << "mnuStandard"
                                          << "Standard atomic &weights" << QKeySequence();
        QTest::newRow("exit") << "mnuExit"
                              << "Exit" << QKeySequence("Ctrl+Q");
        QTest::newRow("cut") << "mnuFCut"
                             << "Cut" << QKeySequence("Ctrl+X");
        QTest::newRow("help") << "mnuBasic"
                              << "Basic instructions" << QKeySequence("F1");
        QTest::newRow("about") << "mnuAbout"
                               << "About..." << QKeySequence();
    }

    void menus() {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        QAction* action = Item(item.toLatin1().constData());
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut(), shortcut);
    }

    void menuShortcutsAct() {
        QSignalSpy table(window.get(), &frmTessaro::showTableRequested);
        // Ctrl+T only asks for the table, once.
        QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(table.count(), 1);
        window->SetFormulaText(QStringLiteral("O2"));
        QTest::keyClick(window.get(), Qt::Key_W, Qt::ControlModifier);
        // Ctrl+W calculates in manual mode: O2 gives 31.9988.
        QCOMPARE(Result()->text(), QStringLiteral("31.9988"));
        QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier);
        // Ctrl+M turns automatic mode on from its default of off.
        QVERIFY(window->AutoCalc());
    }

    void helpAndAboutAreModal_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("dialogClass");
        QTest::newRow("help") << "mnuBasic"
                              << "tessaro::frmHelp";
        QTest::newRow("about") << "mnuAbout"
                               << "tessaro::frmAbout";
    }

    void helpAndAboutAreModal() {
        QFETCH(QString, item);
        QFETCH(QString, dialogClass);
        QString shown;
        OnModal([&](QWidget* modal) {
            // The class name includes its namespace, which is why the rows name it with the
            // namespace prefix.
            shown = QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        });
        Item(item.toLatin1().constData())->trigger();
        QCOMPARE(shown, dialogClass);
    }

    void windowIsFixedWithoutMaximize() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Tessaro"));
        // Equal minimum and maximum sizes fix the window's size.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        // At 15 twips a pixel, 302 × 15 = 4530 and 75 × 15 = 1125.
        QCOMPARE(window->centralWidget()->size(), QSize(302, 75)); // 4530 x 1125 twips
    }

    // The desktop picks the icon for its task bar and switcher from these; the theme holds the
    // same sizes.
    void iconHoldsEveryInstalledSize() {
        const QList<QSize> sizes = window->windowIcon().availableSizes();
        for (int size : {16, 32, 48, 64, 128, 256})
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    }

    // The larger sizes were drawn when the program was built; the window shows each pixel as
    // the flask's drawing gives it.
    void iconShowsTheDrawnFlask_data() {
        QTest::addColumn<int>("size");
        for (int size : ProgramIconDrawnSizes)
            QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(size))) << size;
    }
    void iconShowsTheDrawnFlask() {
        QFETCH(int, size);
        // A device pixel ratio of 1.0 makes the pixmap exactly size by size pixels, to be compared
        // pixel for pixel with DrawnFlask.
        const QImage shown = window->windowIcon().pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(shown.size(), QSize(size, size));
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied), DrawnFlask(size));
    }

    void textsFitTheirBoxes_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("MW:") << "Label2"
                             << "MW:";
        QTest::newRow("unit") << "Label1"
                              << "g . mol";
        QTest::newRow("exponent") << "Label3"
                                  << "-1";
        QTest::newRow("long result") << "txtMW"
                                     << "1.234568E+07";
    }

    void textsFitTheirBoxes() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QWidget* widget = Control<QWidget>(control.toLatin1().constData());
        const QFontMetrics metrics(widget->font());
        // Both the width in the control's contents area and the font's full height must fit, so no
        // text is clipped.
        QVERIFY(metrics.horizontalAdvance(text) <= widget->contentsRect().width());
        QVERIFY(metrics.height() <= widget->height());
    }

    // Text drawn from a bitmap face would stay at its one size on a scaled screen.
    void textFacesAreScalable_data() {
        QTest::addColumn<QString>("control");
        for (const char* name : {"Label2", "Label1", "Label3", "txtMW", "rtbVzorec"})
            QTest::newRow(name) << QString::fromLatin1(name);
        // An empty name stands for the menu bar.
        QTest::newRow("menu bar") << QString();
    }

    void textFacesAreScalable() {
        QFETCH(QString, control);
        const QWidget* widget = control.isEmpty()
                                    ? static_cast<QWidget*>(window->menuBar())
                                    : Control<QWidget>(control.toLatin1().constData());
        // QFontInfo reports the face actually used, so a fallback chosen for a missing font is
        // what gets checked.
        const QFontInfo face(widget->font());
        QVERIFY2(QFontDatabase::isSmoothlyScalable(face.family(), face.styleName()),
                 qPrintable(face.family()));
    }

    void formulaLineFitsTheBox() {
        window->SetFormulaText(QStringLiteral("CuSO4.5H2O"));
        // The line with its margin of one pixel above and below.
        const QRect line = Box()->cursorRect();
        // The line's bottom plus one pixel of margin must lie within the viewport.
        QVERIFY(line.top() + line.height() + 1 <= Box()->viewport()->height());
    }

    void focusMeSelectsTheWholeText() {
        window->SetFormulaText(QStringLiteral("NaCl"));
        // The whole text is selected with the anchor at 0, so the caret stands at its end.
        window->FocusMe(Box());
        QCOMPARE(Box()->SelectedText(), QStringLiteral("NaCl"));
        QCOMPARE(Box()->Anchor(), 0);
    }
};

TESSARO_GUI_TEST_MAIN(CalculatorWindowTest)

#include "tst_calculator_window.moc"
