// What the outermost transaction does beside its rows: directories that
// belong to the rows it commits, and actions that may only follow a commit
// (such as telling the user the rows are stored).
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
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

    /// Makes the missing directories, just before the commit, so that an
    /// interrupted save leaves at most a directory without rows for the
    /// instant of the commit. Throws EPlovaError, with nothing made, when
    /// one cannot be made.
    void MakeDirectories();
    /// Removes what MakeDirectories made (the commit failed) and forgets the rest.
    void Undo();
    /// Runs the actions after the commit, in order, and forgets everything.
    void Finish();
    /// Forgets everything (rolled back before anything was made).
    void Clear();

private:
    QStringList FDirectories;
    std::vector<std::function<void()>> FAfterCommit;
    /// The outermost folders MakeDirectories created.
    QStringList FMade;
};
