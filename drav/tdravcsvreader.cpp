/*
 * Splits a text into records in one pass over its characters. TParse holds the unfinished field
 * and record with flags for the place inside a qualified field; Read moves those flags and lets
 * EndField and EndRecord finish each piece. A line break ends a record only outside a qualified
 * part. A malformed text ends the whole read with an exception, so no partial result comes back.
 */
#include "tdravcsvreader.h"

#include <drav/edraverror.h>

namespace {

// The state of the record being read.
struct TParse
{
    std::vector<TDravCsvRecord> Records;
    TDravCsvRecord Record;
    QString Field;
    bool Quoted = false;     // the field began with the qualifier
    bool InQuotes = false;   // inside the qualified part
    bool AfterQuote = false; // the qualified part has ended

    void EndField()
    {
        Record.Fields << (Quoted ? Field : Field.trimmed());
        Field.clear();
        Quoted = InQuotes = AfterQuote = false;
    }

    void EndRecord(int nextLine)
    {
        EndField();
        // A line of separators such as ";;" has three fields and is kept.
        const bool blank = Record.Fields.size() == 1 && Record.Fields.front().isEmpty();
        if (!blank)
            Records.push_back(Record);
        Record = TDravCsvRecord();
        Record.Line = nextLine;
    }

    // Tells whether the text ended with a record that no line break has finished yet.
    bool Pending() const { return !Record.Fields.isEmpty() || !Field.trimmed().isEmpty() || Quoted; }
};

} // namespace

TDravCsvReader::TDravCsvReader(QChar fieldSeparator, QChar qualifier)
    : FSeparator(fieldSeparator)
    , FQualifier(qualifier)
{}

std::vector<TDravCsvRecord> TDravCsvReader::Read(const QString &text) const
{
    TParse parse;
    int line = 1;
    parse.Record.Line = line;
    const int start = text.startsWith(QChar(0xFEFF)) ? 1 : 0;
    for (int i = start; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (parse.InQuotes) {
            // The text "a""b" gives a"b; skipping the second qualifier keeps it from closing the
            // field.
            if (c == FQualifier && next == FQualifier) {
                parse.Field += c;
                ++i;
            } else if (c == FQualifier) {
                parse.InQuotes = false;
                parse.AfterQuote = true;
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                parse.Field += c;
            }
            continue;
        }
        // Tested before the white space after a closing qualifier, so a tab separator still ends
        // the field.
        if (c == FSeparator) {
            parse.EndField();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && next == QLatin1Char('\n'))
                ++i;
            parse.EndRecord(++line);
        } else if (parse.AfterQuote) {
            if (!c.isSpace())
                throw EDravError(QStringLiteral("row %1, column %2: text after the closing qualifier")
                                     .arg(line)
                                     .arg(parse.Record.Fields.size() + 1));
        } else if (!FQualifier.isNull() && c == FQualifier && parse.Field.trimmed().isEmpty()) {
            parse.Field.clear();
            parse.Quoted = parse.InQuotes = true;
        } else {
            parse.Field += c;
        }
    }
    // Names the row where the record starts, since the open field has swallowed all lines after
    // it.
    if (parse.InQuotes)
        throw EDravError(QStringLiteral("row %1, column %2: the qualified field is not closed")
                             .arg(parse.Record.Line)
                             .arg(parse.Record.Fields.size() + 1));
    if (parse.Pending())
        parse.EndRecord(line);
    return parse.Records;
}
