/*
 * Edits the application patterns of one project's runs in two linked grids. Both grid models and
 * this window work on the one FEditor: the run grid's cursor picks the run, UpdateRow makes it
 * current, and the pick lists and application grid follow. Checked edits come back as signals; a
 * refused one returns the focus to its cell and blocks the next change of row. Runs are loaded on
 * the first show, so the single-application setting has to be made before that. FUpdating marks
 * cursor moves made by the window itself, which RunCellEntered ignores.
 */
#include "tfrmruns2.h"
#include "ui_tfrmruns2.h"

#include <db/tdmplovaado.h>
#include <models/tapplicationgridmodel.h>
#include <models/trungridmodel.h>
#include <ui/gridcolumns.h>
#include <ui/printtext.h>
#include <ui/savequestion.h>
#include <ui/tfrmdefaults.h>
#include <ui/tpicklistdelegate.h>
#include <util/decimalinput.h>
#include <util/eplovaerror.h>
#include <util/messages.h>
#include <util/twaitcursor.h>

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace {

// Width 0: the column is hidden. The others are the least a column gets:
// a wider header or text widens it, so that no day or caption is cut.
const QVector<int> cRunColumnWidths = {50, 70, 130, 66, 72, 85, 45, 42, 37, 42, 37, 84, 0, 84, 0, 84, 0};
const QVector<int> cApplicationColumnWidths = {66, 70, 150, 105};

// Only a width of 0 matters here; the other widths are applied later by FitColumns. It also sets
// the row height from the font: a font height of 15 gives rows of 21 pixels.
void HideColumns(QTableView *grid, const QVector<int> &widths)
{
    for (int column = 0; column < int(widths.size()); ++column)
        grid->setColumnHidden(column, widths[column] == 0);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
}

} // namespace

TfrmRuns2::TfrmRuns2(int projectID, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TfrmRuns2>())
    , FProjectID(projectID)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    FEditor.AcceptDecimalSeparator(UserDecimalSeparator());
    FRunModel = std::make_unique<TRunGridModel>(FEditor);
    FRunModel->SetInfoBrush(palette().brush(QPalette::ToolTipBase));
    ui->grdRuns->setModel(FRunModel.get());
    HideColumns(ui->grdRuns, cRunColumnWidths);
    FApplicationModel = std::make_unique<TApplicationGridModel>(FEditor);
    ui->grdApplications->setModel(FApplicationModel.get());
    HideColumns(ui->grdApplications, cApplicationColumnWidths);

    AppMeth_AirBlast = TRunsEditor::OfferedMethods(true);
    AppMeth_Groundspray = TRunsEditor::OfferedMethods(false);

    // The grid owns its delegate as parent, since setItemDelegate takes no ownership; the raw
    // pointer stays valid as long as the grid does.
    FRunDelegate = new TPickListDelegate(ui->grdRuns);
    ui->grdRuns->setItemDelegate(FRunDelegate);
    FApplicationDelegate = new TPickListDelegate(ui->grdApplications);
    ui->grdApplications->setItemDelegate(FApplicationDelegate);

    // This has to follow setModel, which gives the view a new selection model; a connection made
    // earlier would stay with the old one.
    connect(ui->grdRuns->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current, const QModelIndex &previous) {
                RunCellEntered(current.row(), current.column(), previous.row(), previous.column());
            });
    connect(FRunModel.get(), &TRunGridModel::EditChecked, this,
            [this](const QModelIndex &index, bool accepted, const TEditCheck &notices) {
                notices.Show();
                AllowRowChange = accepted;
                // The pick lists and the application grid follow the new pattern.
                if (accepted)
                    UpdateRow(currentRun);
                else
                    KeepFocusIn(ui->grdRuns, index);
            });
    connect(FApplicationModel.get(), &TApplicationGridModel::EditRefused, this,
            [this](const QModelIndex &index, const QString &reason) {
                ShowErrorBox(reason);
                KeepFocusIn(ui->grdApplications, index);
            });
    connect(ui->btnCopy, &QPushButton::clicked, this, &TfrmRuns2::btnCopyClick);
    connect(ui->btnDefault, &QPushButton::clicked, this, &TfrmRuns2::btnDefaultClick);
    connect(ui->btnPrint, &QPushButton::clicked, this, &TfrmRuns2::btnPrintClick);
    connect(ui->btnSave, &QPushButton::clicked, this, &TfrmRuns2::Save);
    connect(ui->btnClose, &QPushButton::clicked, this, &TfrmRuns2::reject);

    // No run is current yet, so this hides the runoff columns and their label until the runs are
    // loaded.
    FillApplicationGrid();
}

TfrmRuns2::~TfrmRuns2() = default;

void TfrmRuns2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window can get several show events. Without the flag a later one would load the runs again
    // and drop unsaved changes.
    if (!FShown) {
        FShown = true;
        OpenRuns();
        WidenToShowColumns(*this, *ui->grdRuns);
    }
    // The label stands above the First and Last columns.
    const QTableView *grid = ui->grdRuns;
    // The margin is worked out at each show, because it depends on where the first day column
    // stands after the columns have been fitted.
    ui->lblPossibleDays->setContentsMargins(grid->frameWidth() + grid->columnViewportPosition(rcFirstDay), 0,
                                            0, 0);
}

void TfrmRuns2::OpenRuns()
{
    if (FSingleAppicationsProject)
        setWindowTitle(tr("Applications (Nr of applications cannot be changed)"));
    AllowRowChange = true;
    FRunModel->SetSingleApplications(FSingleAppicationsProject);
    FEditor.LoadRuns(FProjectID);
    {
        // Resetting the model can move the grid's cursor; the flag keeps RunCellEntered from
        // acting on that. The editor is loaded first, so that the model finds the new runs.
        const QScopedValueRollback updating(FUpdating, true);
        FRunModel->Reset();
    }
    ui->grdRuns->setFocus();
    if (FEditor.RunCount() == 0) {
        UpdateRow(-1);
    } else {
        // SelectRunCell silences RunCellEntered, so the tooltip and the current run are set by
        // hand below.
        SelectRunCell(0, rcMethod);
        ui->grdRuns->setToolTip(RunColumnHint(rcMethod, FEditor.Run(0).NumberOfApplications));
        UpdateRow(0);
    }
    FitColumns();
}

void TfrmRuns2::FitColumns()
{
    // The texts of both method lists are measured, not just those of the current run, because the
    // widths are not fitted again when another run becomes current.
    QStringList methods = AppMeth_AirBlast + AppMeth_Groundspray;
    methods.removeDuplicates();
    QStringList camTypes;
    for (const QString &method : methods)
        camTypes << dmPlovaADO->Reference().GetAllowedCAMTypes(method);
    FitColumnWidths(*ui->grdRuns, cRunColumnWidths, {{rcMethod, methods}});
    const QLabel &days = *ui->lblPossibleDays;
    SpanColumns(*ui->grdRuns, rcFirstDay, rcLastDayNr, days.fontMetrics().horizontalAdvance(days.text()));
    // With the runoff columns shown, so that they keep their width when a
    // runoff run shows them.
    const bool runoffShown = !ui->grdApplications->isColumnHidden(acCAM);
    for (const int column : {acCAM, acDepth})
        ui->grdApplications->setColumnHidden(column, false);
    QTableView *applications = ui->grdApplications;
    FitColumnWidths(*applications, cApplicationColumnWidths, {{acCAM, camTypes}});
    // Room for a runoff run's columns beside the pattern group, a scroll bar for many applications included.
    applications->setMinimumWidth(applications->horizontalHeader()->length() + 2 * applications->frameWidth()
                                  + applications->verticalScrollBar()->sizeHint().width());
    // Puts the columns back as FillApplicationGrid left them: still shown when the current run is
    // a runoff run, hidden otherwise.
    for (const int column : {acCAM, acDepth})
        applications->setColumnHidden(column, !runoffShown);
}

void TfrmRuns2::FillApplicationGrid()
{
    const TRun *run = currentRun >= 0 ? &FEditor.Run(currentRun) : nullptr;
    FApplicationModel->SetRun(currentRun);
    const bool runoff = run && run->IsRunoff();
    for (const int column : {acCAM, acDepth})
        ui->grdApplications->setColumnHidden(column, !runoff);
    ui->lblPRZMInput->setVisible(runoff);
    ui->grdApplications->setToolTip(runoff ? tr("See help, subject CAM") : QString());
}

void TfrmRuns2::UpdateRow(int row)
{
    // A row outside the runs counts as none: with 3 runs, rows -1 and 3 both give -1. The pick
    // lists and the substance caption then keep their last contents, while the application grid is
    // told that there is no run.
    currentRun = row >= 0 && row < FEditor.RunCount() ? row : -1;
    if (currentRun >= 0) {
        const TRun &run = FEditor.Run(currentRun);
        FRunDelegate->SetPickList(rcMethod, dmPlovaADO->Reference().IsCropWithAirBlast(run.CropID)
                                                ? AppMeth_AirBlast
                                                : AppMeth_Groundspray);
        // The CAM types depend on the run's method, which is why an accepted edit calls UpdateRow
        // again although the row is the same.
        FApplicationDelegate->SetPickList(acCAM,
                                          dmPlovaADO->Reference().GetAllowedCAMTypes(run.ApplicationMethod));
        ui->lblSubstance->setText(run.GetSubstanceCaption());
    }
    FillApplicationGrid();
}

// Decides whether the cursor may stay in the cell it has just reached. After a refused edit in row
// 2, a move to row 4 is sent back to row 2 and the flag is set again, so a second attempt
// succeeds. The current run changes only after both checks have passed, so a move that is sent
// back leaves it in step with the cursor.
void TfrmRuns2::RunCellEntered(int row, int column, int previousRow, int previousColumn)
{
    if (FUpdating || row < 0 || column < 0)
        return;
    if (row != previousRow) {
        const bool allowed = row < FEditor.RunCount() && AllowRowChange;
        AllowRowChange = true;
        if (!allowed) {
            RestoreRunCell(previousRow, previousColumn);
            return;
        }
    }
    // Columns before the first editable one cannot be entered, even within the same row.
    if (column < cFirstEditableRunColumn) {
        RestoreRunCell(previousRow, previousColumn);
        return;
    }
    AllowRowChange = true;
    ui->grdRuns->setToolTip(RunColumnHint(column, FEditor.Run(row).NumberOfApplications));
    if (row != previousRow)
        UpdateRow(row);
}

// The index is kept as a persistent one because the work is queued: should the model be reset in
// the meantime, it becomes invalid and only the focus is set.
void TfrmRuns2::KeepFocusIn(QTableView *grid, const QModelIndex &index)
{
    // The error box has taken the focus; once the editor has closed, the
    // window would give it to its first control when it is active again.
    const QPersistentModelIndex refused(index);
    QMetaObject::invokeMethod(
        this,
        [grid, refused] {
            if (refused.isValid())
                grid->setCurrentIndex(refused);
            grid->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

// Moves the cursor without RunCellEntered reacting. A caller that goes to another run has to call
// UpdateRow itself.
void TfrmRuns2::SelectRunCell(int row, int column)
{
    const QScopedValueRollback updating(FUpdating, true);
    ui->grdRuns->setCurrentIndex(FRunModel->index(row, column));
}

void TfrmRuns2::RestoreRunCell(int row, int column)
{
    // The grid had no current cell before, so there is nothing to go back to.
    if (row < 0)
        return;
    SelectRunCell(row, column);
    // The view goes on selecting the refused cell after this signal: select
    // the kept one again once it is done.
    QMetaObject::invokeMethod(
        this, [this, row, column] { SelectRunCell(row, column); }, Qt::QueuedConnection);
}

bool TfrmRuns2::Save()
{
    try {
        // The wait cursor ends with the try block, before either message box opens.
        const TWaitCursor busy;
        FEditor.Save();
    } catch (const EPlovaError &error) {
        ShowErrorBox(error.Message());
        return false;
    }
    InfoMes(tr("All Runs are saved"));
    return true;
}

void TfrmRuns2::reject()
{
    // Save is passed as a callback that reports success. When the question returns false, the
    // window stays open with its changes.
    if (FEditor.Modified()
        && !GoOnAfterSaveQuestion(tr("Runs or applications are modified, do you want to save first?"),
                                  [this] { return Save(); }))
        return;
    QDialog::reject();
}

void TfrmRuns2::btnCopyClick()
{
    if (currentRun < 0)
        return;
    const TEditCheck notices = FEditor.CopyPattern(currentRun);
    notices.Show();
    // The run grid is told of the copied patterns first; UpdateRow then renews the pick lists and
    // application grid for the current run.
    FRunModel->RunsChanged();
    UpdateRow(currentRun);
}

void TfrmRuns2::btnDefaultClick()
{
    if (currentRun < 0)
        return;
    const TRun &run = FEditor.Run(currentRun);
    TfrmDefaults defaults(this);
    defaults.OpenDefaults(run.GetSubstanceCaption(), run.SubstanceGUID);
    InfoMes(tr("When two waterbodies exist for the location the default application pattern must be "
               "defined for both waterbodies, and must be exactly the same."));
    defaults.exec();
}

void TfrmRuns2::btnPrintClick()
{
    QPrinter printer;
    if (ChoosePrinter(this, printer))
        PrintWindow(printer);
}

void TfrmRuns2::PrintWindow(QPrinter &printer)
{
    // Set before the painter starts, so that the page and the viewport read from it are already
    // landscape.
    printer.setPageOrientation(QPageLayout::Landscape);
    ui->btnPrint->hide();
    const QPixmap image = grab();
    ui->btnPrint->show();
    QPainter painter(&printer);
    const QRect page = painter.viewport();
    QSize size = image.size();
    // The smaller of the two factors counts: an image of 1000 x 600 on a page of 3000 x 2000 is
    // enlarged 3 times, to 3000 x 1800, leaving a strip free at the bottom.
    size.scale(page.size(), Qt::KeepAspectRatio);
    // Viewport and window together map image pixels to page units, so the picture can be drawn at
    // 0, 0 in its own size and still fill the scaled area.
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(image.rect());
    painter.drawPixmap(0, 0, image);
    // Ends the print job before the orientation is turned back, so the printed page keeps its
    // landscape layout.
    painter.end();
    printer.setPageOrientation(QPageLayout::Portrait);
}
