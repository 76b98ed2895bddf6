// A folder offered to the user in a folder chooser, which only lets an
// existing folder be chosen: it exists while it is offered and is removed
// again unless the user took it.
#pragma once

#include <QString>

class TProposedFolder
{
public:
    /// Creates `path` for the user only when it is missing.
    explicit TProposedFolder(const QString &path);
    /// Removes the folder when this created it, nobody kept it and it is still empty.
    ~TProposedFolder();
    TProposedFolder(const TProposedFolder &) = delete;
    TProposedFolder &operator=(const TProposedFolder &) = delete;

    /// Keeps the folder when `chosen` names it.
    void KeepIfChosen(const QString &chosen);

private:
    QString FPath;
    bool FCreated = false;
};
