#include "tfrmruns2.h"
#include "ui_tfrmruns2.h"

#include <db/tdmplovaado.h>
#include <ui/gridcolumns.h>
#include <ui/printtext.h>
#include <ui/savequestion.h>
#include <ui/tfrmdefaults.h>
#include <ui/tpicklistdelegate.h>
#include <util/messages.h>

#include <QGuiApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QScreen>

#include <algorithm>

namespace {

// Width 0: the column is hidden. The others are the least a column gets:
// a wider header or text widens it, so that no day or caption is cut.
const QVector<int> cRunColumnWidths = {50, 70, 130, 66, 72, 85, 45, 42, 37, 42, 37, 84, 0, 84, 0, 84, 0};
const QVector<int> cApplicationColumnWidths = {66, 70, 150, 105};

// Positions in the method list left out of the two pick lists.
constexpr int cGroundsprayPosition = 3;
constexpr int cAirBlastPosition = 1;

void SetColumnWidths(QTableWidget *grid, const QVector<int> &widths)
{
    for (int column = 0; column < grid->columnCount(); ++column)
        grid->setColumnHidden(column, widths[column] == 0);
    FitColumnWidths(*grid, widths);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
}

void SetCell(QTableWidget *grid, int row, int column, const QString &text, bool editable,
             const QBrush &background)
{
    QTableWidgetItem *item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, column, item);
    }
    item->setText(text);
    item->setFlags(editable ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
    item->setBackground(background);
}

QStringList RowTexts(const QTableWidget *grid, int row)
{
    QStringList texts;
    for (int column = 0; column < grid->columnCount(); ++column) {
        const QTableWidgetItem *item = grid->item(row, column);
        texts << (item ? item->text() : QString());
    }
    return texts;
}

} // namespace

TfrmRuns2::TfrmRuns2(int projectID, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TfrmRuns2>())
    , FProjectID(projectID)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    SetColumnWidths(ui->grdRuns, cRunColumnWidths);
    SetColumnWidths(ui->grdApplications, cApplicationColumnWidths);

    AppMeth_AirBlast = dmPlovaADO->GetApplicationMethodes(cGroundsprayPosition);
    AppMeth_Groundspray = dmPlovaADO->GetApplicationMethodes(cAirBlastPosition);

    FRunDelegate = new TPickListDelegate(ui->grdRuns);
    FRunDelegate->SetCheck([this](const QModelIndex &index, const QString &text) {
        return CheckRunCell(index.row(), index.column(), text);
    });
    ui->grdRuns->setItemDelegate(FRunDelegate);
    FApplicationDelegate = new TPickListDelegate(ui->grdApplications);
    FApplicationDelegate->SetCheck([this](const QModelIndex &index, const QString &text) {
        return CheckApplicationCell(index.row(), index.column(), text);
    });
    ui->grdApplications->setItemDelegate(FApplicationDelegate);

    connect(ui->grdRuns, &QTableWidget::currentCellChanged, this, &TfrmRuns2::RunCellEntered);
    connect(ui->grdRuns, &QTableWidget::cellChanged, this, [this] {
        if (FUpdating || !UpdateRows)
            return;
        UpdateRows = false;
        FillRunGrid();
        UpdateRow(currentRun);
    });
    connect(ui->grdApplications, &QTableWidget::cellChanged, this, [this] {
        if (FUpdating || !FUpdateApplications)
            return;
        FUpdateApplications = false;
        FillApplicationGrid();
    });
    connect(ui->btnCopy, &QPushButton::clicked, this, &TfrmRuns2::btnCopyClick);
    connect(ui->btnDefault, &QPushButton::clicked, this, &TfrmRuns2::btnDefaultClick);
    connect(ui->btnPrint, &QPushButton::clicked, this, &TfrmRuns2::btnPrintClick);
    connect(ui->btnSave, &QPushButton::clicked, this, &TfrmRuns2::Save);
    connect(ui->btnClose, &QPushButton::clicked, this, &TfrmRuns2::reject);

    FillApplicationGrid();
}

TfrmRuns2::~TfrmRuns2() = default;

void TfrmRuns2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!FShown) {
        FShown = true;
        OpenRuns();
        // Wide enough to show every run column, as far as the screen allows.
        const int missing = ui->grdRuns->horizontalHeader()->length() - ui->grdRuns->viewport()->width();
        if (missing > 0)
            resize(std::min(width() + missing, screen()->availableGeometry().width()), height());
    }
    // The label stands above the First and Last columns.
    const QTableWidget *grid = ui->grdRuns;
    ui->lblPossibleDays->setContentsMargins(grid->frameWidth() + grid->columnViewportPosition(rcFirstDay), 0,
                                            0, 0);
}

void TfrmRuns2::OpenRuns()
{
    if (FSingleAppicationsProject)
        setWindowTitle(QStringLiteral("Applications (Nr of applications cannot be changed)"));
    AllowRowChange = true;
    FEditor.LoadRuns(FProjectID);
    FillRunGrid();
    ui->grdRuns->setFocus();
    if (FEditor.RunCount() == 0) {
        UpdateRow(-1);
        return;
    }
    SelectRunCell(0, rcMethod);
    ui->grdRuns->setToolTip(RunColumnHint(rcMethod, RunRowTexts(0).at(rcNrOfAppls)));
    UpdateRow(0);
}

bool TfrmRuns2::IsEditableRunColumn(int column) const
{
    if (FSingleAppicationsProject && (column == rcNrOfAppls || column == rcMinInterval))
        return false;
    return column >= cFirstEditableRunColumn && column <= rcMinInterval;
}

bool TfrmRuns2::IsInfoRunColumn(int column) const
{
    if (FSingleAppicationsProject && (column == rcNrOfAppls || column == rcMinInterval))
        return true;
    return column < cFirstEditableRunColumn || column == rcEmergenceDay || column == rcHarvestDay;
}

void TfrmRuns2::FillRunGrid()
{
    const QScopedValueRollback updating(FUpdating, true);
    QTableWidget *grid = ui->grdRuns;
    const QBrush info = palette().brush(QPalette::ToolTipBase);
    grid->setRowCount(FEditor.RunCount());
    for (int row = 0; row < FEditor.RunCount(); ++row) {
        const QStringList texts = FEditor.RunRow(row);
        for (int column = 0; column < cRunColumnCount; ++column)
            SetCell(grid, row, column, texts[column], IsEditableRunColumn(column),
                    IsInfoRunColumn(column) ? info : QBrush());
    }
    FitColumnWidths(*grid, cRunColumnWidths);
}

void TfrmRuns2::FillApplicationGrid()
{
    const QScopedValueRollback updating(FUpdating, true);
    QTableWidget *grid = ui->grdApplications;
    const TRun *run = currentRun >= 0 ? &FEditor.Run(currentRun) : nullptr;
    QVector<QStringList> rows;
    if (run)
        rows = TRunsEditor::ApplicationRows(*run);
    const bool withApplications = !rows.isEmpty();
    if (!withApplications)
        rows << QStringList();
    grid->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < cApplicationColumnCount; ++column)
            SetCell(grid, row, column, rows[row].value(column), withApplications && column != acNr, QBrush());

    const bool runoff = run && run->IsRunoff();
    for (const int column : {acCAM, acDepth})
        grid->setColumnHidden(column, !runoff);
    FitColumnWidths(*grid, cApplicationColumnWidths);
    ui->lblPRZMInput->setVisible(runoff);
    grid->setToolTip(runoff ? QStringLiteral("See help, subject CAM") : QString());
}

QStringList TfrmRuns2::RunRowTexts(int row) const
{
    return RowTexts(ui->grdRuns, row);
}

QVector<QStringList> TfrmRuns2::ApplicationGridRows() const
{
    QVector<QStringList> rows;
    for (int row = 0; row < ui->grdApplications->rowCount(); ++row)
        rows << RowTexts(ui->grdApplications, row);
    return rows;
}

void TfrmRuns2::UpdateRow(int row)
{
    currentRun = row >= 0 && row < FEditor.RunCount() ? row : -1;
    if (currentRun >= 0) {
        const TRun &run = FEditor.Run(currentRun);
        FRunDelegate->SetPickList(rcMethod, dmPlovaADO->IsCropWithAirBlast(run.CropID) ? AppMeth_AirBlast
                                                                                       : AppMeth_Groundspray);
        FApplicationDelegate->SetPickList(acCAM, dmPlovaADO->GetAllowedCAMTypes(run.ApplicationMethod));
        ui->lblSubstance->setText(run.GetSubstanceCaption());
    }
    FillApplicationGrid();
}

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
    if (column < cFirstEditableRunColumn) {
        RestoreRunCell(previousRow, previousColumn);
        return;
    }
    AllowRowChange = true;
    ui->grdRuns->setToolTip(RunColumnHint(column, RunRowTexts(row).at(rcNrOfAppls)));
    if (row != previousRow)
        UpdateRow(row);
}

void TfrmRuns2::SelectRunCell(int row, int column)
{
    const QScopedValueRollback updating(FUpdating, true);
    ui->grdRuns->setCurrentCell(row, column);
}

void TfrmRuns2::RestoreRunCell(int row, int column)
{
    if (row < 0)
        return;
    SelectRunCell(row, column);
    // The view goes on selecting the refused cell after this signal: select
    // the kept one again once it is done.
    QMetaObject::invokeMethod(
        this, [this, row, column] { SelectRunCell(row, column); }, Qt::QueuedConnection);
}

bool TfrmRuns2::CheckRunCell(int row, int column, const QString &text)
{
    QStringList texts = RunRowTexts(row);
    AllowRowChange = TRunsEditor::CheckRunEdit(texts, column, text);
    if (!AllowRowChange)
        return false;
    FEditor.UpdateRunsWithSameGroupCode(row, texts);
    UpdateRows = true;
    return true;
}

bool TfrmRuns2::CheckApplicationCell(int row, int column, const QString &text)
{
    if (currentRun < 0)
        return false;
    QVector<QStringList> rows = ApplicationGridRows();
    rows[row][column] = text;
    if (!FEditor.UpdateApplications(currentRun, rows))
        return false;
    FUpdateApplications = true;
    return true;
}

bool TfrmRuns2::Save()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved = FEditor.Save();
    QGuiApplication::restoreOverrideCursor();
    if (saved)
        InfoMes(QStringLiteral("All Runs are saved"));
    return saved;
}

void TfrmRuns2::reject()
{
    if (FEditor.Modified()
        && !GoOnAfterSaveQuestion(
            QStringLiteral("Runs or applications are modified, do you want to save first?"),
            [this] { return Save(); }))
        return;
    QDialog::reject();
}

void TfrmRuns2::btnCopyClick()
{
    if (currentRun < 0)
        return;
    FEditor.CopyPattern(currentRun);
    FillRunGrid();
    UpdateRow(currentRun);
}

void TfrmRuns2::btnDefaultClick()
{
    if (currentRun < 0)
        return;
    const TRun &run = FEditor.Run(currentRun);
    TfrmDefaults defaults(this);
    defaults.OpenDefaults(run.GetSubstanceCaption(), run.SubstanceGUID);
    InfoMes(
        QStringLiteral("When two waterbodies exist for the location the default application pattern must be "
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
    printer.setPageOrientation(QPageLayout::Landscape);
    ui->btnPrint->hide();
    const QPixmap image = grab();
    ui->btnPrint->show();
    QPainter painter(&printer);
    const QRect page = painter.viewport();
    QSize size = image.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(image.rect());
    painter.drawPixmap(0, 0, image);
    painter.end();
    printer.setPageOrientation(QPageLayout::Portrait);
}
