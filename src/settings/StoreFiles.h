#pragma once

// The files around the store: the lock file beside it that one write at a time holds, the
// private work folder of a write (".tessaro-settings-<pid of its maker>-XXXXXX"), and the removal
// of what a killed run left behind.

#include <QLockFile>
#include <QString>

namespace tessaro {

/// The lock file beside the store: "<store>.lock".
QString StoreLockPath(const QString& storePath);

/// Takes the store's lock, waiting at most a few seconds for another copy of the program to
/// finish its write; a lock left by a copy that is gone is taken over. False, with the reason in
/// *failure, when the lock cannot be had.
bool TakeStoreLock(QLockFile& lock, QString* failure);

/// Template of a write's private work folder beside the store, for QTemporaryDir.
QString WorkFolderTemplate(const QString& storePath);

/// Removes what killed runs left in the store's folder: work folders, named temporary files of a
/// replacement of the store, and private copies an earlier version made (those once clearly too
/// old to be in use). Only while this run holds the store's lock, under which all of them are
/// made; nothing else is touched.
void RemoveLeftovers(const QString& storePath);

/// As the program starts: takes the store's lock, when anything is left or a lock file is there
/// (one whose maker is gone is taken over), and removes what is left; leaves all as it is while
/// another copy holds the lock.
void RemoveLeftoversAtStart(const QString& storePath);

} // namespace tessaro
