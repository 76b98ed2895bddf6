// The project overview: the stored projects and the runs of the current one.
// The user chooses the runs for export and report, removes runs and
// projects, copies a project and views its report. Run selections and
// removals stay pending in the grids until they are saved.
#pragma once

#include <commands/projectcommands.h>
#include <export/tprojectexport.h>
#include <models/tprojectpages.h>

#include <QDialog>

#include <memory>
#include <vector>

class QModelIndex;
class QSortFilterProxyModel;
class TProject;
class TProjectListModel;
class TRunListModel;

namespace Ui {
class TfrmMain2;
}

class TfrmMain2 : public QDialog, private TProjectExport::IOverview
{
    Q_OBJECT

public:
    /// Loads the projects ("Please, first create projects" when there are
    /// none), fills both grids with the first project current.
    explicit TfrmMain2(QWidget *parent = nullptr);
    ~TfrmMain2() override;

    /// Stores every pending change (the SaveProjects command). Reloads and, with `showMessage`, reports "All
    /// Projects and Runs are saved".
    void SaveProjects(bool showMessage);
    /// Reopens the project list, releasing the loaded projects; a project is
    /// read when its row is first shown. Returns how many are listed.
    int LoadProjects();
    /// Refills the project grid from the project list.
    void UpdateGridProjects();
    /// Makes the project of project-grid row `row` current (none past the
    /// loaded projects) and refills the run grid.
    void UpdateRow(int row);
    /// Whether the substance library knows the substance as complete, with
    /// complete metabolites; otherwise it has shown why ("Unknown substance."
    /// or the library's own account).
    bool CheckSubstanceComplete(const QString &substanceGUID) const override;

    /// The window's close control, Escape and "Close": asks first when
    /// something is pending.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// Before another project becomes current: asks "Runs are modified, do
    /// you want to save first?" when the run grid was changed; Yes stores
    /// the changes, No drops them. False for Cancel: the row stays.
    bool ResolvePendingRuns();
    void ProjectRowChanged(const QModelIndex &current, const QModelIndex &previous);
    /// The save-first prompt of Copy, Edit and Export: false when the user
    /// abandons the action.
    bool SaveFirst();
    /// The runs that the run grid lists, with their selection.
    TListedRuns ListedRuns() const;
    void FillRunGrid();
    /// The columns to their contents; the widths stay from then on.
    void FitColumns();
    void SelectProjectRow(int row);
    /// Reloads the projects and the grids, keeping the project row `row`.
    void Reload(int row) override;
    bool IsModified() const override { return ModifiedProject || ModifiedRun; }

    /// The export of the current project (TProjectExport).
    void btnExportClick();
    void SaveModified() override { SaveProjects(true); }
    TProject *CurrentProject() const override { return currentProject; }
    int CurrentRow() const override;
    std::optional<TExportOptions> ChooseOptions(const TProject &project) override;

    void btnViewReportClick();
    void btnCopyProjectClick();
    /// Opens the runs and applications editor on the current project, then reloads.
    void btnEditApplicationsClick();
    void btnRemoveProjectClick();
    void btnRemoveRunClick();
    void chkSelectAllClick(bool checked);
    /// Turns the pending selection of the run in view row `row` over.
    void ToggleSelected(int row);
    void RunHeaderClicked(int column);
    void SortRuns();

    std::unique_ptr<Ui::TfrmMain2> ui;
    /// The listed projects, owned, in the order of the project list.
    TProjectPages ProjectList;
    /// The project whose runs the run grid shows; null when none.
    TProject *currentProject = nullptr;
    // The models point into ProjectList: declared after it, they go first.
    /// The project grid's rows: the loaded projects not removed.
    std::unique_ptr<TProjectListModel> FProjects;
    /// The run grid's rows with their pending selection, and their order.
    std::unique_ptr<TRunListModel> FRuns;
    std::unique_ptr<QSortFilterProxyModel> FRunOrder;
    /// A project row was removed and not yet saved.
    bool ModifiedProject = false;
    /// The run grid was changed and not yet applied.
    bool ModifiedRun = false;
    /// Set while the window itself changes the project grid's rows.
    bool FUpdatingProjects = false;
    bool FShown = false;
    /// Run grid column sorted by, -1 for the run order.
    int FSortColumn = -1;
    bool FSortDescending = false;
};
