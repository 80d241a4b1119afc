#include "settings/StorePlace.h"

#include <pwd.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tessaro {

StorePlace LocateStore() {
    QString folder;
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME") && qEnvironmentVariableIsEmpty("HOME")) {
        // Qt would take "/" for the home folder here.
        const passwd* user = ::getpwuid(::getuid());
        if (!user || !user->pw_dir || user->pw_dir[0] != '/') {
            return {{},
                    QStringLiteral("HOME is not set and the password database names no home "
                                   "folder for user %1")
                        .arg(::getuid())};
        }
        folder = QFile::decodeName(user->pw_dir) + QStringLiteral("/.config");
    } else {
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    }
    // Absolute and clean, as QSettings makes the names of its files.
    return {QFileInfo(folder + QStringLiteral("/Ostrin Tessaro.ini")).absoluteFilePath(), {}};
}

} // namespace tessaro
