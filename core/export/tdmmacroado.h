// The MACRO database module: the connection to MACRO's own desktop
// database MACRO/pest_orbik.mdb in the writable data folder (GetPlovaDataDir).
#pragma once

#include <db/itransactional.h>
#include <db/tpreparedstatements.h>
#include <db/ttransactionnesting.h>

#include <QPair>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>

class TMacroRowPlan;

/// Column values of one row of a MACRO table, in column order.
using TMacroValues = QVector<QPair<QString, QVariant>>;

class TdmMacroADO : public ITransactional
{
public:
    /// Names the database file; the connection stays closed.
    TdmMacroADO();
    ~TdmMacroADO() override;
    TdmMacroADO(const TdmMacroADO &) = delete;
    TdmMacroADO &operator=(const TdmMacroADO &) = delete;

    /// Opens the connection. Throws EPlovaError "Unable to open MACRO
    /// database: " with the file name and, below, the driver's message;
    /// the caller at the user's action shows it.
    void OpenDataBaseMACRO();
    /// Closes the connection, unless a transaction keeps it open.
    void CloseDataBaseMACRO();
    QSqlDatabase Database() const;

    /// Transaction of one user action on MACRO's tables (TDbTransaction),
    /// nested as the application database's. While one is open the
    /// connection stays open.
    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;

    /// Deletes every row of `compound` (or `metab`); false when the table
    /// cannot be opened. Errors while deleting raise EPlovaError.
    bool GetEmptyCompoundTable();
    bool GetEmptyMetabTable();
    /// The table has the column, letter case aside.
    bool HasColumn(const QString &table, const QString &column) const;
    void AppendCompound(const TMacroValues &values);
    /// Row number of the first `metab` row named exactly `name`; -1 when none.
    qint64 FindMetab(const QString &name);
    /// Appends a `metab` row with that name; answers its row number.
    qint64 AppendMetab(const QString &name);
    void UpdateMetab(qint64 row, const TMacroValues &values);

    /// While `plan` is set, the four writes of the run and applications
    /// tables below are recorded in it instead of made; null makes them again.
    void PlanRows(TMacroRowPlan *plan) { FPlan = plan; }

    /// Deletes the project's rows from `run` and their `applications` rows.
    void RemoveProjectRuns(const QString &ProjectName);
    /// Sets `values` in the `run` row of `runid`, appending the row when
    /// there is none. MACRO's other columns of an existing row stay.
    void PostRun(int runid, const TMacroValues &values);
    /// Sets Dose in the `applications` row of (RunID, ApplicationNr),
    /// appending the row when there is none.
    void PostApplication(int RunID, int ApplicationNr, double Dose);
    /// Deletes every `applications` row of RunID.
    void RemoveApplications(int RunID);

    /// Full name of the database file.
    const QString &dbDirFileNameExt() const { return FDbDirFileNameExt; }

private:
    bool Open();
    QString OpenFailure() const;
    bool EmptyTable(const QString &table);
    /// Updates the row of `table` with the `keys` columns, or appends one
    /// with keys and values when no row has them.
    void PostRow(const QString &table, const TMacroValues &keys, const TMacroValues &values);
    void AppendRow(const QString &table, const TMacroValues &values);
    /// Runs one statement with its bound values and hands it to `read`
    /// (when given); EPlovaError on failure.
    void Execute(const QString &sql, const QVariantList &values,
                 const std::function<void(QSqlQuery &)> &read = nullptr);

    QString FConnectionName;
    QString FDbDirFileNameExt;
    TTransactionNesting FNesting;
    TMacroRowPlan *FPlan = nullptr;
    // SQLite keeps prepared statements across transactions: cached while open.
    TPreparedStatements FStatements;
};

/// The process's MACRO database module (replaced around each run of the KAVREN shell).
extern std::unique_ptr<TdmMacroADO> dmMacroADO;
