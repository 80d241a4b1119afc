#pragma once

// Reading a small file the user may have replaced with anything: only a regular file is read,
// opened without blocking (a FIFO or a device never stalls the program), and only up to a limit.

#include <QByteArray>
#include <QString>

namespace tessaro {

/// What reading a file gave.
struct RegularFileBytes {
    enum class Outcome { Read, Missing, Unreadable };
    Outcome outcome = Outcome::Missing;
    QByteArray bytes; ///< the whole file when Read
    QString failure; ///< why it cannot be read when Unreadable ("it is a FIFO, not a regular file")
};

/// The whole of the regular file at path when it holds at most maxBytes; Missing when there is
/// no file (or no folder) of that name; Unreadable, with the reason, for anything else.
RegularFileBytes ReadRegularFile(const QString& path, qint64 maxBytes);

} // namespace tessaro
