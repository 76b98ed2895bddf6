// PRZM's project list przm.prj: one fixed-width line per project and
// substance, as PLOVA writes it (caption 20, path 80, creation date 17).
#pragma once

#include <QString>
#include <QVector>

class TPRZMProjectList
{
public:
    struct TEntry
    {
        QString Caption;
        QString Path;
        QString CreationDate;
    };

    /// Reads the file; false, with no entries, when it cannot be read.
    bool Load(const QString &fileName);
    /// The fields of one line, blanks at their ends removed.
    static TEntry ParseLine(const QString &line);

    const QVector<TEntry> &Entries() const { return FEntries; }

private:
    QVector<TEntry> FEntries;
};
