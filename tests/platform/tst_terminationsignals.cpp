// A request to end the program, in one process: the real calculator and table windows on the
// offscreen platform, the signal raised with the table open and, in some rows, the exit question
// waiting in its own event loop. Both windows close and write their settings, and the handling
// is back to the default, so that a second request would end the process at once.

#include "support/GuiTestMain.h"

#include <QAction>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QTimer>

#include <csignal>

#include "app/TableHost.h"
#include "calculator/frmTessaro.h"
#include "platform/TerminationHold.h"
#include "platform/TerminationSignals.h"
#include "settings/SettingsStore.h"
#include "table/frmPerTable.h"

using namespace tessaro;

class TerminationSignalsTest : public QObject {
    Q_OBJECT

private slots:
    void closesAndStores_data();
    void closesAndStores();
};

void TerminationSignalsTest::closesAndStores_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("question");
    QTest::newRow("SIGTERM") << int(SIGTERM) << false;
    QTest::newRow("SIGTERM during the exit question") << int(SIGTERM) << true;
    QTest::newRow("SIGHUP during the exit question") << int(SIGHUP) << true;
    QTest::newRow("SIGINT during the exit question") << int(SIGINT) << true;
}

void TerminationSignalsTest::closesAndStores() {
    QFETCH(int, signal);
    QFETCH(bool, question);
    QFile::remove(SettingsFilePath());
    frmTessaro calculator;
    TableHost host(calculator);
    calculator.Load();
    CloseOnTermination(&calculator);
    calculator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calculator));
    host.ShowTable();
    const QPointer<frmPerTable> table = host.Table();
    QVERIFY(table && table->isVisible());
    // Automatic mode on, which only a close stores.
    calculator.findChild<QAction*>("mnuAutoCalc")->trigger();
    QVERIFY(!QFile::exists(SettingsFilePath()));

    if (question) {
        // Raised from the question's event loop; the question ends unanswered, then the close.
        QTimer::singleShot(0, &calculator, [signal] { ::raise(signal); });
        calculator.findChild<QAction*>("mnuExit")->trigger();
    } else {
        QCOMPARE(::raise(signal), 0);
    }
    QTRY_VERIFY(!calculator.isVisible());
    QTRY_VERIFY(!table);

    const QSettings stored(SettingsFilePath(), QSettings::IniFormat);
    QCOMPARE(stored.value("profile/auto").toString(), QStringLiteral("True"));
    QCOMPARE(stored.value("profile/intable").toString(), QStringLiteral("0"));
    // Handled once: each of the signals now meets the default handling.
    for (int each : TerminationSignals) {
        struct sigaction now {};
        QCOMPARE(::sigaction(each, nullptr, &now), 0);
        QVERIFY2(now.sa_handler == SIG_DFL, qPrintable(QString::number(each)));
    }
}

TESSARO_GUI_TEST_MAIN(TerminationSignalsTest)
#include "tst_terminationsignals.moc"
