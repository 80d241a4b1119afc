// The calculator opening its table window through TableHost, and closing it first on exit.

#include "support/GuiTestMain.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "app/TableHost.h"
#include "calculator/FormatArmed.h"
#include "calculator/frmTessaro.h"
#include "settings/KeyTable.h"
#include "settings/SettingsStore.h"
#include "table/frmPerTable.h"

using namespace tessaro;

namespace {

QString Stored(const char* key) {
    return ReadSetting(QString::fromLatin1(SectionProfile), QString::fromLatin1(key),
                       QStringLiteral("<absent>"));
}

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
    std::unique_ptr<TableHost> host;

    void Activate(QWidget* window) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

private slots:
    void init() {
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
        QTest::keyClick(calculator.get(), Qt::Key_T, Qt::ControlModifier);
        QPointer<frmPerTable> first = host->Table();
        QVERIFY(first);
        QVERIFY(QTest::qWaitForWindowActive(first));
        QCOMPARE(first->State().HoverIndex, -1); // loaded: its load sets it

        Activate(calculator.get());
        QTest::keyClick(calculator.get(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(host->Table(), first.data());
        QVERIFY(QTest::qWaitForWindowActive(first));
        QCOMPARE(TableWindows(), 1);
    }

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
        connect(calculator.get(), &frmTessaro::unloading, this, [&] {
            checked = true;
            QVERIFY(!table->isVisible());
            // The table's values wait for the calculator's: the close writes the file once.
            QVERIFY(!QFile::exists(SettingsFilePath()));
            QCOMPARE(Stored(KeyTLeft), QStringLiteral("510"));
            QCOMPARE(Stored(KeyInTable), QStringLiteral("0"));
            QCOMPARE(Stored(KeyAuto), QStringLiteral("<absent>"));
            QCOMPARE(Stored(KeyCLeft), QStringLiteral("<absent>"));
        });
        calculator->close();
        QVERIFY(checked);
        QCOMPARE(Stored(KeyAuto), QStringLiteral("False"));
        QCOMPARE(Stored(KeyCLeft), QStringLiteral("510"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!table);
    }

    void closingWithoutATableWritesTheCalculatorOnly() {
        calculator->close();
        QCOMPARE(Stored(KeyAuto), QStringLiteral("False"));
        QCOMPARE(Stored(KeyTLeft), QStringLiteral("<absent>"));
    }
};

TESSARO_GUI_TEST_MAIN(TableHostTest)

#include "tst_tablehost.moc"
