/*
 * Edits a list of projects and the runs of the current one, with changes pending until they are
 * saved. Choosing a project row runs UpdateRow, which sets currentProject, loads its runs and
 * hands them to FRuns; the run grid shows them through the sorting proxy FRunOrder. ModifiedRun
 * and ModifiedProject mark pending changes. Reload reads the list anew, so project pointers taken
 * before it must not be used afterwards. FUpdatingProjects is set while code moves the project
 * grid, so that ProjectRowChanged ignores those moves.
 */
#include "tfrmmain2.h"
#include "ui_tfrmmain2.h"

#include <commands/ecopynametaken.h>
#include <commands/projectcommands.h>
#include <db/tdataset.h>
#include <db/tdmplovaado.h>
#include <db/treferencedata.h>
#include <domain/taggregationlist.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <drav_units/tdravinterface.h>
#include <export/texportwriters.h>
#include <export/tprojectreport.h>
#include <models/tprojectlistmodel.h>
#include <models/trunlistmodel.h>
#include <substances/substancestates.h>
#include <ui/gridcolumns.h>
#include <ui/savequestion.h>
#include <ui/screenplacement.h>
#include <ui/tfrmcopyproject.h>
#include <ui/tfrmfileview.h>
#include <ui/tfrmprojectfiles.h>
#include <ui/tfrmruns2.h>
#include <util/eplovaerror.h>
#include <util/messages.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSortFilterProxyModel>

#include <algorithm>

namespace {

// The designed widths, the least each column gets.
const QVector<int> cProjectColumnWidths = {44, 160, 325, 112, 233, 90, 100};
const QVector<int> cRunColumnWidths = {64, 224, 89, 152, 90, 64, 68, 54, 124};

/// Runs a command; a refusal is shown in the error box. False when refused.
template<typename TCommand> bool Attempt(TCommand command)
{
    // Other exception types pass through to the caller, so a command has to refuse with
    // EPlovaError for its message to be shown here.
    try {
        command();
        return true;
    } catch (const EPlovaError &error) {
        ShowErrorBox(error.Message());
        return false;
    }
}

// The returned guard has to be kept in a named variable: dropped at once, it would restore the
// cursor before the work starts. It also restores it when an exception leaves the block.
[[nodiscard]] auto BusyCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    return qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
}

} // namespace

TfrmMain2::TfrmMain2(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TfrmMain2>())
{
    ui->setupUi(this);
    // The runs take the height: a project has many of them.
    ui->splMain2->setStretchFactor(0, 0);
    ui->splMain2->setStretchFactor(1, 1);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    FProjects = std::make_unique<TProjectListModel>();
    FProjects->SetCurrentReferenceData(TReferenceData::Version(dmPlovaADO->Database()));
    ui->grdProjects->setModel(FProjects.get());
    FRuns = std::make_unique<TRunListModel>();
    FRunOrder = std::make_unique<QSortFilterProxyModel>();
    FRunOrder->setSourceModel(FRuns.get());
    FRunOrder->setSortRole(TGridModel::SortRole);
    // A toggled selection does not move its row: the order holds until the
    // next header click.
    FRunOrder->setDynamicSortFilter(false);
    // The view's rows are proxy rows, in sorted order, while FRuns keeps its own order; a row
    // taken from the grid has to go through mapToSource before FRuns may use it.
    ui->grdRuns->setModel(FRunOrder.get());
    ui->grdRuns->horizontalHeader()->setSectionsClickable(true);
    connect(FRuns.get(), &QAbstractItemModel::dataChanged, this, [this] { ModifiedRun = true; });
    connect(FRuns.get(), &QAbstractItemModel::rowsRemoved, this, [this] { ModifiedRun = true; });

    // setModel gives the view a new selection model, so this connection has to come after it.
    connect(ui->grdProjects->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TfrmMain2::ProjectRowChanged);
    // Mouse events arrive at a view's viewport and key events at the view itself, hence the
    // different objects watched.
    ui->grdProjects->viewport()->installEventFilter(this);
    ui->grdRuns->installEventFilter(this);
    connect(ui->grdRuns, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { ToggleSelected(index.row()); });
    connect(ui->grdRuns->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfrmMain2::RunHeaderClicked);
    connect(ui->btnViewReport, &QPushButton::clicked, this, &TfrmMain2::btnViewReportClick);
    connect(ui->btnCopyProject, &QPushButton::clicked, this, &TfrmMain2::btnCopyProjectClick);
    connect(ui->btnExport, &QPushButton::clicked, this, &TfrmMain2::btnExportClick);
    connect(ui->btnRemoveProject, &QPushButton::clicked, this, &TfrmMain2::btnRemoveProjectClick);
    connect(ui->btnRemoveRun, &QPushButton::clicked, this, &TfrmMain2::btnRemoveRunClick);
    connect(ui->chkSelectAll, &QCheckBox::clicked, this, &TfrmMain2::chkSelectAllClick);
    connect(ui->btnSave, &QPushButton::clicked, this, [this] { SaveProjects(true); });
    connect(ui->btnClose, &QPushButton::clicked, this, &TfrmMain2::reject);

    connect(ui->btnEditApplications, &QPushButton::clicked, this, &TfrmMain2::btnEditApplicationsClick);

    int loaded = 0;
    {
        const auto cursor = BusyCursor();
        loaded = LoadProjects();
        UpdateGridProjects();
        SelectProjectRow(0);
    }
    if (loaded == 0)
        ShowErrorBox(tr("Please, first create projects"));
}

TfrmMain2::~TfrmMain2() = default;

void TfrmMain2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (FShown)
        return;
    FShown = true;
    SelectProjectRow(FProjects->rowCount() - 1);
    // Fitted once, to the rows now shown (each fit measures up to a
    // thousand rows); from here on the widths stay.
    FitColumns();
    // The screen for the grids, the runs most: a project has many runs.
    FillAvailableArea(*this);
    // Four project rows; the runs the rest.
    const QTableView *grid = ui->grdProjects;
    // The group's hint less the grid's is the space around the grid. With hints of 230 and 192, a
    // header of 24, a frame of 1 and rows of 30 pixels, this is 38 + 24 + 2 + 120 = 184; a
    // splitter of 600 leaves 416 for the runs.
    const int projects = ui->grpProjects->sizeHint().height() - grid->sizeHint().height()
                         + grid->horizontalHeader()->sizeHint().height() + 2 * grid->frameWidth()
                         + 4 * grid->verticalHeader()->defaultSectionSize();
    ui->splMain2->setSizes({projects, ui->splMain2->height() - projects});
}

void TfrmMain2::FitColumns()
{
    FitColumnWidths(*ui->grdProjects, cProjectColumnWidths);
    FitColumnWidths(*ui->grdRuns, cRunColumnWidths);
}

int TfrmMain2::LoadProjects()
{
    {
        // The grids show the projects about to be released.
        const QScopedValueRollback updating(FUpdatingProjects, true);
        FRuns->SetProject(nullptr);
        FProjects->SetProjects(nullptr);
    }
    // The old project objects go with the load, so the pointer must not outlive them. It stays
    // null until UpdateRow, so callers go on with UpdateGridProjects and SelectProjectRow.
    currentProject = nullptr;
    // The list's IDs at once, a project's row when shown, its runs when it
    // becomes current (UpdateRow).
    ProjectList.Load();
    return ProjectList.Count();
}

void TfrmMain2::UpdateGridProjects()
{
    const QScopedValueRollback updating(FUpdatingProjects, true);
    FProjects->SetProjects(&ProjectList);
}

void TfrmMain2::UpdateRow(int row)
{
    currentProject = FProjects->Project(row);
    if (currentProject)
        currentProject->LoadRuns();
    FillRunGrid();
}

void TfrmMain2::FillRunGrid()
{
    FRuns->SetProject(currentProject);
    // Gives Space and the remove button a run to act on. The index is the proxy's, so this is the
    // first run in the sorted order.
    if (FRuns->rowCount() > 0)
        ui->grdRuns->setCurrentIndex(FRunOrder->index(0, 0));
}

// The guard silences the row change, so the runs are loaded by the direct call to UpdateRow. That
// also covers a row that is already current, for which no signal would come. A row out of range,
// such as -1 for an empty list, leaves the grid's selection alone.
void TfrmMain2::SelectProjectRow(int row)
{
    {
        const QScopedValueRollback updating(FUpdatingProjects, true);
        if (row >= 0 && row < FProjects->rowCount()) {
            ui->grdProjects->setCurrentIndex(FProjects->index(row, 0));
            ui->grdProjects->scrollTo(FProjects->index(row, 0));
        }
    }
    UpdateRow(row);
}

bool TfrmMain2::eventFilter(QObject *watched, QEvent *event)
{
    // A click on another project row asks before the grid moves: Cancel
    // then leaves both the current row and the selection where they were.
    if (watched == ui->grdProjects->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        const QPoint position = static_cast<QMouseEvent *>(event)->position().toPoint();
        const int row = ui->grdProjects->indexAt(position).row();
        // indexAt gives row -1 below the last project, which needs no question. When the click is
        // let through, ModifiedRun is already false, so the row change that follows does not ask
        // again.
        if (row >= 0 && row != CurrentRow() && !ResolvePendingRuns())
            return true;
    }
    // Space toggles the selection of the current run, whichever cell is current.
    if (watched == ui->grdRuns && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
        ToggleSelected(ui->grdRuns->currentIndex().row());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// True means that the caller may leave the current project. The save uses currentProject and the
// runs in the grid, so this has to run before UpdateRow replaces them.
bool TfrmMain2::ResolvePendingRuns()
{
    if (!ModifiedRun)
        return true;
    const auto saveRuns = [this] {
        if (currentProject)
            SaveListedRuns(*currentProject, ListedRuns());
        return true;
    };
    if (!GoOnAfterSaveQuestion(tr("Runs are modified, do you want to save first?"), saveRuns))
        return false;
    ModifiedRun = false;
    return true;
}

void TfrmMain2::ProjectRowChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (FUpdatingProjects)
        return;
    if (!ResolvePendingRuns()) {
        // Kept as a plain number because the queued call runs after this signal, when the index
        // reference is no longer valid.
        const int row = previous.row();
        const auto restore = [this, row] {
            const QScopedValueRollback updating(FUpdatingProjects, true);
            ui->grdProjects->setCurrentIndex(FProjects->index(row, 0));
        };
        restore();
        // The keyboard handler goes on selecting the refused row after this
        // signal: select the kept row again once it is done.
        QMetaObject::invokeMethod(this, restore, Qt::QueuedConnection);
        return;
    }
    const auto cursor = BusyCursor();
    UpdateRow(current.row());
}

TListedRuns TfrmMain2::ListedRuns() const
{
    return FRuns->ListedRuns();
}

// The listed runs are passed only when ModifiedRun is set, otherwise a null pointer. The flags are
// cleared after the write, so an exception from it leaves the changes marked as pending.
void TfrmMain2::SaveProjects(bool showMessage)
{
    {
        const auto cursor = BusyCursor();
        const TListedRuns listed = ListedRuns();
        ::SaveProjects(ProjectList.Read(), FProjects->ListedIDs(), currentProject,
                       ModifiedRun ? &listed : nullptr);
        ModifiedRun = false;
        Reload(CurrentRow());
        ModifiedProject = false;
    }
    if (showMessage)
        InfoMes(tr("All Projects and Runs are saved"));
}

void TfrmMain2::Reload(int row)
{
    LoadProjects();
    UpdateGridProjects();
    ModifiedRun = false;
    // Keeps the position as far as the new list allows: row 4 with four projects left becomes 3.
    // With none left the inner max makes the range 0 to 0, as std::clamp needs bounds in order.
    SelectProjectRow(std::clamp(row, 0, std::max(0, FProjects->rowCount() - 1)));
    ui->grdProjects->setFocus();
}

// Declining the save returns false and stops the caller, so neither the copy nor the run editor
// starts with pending changes.
bool TfrmMain2::SaveFirst()
{
    if (!IsModified())
        return true;
    if (!Confirm(tr("Projects or Runs are modified, do you want to save first?")))
        return false;
    SaveProjects(true);
    return true;
}

bool TfrmMain2::CheckSubstanceComplete(const QString &substanceGUID) const
{
    const TSubstanceUse use = SubstanceUse(substanceGUID);
    if (use == TSubstanceUse::Unknown)
        ShowErrorBox(UnknownSubstanceText());
    else if (use == TSubstanceUse::Incomplete)
        TDRAVInterface::GetSingleton()->ShowSubstanceErrorMessages(substanceGUID);
    return use == TSubstanceUse::Exportable;
}

// The Close button, Escape and the title bar's close all end in this override, so one question
// covers them. Returning without the base call keeps the window open with its changes.
void TfrmMain2::reject()
{
    if (IsModified()
        && !GoOnAfterSaveQuestion(tr("Projects and/or Runs are modified, do you want to save first?"),
                                  [this] {
                                      SaveProjects(true);
                                      return true;
                                  }))
        return;
    QDialog::reject();
}

void TfrmMain2::btnViewReportClick()
{
    if (!currentProject) {
        Warning(tr("No projects available."));
        return;
    }
    const QString reportName = TProjectReport::GetReportName(*currentProject);
    if (QFileInfo::exists(reportName))
        ViewTextFile(reportName, this);
    else
        InfoMes(tr("Report not available. Please create it with aid 'Export ORBIK input...' button"));
}

void TfrmMain2::btnExportClick()
{
    TNotices notices;
    notices.ShowAfter([&] { TProjectExport(*this, TExportWriters::Standard()).Execute(notices); });
}

int TfrmMain2::CurrentRow() const
{
    return ui->grdProjects->currentIndex().row();
}

std::optional<TExportOptions> TfrmMain2::ChooseOptions(const TProject &project)
{
    TfrmProjectFiles dialog(project, this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Options();
}

void TfrmMain2::btnCopyProjectClick()
{
    if (!SaveFirst())
        return;
    if (!currentProject) {
        Warning(tr("No projects available."));
        return;
    }
    const int row = CurrentRow();
    TfrmCopyProject dialog(currentProject->GetName(), currentProject->Description, this);
    if (dialog.exec() == QDialog::Accepted)
        Attempt([&] {
            try {
                CopyProjectAs(*currentProject, dialog.NewName(), dialog.NewDescription()).Show();
            } catch (const ECopyNameTaken &taken) {
                // The cause is shown first; the rethrow then hands the refusal on to Attempt.
                ErrorOkCancel(taken.Cause());
                throw;
            }
        });
    // Reached after a cancelled or refused copy too. It must stay behind the copy, since it
    // releases the project currentProject points to.
    Reload(row);
}

void TfrmMain2::btnEditApplicationsClick()
{
    if (!SaveFirst())
        return;
    const int row = CurrentRow();
    if (currentProject && currentProject->Runs) {
        // The editor gets the ID instead of this window's project object, so the grids depend on
        // the reload below to show its results.
        TfrmRuns2 editor(currentProject->ID, this);
        editor.SetSingleAppicationsProject(currentProject->SingleApp());
        editor.exec();
    } else {
        Warning(tr("No runs available."));
    }
    Reload(row);
}

void TfrmMain2::btnRemoveProjectClick()
{
    if (FProjects->rowCount() == 0) {
        Warning(tr("No projects available."));
        return;
    }
    const int row = CurrentRow();
    if (!Attempt([row] { CheckProjectRemovable(row); }))
        return;
    if (!Ask(tr("Are you sure?")))
        return;
    // Pending run changes belong to this project, which goes as a whole.
    ModifiedRun = false;
    {
        // Removing the current row moves the grid to a neighbour, which would run
        // ProjectRowChanged without the guard.
        const QScopedValueRollback updating(FUpdatingProjects, true);
        FProjects->removeRow(row);
    }
    // The removal is pending until a save, so the list is not reloaded here. Removing row 4 of
    // five selects row 3; removing the sole project gives min(0, -1) = -1, and no row is selected.
    ModifiedProject = true;
    SelectProjectRow(std::min(row, FProjects->rowCount() - 1));
}

void TfrmMain2::btnRemoveRunClick()
{
    if (FRuns->rowCount() == 0) {
        Warning(tr("No runs available."));
        return;
    }
    const int projectRow = CurrentRow();
    // A single run is taken whichever cell is current. Otherwise the grid's row is mapped back
    // from the sorted order, and without a current run it is -1.
    const int row = FRuns->rowCount() == 1 ? 0 : FRunOrder->mapToSource(ui->grdRuns->currentIndex()).row();
    if (row < 0 || !currentProject)
        return;
    // The grid's list counts: runs removed before are still in the project.
    TRunRemoval outcome = TRunRemoval::Declined;
    if (!Attempt([&] {
            outcome = RemoveRuns(ProjectList.Read(), FProjects->ListedIDs(), *currentProject, projectRow,
                                 ListedRuns(), {FRuns->RunID(row)});
        }))
        return;
    if (outcome == TRunRemoval::Runs) {
        // The rowsRemoved signal sets ModifiedRun, so this removal counts as pending.
        FRuns->removeRow(row);
    } else if (outcome == TRunRemoval::Project) {
        {
            const QScopedValueRollback updating(FUpdatingProjects, true);
            FProjects->removeRow(projectRow);
        }
        const auto cursor = BusyCursor();
        // Read after the removal, CurrentRow is the neighbour the grid moved to, or -1 with no
        // project left, which Reload raises to 0.
        Reload(CurrentRow());
        ModifiedProject = false;
    }
}

void TfrmMain2::chkSelectAllClick(bool checked)
{
    FRuns->SetAllSelected(checked);
    ModifiedRun = true;
}

void TfrmMain2::ToggleSelected(int row)
{
    // The row counts in the grid's order. Taking the selection column's cell makes the toggle work
    // from any column, and row -1 maps to an invalid cell and changes nothing.
    const QModelIndex cell = FRunOrder->mapToSource(FRunOrder->index(row, TRunListModel::colSelected));
    if (!cell.isValid())
        return;
    // The change comes back as dataChanged, which sets ModifiedRun.
    FRuns->setData(cell, FRuns->IsSelected(cell.row()) ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

void TfrmMain2::RunHeaderClicked(int column)
{
    // Three clicks on column 3 give ascending, descending, then unsorted (-1). FSortDescending is
    // still true after that, but no column equals -1, so the next click starts ascending again, as
    // does a click on another column.
    if (FSortColumn != column) {
        FSortColumn = column;
        FSortDescending = false;
    } else if (!FSortDescending) {
        FSortDescending = true;
    } else {
        // The third click undoes the sort.
        FSortColumn = -1;
    }
    SortRuns();
}

void TfrmMain2::SortRuns()
{
    QHeaderView *header = ui->grdRuns->horizontalHeader();
    header->setSortIndicatorShown(FSortColumn >= 0);
    // Column -1 gives back the project's run order.
    const Qt::SortOrder order = FSortDescending ? Qt::DescendingOrder : Qt::AscendingOrder;
    // Without a sort column the arrow is already hidden, and -1 goes to the proxy alone.
    if (FSortColumn >= 0)
        header->setSortIndicator(FSortColumn, order);
    FRunOrder->sort(FSortColumn, order);
}
