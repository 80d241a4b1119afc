#pragma once

// What the program-level tests share: a real calculator window with its TableHost, the table
// opened through it, and the settings file in the temporary folder that main() sets up.

#include "support/GuiTestMain.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/TableHost.h"
#include "calculator/FormatArmed.h"
#include "calculator/frmTessaro.h"
#include "resources/elements/ElementStrings.h"
#include "settings/SettingsStore.h"
#include "support/TableControls.h"
#include "table/InfoFields.h"
#include "table/frmPerTable.h"

namespace tessaro::testing {

/// A calculator window and its table host, created afresh by Start().
struct AppFixture {
    std::unique_ptr<frmTessaro> calculator;
    std::unique_ptr<TableHost> host;

    /// Empty store, calculator loaded and shown below the table's place, table not yet opened.
    void Start() {
        QFile::remove(SettingsFilePath());
        FormatArmed = false;
        calculator = std::make_unique<frmTessaro>();
        host = std::make_unique<TableHost>(*calculator);
        calculator->Load();
        // Offscreen pointer moves go to the window under the point: keep the two apart.
        calculator->move(0, 420);
        calculator->show();
        QVERIFY(QTest::qWaitForWindowExposed(calculator.get()));
    }
    /// Opens the table as "&Show Table" does and waits until it is active.
    frmPerTable* OpenTable() {
        host->ShowTable();
        frmPerTable* table = host->Table();
        if (!QTest::qWaitForWindowActive(table))
            qWarning("table window not active");
        return table;
    }
    void Stop() {
        host.reset();
        calculator.reset();
    }

    frmPerTable* Table() const { return host->Table(); }
    /// The table's run-long fields.
    TableState& State() const { return host->State(); }
    QLineEdit* Result() const { return calculator->findChild<QLineEdit*>("txtMW"); }
    void SetAuto(bool on) {
        if (calculator->AutoCalc() != on)
            calculator->findChild<QAction*>("mnuAutoCalc")->trigger();
    }
};

/// The english-name label text that the info panel shows for element.
inline QString EnglishNameShown(int element) {
    QString record = ElementString(RecordKey(element));
    return NextField(record) + ElementString(KeyUnitSuffix);
}

} // namespace tessaro::testing
