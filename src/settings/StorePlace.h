#pragma once

// Where the settings store lives, found from the environment alone: nothing is opened or read.

#include <QString>

namespace tessaro {

/// The store's full path, or why there is none (path empty).
struct StorePlace {
    QString path;
    QString failure;
};

/// "Ostrin Tessaro.ini" in $XDG_CONFIG_HOME, else in ~/.config, made absolute: the file that
/// QSettings names for the organisation "Ostrin Tessaro" in the user's INI scope. With HOME unset
/// or empty the home folder comes from the password database; without one there is no store.
StorePlace LocateStore();

} // namespace tessaro
