#pragma once

// Closing the program on a request to end it (SIGTERM, SIGHUP, SIGINT), as a session ending
// sends: the signal handler only writes a byte to a socket pair, the event loop reads it and
// closes the window there, once the open dialogs and menus are ended, so the close saves the
// settings as any other close does.

class QWidget;

namespace tessaro {

/// Closes window when one of TerminationSignals comes, after ending the dialogs and menus that are
/// open; a second request ends the process at once, should the close hang. The watch lives as
/// long as window; one window at a time.
void CloseOnTermination(QWidget* window);

} // namespace tessaro
