#pragma once

namespace tessaro {

/// Shows the busy mouse pointer for its lifetime; does nothing without a QGuiApplication.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool active_;
};

} // namespace tessaro
