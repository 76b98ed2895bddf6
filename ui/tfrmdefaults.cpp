/*
 * Runs the editor for one substance's default patterns. The constructor loads the pick lists and
 * ties grid, model and delegate together, OpenDefaults puts the stored rows into the model, and
 * Save hands the model's whole set to SaveDefaultPatterns. FModified links the steps: edits, added
 * and removed rows set it, a load or a successful save clears it, and reject asks its question
 * only while it is set.
 */
#include "tfrmdefaults.h"
#include "ui_tfrmdefaults.h"

#include <commands/defaultpatterns.h>
#include <db/tdataset.h>
#include <db/tdefaultitemrowmapper.h>
#include <db/tdmplovaado.h>
#include <models/tdefaultpatternsmodel.h>
#include <ui/gridcolumns.h>
#include <ui/savequestion.h>
#include <ui/tpicklistdelegate.h>
#include <util/daynumbers.h>
#include <util/eplovaerror.h>
#include <util/messages.h>

#include <QHeaderView>

#include <algorithm>

namespace {

// The least width of each column; wider texts widen it.
const QVector<int> cColumnWidths = {170, 70, 85, 85, 45, 42, 37, 42, 37, 87};

} // namespace

TfrmDefaults::TfrmDefaults(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TfrmDefaults>())
{
    ui->setupUi(this);
    FModel = new TDefaultPatternsModel(this);
    ui->grdDefaults->setModel(FModel);
    ui->grdDefaults->verticalHeader()->setDefaultSectionSize(ui->grdDefaults->fontMetrics().height() + 6);

    dmPlovaADO->Reference().GetCrops(false, Crops);
    dmPlovaADO->Reference().GetLocations(false, Locations);
    ApplMethods = dmPlovaADO->Reference().GetApplicationMethodes(-1);

    FDelegate = new TPickListDelegate(ui->grdDefaults);
    FDelegate->SetPickList(colCrop, Crops);
    FDelegate->SetPickList(colNrInSeason, {QStringLiteral("1st"), QStringLiteral("2nd")});
    FDelegate->SetPickList(colScenario, Locations);
    FDelegate->SetPickList(colMethod, ApplMethods);
    ui->grdDefaults->setItemDelegate(FDelegate);
    // Comes after the pick lists are set, because FitColumns reads the list for colNrInSeason back
    // from the delegate.
    FitColumns();

    // The selection model belongs to the model given to setModel above; setting another model
    // later would replace it and leave this connection behind.
    connect(ui->grdDefaults->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { CellEntered(current.row(), current.column()); });
    connect(FModel, &TDefaultPatternsModel::EditChecked, this,
            [](const QModelIndex &, const TEditCheck &notices) { notices.Show(); });
    // An accepted edit, Add and Remove change rows; loading resets them.
    connect(FModel, &QAbstractItemModel::dataChanged, this, [this] { FModified = true; });
    connect(ui->btnAdd, &QPushButton::clicked, this, &TfrmDefaults::btnAddClick);
    connect(ui->btnRemove, &QPushButton::clicked, this, &TfrmDefaults::btnRemoveClick);
    connect(ui->btnSave, &QPushButton::clicked, this, &TfrmDefaults::Save);
    connect(ui->btnClose, &QPushButton::clicked, this, &TfrmDefaults::reject);

    SetButtons();
}

TfrmDefaults::~TfrmDefaults()
{
    if (dmPlovaADO)
        dmPlovaADO->Defaults().CloseDefaults();
}

void TfrmDefaults::OpenDefaults(const QString &substanceCaption, const QString &substanceGUID)
{
    ui->edtSubstance->setText(substanceCaption);
    SubstanceGUID = substanceGUID;
    DefaultTable = &dmPlovaADO->Defaults().OpenDefaults(substanceGUID);

    FModel->SetPatterns(TDefaultItemRowMapper::ReadAll(*DefaultTable));
    FitColumns();
    ui->grdDefaults->setCurrentIndex(FModel->index(0, 0));
    ui->grdDefaults->setFocus();
    // Cleared after the rows are in place, so that nothing signalled during loading counts as a
    // change by the user.
    FModified = false;
    SetButtons();
}

void TfrmDefaults::reject()
{
    if (FModified && !GoOnAfterSaveQuestion(tr("Defaults are modified, do you want to save first?"), [this] {
            return Save();
        }))
        return;
    // Reached only when the window may close: Cancel or a failed save returns above with lists and
    // query still in use.
    ReleaseDefaults();
    QDialog::reject();
}

void TfrmDefaults::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    WidenToShowColumns(*this, *ui->grdDefaults);
    // The label stands above the First and Last columns.
    const QTableView *grid = ui->grdDefaults;
    // The sum is the x position of the First column within the grid: a frame of 1, a row header of
    // 20 and a column starting at 370 give a margin of 391.
    ui->lblPossibleDays->setContentsMargins(grid->frameWidth() + grid->verticalHeader()->width()
                                                + grid->columnViewportPosition(colFirstDay),
                                            0, 0, 0);
}

void TfrmDefaults::SetButtons()
{
    const bool holdsPatterns = FModel->HoldsPatterns();
    // Add is left out on purpose of this switch: it is the way out of an empty grid.
    ui->btnRemove->setEnabled(holdsPatterns);
    ui->grdDefaults->setEnabled(holdsPatterns);
}

void TfrmDefaults::FitColumns()
{
    QTableView &grid = *ui->grdDefaults;
    FitColumnWidths(grid, cColumnWidths,
                    {{colCrop, Crops},
                     {colNrInSeason, FDelegate->PickList(colNrInSeason)},
                     {colScenario, Locations},
                     {colMethod, ApplMethods}});
    // Any day text, also when the grid opens empty and a row is added.
    int dayText = 0;
    // All days are measured, since in a proportional font the longest text need not be the widest.
    for (int day = 1; day <= 365; ++day)
        dayText = std::max(dayText, TextColumnWidth(grid, DayNrToDayStr(day)));
    for (const int column : {colFirstDay, colLastDay})
        grid.setColumnWidth(column, std::max(grid.columnWidth(column), dayText));
    const int caption = ui->lblPossibleDays->fontMetrics().horizontalAdvance(ui->lblPossibleDays->text());
    // Comes last, as SpanColumns compares the caption with the widths the columns have by now and
    // adds only what is missing.
    SpanColumns(grid, colFirstDay, colLastDayNr, caption);
}

void TfrmDefaults::CellEntered(int row, int column)
{
    // The current index is invalid, with row and column -1, when no cell is current, such as after
    // a model reset.
    if (row < 0 || column < 0)
        return;
    ui->grdDefaults->setToolTip(DefaultPatternHint(column, FModel->NrOfAppls(row)));
}

bool TfrmDefaults::Save()
{
    try {
        const int stored = SaveDefaultPatterns(SubstanceGUID, FModel->Patterns());
        // Not reached when storing throws, so the grid still counts as modified and closing asks
        // again.
        FModified = false;
        InfoMes(tr("Saved %1 default application patterns.").arg(stored));
        return true;
    } catch (const EPlovaError &error) {
        ShowErrorBox(error.Message());
        return false;
    }
}

void TfrmDefaults::ReleaseDefaults()
{
    Crops.clear();
    Locations.clear();
    ApplMethods.clear();
    if (dmPlovaADO)
        dmPlovaADO->Defaults().CloseDefaults();
    DefaultTable = nullptr;
}

void TfrmDefaults::btnAddClick()
{
    const int row = FModel->AddRow(NewDefaultPattern());
    dmPlovaADO->Reference().GetLocationsWithCrop(cNewPatternCropID, Locations);
    FDelegate->SetPickList(colScenario, Locations);
    FModified = true;
    SetButtons();
    // Follows SetButtons, which enables the grid again if this is its first row.
    ui->grdDefaults->setCurrentIndex(FModel->index(row, colCrop));
}

void TfrmDefaults::btnRemoveClick()
{
    // Without a current cell the row is -1. When nothing was removed, the modified flag stays as
    // it was.
    if (!FModel->RemovePattern(ui->grdDefaults->currentIndex().row()))
        return;
    // A removal is a change the close prompt must not lose.
    FModified = true;
    SetButtons();
}
