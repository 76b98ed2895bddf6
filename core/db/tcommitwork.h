// What the outermost transaction does beside its rows: directories that
// belong to the rows it commits, and actions that may only follow a commit
// (such as telling the user the rows are stored).
#pragma once

#include <util/tdirectoryswap.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TCommitWork
{
public:
    TCommitWork() = default;
    TCommitWork(const TCommitWork &) = delete;
    TCommitWork &operator=(const TCommitWork &) = delete;

    /// `dir` (with missing parents) is to exist once the rows are committed.
    void AddDirectory(const QString &dir) { FDirectories << dir; }
    /// `action` is to run once the rows are committed.
    void AddAfterCommit(std::function<void()> action) { FAfterCommit.push_back(std::move(action)); }

    /// Just before the commit: makes each missing directory under its
    /// staging name, so that an interrupted save leaves no directory
    /// without its rows (start-up removes the staging directory). Throws
    /// EPlovaError, with nothing left, when one cannot be made.
    void StageDirectories();
    /// After the commit: puts the staged directories in place, then runs
    /// the actions in order, and forgets everything. Throws EPlovaError
    /// when a directory cannot be put in place (its rows stay committed).
    void Finish();
    /// Removes what StageDirectories made (no commit, or a failed one) and
    /// forgets everything. A parent folder it made goes only when empty.
    void Clear();

private:
    struct TStaged
    {
        QString Dir;
        std::unique_ptr<TDirectorySwap> Swap;
    };

    /// Stages one directory; throws EPlovaError when it cannot.
    void Stage(const QString &dir);

    QStringList FDirectories;
    std::vector<std::function<void()>> FAfterCommit;
    std::vector<TStaged> FStaged;
    /// The parent folders StageDirectories created, in the order made.
    QStringList FMadeFolders;
};
