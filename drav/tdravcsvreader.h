// Reads the records of a delimited text file: a field separator, an optional
// text qualifier (a qualified field may hold separators, line breaks and
// doubled qualifiers), blank lines skipped, unqualified fields trimmed.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

struct TDravCsvRecord
{
    /// Line of the file where the record starts, from 1.
    int Line = 0;
    QStringList Fields;
};

class TDravCsvReader
{
public:
    /// A null `qualifier` reads without text qualifier.
    TDravCsvReader(QChar fieldSeparator, QChar qualifier);

    /// Throws EDravError with row (line of the text) and column for a
    /// malformed text.
    std::vector<TDravCsvRecord> Read(const QString &text) const;

private:
    QChar FSeparator;
    QChar FQualifier;
};
