// What the schema upgrade needs of its log window: lines the user sees as
// the steps run, and a last look before the database is opened.
#pragma once

#include <QString>

class IDBUpdateLog
{
public:
    virtual ~IDBUpdateLog() = default;

    /// The caption names the application.
    virtual void SetApplicationTitle(const QString &title) = 0;
    /// Adds one line and shows it at once; the first line shows the log.
    virtual void AddText(const QString &line) = 0;
    /// The upgrade has ended: lets the user read the log until they choose
    /// to continue.
    virtual void Finish() = 0;

    /// The line before a step (`aFinished` false) or after it: finished when
    /// `aCurrentVersion` reached `aTargetVersion`, failed otherwise.
    void AddLine(int aTargetVersion, int aCurrentVersion, bool aFinished, const QString &aTitle);
};
