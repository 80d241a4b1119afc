// The calculator opening its table window through TableHost, and closing it first on exit; where
// the two windows stand when the program starts on stored places: the calculator on the screens,
// the table beside it until it has a place of its own.

#include "support/GuiTestMain.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "app/TableHost.h"
#include "calculator/FormatArmed.h"
#include "calculator/frmTessaro.h"
#include "platform/Twips.h"
#include "platform/basAPI.h"
#include "settings/KeyTable.h"
#include "settings/SettingsStore.h"
#include "support/WindowPlaces.h"
#include "table/frmPerTable.h"

using namespace tessaro;
using namespace tessaro::testing;

namespace {

// Counts the visible table windows among all top-level widgets. Hidden ones waiting for deletion
// are not counted.
int TableWindows() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<frmPerTable*>(widget) && widget->isVisible() ? 1 : 0;
    return count;
}

} // namespace

class TableHostTest : public QObject {
    Q_OBJECT
    std::unique_ptr<frmTessaro> calculator;
    // Built on *calculator, so it is always reset before the calculator is.
    std::unique_ptr<TableHost> host;

    // Activation is asynchronous, so the wait is verified; a failed wait fails the test.
    void Activate(QWidget* window) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    // Starts the program again on the settings file as it stands: the calculator loaded and
    // shown at its stored corner, as main() shows it.
    void Restart() {
        // The host was made on the calculator, so it is destroyed first.
        host.reset();
        calculator.reset();
        calculator = std::make_unique<frmTessaro>();
        host = std::make_unique<TableHost>(*calculator);
        calculator->Load();
        // Placed by ShowAtCorner from the loaded place rather than by show(), as main() does.
        basAPI::ShowAtCorner(calculator.get());
        QVERIFY(QTest::qWaitForWindowExposed(calculator.get()));
    }

private slots:
    void init() {
        // Each test starts with no settings file, so every stored value is absent until a test
        // stores it.
        QFile::remove(SettingsFilePath());
        FormatArmed = false;
        calculator = std::make_unique<frmTessaro>();
        host = std::make_unique<TableHost>(*calculator);
        calculator->Load();
        calculator->show();
        QVERIFY(QTest::qWaitForWindowExposed(calculator.get()));
        Activate(calculator.get());
    }
    void cleanup() {
        host.reset();
        calculator.reset();
    }

    void showTableOpensOneWindow() {
        // Ctrl+T opens the table; the first press creates and activates it.
        QTest::keyClick(calculator.get(), Qt::Key_T, Qt::ControlModifier);
        QPointer<frmPerTable> first = host->Table();
        QVERIFY(first);
        QVERIFY(QTest::qWaitForWindowActive(first));
        QCOMPARE(host->State().HoverIndex, -1); // loaded: its load sets it

        // The calculator is activated again, so the second Ctrl+T has to bring the same table
        // forward.
        Activate(calculator.get());
        QTest::keyClick(calculator.get(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(host->Table(), first.data());
        QVERIFY(QTest::qWaitForWindowActive(first));
        QCOMPARE(TableWindows(), 1);
    }

    // Once the user's close has deleted the table, the host no longer returns it, and ShowTable
    // makes a new one.
    void reopenedAfterTheUserClosedIt() {
        host->ShowTable();
        QPointer<frmPerTable> first = host->Table();
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first && !host->Table());
        host->ShowTable();
        QVERIFY(host->Table() && host->Table()->isVisible());
        QCOMPARE(TableWindows(), 1);
    }

    void closingTheCalculatorClosesTheTableFirst() {
        host->ShowTable();
        QPointer<frmPerTable> table = host->Table();
        // Runs after the host's own handler of the same signal, before the calculator writes.
        bool checked = false;
        // Qt calls slots in the order they were connected, so this handler runs after the host's,
        // which has already closed the table.
        connect(calculator.get(), &frmTessaro::unloading, this, [&] {
            checked = true;
            QVERIFY(!table->isVisible());
            // The table's values wait for the calculator's: the close writes the file once.
            QVERIFY(!QFile::exists(SettingsFilePath()));
            // The table's place and docking state are already in the store but not yet in the
            // file.
            QCOMPARE(Stored(KeyTLeft), QStringLiteral("510"));
            QCOMPARE(Stored(KeyInTable), QStringLiteral("0"));
            QCOMPARE(Stored(KeyAuto), QStringLiteral("<absent>"));
            QCOMPARE(Stored(KeyCLeft), QStringLiteral("<absent>"));
        });
        calculator->close();
        QVERIFY(checked);
        // After the close, the calculator's own values are in the store too.
        QCOMPARE(Stored(KeyAuto), QStringLiteral("False"));
        QCOMPARE(Stored(KeyCLeft), QStringLiteral("510"));
        // The table is removed by deferred deletion, so the pointer goes null only once those
        // events run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!table);
    }

    void closingWithoutATableWritesTheCalculatorOnly() {
        calculator->close();
        QCOMPARE(Stored(KeyAuto), QStringLiteral("False"));
        // No table was opened, so none of its values are written.
        QCOMPARE(Stored(KeyTLeft), QStringLiteral("<absent>"));
    }
    // A stored place far beyond every screen must be brought back within the available area.
    // Closing then stores where the calculator really stood, in twips.
    void calculatorFarAwayComesBack() {
        Store(KeyCLeft, QStringLiteral("45000"));
        Store(KeyCTop, QStringLiteral("30000000"));
        Restart();
        // The window system may place the window after it is exposed, so the check is polled.
        QTRY_VERIFY2(Available().contains(Frame(calculator.get())),
                     qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                    .arg(Frame(calculator.get()).x())
                                    .arg(Frame(calculator.get()).y())
                                    .arg(Frame(calculator.get()).width())
                                    .arg(Frame(calculator.get()).height())));
        const QPoint stood = Frame(calculator.get()).topLeft();
        calculator->close();
        QCOMPARE(Stored(KeyCLeft), QString::number(PixelsToTwips(stood.x())));
        QCOMPARE(Stored(KeyCTop), QString::number(PixelsToTwips(stood.y())));
    }

    // Calculator places run from the empty store's 510, 510 to the available area's bottom
    // corners, in twips. The table must open within the screen, beside the calculator and not over
    // it.
    void tableOpensBesideTheCalculator_data() {
        QTest::addColumn<QString>("calculatorLeft");
        QTest::addColumn<QString>("calculatorTop");
        const QRect screen = Available();
        QTest::newRow("calculator at the place of an empty store") << "510"
                                                                   << "510";
        QTest::newRow("calculator at the bottom left")
            << "0" << QString::number(PixelsToTwips(screen.bottom()));
        QTest::newRow("calculator at the bottom right")
            << QString::number(PixelsToTwips(screen.right()))
            << QString::number(PixelsToTwips(screen.bottom()));
    }
    void tableOpensBesideTheCalculator() {
        QFETCH(QString, calculatorLeft);
        QFETCH(QString, calculatorTop);
        Store(KeyCLeft, calculatorLeft);
        Store(KeyCTop, calculatorTop);
        Restart();
        host->ShowTable();
        QPointer<frmPerTable> table = host->Table();
        QVERIFY(QTest::qWaitForWindowExposed(table));
        const QRect calculatorFrame = Frame(calculator.get());
        QTRY_VERIFY(Available().contains(Frame(table)));
        const QRect tableFrame = Frame(table);
        QVERIFY2(!tableFrame.intersects(calculatorFrame),
                 qPrintable(QStringLiteral("table %1,%2 %3x%4 over calculator %5,%6 %7x%8")
                                .arg(tableFrame.x())
                                .arg(tableFrame.y())
                                .arg(tableFrame.width())
                                .arg(tableFrame.height())
                                .arg(calculatorFrame.x())
                                .arg(calculatorFrame.y())
                                .arg(calculatorFrame.width())
                                .arg(calculatorFrame.height())));
        // Beside it: the two frames touch along one side.
        const QRect grown = calculatorFrame.adjusted(-1, -1, 1, 1);
        // Grown by one pixel on each side, the calculator's frame meets the table's only if the
        // two frames touch.
        QVERIFY(tableFrame.intersects(grown));
        table->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!table);
        // Closing stores the place the table was given, in twips, so the next start uses it
        // instead of placing the table again.
        QCOMPARE(Stored(KeyTLeft), QString::number(PixelsToTwips(tableFrame.x())));
        QCOMPARE(Stored(KeyTTop), QString::number(PixelsToTwips(tableFrame.y())));
    }

    // A null string means the key is not stored at all, as opposed to stored with an empty value.
    void storedTablePlaceIsKept_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::newRow("both edges stored") << "510"
                                           << "510";
        QTest::newRow("only the left edge: the top one is 510") << "510" << QString();
        QTest::newRow("only the top edge: the left one is 510") << QString() << "510";
    }
    void storedTablePlaceIsKept() {
        // A place the user chose stays, even over the calculator.
        QFETCH(QString, left);
        QFETCH(QString, top);
        // isNull rather than isEmpty tells a missing edge apart from a stored one.
        if (!left.isNull())
            Store(KeyTLeft, left);
        if (!top.isNull())
            Store(KeyTTop, top);
        Restart();
        host->ShowTable();
        QVERIFY(QTest::qWaitForWindowExposed(host->Table()));
        QCOMPARE(Frame(host->Table()).topLeft(), TwipsPoint(510, 510));
        // An empty store puts the calculator at 510, 510 as well, so the stored table stands over
        // it and is not moved.
        QCOMPARE(Frame(host->Table()).topLeft(), Frame(calculator.get()).topLeft());
    }
};

TESSARO_GUI_TEST_MAIN(TableHostTest)

#include "tst_tablehost.moc"
