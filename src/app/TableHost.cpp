#include "app/TableHost.h"

#include "calculator/frmTessaro.h"
#include "platform/basAPI.h"
#include "table/frmPerTable.h"

namespace tessaro {

TableHost::TableHost(frmTessaro& calculator) : calculator_(calculator) {
    connect(&calculator_, &frmTessaro::showTableRequested, this, &TableHost::ShowTable);
    connect(&calculator_, &frmTessaro::unloading, this, &TableHost::UnloadTable);
}

TableHost::~TableHost() {
    delete table_;
}

frmPerTable* TableHost::Table() const {
    return table_;
}

void TableHost::ShowTable() {
    if (!table_) {
        // No parent: a child window would be kept above the calculator, which docking puts on top.
        table_ = new frmPerTable(state_, &calculator_);
        // Direct calls: the formula's change handling, and a docking's moves, run to their end
        // inside the table's handler, before it goes on.
        connect(table_, &frmPerTable::formulaTyped, &calculator_, &frmTessaro::AppendToFormula,
                Qt::DirectConnection);
        connect(table_, &frmPerTable::dockRequested, this, &TableHost::DockCalculator,
                Qt::DirectConnection);
        connect(table_, &frmPerTable::undockRequested, this, &TableHost::UndockCalculator,
                Qt::DirectConnection);
        table_->Load();
    }
    basAPI::ShowAtCorner(table_);
    table_->raise();
    table_->activateWindow();
}

void TableHost::UnloadTable() {
    if (table_)
        table_->close();
}

void TableHost::DockCalculator(const QPoint& corner) {
    // The top edge first, then the left one. A minimized calculator gets its normal place and
    // stacking and stays minimized.
    calculator_.SetTopTwips(corner.y());
    calculator_.SetLeftTwips(corner.x());
    basAPI::SetWindowZOrder(&calculator_, basAPI::ZOrderTopmost);
}

void TableHost::UndockCalculator() {
    basAPI::SetWindowZOrder(&calculator_, basAPI::ZOrderNotTopmost);
}

} // namespace tessaro
