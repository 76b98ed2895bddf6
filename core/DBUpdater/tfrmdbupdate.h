// The schema updater: the application's update scripts and the decision
// whether and how to bring a database up to the current schema version.
// Holds no window of its own; it drives the log it is given.
#pragma once

#include <DBUpdater/idbupdatelog.h>
#include <DBUpdater/tdacdatabase.h>
#include <util/tnotices.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TfrmDBUpdate
{
public:
    using TLogFactory = std::function<std::unique_ptr<IDBUpdateLog>()>;

    /// One step of the schema: from `From` to `From` + 1. `AfterScript`
    /// runs after the lines; a step that writes reference rows rewrites the
    /// reference tables' checksums there.
    struct TUpdateStep
    {
        int From;
        QString Title;
        QStringList Lines;
        TDACDatabase::TStepAction AfterScript = {};
    };

    /// The step that gives the reference data its versions and checksums,
    /// and the projects the reference-data version of their last export.
    static constexpr int cReferenceDataStep = 6;
    /// The schema version this application works with.
    static constexpr int cCurrentDBVersion = 8;

    /// `makeLog` creates the log window when an upgrade starts; what the
    /// user is to be told (a database too new, a failed step) is added to
    /// `notices`.
    TfrmDBUpdate(TLogFactory makeLog, TNotices &notices);

    void SetApplicationTitle(const QString &title) { FApplicationTitle = title; }
    const QString &ApplicationTitle() const { return FApplicationTitle; }

    /// The updater of TDACDatabase: true when the database may be used.
    /// Asks first unless `aForceUpdates`; backs the database up before the
    /// first step.
    bool UpdateDB(TDACDatabase &database, int aCurrentDBVersion, bool aForceUpdates);

    /// The text for a database at another version than this application's:
    /// "too high" above it, "needs updating" below it.
    static QString VersionText(const QString &applicationTitle, int aDBVersion);

    /// The update steps, in order. Throws EPlovaError when the program's own
    /// SQL text a step takes its rows from cannot be read.
    static const std::vector<TUpdateStep> &UpdateSteps();

    /// Backs the database up, then runs the steps from `aCurrentDBVersion`
    /// on, each shown in the log; true when the database reached
    /// cCurrentDBVersion.
    bool Upgrade(TDACDatabase &database, int aCurrentDBVersion);

private:
    TLogFactory FMakeLog;
    TNotices &FNotices;
    QString FApplicationTitle;
};
