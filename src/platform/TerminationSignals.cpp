#include "platform/TerminationSignals.h"
#include "platform/EndDialogs.h"
#include "platform/TerminationHold.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace tessaro {

namespace {

// The socket pair, made once and open for the whole run, so that the handler never writes to a
// descriptor that was closed or given to another file: the handler writes to the first end, the
// event loop watches the second. Neither end blocks, nor is passed on to a program started later.
int pairEnds[2] = {-1, -1};

// The watch on the event loop's end; null while no window is watched.
QPointer<QSocketNotifier> watch;

void NoteTermination(int) {
    const char mark = 1;
    // Only calls that are safe in a signal handler. A second request ends the process at once,
    // should the close hang.
    [[maybe_unused]] const ssize_t written = ::write(pairEnds[0], &mark, 1);
    for (int signal : TerminationSignals)
        ::signal(signal, SIG_DFL);
}

bool HavePair() {
    return pairEnds[0] != -1 ||
           ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pairEnds) == 0;
}

} // namespace

void CloseOnTermination(QWidget* window) {
    if (watch || !HavePair())
        return;
    watch = new QSocketNotifier(pairEnds[1], QSocketNotifier::Read, window);
    QObject::connect(watch, &QSocketNotifier::activated, window, [window] {
        char marks[8];
        while (::read(pairEnds[1], marks, sizeof marks) > 0) {
        }
        watch->setEnabled(false);
        // A dialog's own event loop may be running: the window closes once it has ended.
        EndDialogsThen(window, [window] { window->close(); });
    });
    struct sigaction action {};
    action.sa_handler = NoteTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : TerminationSignals)
        ::sigaction(signal, &action, nullptr);
}

} // namespace tessaro
