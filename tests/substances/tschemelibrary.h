// Substance library contents written for one test: parents and soil
// metabolites with the data the model versions require, linked as the test
// says, in the library's import files.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class TSchemeLibrary
{
public:
    /// A parent; an incomplete one lacks its soil half-lives.
    void AddParent(const QString &code, bool complete = true);
    /// A soil metabolite `code` formed from `parentCode` (added before).
    /// Adding a code again links the same metabolite to another parent.
    void AddMetabolite(const QString &parentCode, const QString &code, bool complete = true);

    /// The GUID given to `code`; empty for a code not added.
    QString Guid(const QString &code) const { return FGuids.value(code); }

    /// Writes Substances.csv and Metabolites.csv into `folder` (with a trailing "/").
    void Write(const QString &folder) const;

private:
    QString NewGuid(const QString &code);

    QMap<QString, QString> FGuids;
    QStringList FSubstanceRows;
    QStringList FMetaboliteRows;
};
