/*
 * Keeps a project's runs in memory, changes them there and writes them back together. LoadRuns
 * comes first, as it also fetches the project version that Save claims. A pattern edit goes
 * through CheckRunEdit, which changes no run, and its accepted pattern then goes to
 * UpdateRunsWithSameGroupCode, which spreads it over related runs. Rates and depths typed as text
 * are read by ReadRate and ReadDepth and spread by UpdateApplications. The changing methods set
 * FModified; LoadRuns and a successful Save clear it.
 */
#include "trunseditor.h"

#include <commands/defaultpatterns.h>
#include <db/retryonce.h>
#include <db/tapplicationwindowrule.h>
#include <db/tdmplovaado.h>
#include <db/trunrowmapper.h>
#include <domain/trunapplication.h>
#include <util/decimalinput.h>
#include <util/eplovaerror.h>

#include <QCoreApplication>

#include <algorithm>

namespace {

// Method, number of applications, window and interval stand in the run grid
// as in the default pattern grid, two columns further on; their cells follow
// the same rules there.
constexpr int cPatternColumnOffset = rcMethod - colMethod;

constexpr double cMaxRate = 999.99;
// Positions in the method list left out of the two pick lists.
constexpr int cGroundsprayPosition = 3;
constexpr int cAirBlastPosition = 1;
// The deepest incorporation that PRZM's depth field ("%6.1f") holds.
constexpr double cMaxDepth = 9999.9;

const QString cLineBreak = QStringLiteral("\r\n");
// QT_TRANSLATE_NOOP only marks the text; the translate calls below look it up when a warning is
// built. By its formula, 3 applications 14 days apart ask for more than 30 + 2 * 14 = 58 days
// between first and last day.
const char *const cExtendWindow
    = QT_TRANSLATE_NOOP("TRunsEditor", "Please, extend the application window such, that:\r\n"
                                       "Last day - First day > 30 d + ((no_of_appl-1) * min interval)");

/// Appends copies of the first application, or removes from the end, until
/// the scheme has `count` applications.
void BringSchemeTo(TRun &run, int count)
{
    // A missing or empty scheme stays as it is, because there is no first application to copy.
    // Going from 1 to 3 applications appends two copies of the first, made with 2 and 3 as
    // argument; going from 3 to 1 drops the last two with their values.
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
    // The method is held twice, as a name on the run and as an ID on each application, so both are
    // set here. A run without a scheme takes the name alone.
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
    // The rule reports a window that is too small by throwing, and that is turned into an answer
    // here so that callers can go on to the next run. Exceptions other than EPlovaError still get
    // through.
    try {
        TApplicationWindowRule::CheckApplicationWindow2(interval, count, run.FirstDayInYearApplication,
                                                        run.LastDayInYearApplication);
        return true;
    } catch (const EPlovaError &) {
        return false;
    }
}

QString NotCopiedLine(const TRun &run)
{
    return QCoreApplication::translate("TRunsEditor", "run %1 ").arg(run.RunID);
}

// Written so that "nan" is out of range too.
void CheckRate(double rate)
{
    if (!(rate >= 0 && rate <= cMaxRate))
        throw EPlovaError(QCoreApplication::translate("TRunsEditor", "%1 is not in valid range [0 .. 999.99]")
                              .arg(rate, 0, 'f', 2));
}

void CheckDepth(double depth)
{
    // Negated as in CheckRate, so "nan" is refused here too; 0 and the maximum themselves are
    // accepted.
    if (!(depth >= 0 && depth <= cMaxDepth))
        throw EPlovaError(
            QCoreApplication::translate("TRunsEditor", "%1 is not in valid range [0 .. 9999.9]").arg(depth));
}

} // namespace

TPatternField RunPatternField(int column)
{
    // Works because the run grid's pattern columns and the enumerators of TPatternField stand in
    // the same order: rcFirstDay is 7 and rcMethod 5, which gives 2, FirstDay. Inserting a column
    // or a field on one side alone would shift the mapping.
    return TPatternField(column - rcMethod);
}

void TRunsEditor::LoadRuns(int projectID)
{
    // Emptied before anything is fetched, so a load that throws leaves no runs of the earlier
    // project behind.
    FRuns.clear();
    FModified = false;
    // The version is read before the runs. If another user saves in between, the older change
    // counter is the one kept, and the claim in Save refuses instead of overwriting that work.
    const TProjectStore::TProjectVersion version = dmPlovaADO->Projects().GetProjectVersion(projectID);
    FProjectID = projectID;
    FProjectCaption = version.Caption;
    FChangeCount = version.ChangeCount;
    FRuns = TRunRowMapper::RunsToEdit(*dmPlovaADO, projectID);
}

TDefaultPatterns::TPattern TRunsEditor::Pattern(int index) const
{
    const TRun &run = Run(index);
    // Filled by position, so the order here must follow the members of TPattern.
    return {run.ApplicationMethod, run.NumberOfApplications, run.FirstDayInYearApplication,
            run.LastDayInYearApplication, run.MinimumIntervalBetweenApplications};
}

std::vector<TApplicationValues> TRunsEditor::ApplicationValues(const TRun &run)
{
    std::vector<TApplicationValues> values;
    if (!run.ApplicationScheme)
        return values;
    // The values keep the scheme's order, since UpdateApplications matches them to applications by
    // index alone.
    for (int i = 0; i < run.ApplicationScheme->GetCount(); ++i) {
        const TRunApplication &application = *run.ApplicationScheme->GetApplication(i);
        values.push_back({application.Rate, application.CAM, application.CAMTypeID, application.Depi});
    }
    return values;
}

QStringList TRunsEditor::OfferedMethods(bool airBlastCrop)
{
    return dmPlovaADO->Reference().GetApplicationMethodes(airBlastCrop ? cGroundsprayPosition
                                                                       : cAirBlastPosition);
}

TEditCheck TRunsEditor::CheckRunEdit(int index, const TPatternInput &input,
                                     TDefaultPatterns::TPattern &edited) const
{
    const TRun &run = Run(index);
    TEditCheck check;
    // Only method cells are judged here. A method that exists but is not in the crop's pick list
    // gets a different message from an unknown one; the full list for telling them apart is
    // fetched with -1, which leaves no position out.
    for (const TPatternInput::TCell &cell : input.Cells()) {
        if (cell.Field != TPatternField::Method
            || OfferedMethods(dmPlovaADO->Reference().IsCropWithAirBlast(run.CropID)).contains(cell.Method))
            continue;
        check.AddError(
            dmPlovaADO->Reference().GetApplicationMethodes(-1).contains(cell.Method)
                ? QCoreApplication::translate("TRunsEditor", "Application method %1 is not offered for %2")
                      .arg(cell.Method, run.GetCropCaption())
                : QCoreApplication::translate("TRunsEditor", "Application method not found: ") + cell.Method);
    }
    // The input is worked into a copy, and `edited` is assigned only after every check has passed,
    // so a refused edit leaves the caller's pattern untouched.
    TDefaultPatterns::TPattern pattern = Pattern(index);
    check.Add(CheckPatternInput(pattern, input));
    if (!check.Accepted())
        return check;
    edited = pattern;
    // An edit of the method alone brings no warning about a window that was already there.
    if (input.EditsWindow()) {
        const QString warning
            = EmergenceAndHarvestWarning(pattern.First, pattern.Last, run.EmergenceDate(), run.HarvestDate());
        if (!warning.isEmpty())
            check.AddWarning(warning);
    }
    return check;
}

QString TRunsEditor::EmergenceAndHarvestWarning(int first, int last, int emergence, int harvest)
{
    const QString next = QStringLiteral("\n\r");
    const int beforeEmergence = emergence - 14;
    QString text;
    // A harvest up to day 365 lies in the year of emergence, so each end of the window is compared
    // with both limits directly. With emergence 100 and harvest 250, a window from 80 to 260 is
    // warned about twice: 80 is below 86, and 260 is past 250.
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
        // With harvest in the next year, a day early in the year can still belong to the standing
        // crop, so it is also tried 365 days later. With emergence 290 and harvest 580, day 200
        // counts as 565 and passes, while day 230 counts as 595, after harvest, and is also below
        // 276, so it is warned about.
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

TEditCheck TRunsEditor::UpdateRunsWithSameGroupCode(int index, const TDefaultPatterns::TPattern &pattern)
{
    // Whatever fails on the way, some runs may have changed.
    FModified = true;
    const TRun &current = Run(index);
    // Read before the loop, because `current` refers to one of the runs that the loop overwrites;
    // read afterwards, it could no longer show a change.
    const int before = current.NumberOfApplications;
    for (const std::unique_ptr<TRun> &run : FRuns) {
        if (run->CropID != current.CropID || run->LocationGroupCode != current.LocationGroupCode
            || run->CropNr != current.CropNr)
            continue;
        // The scheme gets its new length first, so that SetMethod also reaches the applications
        // just appended.
        BringSchemeTo(*run, pattern.Number);
        SetMethod(*run, pattern.Method);
        run->NumberOfApplications = pattern.Number;
        run->FirstDayInYearApplication = pattern.First;
        run->LastDayInYearApplication = pattern.Last;
        run->MinimumIntervalBetweenApplications = pattern.Interval;
    }
    if (current.IsRunoff() && current.NumberOfApplications != before)
        return UpdateRunoffRuns(current);
    return {};
}

TEditCheck TRunsEditor::UpdateRunoffRuns(const TRun &current)
{
    const int count = current.NumberOfApplications;
    QStringList notCopied;
    for (const std::unique_ptr<TRun> &run : FRuns) {
        if (!run->IsRunoff() || run->CropID != current.CropID || run->RunID == current.RunID)
            continue;
        // Each run is tested with its own interval and window, as both are kept; only the number
        // of applications is passed on. A run that fails the test is left unchanged and listed.
        if (!WindowAllows(*run, run->MinimumIntervalBetweenApplications, count)) {
            notCopied << NotCopiedLine(*run);
            continue;
        }
        run->NumberOfApplications = count;
        BringSchemeTo(*run, count);
    }
    TEditCheck check;
    if (!notCopied.isEmpty())
        check.AddWarning(
            QCoreApplication::translate("TRunsEditor",
                                        "Application pattern is not copied to the following run(s) ")
            + cLineBreak + notCopied.join(cLineBreak) + cLineBreak
            + QCoreApplication::translate("TRunsEditor", "because the application window was too small.")
            + cLineBreak + QCoreApplication::translate("TRunsEditor", cExtendWindow)
            + QStringLiteral("\n\r\n\r")
            + QCoreApplication::translate(
                "TRunsEditor",
                "N.B. All R scenarios should have the same appln rate, appln method and no. of "
                "applns for one crop."));
    return check;
}

double TRunsEditor::ReadRate(const QString &text) const
{
    // Text that is no number and a number out of range are refused separately: the first gets the
    // hint on accepted forms, while 1000 gets the range from CheckRate.
    const std::optional<double> rate = ReadDecimal(text, FAlsoDecimal);
    if (!rate)
        throw EPlovaError(QCoreApplication::translate("TRunsEditor", "%1 is not a valid value").arg(text)
                          + QLatin1Char('\n') + DecimalFormsHint(FAlsoDecimal));
    CheckRate(*rate);
    return *rate;
}

double TRunsEditor::ReadDepth(const QString &text) const
{
    const std::optional<double> depth = ReadDecimal(text, FAlsoDecimal);
    if (!depth)
        throw EPlovaError(
            QCoreApplication::translate("TRunsEditor", "'%1' is not a valid floating point value").arg(text)
            + QLatin1Char('\n') + DecimalFormsHint(FAlsoDecimal));
    CheckDepth(*depth);
    return *depth;
}

int TRunsEditor::CAMTypeID(const QString &description)
{
    return dmPlovaADO->Reference().GetCAMnr(description);
}

void TRunsEditor::UpdateApplications(int index, const std::vector<TApplicationValues> &values)
{
    TRun &run = Run(index);
    if (!run.ApplicationScheme)
        return;
    // The shorter of the two lengths counts, so surplus values are ignored and applications
    // without a value keep theirs.
    const int count = std::min(run.ApplicationScheme->GetCount(), int(values.size()));
    // Every application is checked before any changes.
    for (int i = 0; i < count; ++i) {
        CheckRate(values[i].Rate);
        CheckDepth(values[i].Depi);
    }

    // For a runoff run the group code is not compared, so its values reach runs of other groups
    // too. The edited run meets its own conditions and is therefore written by the same loop as
    // the rest.
    const auto related = [&run](const TRun &other) {
        return other.CropID == run.CropID && other.CropNr == run.CropNr
               && other.LateralEntryTypeID == run.LateralEntryTypeID
               && (run.IsRunoff() || other.LocationGroupCode == run.LocationGroupCode);
    };
    for (const std::unique_ptr<TRun> &target : FRuns) {
        if (!target->ApplicationScheme || !related(*target))
            continue;
        TApplicationScheme &targetScheme = *target->ApplicationScheme;
        // Bounded by the target's scheme as well: of three values, a target with two applications
        // takes the first two, and one with four keeps its fourth as it was.
        for (int i = 0; i < count && i < targetScheme.GetCount(); ++i) {
            TRunApplication &application = *targetScheme.GetApplication(i);
            application.Rate = values[i].Rate;
            application.CAM = values[i].CAM;
            application.CAMTypeID = values[i].CAMTypeID;
            application.Depi = values[i].Depi;
        }
    }
    FModified = true;
}

TEditCheck TRunsEditor::CopyPattern(int index)
{
    const TRun &current = Run(index);
    const int count = current.NumberOfApplications;
    const int interval = current.MinimumIntervalBetweenApplications;
    QStringList notCopied;
    for (const std::unique_ptr<TRun> &run : FRuns) {
        // Only the crop has to match here; crop number in season and group code do not limit the
        // copy.
        if (run->CropID != current.CropID || run->RunID == current.RunID)
            continue;
        // The source's interval and count are tried against the target's own window, because the
        // window days are not copied.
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
        // Of the application values only the rates are copied, by position; this loop leaves CAM
        // and depth alone.
        for (int i = 0; i < run->ApplicationScheme->GetCount() && i < current.ApplicationScheme->GetCount();
             ++i)
            run->ApplicationScheme->GetApplication(i)->Rate
                = current.ApplicationScheme->GetApplication(i)->Rate;
    }
    TEditCheck check;
    if (!notCopied.isEmpty())
        check.AddWarning(
            QCoreApplication::translate(
                "TRunsEditor",
                "Application pattern is not copied to the following runs because the application "
                "window was too small.")
            + cLineBreak + notCopied.join(cLineBreak) + cLineBreak
            + QCoreApplication::translate("TRunsEditor", cExtendWindow));
    FModified = true;
    return check;
}

void TRunsEditor::Save()
{
    try {
        RetryOnce(*dmPlovaADO, [this] {
            // Claimed before the first run is written, so a project saved by someone else since
            // LoadRuns is refused at once. The work may run a second time after a conflict, so it
            // takes what it writes from the members and changes none of them itself.
            dmPlovaADO->ClaimProjectChange(FProjectID, FProjectCaption, FChangeCount);
            for (const std::unique_ptr<TRun> &run : FRuns)
                dmPlovaADO->Projects().UpdateRun(*run);
            dmPlovaADO->UpdateApplicationsinSysTables();
        });
    } catch (const EPlovaError &error) {
        // One message: the cause, then what it means for the edits.
        throw EPlovaError(error.Message() + QLatin1Char('\n')
                          + QCoreApplication::translate("TRunsEditor", "Runs are not saved."));
    }
    // Reached only when nothing was thrown, so after a failed save the edits still count as
    // unsaved.
    FModified = false;
}

QString RunColumnHint(int column, int nrOfAppls)
{
    // The method and the window hint as in a default pattern.
    if (column == rcMethod || (column >= rcFirstDay && column <= rcLastDayNr))
        return DefaultPatternHint(column - cPatternColumnOffset, nrOfAppls);
    // The number of applications and the interval have no hint, nor have the columns outside the
    // pattern.
    return QString();
}
