// The engine's plan of a statement, as the database would run it now.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class TStatementPlan
{
public:
    /// Prepares `sql` on `db`'s connection (in a transaction of its own)
    /// and reads the engine's detailed plan. Throws std::runtime_error
    /// when the statement does not prepare.
    TStatementPlan(const QSqlDatabase &db, const QString &sql);

    const QString &Text() const { return FText; }
    /// The tables of `tables` (upper case) that the plan reads in full.
    QStringList FullScans(const QStringList &tables) const;

private:
    QString FText;
};
