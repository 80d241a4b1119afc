#include "settings/StoreFiles.h"

#include <utility>

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

namespace tessaro {

namespace {

// Longest wait for another copy's write: far longer than any write takes.
constexpr int LockWaitMs = 5000;
// Pause between two tries for the lock.
constexpr int LockRetryMs = 10;
// A private copy of an earlier version, made without the lock, is in use for milliseconds: one
// this old is left over.
constexpr qint64 EarlierCopyAgeSeconds = 60;

bool OlderThan(const QFileInfo& entry, qint64 seconds) {
    const QDateTime changed = entry.lastModified();
    return changed.isValid() && changed.secsTo(QDateTime::currentDateTime()) > seconds;
}

// What a killed run may have left in the store's folder.
enum class Leftover {
    WorkFolder,  // ".tessaro-settings-<pid>-XXXXXX", a write's work folder
    EarlierCopy, // ".tessaro-settings-XXXXXX.ini[...]", an earlier version's private copy
    Replacement, // "<store>.XXXXXX", the named temporary file of a replacement of the store
};

QList<std::pair<QFileInfo, Leftover>> FindLeftovers(const QString& storePath) {
    const QFileInfo store(storePath);
    static const QRegularExpression workFolder(
        QStringLiteral("^\\.tessaro-settings-\\d+-[A-Za-z0-9]{6}$"));
    // With the lock and the temporary file QSettings made for it.
    static const QRegularExpression earlierCopy(
        QStringLiteral("^\\.tessaro-settings-[A-Za-z0-9]{6}\\.ini(\\.lock|\\.[A-Za-z0-9]{6})?$"));
    const QRegularExpression replacement(QStringLiteral("^") +
                                         QRegularExpression::escape(store.fileName()) +
                                         QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    QList<std::pair<QFileInfo, Leftover>> found;
    const QFileInfoList entries =
        QDir(store.absolutePath())
            .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (workFolder.match(name).hasMatch())
            found.append({entry, Leftover::WorkFolder});
        else if (earlierCopy.match(name).hasMatch())
            found.append({entry, Leftover::EarlierCopy});
        else if (replacement.match(name).hasMatch())
            found.append({entry, Leftover::Replacement});
    }
    return found;
}

void RemoveEntry(const QFileInfo& entry) {
    if (entry.isDir() && !entry.isSymLink())
        QDir(entry.filePath()).removeRecursively();
    else
        QFile::remove(entry.filePath());
}

} // namespace

QString StoreLockPath(const QString& storePath) {
    return storePath + QStringLiteral(".lock");
}

bool TakeStoreLock(QLockFile& lock, QString* failure) {
    const QDeadlineTimer deadline(LockWaitMs);
    for (;;) {
        if (lock.tryLock(0))
            return true;
        if (lock.error() != QLockFile::LockFailedError) {
            *failure =
                QStringLiteral("no temporary file can be made in %1 to lock it")
                    .arg(QDir::toNativeSeparators(QFileInfo(lock.fileName()).absolutePath()));
            return false;
        }
        if (deadline.hasExpired())
            break;
        QThread::msleep(LockRetryMs);
    }
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock.getLockInfo(&pid, &host, &application)) {
        *failure =
            QStringLiteral("process %1 (%2 on %3) held its lock file %4 for longer than %5 s")
                .arg(pid)
                .arg(application, host, QDir::toNativeSeparators(lock.fileName()))
                .arg(LockWaitMs / 1000);
    } else {
        *failure = QStringLiteral("another process held its lock file %1 for longer than %2 s")
                       .arg(QDir::toNativeSeparators(lock.fileName()))
                       .arg(LockWaitMs / 1000);
    }
    return false;
}

QString WorkFolderTemplate(const QString& storePath) {
    return QFileInfo(storePath).absolutePath() +
           QStringLiteral("/.tessaro-settings-%1-XXXXXX").arg(QCoreApplication::applicationPid());
}

void RemoveLeftovers(const QString& storePath) {
    for (const auto& [entry, kind] : FindLeftovers(storePath)) {
        if (kind != Leftover::EarlierCopy || OlderThan(entry, EarlierCopyAgeSeconds))
            RemoveEntry(entry);
    }
}

void RemoveLeftoversAtStart(const QString& storePath) {
    QLockFile lock(StoreLockPath(storePath));
    // A start in a tidy folder makes no lock file.
    if (FindLeftovers(storePath).isEmpty() && !QFileInfo::exists(lock.fileName()))
        return;
    // Another copy writing now holds the lock; what is left waits for a later start or write.
    if (!lock.tryLock(0))
        return;
    RemoveLeftovers(storePath);
    // Removes the lock file, also one taken over from a process that is gone.
    lock.unlock();
}

} // namespace tessaro
