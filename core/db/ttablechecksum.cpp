/*
 * Computes a checksum over rows by first writing them as one text and then hashing it. Rows come
 * from a query or as lists of values; both ways meet in the CanonicalText that takes lists, which
 * writes each value with CanonicalValue. A change to the form of that text changes the checksum of
 * unchanged rows, so sums kept from before would no longer match.
 */
#include "ttablechecksum.h"

#include <db/tdataset.h>

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>

#include <algorithm>
#include <vector>

QString TTableChecksum::CanonicalValue(const QVariant &value)
{
    // A stored text of backslash and N comes out with its backslash doubled, so it cannot be taken
    // for this null.
    if (value.isNull())
        return QStringLiteral("\\N");
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QString::number(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return QLocale::c().toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    default:
        break;
    }
    QString text = value.toString();
    // The backslash goes first: replaced after the tab, it would double the backslash just put in,
    // and a tab would come out as \\t instead of \t.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\t'), QStringLiteral("\\t"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return text;
}

QByteArray TTableChecksum::CanonicalText(QSqlQuery &query, int &rows)
{
    const QSqlRecord record = query.record();
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    QVector<QVariantList> values;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < record.count(); ++i)
            row << query.value(i);
        values << row;
    }
    rows = int(values.size());
    return CanonicalText(names, values);
}

QByteArray TTableChecksum::CanonicalText(const QStringList &columns, const QVector<QVariantList> &rows)
{
    std::vector<QByteArray> lines;
    for (const QVariantList &row : rows) {
        QStringList values;
        for (const QVariant &value : row)
            values << CanonicalValue(value);
        // Tabs and line feeds inside values are escaped by now, so those added here can only be
        // separators.
        lines.push_back(values.join(QLatin1Char('\t')).toUtf8() + '\n');
    }
    // Sorting removes the order of arrival; equal rows stay, one line each, and still count.
    std::sort(lines.begin(), lines.end());
    // Added after the sort to stay on top. Without rows it is the whole text, so empty tables with
    // different columns differ.
    QByteArray text = columns.join(QLatin1Char('\t')).toUpper().toUtf8() + '\n';
    for (const QByteArray &line : lines)
        text += line;
    return text;
}

namespace {

TTableChecksum Summary(int rows, const QByteArray &text)
{
    TTableChecksum result;
    result.Rows = rows;
    result.CheckSum = QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
    return result;
}

} // namespace

TTableChecksum TTableChecksum::Of(QSqlQuery &query)
{
    int rows = 0;
    // A statement of its own because CanonicalText sets `rows`: nested in the call of Summary, the
    // count could be read before it is set.
    const QByteArray text = CanonicalText(query, rows);
    return Summary(rows, text);
}

TTableChecksum TTableChecksum::Of(const QStringList &columns, const QVector<QVariantList> &rows)
{
    return Summary(int(rows.size()), CanonicalText(columns, rows));
}

TTableChecksum TTableChecksum::Of(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery query = ExecuteStatement(db, sql, values);
    return Of(query);
}
