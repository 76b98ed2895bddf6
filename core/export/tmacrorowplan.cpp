/*
 * Records writes to MACRO's run and applications tables as an ordered list of steps. The list can
 * be turned into bytes and read back, carried out on a MACRO database, or played through in memory
 * to work out checksums of the rows it leaves. Both the database and the in-memory replay walk the
 * steps in recorded order, so a removal must be recorded before the rows that replace what it
 * removes.
 */
#include "tmacrorowplan.h"

#include <db/tdbtransaction.h>
#include <util/eplovaerror.h>

#include <QDataStream>
#include <QIODevice>
#include <QStringList>

#include <algorithm>
#include <map>

namespace {

// The format of the bytes: raised when it changes.
constexpr qint32 cPlanFormat = 1;

} // namespace

// Like the other recorders, it sets just the fields its kind needs; the rest keep their defaults
// and still go into the bytes, so that all steps have the same layout.
void TMacroRowPlan::RemoveProjectRuns(const QString &projectName)
{
    TStep step;
    step.Kind = TKind::RemoveProjectRuns;
    step.ProjectName = projectName;
    FSteps << step;
}

void TMacroRowPlan::PostRun(int runid, const TMacroValues &values)
{
    TStep step;
    step.Kind = TKind::PostRun;
    step.RunID = runid;
    step.Values = values;
    FSteps << step;
}

void TMacroRowPlan::RemoveApplications(int runid)
{
    TStep step;
    step.Kind = TKind::RemoveApplications;
    step.RunID = runid;
    FSteps << step;
}

void TMacroRowPlan::PostApplication(int runid, int applicationNr, double dose)
{
    TStep step;
    step.Kind = TKind::PostApplication;
    step.RunID = runid;
    step.ApplicationNr = applicationNr;
    step.Dose = dose;
    FSteps << step;
}

// Kinds are stored as their enum numbers, so reordering TKind or changing the fields of a step
// calls for a higher cPlanFormat; FromBytes must read the fields in the order used here.
QByteArray TMacroRowPlan::ToBytes() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Fixing the stream version keeps the byte layout independent of the Qt release that runs;
    // FromBytes sets the same one.
    out.setVersion(QDataStream::Qt_6_0);
    out << cPlanFormat << qint32(FSteps.size());
    // QVariant keeps each value's type, so that MACRO gets the same columns as written directly.
    for (const TStep &step : FSteps)
        out << qint32(step.Kind) << step.ProjectName << qint32(step.RunID) << qint32(step.ApplicationNr)
            << step.Dose << step.Values;
    return bytes;
}

TMacroRowPlan TMacroRowPlan::FromBytes(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    qint32 format = 0;
    qint32 count = 0;
    in >> format >> count;
    TMacroRowPlan plan;
    // A wrong format reads no step at all. A step cut short by the end of the bytes may still be
    // appended, but the stream status then ends the loop and the check below throws.
    for (qint32 i = 0; format == cPlanFormat && in.status() == QDataStream::Ok && i < count; ++i) {
        TStep step;
        qint32 kind = 0;
        qint32 runid = 0;
        qint32 applicationNr = 0;
        in >> kind >> step.ProjectName >> runid >> applicationNr >> step.Dose >> step.Values;
        // Stopping here leaves fewer steps than count, which the check below turns into the error;
        // it also keeps the cast to TKind within the enumerators.
        if (kind < qint32(TKind::RemoveProjectRuns) || kind > qint32(TKind::PostApplication))
            break;
        step.Kind = TKind(kind);
        step.RunID = runid;
        step.ApplicationNr = applicationNr;
        plan.FSteps << step;
    }
    if (format != cPlanFormat || in.status() != QDataStream::Ok || plan.FSteps.size() != count)
        throw EPlovaError(QStringLiteral("The recorded MACRO rows of an export cannot be read"));
    return plan;
}

void TMacroRowPlan::Apply(TdmMacroADO &macro) const
{
    macro.OpenDataBaseMACRO();
    try {
        // Declared inside the try block, so that it ends before either path closes the database; a
        // step that throws skips Commit.
        TDbTransaction transaction(macro);
        for (const TStep &step : FSteps) {
            switch (step.Kind) {
            case TKind::RemoveProjectRuns:
                macro.RemoveProjectRuns(step.ProjectName);
                break;
            case TKind::PostRun:
                macro.PostRun(step.RunID, step.Values);
                break;
            case TKind::RemoveApplications:
                macro.RemoveApplications(step.RunID);
                break;
            case TKind::PostApplication:
                macro.PostApplication(step.RunID, step.ApplicationNr, step.Dose);
                break;
            }
        }
        transaction.Commit();
    } catch (...) {
        macro.CloseDataBaseMACRO();
        throw;
    }
    macro.CloseDataBaseMACRO();
}

// Plays the steps into ordered maps, runs by ID and doses by run ID and application number, so the
// rows come out in key order however the steps were recorded.
TTableChecksums TMacroRowPlan::RowChecksums() const
{
    std::map<int, TMacroValues> runs;
    std::map<std::pair<int, int>, double> applications;
    const auto removeApplications = [&applications](int runid) {
        for (auto it = applications.begin(); it != applications.end();)
            it = it->first.first == runid ? applications.erase(it) : std::next(it);
    };
    for (const TStep &step : FSteps) {
        switch (step.Kind) {
        case TKind::RemoveProjectRuns:
            for (auto it = runs.begin(); it != runs.end();) {
                const bool ofProject
                    = std::any_of(it->second.begin(), it->second.end(), [&step](const auto &value) {
                          return value.first.compare(QLatin1String("projectname"), Qt::CaseInsensitive) == 0
                                 && value.second.toString() == step.ProjectName;
                      });
                // The applications go first, as erasing the run invalidates the iterator that
                // supplies its ID.
                if (ofProject)
                    removeApplications(it->first);
                it = ofProject ? runs.erase(it) : std::next(it);
            }
            break;
        case TKind::PostRun: {
            // A run posted again keeps its row: columns of the same name take the new value, new
            // ones are added, the others stay.
            TMacroValues &row = runs[step.RunID];
            for (const auto &value : step.Values) {
                const auto same = std::find_if(
                    row.begin(), row.end(), [&value](const auto &old) { return old.first == value.first; });
                if (same == row.end())
                    row << value;
                else
                    same->second = value.second;
            }
            break;
        }
        case TKind::RemoveApplications:
            removeApplications(step.RunID);
            break;
        case TKind::PostApplication:
            applications[{step.RunID, step.ApplicationNr}] = step.Dose;
            break;
        }
    }

    QStringList runColumns{QStringLiteral("runid")};
    for (const auto &[runid, values] : runs)
        for (const auto &value : values)
            if (!runColumns.contains(value.first))
                runColumns << value.first;
    QVector<QVariantList> runRows;
    for (const auto &[runid, values] : runs) {
        QVariantList row{runid};
        // Column 0 is runid, already in the row. A column the run lacks gets a null, so that rows
        // are equally long: when run 3 posts a and run 5 posts a and b, run 3 gives {3, a, null}.
        for (int i = 1; i < runColumns.size(); ++i) {
            const auto value = std::find_if(values.begin(), values.end(),
                                            [&](const auto &named) { return named.first == runColumns[i]; });
            row << (value == values.end() ? QVariant() : value->second);
        }
        runRows << row;
    }
    QVector<QVariantList> applicationRows;
    for (const auto &[key, dose] : applications)
        applicationRows << QVariantList{key.first, key.second, dose};
    return {{QStringLiteral("run"), TTableChecksum::Of(runColumns, runRows)},
            {QStringLiteral("applications"),
             TTableChecksum::Of(
                 {QStringLiteral("RunID"), QStringLiteral("ApplicationNr"), QStringLiteral("Dose")},
                 applicationRows)}};
}
