// The checksum of a table's rows, in one canonical form whatever the
// driver, the locale or the order the rows come in, so that two stores
// with the same rows give the same checksum.
//
// The canonical text is a header line with the column names in upper case,
// then one line per row, the lines of the rows sorted by their UTF-8 bytes.
// Values are separated by a tab; every line ends with a line feed. A value
// is written as:
//  - null: \N
//  - an integer: its decimal digits; a boolean 1 or 0;
//  - a floating-point number: the shortest C-locale text that reads back as
//    the same double ("0.5", "2.7593", "1e-05");
//  - a date yyyy-MM-dd, a time HH:mm:ss.zzz, a timestamp yyyy-MM-ddTHH:mm:ss.zzz;
//  - a text as it is, with backslash, tab, line feed and carriage return
//    written \\, \t, \n and \r.
// The checksum is the SHA-256 of that text in lower-case hexadecimal.
#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>

#include <utility>
#include <vector>

class QSqlQuery;

class TTableChecksum
{
public:
    int Rows = 0;
    QString CheckSum;

    /// Reads every row left in the executed `query`.
    static TTableChecksum Of(QSqlQuery &query);
    /// Runs `sql` with its bound values on `db`; throws EPlovaError with the
    /// driver's message when it fails.
    static TTableChecksum Of(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {});
    /// Rows given as values, each in the order of `columns`.
    static TTableChecksum Of(const QStringList &columns, const QVector<QVariantList> &rows);
    /// The canonical text of the rows left in `query` (see above).
    static QByteArray CanonicalText(QSqlQuery &query, int &rows);
    /// The canonical text of rows given as values.
    static QByteArray CanonicalText(const QStringList &columns, const QVector<QVariantList> &rows);
    /// One value as the canonical text writes it.
    static QString CanonicalValue(const QVariant &value);
};

/// Checksums of several tables, each with the table's name, in a fixed order.
using TTableChecksums = std::vector<std::pair<QString, TTableChecksum>>;
