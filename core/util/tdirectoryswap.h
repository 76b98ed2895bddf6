// Replaces a directory tree as a whole. The new tree is built in a staging
// directory beside the target and put in its place by two renames (target
// to its old name, staging to target), so that whoever looks finds either
// the complete old tree or the complete new one. What a kill between the
// steps leaves is put right by Recover. The swap holds the target's
// TFolderLock from its start to its end, and recovery leaves alone what a
// live process holds.
#pragma once

#include <util/tfolderlock.h>

#include <QString>

#include <functional>

class TDirectorySwap
{
public:
    /// Takes the target's lock when its parent folder exists, recovers what
    /// an earlier, interrupted swap of `target` left (see Recover) and names
    /// the staging directory; creates nothing but the lock file. Throws
    /// EPlovaError when another process holds the lock.
    explicit TDirectorySwap(const QString &target);
    /// Removes the staging directory unless Commit succeeded.
    ~TDirectorySwap();
    TDirectorySwap(const TDirectorySwap &) = delete;
    TDirectorySwap &operator=(const TDirectorySwap &) = delete;

    /// Where the new tree is to be built (beside the target, same parent).
    const QString &StagingPath() const { return FStaging; }
    /// The staging directory exists.
    bool IsStaged() const;
    /// Makes the staging directory in the existing parent folder, taking
    /// the lock first where the constructor could not. False when it cannot
    /// be made; throws EPlovaError when another process holds the lock.
    bool MakeStaging();

    /// Forces the staged tree and its entry in the parent folder to the
    /// disk, so that whatever is decided about it afterwards finds it whole
    /// after a power loss. Throws EPlovaError when that fails.
    void MakeDurable();
    /// Puts the staged tree in place of the target and then removes the old
    /// tree (what of it cannot be removed goes at the next Recover); the
    /// parent folder is synced after each rename. Throws EPlovaError when a
    /// rename fails; the target is then as it was. Call MakeDurable first.
    void Commit();

    /// The staging and the old name of `target`. Project names cannot hold
    /// a ".", so no project directory ever has these names.
    static QString StagingName(const QString &target);
    static QString OldName(const QString &target);

    /// The staged tree stays when this object goes, Commit or not: its
    /// rows are committed and RollForward puts it in place.
    void Keep();

    /// Finishes an interrupted swap of `target`: a staged tree takes the
    /// target's place, and the old tree goes. Throws EPlovaError as Commit.
    /// The caller holds the target's lock.
    static void RollForward(const QString &target);

    /// Whether the store holds rows that want `target` (a clean path) to exist.
    using TWanted = std::function<bool(const QString &target)>;
    /// Puts right what an interrupted swap of `target` left: a missing
    /// target gets its old tree back; staging and old directories beside it
    /// are removed. A missing target whose staging directory is empty (as a
    /// save makes it before its commit) and that `wanted` names is put in
    /// place instead. Nothing is touched while another process holds the
    /// target's lock.
    static void Recover(const QString &target, const TWanted &wanted = {});
    /// Recover for every staging or old directory and lock file in `folder`.
    static void RecoverFolder(const QString &folder, const TWanted &wanted = {});
    /// The target of a staging or old directory; empty for any other path.
    static QString TargetOf(const QString &path);

private:
    static void RecoverHeld(const QString &target, const TWanted &wanted);

    TFolderLock FLock;
    QString FTarget;
    QString FStaging;
    bool FCommitted = false;
};
