// The order of the calls a child made, as the write killer logged them,
// against what a power loss needs: the data of whatever a rename publishes
// is on the disk before the rename, the rename itself after it (its folder
// synced), and so is the removal of a database's rollback journal.
#pragma once

#include <QString>
#include <QStringList>

class TSyncOrder
{
public:
    /// The log's lines, "<n> <call> <path>[ from <source>]".
    explicit TSyncOrder(const QStringList &log);

    /// One line per breach, naming the call and the path not synced.
    QStringList Problems() const;
    /// The renames seen whose source is a whole folder tree (staged trees).
    int TreeRenames() const;

private:
    struct TCall
    {
        QString Call;
        QString Path;
        QString From;
    };

    bool IsSync(int index) const;
    bool IsRename(int index) const;
    /// A sync of `path` after call `after` and before call `before`.
    bool SyncedBetween(const QString &path, int after, int before) const;
    /// The last call before `before` that changed `path`: its data, or, for a
    /// folder, its entries. -1 when none.
    int LastChange(const QString &path, int before) const;

    QList<TCall> FCalls;
};
