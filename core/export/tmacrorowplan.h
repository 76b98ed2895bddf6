// The writes an export makes to MACRO's run and applications tables,
// recorded instead of made: kept with the export's intent in the
// application database's commit and made afterwards, again if need be
// (the plan starts by removing the project's rows, so making it twice
// leaves what making it once does).
#pragma once

#include <db/ttablechecksum.h>
#include <export/tdmmacroado.h>

#include <QByteArray>
#include <QString>
#include <QVector>

class TMacroRowPlan
{
public:
    void RemoveProjectRuns(const QString &projectName);
    void PostRun(int runid, const TMacroValues &values);
    void RemoveApplications(int runid);
    void PostApplication(int runid, int applicationNr, double dose);

    bool IsEmpty() const { return FSteps.isEmpty(); }

    /// The plan as bytes for the store, and back; FromBytes throws
    /// EPlovaError for bytes that are no plan.
    QByteArray ToBytes() const;
    static TMacroRowPlan FromBytes(const QByteArray &bytes);

    /// Makes the writes on `macro` in one transaction of their own.
    void Apply(TdmMacroADO &macro) const;
    /// The `run` and `applications` rows the plan leaves in tables that
    /// start empty (the project's own: the plan first removes the project's
    /// rows), a checksum per table over the columns it writes.
    TTableChecksums RowChecksums() const;

private:
    enum class TKind { RemoveProjectRuns, PostRun, RemoveApplications, PostApplication };

    struct TStep
    {
        TKind Kind = TKind::RemoveProjectRuns;
        QString ProjectName;
        int RunID = 0;
        int ApplicationNr = 0;
        double Dose = 0;
        TMacroValues Values;
    };

    QVector<TStep> FSteps;
};
