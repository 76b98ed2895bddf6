#include "trunseditor.h"

#include <commands/defaultpatterns.h>
#include <db/retryonce.h>
#include <db/tdataset.h>
#include <db/tdmplovaado.h>
#include <domain/trunapplication.h>
#include <util/daynumbers.h>
#include <util/decimalinput.h>
#include <util/eplovaerror.h>
#include <util/messages.h>

#include <QCoreApplication>
#include <QDate>

#include <algorithm>

namespace {

// Method, number of applications, window and interval stand in the run grid
// as in the default pattern grid, two columns further on; their cells follow
// the same rules there.
constexpr int cPatternColumnOffset = rcMethod - colMethod;
constexpr int cPatternCells = rcMinInterval - rcMethod + 1;

constexpr double cMaxRate = 999.99;
// Positions in the method list left out of the two pick lists.
constexpr int cGroundsprayPosition = 3;
constexpr int cAirBlastPosition = 1;
// The deepest incorporation that PRZM's depth field ("%6.1f") holds.
constexpr double cMaxDepth = 9999.9;

const QString cLineBreak = QStringLiteral("\r\n");
const char *const cExtendWindow
    = QT_TRANSLATE_NOOP("TRunsEditor", "Please, extend the application window such, that:\r\n"
                                       "Last day - First day > 30 d + ((no_of_appl-1) * min interval)");

QString Number(double value)
{
    return QString::number(value, 'g', 15);
}

/// Appends copies of the first application, or removes from the end, until
/// the scheme has `count` applications.
void BringSchemeTo(TRun &run, int count)
{
    TApplicationScheme *scheme = run.ApplicationScheme.get();
    if (!scheme || scheme->GetCount() == 0)
        return;
    while (scheme->GetCount() < count)
        scheme->AddApplication(scheme->GetApplication(0)->CopyApplication(scheme->GetCount() + 1));
    while (scheme->GetCount() > count)
        scheme->RemoveLastApplication();
}

void SetMethod(TRun &run, const QString &method)
{
    run.ApplicationMethod = method;
    if (!run.ApplicationScheme)
        return;
    const int methodID = dmPlovaADO->Reference().GetApplicationMethodID(method);
    for (int i = 0; i < run.ApplicationScheme->GetCount(); ++i)
        run.ApplicationScheme->GetApplication(i)->ApplicationMethodID = methodID;
}

/// Whether the run's own window holds `count` applications `interval` days apart.
bool WindowAllows(const TRun &run, int interval, int count)
{
    try {
        TdmPlovaADO::CheckApplicationWindow2(interval, count, run.FirstDayInYearApplication,
                                             run.LastDayInYearApplication, false);
        return true;
    } catch (const EPlovaError &) {
        return false;
    }
}

QString NotCopiedLine(const TRun &run)
{
    return QCoreApplication::translate("TRunsEditor", "run %1 ").arg(run.RunID);
}

/// What the application grid gives an application.
struct TApplicationValues
{
    double Rate;
    QString CAM;
    int CAMTypeID;
    double Depi;
};

} // namespace

void TRunsEditor::LoadRuns(int projectID)
{
    FRuns.clear();
    FModified = false;
    const TdmPlovaADO::TProjectVersion version = dmPlovaADO->GetProjectVersion(projectID);
    FProjectID = projectID;
    FProjectCaption = version.Caption;
    FChangeCount = version.ChangeCount;
    dmPlovaADO->OpenRuns(projectID);
    TDataSet &RunTable = dmPlovaADO->RunTable();
    for (RunTable.First(); !RunTable.Eof(); RunTable.Next()) {
        auto run = std::make_unique<TRun>(dmPlovaADO->iDrav);
        run->RunID = RunTable.FieldByName(QStringLiteral("RunID")).toInt();
        run->Name = RunTable.FieldByName(QStringLiteral("Caption")).toString();
        run->LocationID = RunTable.FieldByName(QStringLiteral("LocationID")).toInt();
        run->SubstanceGUID = RunTable.FieldByName(QStringLiteral("SubstanceGUID")).toString();
        run->CropID = RunTable.FieldByName(QStringLiteral("CropID")).toInt();
        run->CropNr = RunTable.FieldByName(QStringLiteral("OrbikCropNr")).toString();
        run->WaterbodyTypeCode = RunTable.FieldByName(QStringLiteral("Waterlayer")).toString();
        run->ApplicationMethod = RunTable.FieldByName(QStringLiteral("Method")).toString();
        run->NumberOfApplications = RunTable.FieldByName(QStringLiteral("NrOfApps")).toInt();
        run->FirstDayInYearApplication = RunTable.FieldByName(QStringLiteral("OrbikFirstDayYrApp")).toInt();
        run->LastDayInYearApplication = RunTable.FieldByName(QStringLiteral("OrbikLastDayYrApp")).toInt();
        run->MinimumIntervalBetweenApplications
            = RunTable.FieldByName(QStringLiteral("OrbikMinIntervalApps")).toInt();
        run->ApplicationScheme = dmPlovaADO->GetApplicationScheme(
            RunTable.FieldByName(QStringLiteral("ApplicationSchemeID")).toInt());
        run->LateralEntryTypeID = RunTable.FieldByName(QStringLiteral("LateralEntryTypeID")).toInt();

        const TDataSet &cropLocation = dmPlovaADO->Reference().GetCropLocation(run->CropID, run->LocationID);
        if (!cropLocation.Eof())
            run->LocationGroupCode = cropLocation.FieldByName(QStringLiteral("LocationGroupCode")).toString();
        QDate emergence;
        QDate harvest;
        dmPlovaADO->Reference().GetCropDates(run->CropID, run->LocationID, run->CropNr, emergence, harvest);
        run->SetEmergenceDate(DateToDayNr(emergence));
        run->SetHarvestDate(DateToDayNrHarvest(harvest));
        FRuns.push_back(std::move(run));
    }
}

QStringList TRunsEditor::RunRow(int index) const
{
    const TRun &run = Run(index);
    const int first = run.FirstDayInYearApplication;
    const int last = run.LastDayInYearApplication;
    return {QString::number(run.RunID),
            run.GetLocationCaption(),
            run.GetCropCaption(),
            run.CropNr,
            run.WaterbodyTypeCode,
            run.ApplicationMethod,
            QString::number(run.NumberOfApplications),
            DayNrToDayStr(first),
            QString::number(first),
            DayNrToDayStr(last),
            QString::number(last),
            QString::number(run.MinimumIntervalBetweenApplications),
            run.LocationGroupCode,
            DayNrToDayStr(run.EmergenceDate()),
            QString::number(run.EmergenceDate()),
            DayNrToDayStrHarvest(run.HarvestDate()),
            QString::number(run.HarvestDate())};
}

QVector<QStringList> TRunsEditor::ApplicationRows(const TRun &run)
{
    QVector<QStringList> rows;
    if (!run.ApplicationScheme)
        return rows;
    for (int i = 0; i < run.ApplicationScheme->GetCount(); ++i) {
        const TRunApplication &application = *run.ApplicationScheme->GetApplication(i);
        rows << QStringList{QString::number(application.NrOfAppl), Number(application.Rate), application.CAM,
                            Number(application.Depi)};
    }
    return rows;
}

QStringList TRunsEditor::OfferedMethods(bool airBlastCrop)
{
    return dmPlovaADO->Reference().GetApplicationMethodes(airBlastCrop ? cGroundsprayPosition
                                                                       : cAirBlastPosition);
}

bool TRunsEditor::CheckRunEdit(QStringList &row, int column, const QString &text)
{
    return CheckRunEdits(row, {{column, text}});
}

bool TRunsEditor::CheckRunEdits(QStringList &row, const QMap<int, QString> &edits)
{
    bool accepted = true;
    const auto method = edits.constFind(rcMethod);
    if (method != edits.cend()
        && !OfferedMethods(
                dmPlovaADO->Reference().IsCropWithAirBlast(dmPlovaADO->Reference().GetCropID(row[rcCrop])))
                .contains(method.value())) {
        ShowErrorBox(
            dmPlovaADO->Reference().GetApplicationMethodes(-1).contains(method.value())
                ? QCoreApplication::translate("TRunsEditor", "Application method %1 is not offered for %2")
                      .arg(method.value(), row[rcCrop])
                : QCoreApplication::translate("TRunsEditor", "Application method not found: ")
                      + method.value());
        accepted = false;
    }
    QStringList pattern
        = QStringList{row[rcCrop], row[rcNrInSeason], row[rcScenario]} + row.mid(rcMethod, cPatternCells);
    QMap<int, QString> patternEdits;
    for (auto edit = edits.cbegin(); edit != edits.cend(); ++edit)
        patternEdits.insert(edit.key() - cPatternColumnOffset, edit.value());
    if (!CheckDefaultPatternEdits(pattern, patternEdits) || !accepted)
        return false;
    for (int cell = 0; cell < cPatternCells; ++cell)
        row[rcMethod + cell] = pattern[colMethod + cell];

    const bool windowEdited = std::any_of(edits.keyBegin(), edits.keyEnd(), [](int column) {
        return column >= rcFirstDay && column <= rcMinInterval;
    });
    if (windowEdited) {
        const QString warning
            = EmergenceAndHarvestWarning(row[rcFirstDayNr].toInt(), row[rcLastDayNr].toInt(),
                                         row[rcEmergenceDayNr].toInt(), row[rcHarvestDayNr].toInt());
        if (!warning.isEmpty())
            Warning(warning);
    }
    return true;
}

QString TRunsEditor::EmergenceAndHarvestWarning(int first, int last, int emergence, int harvest)
{
    const QString next = QStringLiteral("\n\r");
    const int beforeEmergence = emergence - 14;
    QString text;
    if (harvest <= 365) {
        if (first < beforeEmergence)
            text = QCoreApplication::translate("TRunsEditor",
                                               "Firstday more than 14 days before Emergence date");
        if (first > harvest)
            text += next + QCoreApplication::translate("TRunsEditor", "Firstday after Harvest date");
        if (last < beforeEmergence)
            text += next
                    + QCoreApplication::translate("TRunsEditor",
                                                  "Lastday before Emergence date (minus 14 days)");
        if (last > harvest)
            text += next + QCoreApplication::translate("TRunsEditor", "Lastday after Harvest date");
    } else {
        if (first + 365 > harvest && first < beforeEmergence)
            text += next
                    + QCoreApplication::translate("TRunsEditor",
                                                  "Firstday more than 14 days before Emergence date ");
        if (last + 365 > harvest && last < beforeEmergence)
            text
                += next
                   + QCoreApplication::translate(
                       "TRunsEditor", "Lastday after Harvest date and before Emergence date (minus 14 days)");
    }
    return text;
}

void TRunsEditor::UpdateRunsWithSameGroupCode(int index, const QStringList &row)
{
    try {
        TRun &current = Run(index);
        const int before = current.NumberOfApplications;
        const int cropID = dmPlovaADO->Reference().GetCropID(row[rcCrop]);
        const int count = ToInteger(row[rcNrOfAppls]);
        const int first = ToInteger(row[rcFirstDayNr]);
        const int last = ToInteger(row[rcLastDayNr]);
        const int interval = ToInteger(row[rcMinInterval]);
        for (const std::unique_ptr<TRun> &run : FRuns) {
            if (run->CropID != cropID || run->LocationGroupCode != row[rcGroupCode]
                || run->CropNr != row[rcNrInSeason])
                continue;
            BringSchemeTo(*run, count);
            SetMethod(*run, row[rcMethod]);
            run->NumberOfApplications = count;
            run->FirstDayInYearApplication = first;
            run->LastDayInYearApplication = last;
            run->MinimumIntervalBetweenApplications = interval;
        }
        if (current.IsRunoff() && current.NumberOfApplications != before)
            UpdateRunoffRuns(current);
    } catch (const EPlovaError &error) {
        ShowErrorBox(error.Message());
    }
    FModified = true;
}

void TRunsEditor::UpdateRunoffRuns(const TRun &current)
{
    const int count = current.NumberOfApplications;
    QStringList notCopied;
    for (const std::unique_ptr<TRun> &run : FRuns) {
        if (!run->IsRunoff() || run->CropID != current.CropID || run->RunID == current.RunID)
            continue;
        if (!WindowAllows(*run, run->MinimumIntervalBetweenApplications, count)) {
            notCopied << NotCopiedLine(*run);
            continue;
        }
        run->NumberOfApplications = count;
        BringSchemeTo(*run, count);
    }
    if (!notCopied.isEmpty())
        Warning(QCoreApplication::translate("TRunsEditor",
                                            "Application pattern is not copied to the following run(s) ")
                + cLineBreak + notCopied.join(cLineBreak) + cLineBreak
                + QCoreApplication::translate("TRunsEditor", "because the application window was too small.")
                + cLineBreak + QCoreApplication::translate("TRunsEditor", cExtendWindow)
                + QStringLiteral("\n\r\n\r")
                + QCoreApplication::translate(
                    "TRunsEditor",
                    "N.B. All R scenarios should have the same appln rate, appln method and no. of "
                    "applns for one crop."));
}

bool TRunsEditor::UpdateApplications(int index, const QVector<QStringList> &rows)
{
    TRun &run = Run(index);
    if (!run.ApplicationScheme)
        return false;
    TApplicationScheme &scheme = *run.ApplicationScheme;
    const int count = std::min(scheme.GetCount(), int(rows.size()));

    // Every row is checked before any application changes.
    std::vector<TApplicationValues> values;
    for (int i = 0; i < count; ++i) {
        const QStringList &row = rows[i];
        const std::optional<double> readRate = ReadDecimal(row[acRate], FAlsoDecimal);
        if (!readRate) {
            ShowErrorBox(
                QCoreApplication::translate("TRunsEditor", "%1 is not a valid value").arg(row[acRate])
                + QLatin1Char('\n') + DecimalFormsHint(FAlsoDecimal));
            return false;
        }
        const double rate = *readRate;
        // Written so that "nan" is out of range too.
        if (!(rate >= 0 && rate <= cMaxRate)) {
            ShowErrorBox(QCoreApplication::translate("TRunsEditor", "%1 is not in valid range [0 .. 999.99]")
                             .arg(rate, 0, 'f', 2));
            return false;
        }
        const std::optional<double> readDepth = ReadDecimal(row[acDepth], FAlsoDecimal);
        if (!readDepth) {
            ShowErrorBox(
                QCoreApplication::translate("TRunsEditor", "'%1' is not a valid floating point value")
                    .arg(row[acDepth])
                + QLatin1Char('\n') + DecimalFormsHint(FAlsoDecimal));
            return false;
        }
        const double depth = *readDepth;
        if (!(depth >= 0 && depth <= cMaxDepth)) {
            ShowErrorBox(QCoreApplication::translate("TRunsEditor", "%1 is not in valid range [0 .. 9999.9]")
                             .arg(depth));
            return false;
        }
        values.push_back({rate, row[acCAM], dmPlovaADO->Reference().GetCAMTypeID(row[acCAM]), depth});
    }

    const auto related = [&run](const TRun &other) {
        return other.CropID == run.CropID && other.CropNr == run.CropNr
               && other.LateralEntryTypeID == run.LateralEntryTypeID
               && (run.IsRunoff() || other.LocationGroupCode == run.LocationGroupCode);
    };
    for (const std::unique_ptr<TRun> &target : FRuns) {
        if (!target->ApplicationScheme || !related(*target))
            continue;
        TApplicationScheme &targetScheme = *target->ApplicationScheme;
        for (int i = 0; i < count && i < targetScheme.GetCount(); ++i) {
            TRunApplication &application = *targetScheme.GetApplication(i);
            application.Rate = values[i].Rate;
            application.CAM = values[i].CAM;
            application.CAMTypeID = values[i].CAMTypeID;
            application.Depi = values[i].Depi;
        }
    }
    FModified = true;
    return true;
}

void TRunsEditor::CopyPattern(int index)
{
    const TRun &current = Run(index);
    const int count = current.NumberOfApplications;
    const int interval = current.MinimumIntervalBetweenApplications;
    QStringList notCopied;
    for (const std::unique_ptr<TRun> &run : FRuns) {
        if (run->CropID != current.CropID || run->RunID == current.RunID)
            continue;
        if (!WindowAllows(*run, interval, count)) {
            notCopied << NotCopiedLine(*run);
            continue;
        }
        SetMethod(*run, current.ApplicationMethod);
        run->MinimumIntervalBetweenApplications = interval;
        BringSchemeTo(*run, count);
        run->NumberOfApplications = count;
        if (!run->ApplicationScheme || !current.ApplicationScheme)
            continue;
        for (int i = 0; i < run->ApplicationScheme->GetCount() && i < current.ApplicationScheme->GetCount();
             ++i)
            run->ApplicationScheme->GetApplication(i)->Rate
                = current.ApplicationScheme->GetApplication(i)->Rate;
    }
    if (!notCopied.isEmpty())
        Warning(QCoreApplication::translate(
                    "TRunsEditor",
                    "Application pattern is not copied to the following runs because the application "
                    "window was too small.")
                + cLineBreak + notCopied.join(cLineBreak) + cLineBreak
                + QCoreApplication::translate("TRunsEditor", cExtendWindow));
    FModified = true;
}

bool TRunsEditor::Save()
{
    try {
        RetryOnce(*dmPlovaADO, [this] {
            dmPlovaADO->ClaimProjectChange(FProjectID, FProjectCaption, FChangeCount);
            for (const std::unique_ptr<TRun> &run : FRuns)
                dmPlovaADO->UpdateRun(*run);
            dmPlovaADO->UpdateApplicationsinSysTables();
        });
    } catch (const EPlovaError &error) {
        // One box: the cause, then what it means for the edits.
        ShowErrorBox(error.Message() + QLatin1Char('\n')
                     + QCoreApplication::translate("TRunsEditor", "Runs are not saved."));
        return false;
    }
    FModified = false;
    return true;
}

QString RunColumnHint(int column, const QString &nrOfAppls)
{
    // The method and the window hint as in a default pattern.
    if (column == rcMethod || (column >= rcFirstDay && column <= rcLastDayNr))
        return DefaultPatternHint(column - cPatternColumnOffset, nrOfAppls);
    return QString();
}
