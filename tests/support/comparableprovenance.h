// Two exports of the same project write the same provenance record but for
// the time, the report's creation minute (and so the report's checksum) and
// where the store lies.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

inline QJsonObject ComparableProvenance(const QByteArray &json)
{
    QJsonObject record = QJsonDocument::fromJson(json).object();
    for (const char *key : {"Time", "ReportCreation", "Store"})
        record.remove(QLatin1String(key));
    QJsonArray files;
    for (const QJsonValue &file : record[QStringLiteral("Files")].toArray()) {
        QJsonObject entry = file.toObject();
        if (entry[QStringLiteral("Path")].toString().endsWith(QStringLiteral("_report.txt")))
            entry.remove(QStringLiteral("SHA256"));
        files.append(entry);
    }
    record[QStringLiteral("Files")] = files;
    return record;
}
