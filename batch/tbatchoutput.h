// What a batch command prints on standard output: a table of tab-separated
// columns under a header line, or with --json one JSON document.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <functional>
#include <map>

class TBatchOutput
{
public:
    explicit TBatchOutput(bool json);

    /// How the table shows the values of a column, by key.
    using TCellTexts = std::map<QString, std::function<QString(const QJsonValue &)>>;

    /// Rows with the columns `keys`; a JSON array of objects. The table
    /// shows the columns of `shown` its way, the others by CellText.
    void Rows(const QStringList &keys, const QJsonArray &rows, const TCellTexts &shown = {});
    /// One record; a JSON object, in a table a line per key.
    void Record(const QStringList &keys, const QJsonObject &record);

    /// A document as it is: `text` itself, with --json the record.
    void Text(const QStringList &keys, const QJsonObject &record, const QByteArray &text);

    /// A cell as the table shows it: booleans "yes"/"no", an array's
    /// elements separated by "; ", an object's values as key=value (null
    /// values left out).
    static QString CellText(const QJsonValue &value);

private:
    void Write(const QByteArray &text);

    const bool FJson;
};
