/*
 * Formats a command's result and writes it to standard output, either as indented JSON or as
 * tab-separated UTF-8 text. The mode is fixed at construction, and Rows, Record and Text each
 * branch on it. In table mode values pass through CellText unless a column brings its own
 * function, and both modes end in Write.
 */
#include "tbatchoutput.h"

#include <QJsonDocument>
#include <QLocale>

#include <cstdio>

TBatchOutput::TBatchOutput(bool json)
    : FJson(json)
{}

void TBatchOutput::Rows(const QStringList &keys, const QJsonArray &rows, const TCellTexts &shown)
{
    // JSON carries the rows whole: neither the key list nor the column functions filter or
    // reformat them.
    if (FJson) {
        Write(QJsonDocument(rows).toJson(QJsonDocument::Indented));
        return;
    }
    QString text = keys.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const QJsonValue &row : rows) {
        QStringList cells;
        for (const QString &key : keys) {
            // A key the row lacks gives an undefined value, which CellText turns into an empty
            // cell, so later columns stay in place.
            const QJsonValue value = row.toObject().value(key);
            const auto own = shown.find(key);
            cells << (own != shown.end() ? own->second(value) : CellText(value));
        }
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    Write(text.toUtf8());
}

void TBatchOutput::Record(const QStringList &keys, const QJsonObject &record)
{
    if (FJson) {
        Write(QJsonDocument(record).toJson(QJsonDocument::Indented));
        return;
    }
    QString text;
    for (const QString &key : keys)
        text += key + QLatin1Char('\t') + CellText(record.value(key)) + QLatin1Char('\n');
    Write(text.toUtf8());
}

void TBatchOutput::Text(const QStringList &keys, const QJsonObject &record, const QByteArray &text)
{
    if (FJson)
        Record(keys, record);
    else
        Write(text);
}

QString TBatchOutput::CellText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("yes") : QStringLiteral("no");
    case QJsonValue::Double:
        // The C locale keeps the decimal point whatever the user's settings, and 15 digits hide
        // binary rounding: 0.1 + 0.2 prints as 0.3.
        return QLocale::c().toString(value.toDouble(), 'g', 15);
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array: {
        // Elements go through CellText again, so [1, true] becomes "1; yes".
        QStringList items;
        for (const QJsonValue &item : value.toArray())
            items << CellText(item);
        return items.join(QStringLiteral("; "));
    }
    case QJsonValue::Object: {
        QStringList items;
        // Members come out in key order, not insertion order: b=2, a=1 prints as "a=1 b=2".
        const QJsonObject object = value.toObject();
        // A value the object does not have is left out, not shown empty.
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!it.value().isNull())
                items << it.key() + QLatin1Char('=') + CellText(it.value());
        }
        return items.join(QLatin1Char(' '));
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QString();
}

void TBatchOutput::Write(const QByteArray &text)
{
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    // Flushing here puts the result out before anything the command later sends to standard error.
    std::fflush(stdout);
}
