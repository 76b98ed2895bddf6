// The statements of one connection, prepared on first use and run again
// with new values while caching is on.
//
// The Firebird driver ties a prepared statement to the transaction it was
// prepared in: its owner turns caching on for one transaction only and off
// (which frees every statement) when that transaction ends or the
// connection closes. With caching off each run prepares a statement of its
// own and frees it afterwards, as a single statement always did.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>
#include <unordered_map>

class TPreparedStatements
{
public:
    TPreparedStatements() = default;
    TPreparedStatements(const TPreparedStatements &) = delete;
    TPreparedStatements &operator=(const TPreparedStatements &) = delete;

    /// Turning caching off frees every cached statement.
    void SetCaching(bool caching);
    /// Statements held now.
    int Count() const { return int(FStatements.size()); }

    /// Runs `sql` on `db` with `values` bound to its "?" placeholders in
    /// order and hands the executed statement to `read`. Throws EPlovaError
    /// with the driver's message on failure.
    void Run(const QSqlDatabase &db, const QString &sql, const QVariantList &values,
             const std::function<void(QSqlQuery &)> &read);

private:
    bool FCaching = false;
    std::unordered_map<QString, QSqlQuery> FStatements;
};

/// `sql` prepared on `db` for one forward read. Throws EPlovaError with
/// the driver's message on failure.
QSqlQuery PrepareStatement(const QSqlDatabase &db, const QString &sql);

/// Binds `values` to the placeholders of the prepared `query` in order and
/// runs it. Throws EPlovaError with the driver's message on failure.
void ExecutePrepared(QSqlQuery &query, const QVariantList &values);
