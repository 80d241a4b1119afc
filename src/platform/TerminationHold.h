#pragma once

// The signals that ask the program to end, and holding them off for a short step that must not be
// cut in half (replacing the settings file): a request that comes meanwhile takes effect as soon
// as the step is done, with whatever handling was in force before.

#include <csignal>
#include <iterator>

namespace tessaro {

/// SIGTERM (the session ends), SIGHUP (the terminal closes) and SIGINT (Ctrl+C): the signals
/// CloseOnTermination answers by closing the windows.
inline constexpr int TerminationSignals[] = {SIGTERM, SIGHUP, SIGINT};

/// While it lives, a termination signal is only noted; its destructor puts the earlier handling
/// back and raises each signal that came. Process-wide, so any thread's signal is held; one hold
/// at a time, from the main thread.
class TerminationHold {
public:
    TerminationHold();
    ~TerminationHold();
    TerminationHold(const TerminationHold&) = delete;
    TerminationHold& operator=(const TerminationHold&) = delete;

private:
    struct sigaction earlier_[std::size(TerminationSignals)];
};

} // namespace tessaro
