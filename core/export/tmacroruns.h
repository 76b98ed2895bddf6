// The runs that MACRO computes, written into MACRO's database: one `run` row
// per group of runs that share a crop, a season and a scenario group code,
// and one `applications` row per application of that run.
#pragma once

#include <util/progress.h>

class TProject;
class TRun;

class TMacroRuns
{
public:
    /// Replaces the project's `run` rows by those of the drainage runs with
    /// the highest run ID of a group that has a run selected for export,
    /// with their `applications` rows, and creates each such run's crop
    /// directory under the MACRO directory of `outputDir`, the directory
    /// that stands in for the project's (the rows name the project's own).
    /// `progress` makes the display "Updating MACRO database" with one step
    /// per run. One transaction, nested in the caller's when one is open:
    /// on any failure (EPlovaError, also when the database cannot be
    /// opened) MACRO's database is left as it was.
    static void UpdateMACROruns(const TProject &project, const QString &outputDir,
                                const TProgressFactory &progress);

private:
    /// Creates the run's crop directory, then writes its `run` row (with
    /// `compound`, the caption of the run's substance) and its
    /// `applications` rows on dmMacroADO's open connection.
    static void UpdateMACROrun(const TProject &project, const QString &outputDir, const TRun &aRun,
                               int appMethNr, const QString &compound);
    /// An `applications` row per application, replacing every row left
    /// under the run ID.
    static void UpdateMACROrunApps(const TRun &aRun);
};
