#pragma once

// The coupling of the calculator window and the formula details window: DetailsHost opens the
// one frmDetails of the run on "Formula &details", hands it every change of the calculator's
// formula and weight table while it is open, and closes it when the calculator unloads, so its
// place is stored in the calculator's close. main() creates one beside the calculator.

#include <QObject>
#include <QPointer>

namespace tessaro {

class frmDetails;
class frmTessaro;

/// Opens, feeds and closes the formula details window for one calculator window.
class DetailsHost : public QObject {
    Q_OBJECT
public:
    /// Listens to calculator's details command and unload; calculator must outlive the host.
    explicit DetailsHost(frmTessaro& calculator);
    /// Deletes a details window that is still open.
    ~DetailsHost() override;

    /// Loads the details window unless it is loaded, then shows it (restored if minimized),
    /// raises and activates it.
    void ShowDetails();
    /// Closes the details window if it is loaded; its close stores its place.
    void UnloadDetails();

    /// The loaded details window, or null.
    frmDetails* Details() const;

private:
    frmTessaro& calculator_;
    QPointer<frmDetails> details_; // deletes itself when closed
};

} // namespace tessaro
