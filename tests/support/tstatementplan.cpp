/*
 * Asks the Firebird client library directly for a statement's detailed plan, without executing the
 * statement, and searches the text for tables read in full. The constructor borrows the native
 * handle of Qt's open connection, prepares in a separate transaction and keeps only the plan text.
 * FullScans then works on that text alone and needs no connection.
 */
#include "tstatementplan.h"

#include <ibase.h>

#include <QRegularExpression>
#include <QSqlDriver>
#include <QVariant>

#include <stdexcept>

namespace {

std::runtime_error Failure(const QString &what, const ISC_STATUS *status)
{
    char text[512];
    QString message = what;
    while (fb_interpret(text, sizeof text, &status))
        message += QLatin1Char(' ') + QString::fromLocal8Bit(text);
    return std::runtime_error(message.toStdString());
}

} // namespace

TStatementPlan::TStatementPlan(const QSqlDatabase &db, const QString &sql)
{
    const QVariant handle = db.driver()->handle();
    // The cast below is valid only if the variant holds exactly this handle type.
    if (handle.metaType() != QMetaType::fromType<isc_db_handle>())
        throw std::runtime_error("not a Firebird connection");
    isc_db_handle database = *static_cast<const isc_db_handle *>(handle.constData());
    ISC_STATUS_ARRAY status{};
    isc_tr_handle transaction = 0;
    if (isc_start_transaction(status, &transaction, 1, &database, 0, nullptr))
        throw Failure(QStringLiteral("start:"), status);
    isc_stmt_handle statement = 0;
    const QByteArray text = sql.toUtf8();
    const char item = isc_info_sql_explain_plan;
    char buffer[32767]; // its length goes in as a short
    const bool prepared
        = isc_dsql_allocate_statement(status, &database, &statement) == 0
          && isc_dsql_prepare(status, &transaction, &statement, 0, text.constData(), SQL_DIALECT_V6, nullptr)
                 == 0
          && isc_dsql_sql_info(status, &statement, 1, &item, sizeof buffer, buffer) == 0;
    // Built before the clean-up, which reports into its own array: status still holds the error of
    // the call at which the chain above stopped.
    const std::runtime_error failure = Failure(QStringLiteral("prepare:"), status);
    ISC_STATUS_ARRAY ignored{};
    if (statement)
        isc_dsql_free_statement(ignored, &statement, DSQL_drop);
    isc_rollback_transaction(ignored, &transaction);
    if (!prepared)
        throw failure;
    if (buffer[0] != isc_info_sql_explain_plan)
        throw std::runtime_error("no plan");
    // The reply is one item byte, a two-byte length with the low byte first, then the text: length
    // bytes 44 and 1 mean 44 + 256 = 300 bytes from buffer + 3.
    const int length = isc_vax_integer(buffer + 1, 2);
    FText = QString::fromUtf8(buffer + 3, length).trimmed();
}

QStringList TStatementPlan::FullScans(const QStringList &tables) const
{
    // Detailed plans name each read as Table "NAME" [as "ALIAS"], followed by
    // "Full Scan" or by the deeper lines of its access: an index walked from
    // end to end (an ORDER without bounds) reads the table in full as well.
    static const QRegularExpression read(QStringLiteral("^( *)-> Table \"(\\w+)\"(?: as \"[^\"]+\")? (.*)$"));
    const QStringList lines = FText.split(QLatin1Char('\n'));
    QStringList scanned;
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = read.match(lines[i]);
        if (!match.hasMatch() || !tables.contains(match.captured(2)) || scanned.contains(match.captured(2)))
            continue;
        bool full = match.captured(3).startsWith(QLatin1String("Full Scan"));
        const int depth = match.captured(1).size();
        for (int j = i + 1; !full && j < lines.size(); ++j) {
            // Deeper lines belong to this table's access. With the table's arrow at column 4, an
            // index line at 8 is examined, while an arrow at 4 or less ends the search, as does a
            // line without one, for which indexOf gives -1.
            const int indent = int(lines[j].indexOf(QLatin1String("->")));
            if (indent <= depth)
                break;
            full = lines[j].contains(QLatin1String("Full Scan"));
        }
        if (full)
            scanned << match.captured(2);
    }
    return scanned;
}
