// The rules of every change to the store: what a record and a link must
// satisfy, that locked records stay as they are, that no metabolite becomes
// its own descendant. The substance window and the import write through here.
#pragma once

#include <drav/tdravlink.h>
#include <drav/tdravsubstance.h>

#include <QChar>
#include <QMap>
#include <QStringList>

class TDravStore;

class TDravEditor
{
public:
    explicit TDravEditor(TDravStore &store);

    /// What keeps the record from being stored, one "NAME: reason" line each:
    /// a bad GUID, a missing code, unknown attributes, values that are not
    /// valid canonical values, a kind that differs from the stored record's.
    QStringList Problems(const TDravSubstance &substance) const;
    /// `base` with the typed texts (by attribute name; empty = absent) put in.
    /// `problems` receives the problems of the entries and of the result.
    TDravSubstance Compose(const TDravSubstance &base, const QMap<QString, QString> &entered,
                           QChar decimalSeparator, QStringList &problems) const;

    /// Stores a record; refuses invalid ones and changes to locked ones.
    void SaveSubstance(const TDravSubstance &substance);
    /// Deletes a record with its links; refuses locked ones.
    void DeleteSubstance(const QString &guid);
    /// The code a copy of the record gets unless the user gives another:
    /// its code, or its code + "_2", "_3", ... when that is taken.
    QString ProposedCopyCode(const QString &guid) const;
    /// Stores an unlocked copy with a new GUID, the code `code` (the proposed
    /// one when empty; refused when another record has it) and the metabolite
    /// links of the original. Returns the copy.
    TDravSubstance CopySubstance(const QString &guid, const QString &code = QString());

    /// What keeps the link from being stored; `replacing` is the link that it
    /// replaces (nullptr for a new one).
    QStringList LinkProblems(const TDravLink &link, const TDravLink *replacing) const;
    /// As above, with `otherFractions` the sum of the formation fractions of
    /// the parent's links in the link's compartment other than the link and
    /// `replacing`, for callers that keep that sum themselves.
    QStringList LinkProblems(const TDravLink &link, const TDravLink *replacing, double otherFractions) const;
    /// Sum of the formation fractions of the parent's links in the compartment.
    double FractionSum(const QString &parentGuid, int compartment) const;
    /// Stores the link, replacing `replacing`; refuses links of locked parents.
    void SaveLink(const TDravLink &link, const TDravLink *replacing = nullptr);
    void DeleteLink(const TDravLink &link);

    /// `code` when no record but `ownGuid` has it, else `code` + "_2", "_3", ...
    QString UniqueCode(const QString &code, const QString &ownGuid) const;

private:
    void CheckUnlocked(const QString &guid) const;
    /// True when `to` is `from` or one of its descendants.
    bool Reaches(const QString &from, const QString &to) const;

    TDravStore &FStore;
};
