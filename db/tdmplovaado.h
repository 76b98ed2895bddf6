// The application database module: the one connection to data/PLOVA.FDB
// and every query the program runs on it.
#pragma once

#include <db/tdataset.h>

#include <QSqlDatabase>
#include <QString>

#include <memory>

class TDRAVInterface;

class TdmPlovaADO
{
public:
    /// Creates the module with its connection closed.
    TdmPlovaADO();
    /// Closes every dataset and the connection.
    ~TdmPlovaADO();
    TdmPlovaADO(const TdmPlovaADO &) = delete;
    TdmPlovaADO &operator=(const TdmPlovaADO &) = delete;

    /// Opens the connection on the database file as the administrator.
    /// Throws EPlovaError with the driver's message when it cannot.
    void Connect(const QString &databaseFile);
    bool Connected() const;
    void CloseDataBasePLOVA();
    QSqlDatabase Database() const;

    /// Writes of one user action go through one transaction. Nested calls
    /// join the outermost one; a rollback anywhere rolls back all of it.
    void BeginTransaction();
    void CommitTransaction();
    void RollbackTransaction();

    static QString GetDatabaseBoolStr(bool flag);
    /// True exactly when the upper-cased text is "YES".
    static bool SetDatabaseBoolStr(const QString &text);

    /// Closes and reopens the dataset; a failure is shown in the standard
    /// error box. Returns whether the dataset is open.
    bool OpenDataSet(TDataSet &dataSet);

    /// Runs one statement with its bound values; throws EPlovaError with
    /// the driver's message on failure. Returns the rows affected.
    int Execute(const QString &sql, const QVariantList &values = {});
    /// The first column of the first row, or a null value when there is no row.
    QVariant SelectValue(const QString &sql, const QVariantList &values = {});

    // ---- Projects and runs (tdmplovaado_store.cpp) ----

    /// Sets the path of every example project to the projects directory
    /// with a trailing separator followed by the project's caption.
    void UpdateExampleProjects(const QString &aPath);

    // ---- Reference data (tdmplovaado_reference.cpp) ----

    // ---- Application window rule (tdmplovaado_window.cpp) ----

    // ---- Substance library (tdmplovaado_drav.cpp) ----

    /// The substance library object; not owned. Empty while the KAVREN shell runs.
    TDRAVInterface *iDrav = nullptr;
    /// Caption of the location last read by GetCurrentLocationID.
    QString currentLocationCaption;

private:
    QString FConnectionName;
    int FTransactionDepth = 0;
    bool FRollbackOnly = false;
};

/// The process's application database module (replaced around each run
/// of the KAVREN shell).
extern std::unique_ptr<TdmPlovaADO> dmPlovaADO;
