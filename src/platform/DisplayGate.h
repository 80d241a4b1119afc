#pragma once

#include <string>

namespace tessaro {

/// Guards the opening of the window system. While it lives, a failure to open one (no display,
/// or one that cannot be reached) ends the program with the given line on standard error and
/// status 1, in place of Qt's abort and its advice to reinstall. Qt's other messages meanwhile
/// are held back and written out, in order, when the gate goes. One gate at a time.
class DisplayGate {
public:
    explicit DisplayGate(std::string noDisplayLine);
    ~DisplayGate();

    DisplayGate(const DisplayGate&) = delete;
    DisplayGate& operator=(const DisplayGate&) = delete;
};

} // namespace tessaro
