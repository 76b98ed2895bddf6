// Removes a directory tree that belongs to rows being deleted, so that
// neither a kill nor a failure leaves a half-deleted tree under its own
// name: the tree is first renamed to a removal name beside it (one atomic,
// synced step), the rows are deleted, and then the renamed tree goes.
// What a kill leaves is put right by RecoverFolder; the removal holds the
// directory's TFolderLock until it ends, so that no other process's
// recovery takes the renamed tree meanwhile.
#pragma once

#include <util/tdirectoryswap.h>
#include <util/tfolderlock.h>

#include <QString>

class TDirectoryRemoval
{
public:
    /// Renames `dir` to its removal name when it exists. Throws EPlovaError
    /// when the rename fails or another process holds the lock of `dir`;
    /// `dir` is then as it was.
    explicit TDirectoryRemoval(const QString &dir);
    /// Puts the tree back under its name unless Finish ran.
    ~TDirectoryRemoval();
    TDirectoryRemoval(const TDirectoryRemoval &) = delete;
    TDirectoryRemoval &operator=(const TDirectoryRemoval &) = delete;

    /// The rows are gone for good: the renamed tree goes (what of it cannot
    /// be removed goes at the next RecoverFolder).
    void Finish();
    /// Lets the lock go just before the commit that deletes the rows, when
    /// that commit makes a directory of the same name (whose staging takes
    /// the lock itself).
    void ReleaseLock() { FLock.Release(); }

    /// Project names cannot hold a ".", so no project directory has it.
    static QString RemovalName(const QString &dir);
    /// For each removal directory in `folder`: back under its name when
    /// `wanted` says its rows are still stored (the kill came before their
    /// deletion was committed) and the name is free, else removed. One
    /// whose lock another process holds is left alone.
    static void RecoverFolder(const QString &folder, const TDirectorySwap::TWanted &wanted);

private:
    TFolderLock FLock;
    QString FDir;
    bool FRenamed = false;
    bool FFinished = false;
};
