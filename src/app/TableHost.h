#pragma once

// The coupling of the calculator window and the periodic table window: TableHost owns the
// table's run-long TableState and the one frmPerTable of the run, opens it on "&Show Table" and
// closes it first when the calculator unloads, so the table's settings are written before the
// calculator's. It carries out what the table asks of the calculator: text for the formula,
// docking (place and stacking, through basAPI) and undocking. main() creates one beside the
// calculator.

#include <QObject>
#include <QPoint>
#include <QPointer>

#include "table/TableState.h"

namespace tessaro {

class frmPerTable;
class frmTessaro;

/// Opens, shows and closes the periodic table window for one calculator window.
class TableHost : public QObject {
    Q_OBJECT
public:
    /// Listens to calculator's table command and unload; calculator must outlive the host.
    explicit TableHost(frmTessaro& calculator);
    /// Deletes a table window that is still open.
    ~TableHost() override;

    /// Loads the table window unless it is loaded, then shows, raises and activates it.
    void ShowTable();
    /// Closes the table window if it is loaded; its close writes its settings.
    void UnloadTable();

    /// The loaded table window, or null.
    frmPerTable* Table() const;
    /// The table's fields that live for the whole run.
    TableState& State() { return state_; }

private:
    void DockCalculator(const QPoint& corner);
    void UndockCalculator();

    frmTessaro& calculator_;
    TableState state_;
    QPointer<frmPerTable> table_; // deletes itself when closed
};

} // namespace tessaro
