// What the check of one edit found, in the order it found it: errors refuse
// the edit, warnings only inform. Checks show nothing themselves; the caller
// at the user's action (a window, plova-batch) shows the notices once.
#pragma once

#include <util/tnotices.h>

#include <QMetaType>
#include <QString>
#include <QStringList>

class TEditCheck
{
public:
    /// A text already found as an error is not added again.
    void AddError(const QString &text);
    void AddWarning(const QString &text);
    /// The other check's notices after these.
    void Add(const TEditCheck &other);

    bool Accepted() const;
    const TNotices &Notices() const { return FNotices; }
    /// The texts of one kind, in order.
    QStringList Errors() const;
    QStringList Warnings() const;

    /// Every notice through util/messages, in order: the error box or a warning.
    void Show() const;

private:
    TNotices FNotices;
};

Q_DECLARE_METATYPE(TEditCheck)
