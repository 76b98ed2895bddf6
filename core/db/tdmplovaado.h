// The application database module: the one connection to data/PLOVA.FDB,
// its transactions and ID bookkeeping, and the concerns that own the
// statements of their tables (projects and runs, reference data, KAVREN
// input, run status, ...).
#pragma once

#include <db/itransactional.h>
#include <db/tcommitwork.h>
#include <db/tdataset.h>
#include <db/tdefaultstable.h>
#include <db/texportintents.h>
#include <db/tkavrentables.h>
#include <db/tprojectstore.h>
#include <db/treferencetables.h>
#include <db/trunstatustable.h>
#include <db/tstatementwatch.h>
#include <db/tstoredsubstances.h>
#include <db/tstoreindexes.h>
#include <db/ttablechecksum.h>
#include <db/ttransactionnesting.h>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class TAggregationList;
class TApplicationScheme;
class TAssociationList;
class TCrop;
class TDefaultItem;
class TDefaultPatterns;
class TDRAVInterface;
class TProject;
class TRun;
class TRunApplication;
class TSchemeRowMapper;
class TWaterLayer;

class TDatabaseStore;

class TdmPlovaADO : public ITransactional
{
public:
    /// Creates the module with its connection closed.
    TdmPlovaADO();
    /// Closes every dataset and the connection.
    ~TdmPlovaADO() override;
    TdmPlovaADO(const TdmPlovaADO &) = delete;
    TdmPlovaADO &operator=(const TdmPlovaADO &) = delete;

    /// Opens the connection on the store's database. Throws EPlovaError
    /// with the driver's message when it cannot.
    void Connect(const TDatabaseStore &store);
    /// The embedded database file, as the administrator.
    void Connect(const QString &databaseFile);
    bool Connected() const;
    void CloseDataBasePLOVA();
    QSqlDatabase Database() const;
    /// The connection is to a server store, not the embedded file.
    bool IsServerStore() const { return FServerStore; }

    /// Writes of one user action go through one transaction. Nested calls
    /// join the outermost one; a rollback anywhere rolls back all of it.
    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;
    bool InTransaction() const { return FNesting.Active(); }
    /// The caption of the project the running transaction saves (the last
    /// one it claimed or inserted); empty when none.
    const QString &SavingProject() const { return FSavingProject; }
    /// Makes `dir` (with missing parents) under its staging name just before
    /// the outermost commit and puts it in place right after it; when it
    /// cannot be made, that commit rolls back and throws EPlovaError. A
    /// commit that fails takes the staged directory with it, and a kill
    /// leaves at most the staging directory, which start-up removes.
    /// Without a running transaction it is made at once.
    void CreateDirectoryAtCommit(const QString &dir);
    /// Runs `action` after the outermost commit has succeeded; dropped when
    /// the transaction rolls back. Without a running transaction it runs at once.
    void AfterCommit(std::function<void()> action);

    /// Claims the project for the running transaction's save: counts its
    /// change counter up when it still is `aChangeCount` (what the caller
    /// loaded), else throws EPlovaError "The project "aCaption" was changed
    /// by another user since you opened it. Reload it and make your change
    /// again." Once per project and transaction; `aChangeCount` follows the
    /// stored counter once the transaction commits, so it must outlive it.
    void ClaimProjectChange(int aProjectID, const QString &aCaption, int &aChangeCount);
    /// Names the project the running transaction saves (SavingProject).
    void NoteSavingProject(const QString &aCaption) { FSavingProject = aCaption; }
    /// 1 when SYSDBINFO has no row.
    int GetDBVersion();

    // ---- The concerns: each owns its statements and runs them here ----
    TProjectStore &Projects() { return FProjects; }
    TReferenceTables &Reference() { return FReference; }
    TDefaultsTable &Defaults() { return FDefaults; }
    TKavrenTables &Kavren() { return FKavren; }
    TRunStatusTable &RunStatus() { return FRunStatus; }
    TStoredSubstances &Substances() { return FSubstances; }
    TExportIntents &ExportIntents() { return FExportIntents; }
    TStoreIndexes &Indexes() { return FIndexes; }

    static QString GetDatabaseBoolStr(bool flag);
    /// True exactly when the upper-cased text is "YES".
    static bool SetDatabaseBoolStr(const QString &text);

    /// Closes and reopens the dataset. Throws EPlovaError with the driver's
    /// message, the dataset closed.
    void OpenDataSet(TDataSet &dataSet);

    /// Runs one statement with its bound values; throws EPlovaError with
    /// the driver's message on failure. Returns the rows affected.
    int Execute(const QString &sql, const QVariantList &values = {});
    /// The first column of the first row, or a null value when there is no row.
    QVariant SelectValue(const QString &sql, const QVariantList &values = {});
    /// Every row of one statement with its bound values (throws as Execute).
    TDataSet Query(const QString &sql, const QVariantList &values = {});
    /// Statements prepared once per transaction; empty outside one.
    const TPreparedStatements &Statements() const { return FStatements; }
    TPreparedStatements &Statements() { return FStatements; }

    /// The statement of the highest `column` in `table` (null when empty):
    /// the rows from the ID its SysTables row records on, through the primary
    /// key, and all rows only when none is left there. Both are this
    /// module's constants.
    static QString HighestIDQuery(const QString &table, const QString &column);
    /// The highest ID in use; 0 for an empty table. Inside a transaction the
    /// first call for a table reserves a range of IDs above every one in use
    /// or reserved, in a short transaction of its own that moves the table's
    /// SysTables.HighestID on (no saving transaction holds that row); the
    /// answer is then the highest of the range's IDs the transaction used,
    /// or the ID below the range. Rows inserted above the range widen it
    /// while no other user reserved meanwhile, else throw EDbConflict (the
    /// next run of the work reserves enough at once). The commit gives back
    /// what it left unused when nobody reserved after it, so that HighestID
    /// is the highest ID in use when users do not overlap, and never below it.
    int GetLastProjectID();
    int GetLastRunID();
    int GetLastApplicationSchemesID();
    int GetLastApplicationID();
    /// Records the ID as in use: in a transaction it stays reserved (widening
    /// the range as an insert does), without one it is written to SysTables.
    void UpdateProjectIDinSysTables(int aProjectID);
    void UpdateRunIDinSysTables(int aRunID);
    /// Records the highest scheme and application IDs in use; in a
    /// transaction only for the tables it reserved IDs of.
    void UpdateApplicationsinSysTables();
    /// The highest CFID in use; 0 for an empty table.
    int GetLastCFUpstreamCatchmentID();
    /// Records `aCFID` as a correction-factor ID in use (as UpdateProjectIDinSysTables).
    void UpdateCFUpstreamCatchmentInSysTables(int aCFID);
    /// Before an insert of `id`: widens the transaction's range of `table`
    /// to hold it; throws EDbConflict when another user reserved above the
    /// range meanwhile.
    void Reserve(const QString &table, const QString &column, int id);
    /// How long the work of one action is run again after conflicts with
    /// other users before it is reported busy (RetryOnce); 30 s unless set.
    int BusyTimeoutMs() const { return FBusyTimeoutMs; }
    void SetBusyTimeoutMs(int milliseconds) { FBusyTimeoutMs = milliseconds; }
    /// How long one statement may wait for another user's lock before it
    /// ends with EDbConflict (TStatementWatch); 10 s unless set.
    void SetLockTimeoutMs(int milliseconds);

    // ---- Substance library ----

    /// The substance library object; not owned. Empty while the KAVREN shell runs.
    TDRAVInterface *iDrav = nullptr;

private:
    /// IDs (Base, Top] of one table, reserved for the running transaction.
    struct TReservation
    {
        QString Column;
        int Base = 0;
        int Top = 0;
        /// SysTables.HighestID before the range was reserved.
        QVariant Was;
        /// The highest ID recorded as in use (Update…inSysTables): kept at
        /// the commit, not counted by GetLast…ID, as before.
        int Taken = 0;
    };
    /// GetLast…ID of one table; see there.
    int HighestID(const QString &table, const QString &column);
    /// The highest ID of the range the transaction used, or the one below it.
    int HighestUsed(const QString &table, const TReservation &range);
    /// The transaction's reservation of `table`, made when it has none.
    TReservation &Reservation(const QString &table, const QString &column);
    /// Moves SysTables.HighestID of `table` from `from` to `to` in a
    /// transaction of its own; false when it no longer is `from`.
    bool MoveHighestID(const QString &table, int from, const QVariant &to);
    /// Update…inSysTables of one table; see there.
    void RecordID(const QString &table, const QString &column, int id);
    /// Gives back the unused tail of every range when nobody reserved after
    /// it (see GetLastProjectID); all of it when the transaction rolls back.
    void ReturnUnusedIDs(bool committing);
    /// Runs one statement under the lock timeout.
    void Watched(const std::function<void()> &statement);
    /// Forgets what belongs to the transaction that ends.
    void ForgetTransaction();

    /// The concerns, each holding this module.
    TProjectStore FProjects{*this};
    TReferenceTables FReference{*this};
    TDefaultsTable FDefaults{*this};
    TExportIntents FExportIntents{*this};
    TKavrenTables FKavren{*this};
    TRunStatusTable FRunStatus{*this};
    TStoredSubstances FSubstances{*this};
    TStoreIndexes FIndexes{*this};

    QString FConnectionName;
    bool FServerStore = false;
    TTransactionNesting FNesting;
    TCommitWork FCommitWork;
    TPreparedStatements FStatements;
    /// The transaction's ID ranges, by table.
    std::map<QString, TReservation> FReserved;
    /// IDs per table that the last run of a work needed: the next run
    /// reserves that many at once. Kept over a rollback, cleared by a commit.
    std::map<QString, int> FWanted;
    int FBusyTimeoutMs = 30000;
    int FLockTimeoutMs = 10000;
    /// The lock timeout of the open connection.
    std::unique_ptr<TStatementWatch> FWatch;
    /// Projects claimed by the transaction (ClaimProjectChange).
    std::set<int> FClaimedProjects;
    QString FSavingProject;
};

/// The process's application database module (replaced around each run
/// of the KAVREN shell).
extern std::unique_ptr<TdmPlovaADO> dmPlovaADO;
