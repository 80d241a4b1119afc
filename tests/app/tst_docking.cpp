// Docking the calculator window over the table's info panel: the arithmetic, the toggle, docking
// at load, undocking, moving the table, a minimized calculator, the stacking call itself, and the
// dialogs of both windows while the calculator is kept on top.

#include <QColorDialog>
#include <QPushButton>
#include <QWindow>

#include "AppFixture.h"
#include "platform/Twips.h"
#include "platform/basAPI.h"
#include "settings/KeyTable.h"
#include "support/ModalScript.h"
#include "table/Docking.h"

using namespace tessaro;
using namespace tessaro::testing;

namespace {

// Writes the docking state that the table reads when it opens. The load test stores values such as
// "2" and "-1" here to see how they are read and written back.
void StoreInTable(const QString& text) {
    WriteSetting(QString::fromLatin1(SectionProfile), QString::fromLatin1(KeyInTable), text);
}
// Reads the stored docking state back. A missing key gives "<absent>", so it can never compare
// equal to a stored "0".
QString StoredInTable() {
    return ReadSetting(QString::fromLatin1(SectionProfile), QString::fromLatin1(KeyInTable),
                       QStringLiteral("<absent>"));
}
// Counts a window as on top only when the widget carries the stay-on-top hint and, once it has a
// native window, that window carries it too. A mismatch is reported as a warning and makes the
// result false.
bool OnTop(QWidget* window) {
    const bool flag = window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    // The native window must have been told as well.
    if (window->windowHandle() &&
        window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint) != flag)
        qWarning("native window stacking differs from the widget's");
    return flag && (!window->windowHandle() ||
                    window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

} // namespace

class DockingTest : public QObject {
    Q_OBJECT
    AppFixture app;

    // The calculator's docked corner for the panel's usual place, in twips before TwipsPoint. The
    // arithmetic rows bear out corner = table + panel + (25, 530). With the panel at (1290, -90)
    // that is table + (1315, 440), so a table at (510, 510) gives (1825, 950).
    QPoint DockedAt(QPoint tableTwips) const {
        return TwipsPoint(tableTwips.x() + 1315, tableTwips.y() + 440);
    }

private slots:
    // The stored table place is written after Start and before any OpenTable, because the table
    // reads it when it opens. Every DockedAt({510, 510}) below relies on it.
    void init() {
        app.Start();
        // The table opens at a stored place, from which the docked places below are measured.
        for (const char* key : {KeyTLeft, KeyTTop})
            WriteSetting(QString::fromLatin1(SectionProfile), QString::fromLatin1(key),
                         QStringLiteral("510"));
    }
    void cleanup() { app.Stop(); }

    // Each row gives the table's and the panel's corners in twips and the expected calculator
    // corner. The rows agree with table + panel + (25, 530); for example (100, 200) + (0, 0) +
    // (25, 530) = (125, 730).
    void arithmetic_data() {
        QTest::addColumn<QPoint>("table");
        QTest::addColumn<QPoint>("panel");
        QTest::addColumn<QPoint>("calculator");
        QTest::newRow("table at 510, 510")
            << QPoint(510, 510) << QPoint(1290, -90) << QPoint(1825, 950);
        QTest::newRow("table at the origin")
            << QPoint(0, 0) << QPoint(1290, -90) << QPoint(1315, 440);
        QTest::newRow("another panel place")
            << QPoint(100, 200) << QPoint(0, 0) << QPoint(125, 730);
    }
    void arithmetic() {
        QFETCH(QPoint, table);
        QFETCH(QPoint, panel);
        QFETCH(QPoint, calculator);
        QCOMPARE(DockedCalculatorCorner(table, panel), calculator);
    }

    // A real click on the toggle docks and a second click undocks. Undocking only ends the on-top
    // state and InTable, leaving the calculator where docking put it. Neither step takes
    // activation from the table.
    void toggleDocksAndUndocks() {
        frmPerTable* table = app.OpenTable();
        QVERIFY(!chkOnTop(table)->isChecked());
        QCOMPARE(chkOnTop(table)->toolTip(), QStringLiteral("calculator window on top"));
        QCOMPARE(chkOnTop(table)->geometry(), TwipsRect(8610, 4290, 420, 420));
        // The size before docking, used to show that docking moves the calculator without resizing
        // it.
        const QSize size = app.calculator->size();

        QTest::mouseClick(chkOnTop(table), Qt::LeftButton);
        QCOMPARE(app.calculator->pos(), DockedAt({510, 510}));
        QCOMPARE(app.calculator->size(), size);
        QVERIFY(OnTop(app.calculator.get()));
        QCOMPARE(app.State().InTable, 1);
        QVERIFY(table->isActiveWindow()); // docking does not activate the calculator

        QTest::mouseClick(chkOnTop(table), Qt::LeftButton);
        QCOMPARE(app.State().InTable, 0);
        QVERIFY(!OnTop(app.calculator.get()));
        QCOMPARE(app.calculator->pos(), DockedAt({510, 510}));
        QVERIFY(table->isActiveWindow());
    }

    // Docking places the calculator once. Moving the table afterwards leaves the calculator where
    // it stands, and only the next docking measures from the new table place (1200, 300).
    void movingTheTableLeavesTheCalculator() {
        frmPerTable* table = app.OpenTable();
        // Setting the check in code docks just as a click does.
        chkOnTop(table)->setChecked(true);
        table->move(TwipsPoint(1200, 300));
        QCOMPARE(app.calculator->pos(), DockedAt({510, 510}));
        QVERIFY(OnTop(app.calculator.get()));
        // The box must be unchecked first: setting an already checked box changes nothing and
        // would not dock again.
        chkOnTop(table)->setChecked(false);
        chkOnTop(table)->setChecked(true);
        QCOMPARE(app.calculator->pos(), DockedAt({1200, 300}));
        QVERIFY(OnTop(app.calculator.get()));
    }

    // Stored values 1 and 2 both dock and are written back as 1. Values 0 and -1 leave the
    // calculator ordinary and are written back unchanged.
    void dockingAtLoad_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("docked");
        QTest::addColumn<QString>("written");
        QTest::newRow("1") << "1" << true << "1";
        QTest::newRow("2 is written back as 1") << "2" << true << "1";
        QTest::newRow("0") << "0" << false << "0";
        QTest::newRow("-1 stays") << "-1" << false << "-1";
    }
    void dockingAtLoad() {
        QFETCH(QString, stored);
        QFETCH(bool, docked);
        QFETCH(QString, written);
        StoreInTable(stored);
        // The calculator's place before loading, which an undocked load must leave as it is.
        const QPoint before = app.calculator->pos();
        frmPerTable* table = app.OpenTable();
        QCOMPARE(chkOnTop(table)->isChecked(), docked);
        // When the calculator is not docked, InTable keeps the stored number, so -1 stays -1
        // rather than becoming 0.
        QCOMPARE(app.State().InTable, docked ? 1 : stored.toInt());
        QCOMPARE(OnTop(app.calculator.get()), docked);
        QCOMPARE(app.calculator->pos(), docked ? DockedAt({510, 510}) : before);

        table->close();
        QCOMPARE(StoredInTable(), written);
        // Closing the table does not release a docked calculator.
        QCOMPARE(OnTop(app.calculator.get()), docked);
    }

    // Docking survives closing: the next table reads the stored state and docks the calculator
    // again at its own place.
    void reopeningDocksAgain() {
        frmPerTable* table = app.OpenTable();
        chkOnTop(table)->setChecked(true);
        table->close();
        // Runs the deferred deletion of the closed table, so the next OpenTable loads a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Moves the calculator away, so the check at the end shows that the reopened table moved
        // it back.
        app.calculator->move(0, 420);
        table = app.OpenTable();
        QVERIFY(chkOnTop(table)->isChecked());
        QCOMPARE(app.calculator->pos(), DockedAt({510, 510}));
        QVERIFY(OnTop(app.calculator.get()));
    }

    // Docking a minimized calculator sets the on-top state and InTable without restoring the
    // window. The docked place appears once the calculator is shown normally again.
    void minimizedCalculator() {
        frmPerTable* table = app.OpenTable();
        app.calculator->showMinimized();
        // Minimizing reaches the window state asynchronously, hence the polling wait.
        QTRY_VERIFY(app.calculator->isMinimized());
        chkOnTop(table)->setChecked(true);
        QVERIFY(app.calculator->isMinimized());
        QVERIFY(OnTop(app.calculator.get()));
        QCOMPARE(app.State().InTable, 1);
        app.calculator->showNormal();
        QTRY_VERIFY(!app.calculator->isMinimized());
        QCOMPARE(app.calculator->pos(), DockedAt({510, 510}));
    }

    // The mode passed to SetWindowZOrder: 0 puts the window on top, 2 makes it ordinary, and 1
    // keeps whatever stacking it had. Other values, such as 3 and -1, change nothing.
    void stackingCall_data() {
        QTest::addColumn<bool>("onTopBefore");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("onTopAfter");
        QTest::newRow("0 puts on top") << false << 0 << true;
        QTest::newRow("0 keeps on top") << true << 0 << true;
        QTest::newRow("2 ends on top") << true << 2 << false;
        QTest::newRow("1 leaves on top as it is") << true << 1 << true;
        QTest::newRow("1 on an ordinary window") << false << 1 << false;
        QTest::newRow("3 does nothing") << true << 3 << true;
        QTest::newRow("-1 does nothing") << false << -1 << false;
    }
    void stackingCall() {
        QFETCH(bool, onTopBefore);
        QFETCH(int, mode);
        QFETCH(bool, onTopAfter);
        QWidget* window = app.calculator.get();
        // Brings the window into its starting state through the same call, with 0 for on top and 2
        // for ordinary.
        basAPI::SetWindowZOrder(window, onTopBefore ? 0 : 2);
        // Another window takes activation, so the checks after the call show that changing the
        // stacking does not activate the calculator.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // The frame and native handle before the call. Both must be unchanged afterwards, showing
        // the stacking change neither moves the window nor re-creates its native window.
        const QRect geometry = window->frameGeometry();
        const WId handle = window->winId();

        basAPI::SetWindowZOrder(window, mode);
        QCOMPARE(OnTop(window), onTopAfter);
        QCOMPARE(window->frameGeometry(), geometry);
        QCOMPARE(window->winId(), handle); // not re-created
        QVERIFY(window->isVisible());
        QVERIFY(other.isActiveWindow());
    }

    // The offscreen platform activates every window it shows, so only showing is checked here.
    void stackingCallShowsAHiddenWindow() {
        // This window is never shown before the call. Mode 0 must show it, on top, at the place
        // set by move.
        QWidget hidden;
        hidden.move(40, 40);
        basAPI::SetWindowZOrder(&hidden, 0);
        QVERIFY(QTest::qWaitForWindowExposed(&hidden));
        QVERIFY(OnTop(&hidden));
        QCOMPARE(hidden.pos(), QPoint(40, 40));
        QVERIFY(!hidden.testAttribute(Qt::WA_ShowWithoutActivating));
        basAPI::SetWindowZOrder(nullptr, 0); // no window: nothing happens
    }

    // A window manager keeps a dialog above the window it belongs to and within the stacking
    // layer of the hint it carries: while docked, each is kept on top and belongs to the
    // calculator; once it hides it is an ordinary window of its own parent again. A minimized
    // calculator covers nothing.
    void dialogsWhileDocked_data() {
        // Each row names a command that opens a modal dialog, whether the calculator is docked,
        // and whether it is minimized.
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("docked");
        QTest::addColumn<bool>("minimized");
        QTest::newRow("element info box") << "display" << true << false;
        QTest::newRow("print question") << "print" << true << false;
        QTest::newRow("colour dialog") << "colour" << true << false;
        QTest::newRow("exit question") << "exit" << true << false;
        QTest::newRow("help") << "help" << true << false;
        QTest::newRow("About") << "about" << true << false;
        QTest::newRow("element info box, undocked") << "display" << false << false;
        QTest::newRow("colour dialog, undocked") << "colour" << false << false;
        QTest::newRow("help, undocked") << "help" << false << false;
        QTest::newRow("element info box, docked calculator minimized") << "display" << true << true;
    }
    void dialogsWhileDocked() {
        QFETCH(QString, command);
        QFETCH(bool, docked);
        QFETCH(bool, minimized);
        frmPerTable* table = app.OpenTable();
        chkOnTop(table)->setChecked(docked);
        if (minimized) {
            app.calculator->showMinimized();
            QTRY_VERIFY(app.calculator->isMinimized());
        }
        // Only a docked calculator that is not minimized covers the screen. Only then must a
        // dialog be kept on top and belong to the calculator.
        const bool covered = docked && !minimized;
        // The actions behind each command: the first three open dialogs of the table, the other
        // three open dialogs of the calculator.
        const QHash<QString, QAction*> commands{
            {"display", mnuElement(table)->mnuElementFunc(4)},
            {"print", mnuElement(table)->mnuElementFunc(2)},
            {"colour", mnuBarva(table, 0)},
            {"exit", app.calculator->findChild<QAction*>("mnuExit")},
            {"help", app.calculator->findChild<QAction*>("mnuBasic")},
            {"about", app.calculator->findChild<QAction*>("mnuAbout")}};
        // The window each dialog belongs to when nothing covers it.
        QWidget* parent = command == "display" || command == "print" || command == "colour"
                              ? static_cast<QWidget*>(table)
                              : app.calculator.get();
        QPointer<QWidget> shown;
        // Starts at the opposite of the expected value, so the comparison below fails if the
        // script never saw a dialog.
        bool onTop = !covered;
        QWindow* owner = nullptr;
        // While the dialog is open, the handler records its on-top state and transient parent,
        // then rejects it. Rejecting also answers the exit question with No.
        ModalScript script({[&](QWidget* modal) {
            shown = modal;
            onTop = OnTop(modal);
            owner = modal->windowHandle()->transientParent();
            static_cast<QDialog*>(modal)->reject();
        }});
        commands.value(command)->trigger();
        QVERIFY(script.Done());
        QCOMPARE(script.unexpected, 0);
        QCOMPARE(onTop, covered);
        // While the calculator covers the screen, the dialog's native transient parent is the
        // calculator's window. Otherwise it is the window of the dialog's own parent.
        QCOMPARE(owner, (covered ? app.calculator.get() : parent)->windowHandle());
        // Neither opening nor closing a dialog changes the docking itself.
        QCOMPARE(OnTop(app.calculator.get()), docked);
        QCOMPARE(app.State().InTable, docked ? 1 : 0);
        // The colour dialog lives on: hidden, it is an ordinary dialog of the table again.
        if (shown) {
            QVERIFY(!shown->isVisible());
            QVERIFY(!OnTop(shown));
            QCOMPARE(shown->windowHandle()->transientParent(), parent->windowHandle());
        }
        QVERIFY(app.calculator->isVisible()); // the exit question was not answered Yes
    }
};

TESSARO_GUI_TEST_MAIN(DockingTest)

#include "tst_docking.moc"
