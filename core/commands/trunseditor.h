// The rules of the runs and applications editor, apart from its window:
// the runs of a project with their typed patterns, the checks of a run
// edit, the repetition of an edit on related runs, "Copy" and the save.
// Nothing here shows a message: checks return what they found, failures
// throw EPlovaError, and the caller shows them.
#pragma once

#include <commands/tpatterninput.h>
#include <db/tdefaultpatterns.h>
#include <domain/trun.h>
#include <util/teditcheck.h>

#include <QString>
#include <QStringList>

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

/// The run grid's pattern columns (rcMethod to rcMinInterval) as pattern fields.
TPatternField RunPatternField(int column);

/// What the application grid gives an application.
struct TApplicationValues
{
    double Rate = 0;
    QString CAM;
    int CAMTypeID = 0;
    double Depi = 0;
};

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
    /// The run's method, number of applications, window and interval.
    TDefaultPatterns::TPattern Pattern(int index) const;
    /// Rate, CAM and depth of each application of the run's scheme.
    static std::vector<TApplicationValues> ApplicationValues(const TRun &run);

    /// The methods of the run grid's pick list for a crop: every method but
    /// air blast, or for an air-blast crop every method but ground spray.
    static QStringList OfferedMethods(bool airBlastCrop);

    /// Checks `input` made to the pattern of run `index`: a method must be
    /// one the pick list offers for the run's crop ("Application method not
    /// found: " with an unknown one), the cells as CheckPatternInput checks
    /// them; every failing check is found and the later ones still run. An
    /// accepted window outside emergence and harvest is warned about.
    /// Accepted: `edited` is the run's pattern with the input.
    TEditCheck CheckRunEdit(int index, const TPatternInput &input, TDefaultPatterns::TPattern &edited) const;
    /// The warning texts for a window from `first` to `last` of a crop that
    /// emerges on day `emergence` and is harvested on day `harvest` (above
    /// 365 in the next year); empty when the window is within.
    static QString EmergenceAndHarvestWarning(int first, int last, int emergence, int harvest);

    /// Gives `pattern` (method, number of applications, window, interval)
    /// to the run at `index` and to every run of the same crop, crop number
    /// in season and group code. A changed number of applications of a
    /// runoff run goes to the other runoff runs of the crop whose windows
    /// allow it; the others are listed in the warning returned.
    TEditCheck UpdateRunsWithSameGroupCode(int index, const TDefaultPatterns::TPattern &pattern);

    /// A rate typed into the application grid: a number (written with "."
    /// or the accepted separator) from 0 to 999.99. Throws EPlovaError with
    /// the message otherwise.
    double ReadRate(const QString &text) const;
    /// A depth typed into the application grid: a number from 0 to what
    /// PRZM's depth field holds. Throws EPlovaError otherwise.
    double ReadDepth(const QString &text) const;
    /// The CAM type of a description of the CAM pick list.
    static int CAMTypeID(const QString &description);
    /// Takes rate, CAM and depth of every application (`values`, one per
    /// application of the scheme, in order) into the run at `index` and
    /// copies them to its related runs (same crop, crop number in season and
    /// lateral entry type, and for drainage runs the same group code), as far
    /// as they have applications. A rate or depth out of range throws
    /// EPlovaError with the message, and nothing changes.
    void UpdateApplications(int index, const std::vector<TApplicationValues> &values);
    /// Rates and depths may be written with `separator` as well as "." (the
    /// windows pass the user's; plova-batch keeps ".").
    void AcceptDecimalSeparator(QChar separator) { FAlsoDecimal = separator; }

    /// Gives method, number of applications, interval and rates of the run at
    /// `index` to every other run of its crop whose window allows them; the
    /// others are listed in the warning returned.
    TEditCheck CopyPattern(int index);

    /// Stores every run in one transaction (retried once after a conflict).
    /// Throws EPlovaError with the cause and "Runs are not saved." when the
    /// store refused one or another user saved the project since it was
    /// loaded: nothing of the save is kept and Modified stays set.
    void Save();

    /// Runs or applications changed since loading or saving.
    bool Modified() const { return FModified; }

private:
    /// Gives the number of applications of `current` to the other runoff
    /// runs of its crop whose windows allow it; warns about the others.
    TEditCheck UpdateRunoffRuns(const TRun &current);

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
QString RunColumnHint(int column, int nrOfAppls);
