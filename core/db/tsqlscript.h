// The SQL text files of the schema and reference data, read and applied the
// same way by the build tool that makes the pristine database and by the
// set-up of a team store.
//
// A statement ends with a line whose last non-blank character is ";".
// Lines starting with "--" are comments.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class TSqlScript
{
public:
    /// The statements of a file or resource, without their ";". Throws
    /// EPlovaError when it cannot be read or ends inside a statement.
    static QStringList ReadStatements(const QString &path);
    /// Runs the statements in one transaction. Throws EPlovaError with the
    /// driver's message and the failing statement, after a rollback.
    static void Run(QSqlDatabase &db, const QStringList &statements);
    /// Runs the files in order, each in one transaction: the engine wants
    /// tables committed before rows go into them. Throws EPlovaError naming
    /// the file, the driver's message and the statement; that file's
    /// statements are rolled back.
    static void Apply(QSqlDatabase &db, const QStringList &files);
};
