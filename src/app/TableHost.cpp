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

} // namespace tessaro
