#pragma once

// Ending a run that is inside a dialog: a request to end the program can arrive while a modal
// dialog or a pop-up menu runs its own event loop, with the dialog on the stack of the window that
// opened it. Closing that window there would free it under the dialog. EndDialogsThen ends the
// dialogs and menus first and closes only once the outermost event loop runs again.

#include <functional>

class QObject;

namespace tessaro {

/// Rejects every open modal dialog and closes every pop-up menu, innermost first, then runs then
/// from the outermost event loop; context owns the pending steps.
void EndDialogsThen(QObject* context, std::function<void()> then);

} // namespace tessaro
