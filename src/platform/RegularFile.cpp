/*
 * Reads a file into memory only when it is a regular file of at most a given size, and otherwise
 * gives a reason in the user's language. ReadRegularFile opens the path first and then examines
 * the opened descriptor with fstat, so the checks apply to the file actually opened. NotRegular
 * names the kind of file, SizeText states the limit in the largest whole unit, and ErrnoText gives
 * the system's text for an errno value.
 */
#include "platform/RegularFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>

namespace tessaro {

namespace {

QString ErrnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The reasons, said in the user's language.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(tessaro::RegularFile)
};

// Why a file that is not a regular file cannot be read: what it is.
QString NotRegular(mode_t mode) {
    if (S_ISDIR(mode))
        return Texts::tr("it is a folder, not a regular file");
    if (S_ISFIFO(mode))
        return Texts::tr("it is a FIFO, not a regular file");
    if (S_ISCHR(mode))
        return Texts::tr("it is a character device, not a regular file");
    if (S_ISBLK(mode))
        return Texts::tr("it is a block device, not a regular file");
    if (S_ISSOCK(mode))
        return Texts::tr("it is a socket, not a regular file");
    return Texts::tr("it is a special file, not a regular file");
}

QString SizeText(qint64 bytes) {
    // The largest unit that divides the count exactly is used: 3145728 gives "3 MiB", 3072 gives
    // "3 KiB", 1536 gives "1536 bytes", and 0 gives "0 MiB".
    if (bytes % (1024 * 1024) == 0)
        return QStringLiteral("%1 MiB").arg(bytes / (1024 * 1024));
    if (bytes % 1024 == 0)
        return QStringLiteral("%1 KiB").arg(bytes / 1024);
    return Texts::tr("%1 bytes").arg(bytes);
}

} // namespace

RegularFileBytes ReadRegularFile(const QString& path, qint64 maxBytes) {
    using Outcome = RegularFileBytes::Outcome;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Saved at once, because the stat call below may change errno.
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return {Outcome::Missing, {}, {}};
        // A socket cannot be opened at all: say what it is rather than why open() failed.
        struct stat info {};
        if (::stat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
            return {Outcome::Unreadable, {}, NotRegular(info.st_mode)};
        }
        return {
            Outcome::Unreadable, {}, Texts::tr("it cannot be opened (%1)").arg(ErrnoText(error))};
    }
    // Starts as Unreadable, so each failing branch below only has to set the reason.
    RegularFileBytes result{Outcome::Unreadable, {}, {}};
    const QString tooBig = Texts::tr("it is larger than %1").arg(SizeText(maxBytes));
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.failure = Texts::tr("it cannot be examined (%1)").arg(ErrnoText(errno));
    } else if (!S_ISREG(info.st_mode)) {
        result.failure = NotRegular(info.st_mode);
    } else if (info.st_size > maxBytes) {
        result.failure = tooBig;
    } else {
        // One byte past the limit tells a file that grew since it was examined.
        QByteArray bytes(maxBytes + 1, Qt::Uninitialized);
        qint64 filled = 0;
        while (filled < bytes.size()) {
            // Reads until the buffer of maxBytes + 1 bytes is full or read returns 0 at the end of
            // the file; EINTR is retried.
            const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                result.failure = Texts::tr("reading it failed (%1)").arg(ErrnoText(errno));
                break;
            }
            if (got == 0)
                break;
            filled += got;
        }
        // More than maxBytes bytes means the file grew past the limit after fstat reported its
        // size.
        if (result.failure.isEmpty() && filled > maxBytes)
            result.failure = tooBig;
        if (result.failure.isEmpty()) {
            // Keeps only the bytes read, which may be fewer than st_size if the file shrank.
            bytes.truncate(filled);
            result = {Outcome::Read, bytes, {}};
        }
    }
    ::close(fd);
    return result;
}

} // namespace tessaro
