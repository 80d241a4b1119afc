#include "platform/TerminationHold.h"

namespace tessaro {

namespace {

// Which of the termination signals came during the hold, by their index in TerminationSignals.
volatile std::sig_atomic_t cameDuringHold[std::size(TerminationSignals)] = {};

void NoteHeldSignal(int signal) {
    for (std::size_t i = 0; i < std::size(TerminationSignals); ++i) {
        if (TerminationSignals[i] == signal)
            cameDuringHold[i] = 1;
    }
}

} // namespace

TerminationHold::TerminationHold() {
    struct sigaction hold {};
    hold.sa_handler = NoteHeldSignal;
    sigemptyset(&hold.sa_mask);
    for (int signal : TerminationSignals)
        sigaddset(&hold.sa_mask, signal);
    hold.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(TerminationSignals); ++i) {
        cameDuringHold[i] = 0;
        ::sigaction(TerminationSignals[i], &hold, &earlier_[i]);
    }
}

TerminationHold::~TerminationHold() {
    for (std::size_t i = 0; i < std::size(TerminationSignals); ++i)
        ::sigaction(TerminationSignals[i], &earlier_[i], nullptr);
    // Raised only now, so the earlier handler (or the default, ending the process) sees them.
    for (std::size_t i = 0; i < std::size(TerminationSignals); ++i) {
        if (cameDuringHold[i]) {
            cameDuringHold[i] = 0;
            ::raise(TerminationSignals[i]);
        }
    }
}

} // namespace tessaro
