/*
 * Reads SQL files into lists of statements and runs each list as one transaction. Apply ties the
 * two together file by file: a statement that fails rolls back the file at hand, while the files
 * before it stay committed.
 */
#include "tsqlscript.h"

#include <util/eplovaerror.h>

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

QStringList TSqlScript::ReadStatements(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw EPlovaError(QStringLiteral("cannot read %1").arg(path));
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QStringList statements;
    QString current;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QString trimmed = line.trimmed();
        // Blank and comment lines are dropped even inside a statement, so a comment ending in ";"
        // does not end it.
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("--")))
            continue;
        current += line + QLatin1Char('\n');
        if (trimmed.endsWith(QLatin1Char(';'))) {
            // The trim takes off the line feed just added, leaving ";" as the last character for
            // chop.
            current = current.trimmed();
            current.chop(1);
            statements << current;
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        throw EPlovaError(QStringLiteral("%1 ends inside a statement").arg(path));
    return statements;
}

void TSqlScript::Run(QSqlDatabase &db, const QStringList &statements)
{
    if (!db.transaction())
        throw EPlovaError(db.lastError().text(), QStringLiteral("start transaction"), QString());
    QSqlQuery query(db);
    for (const QString &statement : statements) {
        if (!query.exec(statement)) {
            const QString message = query.lastError().text();
            // finish releases the statement before the transaction it ran in is rolled back; the
            // message was copied first.
            query.finish();
            db.rollback();
            throw EPlovaError(message + QLatin1Char('\n') + statement, QStringLiteral("execute"), statement);
        }
    }
    query.finish();
    if (!db.commit())
        throw EPlovaError(QStringLiteral("commit failed: ") + db.lastError().text(), QStringLiteral("commit"),
                          QString());
}

void TSqlScript::Apply(QSqlDatabase &db, const QStringList &files)
{
    for (const QString &path : files) {
        try {
            Run(db, ReadStatements(path));
        } catch (const EPlovaError &error) {
            // Run's message already holds the failing statement, so the path is all that is added.
            throw EPlovaError(path + QStringLiteral(": ") + error.Message());
        }
    }
}
