// Setting up a team store: an empty database that an administrator created
// on a Firebird server gets the schema, the reference data and the example
// projects of the pristine database, and the role its users work in.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class TDatabaseStore;

class TTeamStoreSetup
{
public:
    /// Fills the store's empty database from the program's SQL files and
    /// creates the role cTeamStoreRole. Refuses an embedded store and a
    /// database that already has tables. On failure what was made is removed
    /// again. Throws EPlovaError.
    static void InitStore(const TDatabaseStore &store);
    /// Grants the role to the Firebird user `name` (a plain identifier:
    /// anything else is refused). Throws EPlovaError.
    static void GrantUser(const TDatabaseStore &store, const QString &name);
    /// Gives the role cTeamStoreRole its rights on every table of the store
    /// again, so that those a schema step added are covered too, and takes
    /// back every other right it holds there. Throws EPlovaError.
    static void GrantRole(const TDatabaseStore &store);

    /// The rights on the tables the program writes, each what its
    /// statements need beside SELECT; its users may only read the others.
    static const QMap<QString, QString> &WrittenTables();
    /// Whether `name` is a Firebird identifier that needs no quotes.
    static bool IsPlainIdentifier(const QString &name);
};
