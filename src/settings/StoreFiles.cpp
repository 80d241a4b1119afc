#include "settings/StoreFiles.h"

#include <cerrno>
#include <csignal>

#include <unistd.h>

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
// A temporary file without its maker's id is in use for milliseconds; one this old is left over.
constexpr qint64 NamelessAgeSeconds = 60;
// A work folder this old is left over even if a process of its maker's id runs (a reused id).
constexpr qint64 WorkFolderAgeSeconds = 60 * 60;

// Whether a process of that id runs; one that cannot be signalled still runs.
bool ProcessRuns(qint64 pid) {
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno != ESRCH);
}

bool OlderThan(const QFileInfo& entry, qint64 seconds) {
    const QDateTime changed = entry.lastModified();
    return changed.isValid() && changed.secsTo(QDateTime::currentDateTime()) > seconds;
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
    const QFileInfo store(storePath);
    // A work folder of this version: ".tessaro-settings-<pid>-XXXXXX".
    static const QRegularExpression workFolder(
        QStringLiteral("^\\.tessaro-settings-(\\d+)-[A-Za-z0-9]{6}$"));
    // A private copy of an earlier version, with the lock and temporary file QSettings made for it.
    static const QRegularExpression earlierCopy(
        QStringLiteral("^\\.tessaro-settings-[A-Za-z0-9]{6}\\.ini(\\.lock|\\.[A-Za-z0-9]{6})?$"));
    // The named temporary file of a replacement of the store.
    const QRegularExpression replacement(QStringLiteral("^") +
                                         QRegularExpression::escape(store.fileName()) +
                                         QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    const QFileInfoList entries =
        QDir(store.absolutePath())
            .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (const QRegularExpressionMatch work = workFolder.match(name); work.hasMatch()) {
            const qint64 maker = work.captured(1).toLongLong();
            if (maker != QCoreApplication::applicationPid() &&
                (!ProcessRuns(maker) || OlderThan(entry, WorkFolderAgeSeconds)))
                RemoveEntry(entry);
        } else if (earlierCopy.match(name).hasMatch() || replacement.match(name).hasMatch()) {
            if (OlderThan(entry, NamelessAgeSeconds))
                RemoveEntry(entry);
        }
    }
}

void RemoveStaleLock(const QString& storePath) {
    // A lock whose holder is gone is taken over by tryLock and removed by unlock.
    QLockFile lock(StoreLockPath(storePath));
    if (QFileInfo::exists(lock.fileName()) && lock.tryLock(0))
        lock.unlock();
}

} // namespace tessaro
