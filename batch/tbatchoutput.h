// What a batch command prints on standard output: a table of tab-separated
// columns under a header line, or with --json one JSON document.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

class TBatchOutput
{
public:
    explicit TBatchOutput(bool json);

    /// Rows with the columns `keys`; a JSON array of objects.
    void Rows(const QStringList &keys, const QJsonArray &rows);
    /// One record; a JSON object, in a table a line per key.
    void Record(const QStringList &keys, const QJsonObject &record);

    /// A document as it is: `text` itself, with --json the record.
    void Text(const QStringList &keys, const QJsonObject &record, const QByteArray &text);

    /// A cell as the table shows it: booleans "yes"/"no", an array's
    /// elements separated by "; ", an object's values as key=value.
    static QString CellText(const QJsonValue &value);

private:
    void Write(const QByteArray &text);

    const bool FJson;
};
