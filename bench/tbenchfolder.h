// A throw-away program folder for the bench: the pristine databases, a store
// of the bench's own as data/PLOVA.FDB, the substance library and the
// settings of a user who has started PLOVA before.
#pragma once

#include <QString>
#include <QTemporaryDir>

/// Copies the file, replacing `target`, and syncs the copy: the synchronous
/// writes of a timed commit would otherwise flush it too. Throws on failure.
void CopySynced(const QString &source, const QString &target);

class TBenchFolder
{
public:
    /// Lays the folder out with `store` (a database file) as data/PLOVA.FDB,
    /// or the pristine database when `store` is empty.
    explicit TBenchFolder(const QString &store = QString());

    /// The folder, with a trailing "/".
    QString Path() const;
    QString Database() const;
    /// The projects directory the DataPath setting names.
    QString ProjectsPath() const;

    /// Makes `folder` (laid out by a TBenchFolder) this process's program
    /// folder and points both settings hives into it.
    static void Enter(const QString &folder);

private:
    QTemporaryDir FDir;
};
