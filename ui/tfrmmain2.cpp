#include "tfrmmain2.h"
#include "ui_tfrmmain2.h"

#include <commands/reportfile.h>
#include <db/tdataset.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <drav_units/tdravinterface.h>
#include <export/texportwriters.h>
#include <substances/substancestates.h>
#include <ui/gridcolumns.h>
#include <ui/savequestion.h>
#include <ui/tfrmcopyproject.h>
#include <ui/tfrmfileview.h>
#include <ui/tfrmprojectfiles.h>
#include <ui/tfrmruns2.h>
#include <util/eplovaerror.h>
#include <util/messages.h>

#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>

namespace {

struct TColumn
{
    const char *Caption;
    int Width;
};

constexpr TColumn cProjectColumns[]
    = {{QT_TRANSLATE_NOOP("TfrmMain2", "ID"), 44},           {QT_TRANSLATE_NOOP("TfrmMain2", "Caption"), 160},
       {QT_TRANSLATE_NOOP("TfrmMain2", "Description"), 325}, {QT_TRANSLATE_NOOP("TfrmMain2", "Created"), 112},
       {QT_TRANSLATE_NOOP("TfrmMain2", "Path"), 233},        {QT_TRANSLATE_NOOP("TfrmMain2", "Status"), 90}};
constexpr TColumn cRunColumns[] = {{QT_TRANSLATE_NOOP("TfrmMain2", "ID"), 64},
                                   {QT_TRANSLATE_NOOP("TfrmMain2", "Caption"), 224},
                                   {QT_TRANSLATE_NOOP("TfrmMain2", "Substance"), 89},
                                   {QT_TRANSLATE_NOOP("TfrmMain2", "Crop"), 152},
                                   {QT_TRANSLATE_NOOP("TfrmMain2", "No in Season"), 90},
                                   {QT_TRANSLATE_NOOP("TfrmMain2", "Location"), 64},
                                   {QT_TRANSLATE_NOOP("TfrmMain2", "Waterlayer"), 68},
                                   {QT_TRANSLATE_NOOP("TfrmMain2", "# Appls."), 54},
                                   {QT_TRANSLATE_NOOP("TfrmMain2", "Selected for Report"), 124}};

constexpr int cIDColumn = 0;
constexpr int cCaptionColumn = 1;
constexpr int cSelectedColumn = 8;

QString SelectionText(bool selected)
{
    return selected ? QCoreApplication::translate("TfrmMain2", "True")
                    : QCoreApplication::translate("TfrmMain2", "False");
}

template<std::size_t N> void SetColumns(QTableWidget *grid, const TColumn (&columns)[N])
{
    grid->setColumnCount(int(N));
    for (int c = 0; c < int(N); ++c) {
        grid->setHorizontalHeaderItem(
            c, new QTableWidgetItem(QCoreApplication::translate("TfrmMain2", columns[c].Caption)));
        grid->setColumnWidth(c, columns[c].Width);
    }
}

template<std::size_t N> QVector<int> LeastWidths(const TColumn (&columns)[N])
{
    QVector<int> widths;
    for (const TColumn &column : columns)
        widths << column.Width;
    return widths;
}

QTableWidgetItem *Cell(const QVariant &value)
{
    auto *item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value);
    return item;
}

int RowID(const QTableWidget *grid, int row)
{
    const QTableWidgetItem *item = grid->item(row, cIDColumn);
    return item ? item->data(Qt::DisplayRole).toInt() : 0;
}

/// Runs a command; a refusal is shown in the error box. False when refused.
template<typename TCommand> bool Attempt(TCommand command)
{
    try {
        command();
        return true;
    } catch (const EPlovaError &error) {
        ShowErrorBox(error.Message());
        return false;
    }
}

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
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    SetColumns(ui->grdProjects, cProjectColumns);
    SetColumns(ui->grdRuns, cRunColumns);
    ui->grdRuns->horizontalHeader()->setSectionsClickable(true);

    connect(ui->grdProjects->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TfrmMain2::ProjectRowChanged);
    ui->grdProjects->viewport()->installEventFilter(this);
    connect(ui->grdRuns, &QTableWidget::cellDoubleClicked, this, [this](int row) { RunDoubleClicked(row); });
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
    SelectProjectRow(ui->grdProjects->rowCount() - 1);
}

int TfrmMain2::LoadProjects()
{
    currentProject = nullptr;
    ProjectList = dmPlovaADO->GetProjects();
    return int(ProjectList.size());
}

void TfrmMain2::UpdateGridProjects()
{
    const QScopedValueRollback updating(FUpdatingProjects, true);
    QTableWidget *grid = ui->grdProjects;
    grid->setRowCount(0);
    grid->setRowCount(int(ProjectList.size()));
    const QLocale locale = QLocale::system();
    for (int row = 0; row < int(ProjectList.size()); ++row) {
        const TProject &project = *ProjectList[row];
        grid->setItem(row, 0, Cell(project.ID));
        grid->setItem(row, 1, Cell(project.GetName()));
        grid->setItem(row, 2, Cell(project.Description));
        grid->setItem(row, 3, Cell(locale.toString(project.CreationDate, QLocale::ShortFormat)));
        grid->setItem(row, 4, Cell(project.GetPath()));
        QTableWidgetItem *status = Cell(project.CanExport() ? tr("OK") : tr("Not OK"));
        status->setToolTip(ExportStatusReason(project));
        grid->setItem(row, 5, status);
    }
}

void TfrmMain2::UpdateRow(int row)
{
    const int id = row >= 0 && row < ui->grdProjects->rowCount() ? RowID(ui->grdProjects, row) : 0;
    const auto found
        = std::find_if(ProjectList.begin(), ProjectList.end(),
                       [id](const std::unique_ptr<TProject> &project) { return project->ID == id; });
    currentProject = found == ProjectList.end() ? nullptr : found->get();
    FillRunGrid();
}

void TfrmMain2::FillRunGrid()
{
    QTableWidget *grid = ui->grdRuns;
    grid->setRowCount(0);
    FSelection.clear();
    if (!currentProject || !currentProject->Runs)
        return;
    const TAggregationList &runs = *currentProject->Runs;
    const QString substance = currentProject->GetSubstanceName();
    grid->setRowCount(runs.size());
    for (int i = runs.getFirstIndex(); i <= runs.getLastIndex(); ++i) {
        const TRun &run = *runs.getItemAs<TRun>(i);
        const int row = i - runs.getFirstIndex();
        grid->setItem(row, 0, Cell(run.RunID));
        grid->setItem(row, 1, Cell(run.Name));
        grid->setItem(row, 2, Cell(substance));
        grid->setItem(row, 3, Cell(run.GetCropCaption()));
        grid->setItem(row, 4, Cell(run.CropNr));
        grid->setItem(row, 5, Cell(run.GetLocationCaption()));
        grid->setItem(row, 6, Cell(run.WaterbodyTypeCode));
        grid->setItem(row, 7, Cell(run.NumberOfApplications));
        FSelection.insert(run.RunID, run.SelectedForExport);
        grid->setItem(row, cSelectedColumn, Cell(SelectionText(run.SelectedForExport)));
    }
    SortRuns();
    FitColumnWidths(*grid, LeastWidths(cRunColumns));
    if (grid->rowCount() > 0)
        grid->setCurrentCell(0, 0);
}

void TfrmMain2::SelectProjectRow(int row)
{
    {
        const QScopedValueRollback updating(FUpdatingProjects, true);
        if (row >= 0 && row < ui->grdProjects->rowCount()) {
            ui->grdProjects->setCurrentCell(row, 0);
            ui->grdProjects->scrollToItem(ui->grdProjects->item(row, 0));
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
        if (row >= 0 && row != ui->grdProjects->currentRow() && !ResolvePendingRuns())
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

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
        const int row = previous.row();
        const auto restore = [this, row] {
            const QScopedValueRollback updating(FUpdatingProjects, true);
            ui->grdProjects->setCurrentCell(row, 0);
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
    TListedRuns listed;
    const QTableWidget *grid = ui->grdRuns;
    for (int row = 0; row < grid->rowCount(); ++row)
        listed.insert(RowID(grid, row), FSelection.value(RowID(grid, row)));
    return listed;
}

void TfrmMain2::SaveProjects(bool showMessage)
{
    {
        const auto cursor = BusyCursor();
        QSet<int> gridIDs;
        for (int row = 0; row < ui->grdProjects->rowCount(); ++row)
            gridIDs.insert(RowID(ui->grdProjects, row));
        const TListedRuns listed = ListedRuns();
        ::SaveProjects(ProjectList, gridIDs, currentProject, ModifiedRun ? &listed : nullptr);
        ModifiedRun = false;
        Reload(ui->grdProjects->currentRow());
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
    SelectProjectRow(std::clamp(row, 0, std::max(0, ui->grdProjects->rowCount() - 1)));
    ui->grdProjects->setFocus();
}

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
    return ::CheckSubstanceComplete(
        substanceGUID, [&] { TDRAVInterface::GetSingleton()->ShowSubstanceErrorMessages(substanceGUID); });
}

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
    QString reportName;
    try {
        reportName = ExistingReportName(*currentProject);
    } catch (const EPlovaError &missing) {
        InfoMes(missing.Message());
        return;
    }
    ViewTextFile(reportName, this);
}

void TfrmMain2::btnExportClick()
{
    TProjectExport(*this, TExportWriters::Standard()).Execute();
}

int TfrmMain2::CurrentRow() const
{
    return ui->grdProjects->currentRow();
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
    const int row = ui->grdProjects->currentRow();
    TfrmCopyProject dialog(currentProject->GetName(), currentProject->Description, this);
    if (dialog.exec() == QDialog::Accepted)
        Attempt([&] { CopyProjectAs(*currentProject, dialog.NewName(), dialog.NewDescription()); });
    Reload(row);
}

void TfrmMain2::btnEditApplicationsClick()
{
    if (!SaveFirst())
        return;
    const int row = ui->grdProjects->currentRow();
    if (currentProject && currentProject->Runs) {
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
    QTableWidget *grid = ui->grdProjects;
    if (grid->rowCount() == 0) {
        Warning(tr("No projects available."));
        return;
    }
    const int row = grid->currentRow();
    if (!Attempt([row] { CheckProjectRemovable(row); }))
        return;
    if (!Ask(tr("Are you sure?")))
        return;
    // Pending run changes belong to this project, which goes as a whole.
    ModifiedRun = false;
    {
        const QScopedValueRollback updating(FUpdatingProjects, true);
        grid->removeRow(row);
    }
    ModifiedProject = true;
    SelectProjectRow(std::min(row, grid->rowCount() - 1));
}

void TfrmMain2::btnRemoveRunClick()
{
    QTableWidget *runs = ui->grdRuns;
    if (runs->rowCount() == 0) {
        Warning(tr("No runs available."));
        return;
    }
    const int projectRow = ui->grdProjects->currentRow();
    if (!Attempt([projectRow] { CheckRunRemovable(projectRow); }))
        return;
    // The rows left in the grid count: runs removed before are still in the project.
    if (runs->rowCount() == 1) {
        if (!Confirm(
                tr("Remove of last run of the project includes removal of the whole project. Are you sure?")))
            return;
        {
            const QScopedValueRollback updating(FUpdatingProjects, true);
            ui->grdProjects->removeRow(projectRow);
        }
        SaveProjects(false);
        return;
    }
    const int row = runs->currentRow();
    if (row < 0)
        return;
    if (!Ask(tr("Remove run: %1 ?").arg(runs->item(row, cCaptionColumn)->text())))
        return;
    runs->removeRow(row);
    ModifiedRun = true;
}

void TfrmMain2::SetSelected(int runID, bool selected)
{
    FSelection.insert(runID, selected);
    QTableWidget *grid = ui->grdRuns;
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (RowID(grid, row) == runID)
            grid->item(row, cSelectedColumn)->setText(SelectionText(selected));
    }
    ModifiedRun = true;
}

void TfrmMain2::chkSelectAllClick(bool checked)
{
    const QList<int> runIDs = FSelection.keys();
    for (const int runID : runIDs)
        SetSelected(runID, checked);
    ModifiedRun = true;
}

void TfrmMain2::RunDoubleClicked(int row)
{
    if (row < 0 || row >= ui->grdRuns->rowCount())
        return;
    const int runID = RowID(ui->grdRuns, row);
    SetSelected(runID, !FSelection.value(runID));
}

void TfrmMain2::RunHeaderClicked(int column)
{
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
    if (FSortColumn < 0) {
        // The project's run order is the order of the run IDs.
        ui->grdRuns->sortItems(cIDColumn, Qt::AscendingOrder);
        return;
    }
    const Qt::SortOrder order = FSortDescending ? Qt::DescendingOrder : Qt::AscendingOrder;
    header->setSortIndicator(FSortColumn, order);
    ui->grdRuns->sortItems(FSortColumn, order);
}
