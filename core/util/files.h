// File and folder operations with the program's messages.
#pragma once

#include <QString>

/// Who may use a file or folder that the program creates.
enum class TFileAccess {
    /// The usual mode (the umask's); a replaced file keeps its own.
    Default,
    /// The user's own data: files 0600, folders 0700, whatever the umask.
    OwnerOnly,
};

/// Copies `source` onto `target`, replacing an existing target. Throws
/// EPlovaError for an empty path, a missing source ("Cannot find file %s")
/// or a copy that fails; a failed copy leaves an existing target as it was.
void FileCopy(const QString &source, const QString &target, TFileAccess access = TFileAccess::Default);

/// Deletes the folder with everything in it, depth first; what cannot be
/// deleted stays, silently. False only when the folder does not exist.
bool RemoveDirectory(const QString &dir);

/// The path names something, a dangling link too (a rename onto it would fail).
bool PathExists(const QString &path);
/// RemoveDirectory, except that a linked tree stays where the link points
/// and only the link goes.
void RemoveTreeOrLink(const QString &path);

/// Creates the folder with all missing parents; true when it exists
/// afterwards. `access` applies to the folders created; existing ones keep
/// their mode.
bool ForceDirectories(const QString &dir, TFileAccess access = TFileAccess::Default);

/// Forces the data of a file, or the entries of a folder, to the disk
/// (fsync), so that a power loss after it keeps them. False when it cannot
/// be opened or synced.
bool SyncToDisk(const QString &path);
/// SyncToDisk for every file and folder in `dir`, each folder after what it
/// holds and `dir` last; links are not followed. False at the first failure.
bool SyncTreeToDisk(const QString &dir);

/// The user's runtime folder (XDG_RUNTIME_DIR); the temp folder when that is
/// unset or missing. For sockets and lock files that belong to this user only.
QString UserRuntimeFolder();
