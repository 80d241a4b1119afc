#pragma once

// The files around the store: the lock file beside it that one write at a time holds, the
// private work folder of a write, and the removal of what a killed run left behind. Every
// temporary name starts ".tessaro-settings-" followed by the process id of its maker.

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

/// Removes, in the store's folder, the temporary files and work folders whose maker is gone or
/// that are clearly too old to be in use; nothing else is touched.
void RemoveLeftovers(const QString& storePath);

/// Removes the store's lock file when the process that made it is gone.
void RemoveStaleLock(const QString& storePath);

} // namespace tessaro
