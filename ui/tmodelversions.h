// The versions a model folder's versionnum.dat records: its first line is a
// title, the following lines hold the versions, each as "name = value" or
// as the bare value.
#pragma once

#include <QString>
#include <QStringList>

class TModelVersions
{
public:
    /// Reads `fileName`; a missing file makes every value "to install by user".
    explicit TModelVersions(const QString &fileName);

    /// Line `line` of the file (counted from 1, so the first version is line 2)
    /// through StripVersion; empty when the file has no such line.
    QString Value(int line) const;

    /// The text after the first "=", blanks at its ends removed; the whole
    /// line, unchanged, when it holds no "=".
    static QString StripVersion(const QString &line);

private:
    bool FExists = false;
    QStringList FLines;
};
