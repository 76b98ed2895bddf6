// The export command of the project overview: the checks that stop it, the
// single-application copy, the choice of outputs, the new project tree
// staged beside the old one and the writers in their fixed order.
#pragma once

#include <export/texportwriters.h>
#include <util/tnotices.h>

#include <QString>

#include <optional>

class TDirectorySwap;
class TProject;

/// The outputs chosen in "Create project files".
struct TExportOptions
{
    bool Report = true;
    bool PRZM = false;
    bool MACRO = false;
    bool KAVREN = true;
};

/// How the export command ended without an error.
enum class TExportOutcome {
    /// The files were written.
    Exported,
    /// No project, or its substance or status may not be exported: the reason is a notice
    /// (the substance's was shown by the overview).
    Refused,
    /// The user declined to overwrite the single-application copy.
    CopyKept,
    /// The user cancelled the save question or the options.
    Cancelled,
    /// The user declined to overwrite the files of an earlier export.
    FilesKept
};

class TProjectExport
{
public:
    /// What the export needs of the project overview.
    class IOverview
    {
    public:
        virtual ~IOverview() = default;

        /// Projects or runs were changed and not saved yet.
        virtual bool IsModified() const = 0;
        /// Saves them, reporting "All Projects and Runs are saved".
        virtual void SaveModified() = 0;
        /// The project of the current project row; null when none.
        virtual TProject *CurrentProject() const = 0;
        virtual int CurrentRow() const = 0;
        /// False when the substance may not be exported; the reason has been shown.
        virtual bool CheckSubstanceComplete(const QString &substanceGUID) const = 0;
        /// Asks for the outputs ("Create project files"); empty on Cancel.
        virtual std::optional<TExportOptions> ChooseOptions(const TProject &project) = 0;
        /// Reloads the projects and both grids and makes project row `row`
        /// current again. Releases the loaded projects.
        virtual void Reload(int row) = 0;
    };

    TProjectExport(IOverview &overview, TExportWriters writers);

    /// Runs the command on the overview's current project. The writers
    /// build the new project tree beside the old one; their database rows
    /// are committed once every file is complete, and then the new tree
    /// takes the old one's place. Any failure ends it and is raised again as
    /// EPlovaError with the line Error in plova "Export report" appended.
    /// A failure before the commit leaves the old tree and the databases as
    /// they were. The commit records the export's intent with its rows;
    /// what fails after it (the swap, MACRO's rows) is reported as a warning
    /// and logged, the export counts as made, and it is finished before the
    /// project's next export and at the next start (TExportCompletion).
    /// Every question is asked before anything changes: the single-application
    /// copy is made only when the export goes ahead. What the user is told
    /// is added to `notices` in order, also when it fails part-way.
    TExportOutcome Execute(TNotices &notices);

    /// The project was exported before: its KAVREN subdirectory exists.
    static bool ProjectDirExists(const TProject &project);
    /// Makes sure the projects directory, `outputDir` (which stands in for
    /// the project's directory) and its KAVREN, PRZM and MACRO
    /// subdirectories exist. A directory that cannot be created is a notice
    /// under the project's own path and the next one is tried.
    static TNotices CreateProjectDir(const TProject &project, const QString &outputDir);
    /// The outputs that can be chosen for `project`, each as offered when
    /// the dialog opens: PRZM for an installed PRZM and runoff runs selected
    /// for export, MACRO for an installed MACRO and drainage runs selected.
    static TExportOptions OfferedOptions(const TProject &project);

private:
    class TCursor;

    TExportOutcome Run(TCursor &cursor, TNotices &notices);
    /// From the single-application copy on; the overview is not reloaded
    /// after FilesKept.
    TExportOutcome WriteProject(TProject &project, TCursor &cursor, TNotices &notices);
    /// The chosen writers into the staging directory of `swap`, then the
    /// commit of their rows and the finishing step. False when that step
    /// failed after the commit (a warning is added).
    bool WriteOutputs(const TProject &project, const TExportOptions &options, TDirectorySwap &swap,
                      TNotices &notices);

    IOverview &FOverview;
    TExportWriters FWriters;
};
