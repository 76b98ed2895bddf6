#include "tdravstore.h"

#include <drav/edraverror.h>

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

// Written to user_version when the tables are created and compared at every opening. A store with
// another number is refused, not converted, so a change to cSchema needs a new number here.
constexpr int cSchemaVersion = 1;
// One minute; after that a blocked statement fails and Run throws.
constexpr int cBusyTimeoutMs = 60000;

// NOCASE makes GUIDs that differ only in letter case the same key, in lookups as well as in the
// constraints. The CHECK lists must match the values of TDravKind and the cCompartment constants.
// LinkID records the order in which links were made. The UNIQUE constraint already gives an index
// that starts with ParentGUID; the separate index serves searches by metabolite, including those
// of the delete cascade.
const char *const cSchema[] = {
    "CREATE TABLE Substance ("
    " SubstanceGUID TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,"
    " Kind INTEGER NOT NULL CHECK (Kind IN (0, 1)))",
    "CREATE TABLE Attribute ("
    " SubstanceGUID TEXT NOT NULL COLLATE NOCASE"
    "  REFERENCES Substance (SubstanceGUID) ON DELETE CASCADE,"
    " Name TEXT NOT NULL,"
    " Value TEXT NOT NULL,"
    " PRIMARY KEY (SubstanceGUID, Name))",
    "CREATE TABLE MetaboliteLink ("
    " LinkID INTEGER PRIMARY KEY,"
    " ParentGUID TEXT NOT NULL COLLATE NOCASE REFERENCES Substance (SubstanceGUID) ON DELETE CASCADE,"
    " MetaboliteGUID TEXT NOT NULL COLLATE NOCASE REFERENCES Substance (SubstanceGUID) ON DELETE CASCADE,"
    " CompartmentID INTEGER NOT NULL CHECK (CompartmentID IN (1, 2)),"
    " FRAPRTDAU TEXT NOT NULL,"
    " UNIQUE (ParentGUID, MetaboliteGUID, CompartmentID))",
    "CREATE INDEX MetaboliteLinkByMetabolite ON MetaboliteLink (MetaboliteGUID)",
};

// The column order is the one ReadLinks reads by position, and the trailing blank separates the
// WHERE clause that is appended.
const QString cLinkColumns = QStringLiteral("SELECT ParentGUID, MetaboliteGUID, CompartmentID, FRAPRTDAU "
                                            "FROM MetaboliteLink ");

} // namespace

// Qt keeps connections in a global list by name, and adding a name again replaces the earlier
// connection. The random part lets several stores be open at once, even on the same file.
TDravStore::TDravStore(const QString &filePath)
    : FFilePath(QFileInfo(filePath).absoluteFilePath())
    , FConnectionName(QStringLiteral("drav-store-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    FDatabase = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FConnectionName);
    FDatabase.setDatabaseName(FFilePath);
    // Several programs of the suite may use the store at once: one waits
    // for another's write instead of failing.
    FDatabase.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(cBusyTimeoutMs));
    // The destructor does not run for an object whose constructor throws, so the connection has to
    // be removed here.
    try {
        if (!FDatabase.open())
            throw EDravError(QStringLiteral("Cannot open the substance store %1: %2")
                                 .arg(FFilePath, FDatabase.lastError().text()));
        // SQLite sets this per connection and ignores it inside a transaction, so it comes before
        // CreateSchema. Without it the REFERENCES and ON DELETE CASCADE clauses would have no
        // effect.
        Run(QStringLiteral("PRAGMA foreign_keys = ON"));
        // A commit survives a power loss: the journal's removal is synced with its folder.
        Run(QStringLiteral("PRAGMA synchronous = EXTRA"));
        CreateSchema();
        // Read after CreateSchema, when a new file already carries version 1. A foreign SQLite
        // file with tables of its own is left unchanged there and is refused here unless its
        // number happens to match.
        const int version = Run(QStringLiteral("PRAGMA user_version")).value(0).toInt();
        if (version != cSchemaVersion)
            throw EDravError(
                QStringLiteral("%1 is not a substance store of this library (version %2, expected %3)")
                    .arg(FFilePath)
                    .arg(version)
                    .arg(cSchemaVersion));
    } catch (...) {
        FDatabase.close();
        // The member must let go of the connection before removeDatabase, which otherwise finds it
        // still in use. The destructor keeps the same order.
        FDatabase = QSqlDatabase();
        QSqlDatabase::removeDatabase(FConnectionName);
        throw;
    }
}

TDravStore::~TDravStore()
{
    FDatabase.close();
    FDatabase = QSqlDatabase();
    QSqlDatabase::removeDatabase(FConnectionName);
}

void TDravStore::CreateSchema()
{
    // Decided under the write lock: of processes that find the file new at
    // once, only the first creates the tables.
    InTransaction([this] {
        // A missing file opens as an empty database.
        if (Run(QStringLiteral("SELECT count(*) FROM sqlite_master")).value(0).toInt() != 0)
            return;
        for (const char *statement : cSchema)
            Run(QString::fromLatin1(statement));
        Run(QStringLiteral("PRAGMA user_version = %1").arg(cSchemaVersion));
    });
}

// Binds the values to the question marks in order. The returned query is already on the first row,
// or invalid when there is none, so single values can be read from it directly.
QSqlQuery TDravStore::Run(const QString &sql, const QVariantList &values) const
{
    QSqlQuery query(FDatabase);
    if (!query.prepare(sql))
        throw EDravError(QStringLiteral("Substance store: %1").arg(query.lastError().text()));
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw EDravError(QStringLiteral("Substance store: %1").arg(query.lastError().text()));
    query.next();
    return query;
}

std::optional<TDravSubstance> TDravStore::Substance(const QString &guid) const
{
    QSqlQuery query
        = Run(QStringLiteral("SELECT SubstanceGUID, Kind FROM Substance WHERE SubstanceGUID = ?"), {guid});
    if (!query.isValid())
        return std::nullopt;
    TDravSubstance substance;
    // Taken from the row rather than the argument, so the caller gets the stored spelling of the
    // GUID.
    substance.GUID = query.value(0).toString();
    substance.Kind = static_cast<TDravKind>(query.value(1).toInt());
    QSqlQuery attributes
        = Run(QStringLiteral("SELECT Name, Value FROM Attribute WHERE SubstanceGUID = ?"), {guid});
    // Starts without next(), since Run has already moved to the first row; calling it first would
    // lose one attribute.
    for (; attributes.isValid(); attributes.next())
        substance.Values.insert(attributes.value(0).toString(), attributes.value(1).toString());
    return substance;
}

QStringList TDravStore::Guids(TDravKind kind) const
{
    QStringList guids;
    // The test on a.Name belongs to the join. In the WHERE clause it would drop records without a
    // code, which this way are listed first, as SQLite sorts NULL before any text.
    QSqlQuery query = Run(QStringLiteral("SELECT s.SubstanceGUID FROM Substance s"
                                         " LEFT JOIN Attribute a ON a.SubstanceGUID = s.SubstanceGUID"
                                         "  AND a.Name = 'SubstanceCode'"
                                         " WHERE s.Kind = ?"
                                         " ORDER BY a.Value COLLATE NOCASE, s.SubstanceGUID"),
                          {static_cast<int>(kind)});
    for (; query.isValid(); query.next())
        guids << query.value(0).toString();
    return guids;
}

QStringList TDravStore::GuidsByCode(const QString &code) const
{
    QStringList guids;
    QSqlQuery query = Run(QStringLiteral("SELECT SubstanceGUID FROM Attribute"
                                         " WHERE Name = 'SubstanceCode' AND Value = ? COLLATE NOCASE"
                                         " ORDER BY SubstanceGUID"),
                          {code});
    for (; query.isValid(); query.next())
        guids << query.value(0).toString();
    return guids;
}

void TDravStore::SaveSubstance(const TDravSubstance &substance)
{
    InTransaction([&] {
        // Updates an existing row in place. Replacing it by deletion and insertion would cascade
        // and take the record's links with it.
        Run(QStringLiteral("INSERT INTO Substance (SubstanceGUID, Kind) VALUES (?, ?)"
                           " ON CONFLICT (SubstanceGUID) DO UPDATE SET Kind = excluded.Kind"),
            {substance.GUID, static_cast<int>(substance.Kind)});
        // Removes attributes that the new record no longer has: if X and Y are stored and only X
        // is saved, Y is gone afterwards.
        Run(QStringLiteral("DELETE FROM Attribute WHERE SubstanceGUID = ?"), {substance.GUID});
        for (auto value = substance.Values.cbegin(); value != substance.Values.cend(); ++value)
            Run(QStringLiteral("INSERT INTO Attribute (SubstanceGUID, Name, Value) VALUES (?, ?, ?)"),
                {substance.GUID, value.key(), value.value()});
    });
}

void TDravStore::DeleteSubstance(const QString &guid)
{
    // The cascade removes the attributes and the links at both ends, but the metabolites formed
    // from the record stay. An unknown GUID deletes nothing and is no error.
    InTransaction([&] { Run(QStringLiteral("DELETE FROM Substance WHERE SubstanceGUID = ?"), {guid}); });
}

// Takes only the end of the statement, from WHERE on. The braces fill TDravLink by position, so
// its field order and cLinkColumns must change together.
std::vector<TDravLink> TDravStore::ReadLinks(const QString &sql, const QVariantList &values) const
{
    std::vector<TDravLink> links;
    QSqlQuery query = Run(cLinkColumns + sql, values);
    for (; query.isValid(); query.next())
        links.push_back({query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
                         query.value(3).toString()});
    return links;
}

std::vector<TDravLink> TDravStore::Links(const QString &parentGuid, int compartment) const
{
    return ReadLinks(QStringLiteral("WHERE ParentGUID = ? AND CompartmentID = ? ORDER BY LinkID"),
                     {parentGuid, compartment});
}

std::vector<TDravLink> TDravStore::LinksFrom(const QString &parentGuid) const
{
    return ReadLinks(QStringLiteral("WHERE ParentGUID = ? ORDER BY CompartmentID, LinkID"), {parentGuid});
}

std::vector<TDravLink> TDravStore::LinksTo(const QString &metaboliteGuid) const
{
    return ReadLinks(QStringLiteral("WHERE MetaboliteGUID = ? ORDER BY LinkID"), {metaboliteGuid});
}

std::optional<TDravLink> TDravStore::Link(const QString &parentGuid, const QString &metaboliteGuid,
                                          int compartment) const
{
    const std::vector<TDravLink> links
        = ReadLinks(QStringLiteral("WHERE ParentGUID = ? AND MetaboliteGUID = ? AND CompartmentID = ?"),
                    {parentGuid, metaboliteGuid, compartment});
    if (links.empty())
        return std::nullopt;
    return links.front();
}

void TDravStore::SaveLink(const TDravLink &link)
{
    InTransaction([&] {
        // An existing link keeps its LinkID, so a new fraction does not move it in the order. A
        // GUID without a Substance row violates the foreign key and throws.
        Run(QStringLiteral("INSERT INTO MetaboliteLink (ParentGUID, MetaboliteGUID, CompartmentID, FRAPRTDAU)"
                           " VALUES (?, ?, ?, ?)"
                           " ON CONFLICT (ParentGUID, MetaboliteGUID, CompartmentID)"
                           " DO UPDATE SET FRAPRTDAU = excluded.FRAPRTDAU"),
            {link.ParentGUID, link.MetaboliteGUID, link.CompartmentID, link.Fraction});
    });
}

void TDravStore::DeleteLink(const TDravLink &link)
{
    InTransaction([&] {
        Run(QStringLiteral("DELETE FROM MetaboliteLink"
                           " WHERE ParentGUID = ? AND MetaboliteGUID = ? AND CompartmentID = ?"),
            {link.ParentGUID, link.MetaboliteGUID, link.CompartmentID});
    });
}

// Only the outermost call begins and ends the transaction. For SaveSubstance inside an import the
// depth goes 1, 2, 1, and the commit follows when it reaches 0. There are no savepoints, so work
// must let an exception from a nested call pass on, or the outer commit keeps what that call had
// written.
void TDravStore::InTransaction(const std::function<void()> &work)
{
    // The write lock from the start: a transaction that read first and
    // then wanted to write could meet another writer and fail at once.
    if (FTransactionDepth == 0)
        Run(QStringLiteral("BEGIN IMMEDIATE"));
    // Counted only after BEGIN has succeeded; if that throws, the depth is still 0 for the next
    // call.
    ++FTransactionDepth;
    try {
        work();
    } catch (...) {
        // Run directly, not through Run, because an exception from a failed rollback would hide
        // the one being handled.
        if (--FTransactionDepth == 0)
            QSqlQuery(FDatabase).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
    if (--FTransactionDepth == 0) {
        try {
            Run(QStringLiteral("COMMIT"));
        } catch (...) {
            // A COMMIT that fails can leave the transaction open. Rolling back releases the write
            // lock and lets the next BEGIN succeed; the depth is already 0.
            QSqlQuery(FDatabase).exec(QStringLiteral("ROLLBACK"));
            throw;
        }
    }
}
