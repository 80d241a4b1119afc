#include "printing/PdfFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>

namespace tessaro {

namespace {

constexpr const char* CutShort = QT_TRANSLATE_NOOP(
    "tessaro::PdfFile", "The pages could not be written whole; the disk may be full.");

// The failures, said in the user's language.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(tessaro::PdfFile)
};

QString ErrnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// QPrinter's PDF engine does not report failed writes, so a complete file is one that ends with
// the PDF end mark and reaches the disk; the mark is within the last bytes of every PDF it writes.
bool CompleteOnDisk(const QString& path, QString* failure) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        *failure = Texts::tr("The printed file cannot be read back (%1).").arg(ErrnoText(errno));
        return false;
    }
    struct stat info {};
    char tail[32] = {};
    ssize_t got = 0;
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        const off_t from =
            info.st_size > off_t(sizeof tail) ? info.st_size - off_t(sizeof tail) : 0;
        got = ::pread(fd, tail, sizeof tail, from);
    }
    const bool ended = got > 0 && QByteArray(tail, int(got)).contains("%%EOF");
    const bool synced = ended && ::fsync(fd) == 0;
    const int syncError = errno;
    // The file gets the permissions of any new file of the user, not the private ones of a
    // temporary file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const bool permitted = synced && ::fchmod(fd, 0666 & ~mask) == 0;
    ::close(fd);
    if (!ended)
        *failure = Texts::tr(CutShort);
    else if (!synced)
        *failure = Texts::tr("The file did not reach the disk (%1).").arg(ErrnoText(syncError));
    else if (!permitted)
        *failure = Texts::tr("The file's permissions cannot be set.");
    return permitted;
}

} // namespace

bool SavePdfFile(const QString& path, const std::function<bool(QPrinter&)>& print,
                 QString* failure) {
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    QTemporaryFile temporary(folder + QStringLiteral("/.") + target.fileName() +
                             QStringLiteral(".XXXXXX"));
    if (!temporary.open()) {
        *failure = Texts::tr("No temporary file can be made in %1 (%2).")
                       .arg(QDir::toNativeSeparators(folder), temporary.errorString());
        return false;
    }
    temporary.close();
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(temporary.fileName());
        if (!print(printer)) {
            // The PDF engine ends with an error when a write failed, as on a full disk.
            *failure = Texts::tr(CutShort);
            return false;
        }
    }
    if (!CompleteOnDisk(temporary.fileName(), failure))
        return false;
    if (::rename(QFile::encodeName(temporary.fileName()).constData(),
                 QFile::encodeName(path).constData()) != 0) {
        *failure = Texts::tr("The file cannot be given its name (%1).").arg(ErrnoText(errno));
        return false;
    }
    temporary.setAutoRemove(false);
    return true;
}

} // namespace tessaro
