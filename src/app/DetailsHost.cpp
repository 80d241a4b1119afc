#include "app/DetailsHost.h"

#include "calculator/frmDetails.h"
#include "calculator/frmTessaro.h"
#include "platform/basAPI.h"

namespace tessaro {

DetailsHost::DetailsHost(frmTessaro& calculator) : calculator_(calculator) {
    connect(&calculator_, &frmTessaro::detailsRequested, this, &DetailsHost::ShowDetails);
    connect(&calculator_, &frmTessaro::unloading, this, &DetailsHost::UnloadDetails);
}

DetailsHost::~DetailsHost() {
    delete details_;
}

frmDetails* DetailsHost::Details() const {
    return details_;
}

void DetailsHost::ShowDetails() {
    if (!details_) {
        // No parent, as the table: its own place in the stacking and the window switcher.
        details_ = new frmDetails(&calculator_);
        // Direct: the details are up to date when the formula's change handling returns.
        const auto follow = [this] {
            details_->SetFormula(calculator_.FormulaText(), calculator_.Weights());
        };
        connect(&calculator_, &frmTessaro::formulaChanged, details_, follow, Qt::DirectConnection);
        connect(&calculator_, &frmTessaro::weightsChanged, details_, follow, Qt::DirectConnection);
        details_->Load();
        follow();
    }
    // A second request brings back a minimized window too.
    details_->setWindowState(details_->windowState() & ~Qt::WindowMinimized);
    basAPI::ShowAtCorner(details_);
    details_->raise();
    details_->activateWindow();
}

void DetailsHost::UnloadDetails() {
    if (details_)
        details_->close();
}

} // namespace tessaro
