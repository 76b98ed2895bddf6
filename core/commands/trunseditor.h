// The rules of the runs and applications editor, apart from its window:
// the runs of a project as grid rows, the checks of a run edit, the
// repetition of an edit on related runs, "Copy" and the save.
#pragma once

#include <domain/trun.h>

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

/// Columns of the run grid.
enum TRunColumn {
    rcID = 0,
    rcScenario,
    rcCrop,
    rcNrInSeason,
    rcWaterbody,
    rcMethod,
    rcNrOfAppls,
    rcFirstDay,
    rcFirstDayNr,
    rcLastDay,
    rcLastDayNr,
    rcMinInterval,
    rcGroupCode,
    rcEmergenceDay,
    rcEmergenceDayNr,
    rcHarvestDay,
    rcHarvestDayNr,
    cRunColumnCount
};

/// Columns of the application grid.
enum TApplicationColumn { acNr = 0, acRate, acCAM, acDepth, cApplicationColumnCount };

/// The first run grid column the user may enter.
constexpr int cFirstEditableRunColumn = rcMethod;

class TRunsEditor
{
public:
    /// Loads the runs of the project, replacing any loaded before, with
    /// their schemes, group codes and emergence and harvest days. Clears
    /// Modified.
    void LoadRuns(int projectID);

    int RunCount() const { return int(FRuns.size()); }
    /// 0-based, in the order of the run list.
    TRun &Run(int index) const { return *FRuns.at(index); }

    /// The run grid texts of a run, one per column.
    QStringList RunRow(int index) const;
    /// The application grid texts, one row per application of the run's scheme.
    static QVector<QStringList> ApplicationRows(const TRun &run);

    /// The methods of the run grid's pick list for a crop: every method but
    /// air blast, or for an air-blast crop every method but ground spray.
    static QStringList OfferedMethods(bool airBlastCrop);

    /// Checks the edit of run grid `column` (rcMethod to rcMinInterval) of
    /// `row` to `text`. Every failing check shows its message and the later
    /// ones still run; an accepted window outside emergence and harvest is
    /// warned about. A method must be one the pick list offers for the row's
    /// crop ("Application method not found: " with an unknown one).
    /// Accepted: `row` takes the edit and the day text or number derived
    /// from it. Refused: `row` is unchanged.
    static bool CheckRunEdit(QStringList &row, int column, const QString &text);
    /// The same for several cells edited at once (column to text): all edits
    /// are made, then checked together, each message shown once and the
    /// window warned about once.
    static bool CheckRunEdits(QStringList &row, const QMap<int, QString> &edits);
    /// The warning texts for a window from `first` to `last` of a crop that
    /// emerges on day `emergence` and is harvested on day `harvest` (above
    /// 365 in the next year); empty when the window is within.
    static QString EmergenceAndHarvestWarning(int first, int last, int emergence, int harvest);

    /// Gives the pattern of run grid `row` (method, number of applications,
    /// window, interval) to the run at `index` and to every run of the same
    /// crop, crop number in season and group code. A changed number of
    /// applications of a runoff run goes to the other runoff runs of the crop
    /// whose windows allow it; the others are listed in a warning.
    void UpdateRunsWithSameGroupCode(int index, const QStringList &row);

    /// Takes rate, CAM and depth of every application grid row into the run
    /// at `index` and copies them to its related runs (same crop, crop number
    /// in season and lateral entry type, and for drainage runs the same group
    /// code), as far as they have applications. A rate that is not a number
    /// between 0 and 999.99, or a depth that is not a number, is shown and
    /// nothing changes: the result is then false.
    bool UpdateApplications(int index, const QVector<QStringList> &rows);
    /// Rates and depths may be written with `separator` as well as "." (the
    /// windows pass the user's; plova-batch keeps ".").
    void AcceptDecimalSeparator(QChar separator) { FAlsoDecimal = separator; }

    /// Gives method, number of applications, interval and rates of the run at
    /// `index` to every other run of its crop whose window allows them; the
    /// others are listed in a warning.
    void CopyPattern(int index);

    /// Stores every run in one transaction (retried once after a conflict).
    /// False when the store refused one or another user saved the project
    /// since it was loaded: one error box with the cause and "Runs are not
    /// saved.", nothing of the save is kept and Modified stays set.
    bool Save();

    /// Runs or applications changed since loading or saving.
    bool Modified() const { return FModified; }

private:
    /// Gives the number of applications of `current` to the other runoff
    /// runs of its crop whose windows allow it; warns about the others.
    void UpdateRunoffRuns(const TRun &current);

    std::vector<std::unique_ptr<TRun>> FRuns;
    bool FModified = false;
    QChar FAlsoDecimal = QLatin1Char('.');
    /// The loaded project and its change counter (TdmPlovaADO::ClaimProjectChange).
    int FProjectID = 0;
    QString FProjectCaption;
    int FChangeCount = 0;
};

/// The hover hint of run grid `column`; `nrOfAppls` is the row's number of
/// applications, which decides the hint of the last day. Empty for none.
QString RunColumnHint(int column, const QString &nrOfAppls);
