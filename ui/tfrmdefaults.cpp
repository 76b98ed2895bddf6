#include "tfrmdefaults.h"
#include "ui_tfrmdefaults.h"

#include <commands/defaultpatterns.h>
#include <db/tdataset.h>
#include <db/tdmplovaado.h>
#include <ui/gridcolumns.h>
#include <ui/savequestion.h>
#include <ui/tpicklistdelegate.h>
#include <util/eplovaerror.h>
#include <util/messages.h>

#include <QHeaderView>

namespace {

// The least width of each column; wider texts widen it.
const QVector<int> cColumnWidths = {170, 70, 85, 85, 45, 42, 37, 42, 37, 87};

} // namespace

TfrmDefaults::TfrmDefaults(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TfrmDefaults>())
{
    ui->setupUi(this);
    FitColumnWidths(*ui->grdDefaults, cColumnWidths);
    ui->grdDefaults->verticalHeader()->setDefaultSectionSize(ui->grdDefaults->fontMetrics().height() + 6);

    dmPlovaADO->GetCrops(false, Crops);
    dmPlovaADO->GetLocations(false, Locations);
    ApplMethods = dmPlovaADO->GetApplicationMethodes(-1);

    FDelegate = new TPickListDelegate(ui->grdDefaults);
    FDelegate->SetPickList(colCrop, Crops);
    FDelegate->SetPickList(colNrInSeason, {QStringLiteral("1st"), QStringLiteral("2nd")});
    FDelegate->SetPickList(colScenario, Locations);
    FDelegate->SetPickList(colMethod, ApplMethods);
    FDelegate->SetCheck([this](const QModelIndex &index, const QString &text) {
        return CheckCellEdit(index.row(), index.column(), text);
    });
    ui->grdDefaults->setItemDelegate(FDelegate);

    connect(ui->grdDefaults, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { CellEntered(row, column); });
    connect(ui->btnAdd, &QPushButton::clicked, this, &TfrmDefaults::btnAddClick);
    connect(ui->btnRemove, &QPushButton::clicked, this, &TfrmDefaults::btnRemoveClick);
    connect(ui->btnSave, &QPushButton::clicked, this, &TfrmDefaults::Save);
    connect(ui->btnClose, &QPushButton::clicked, this, &TfrmDefaults::reject);

    ui->grdDefaults->setRowCount(1);
    SetRowTexts(0, QStringList());
    SetButtons();
}

TfrmDefaults::~TfrmDefaults()
{
    if (dmPlovaADO)
        dmPlovaADO->CloseDefaults();
}

void TfrmDefaults::OpenDefaults(const QString &substanceCaption, const QString &substanceGUID)
{
    ui->edtSubstance->setText(substanceCaption);
    SubstanceGUID = substanceGUID;
    DefaultTable = &dmPlovaADO->OpenDefaults(substanceGUID);

    const std::vector<TDefaultItem> patterns = LoadDefaultPatterns(*DefaultTable);
    ui->grdDefaults->setRowCount(qMax(1, int(patterns.size())));
    SetRowTexts(0, QStringList());
    for (size_t row = 0; row < patterns.size(); ++row)
        SetRowTexts(int(row), DefaultPatternRow(patterns[row]));
    FitColumnWidths(*ui->grdDefaults, cColumnWidths);
    ui->grdDefaults->setCurrentCell(0, 0);
    ui->grdDefaults->setFocus();
    FModified = false;
    SetButtons();
}

void TfrmDefaults::reject()
{
    if (FModified
        && !GoOnAfterSaveQuestion(QStringLiteral("Defaults are modified, do you want to save first?"),
                                  [this] { return Save(); }))
        return;
    ReleaseDefaults();
    QDialog::reject();
}

void TfrmDefaults::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The label stands above the First and Last columns.
    const QTableWidget *grid = ui->grdDefaults;
    ui->lblPossibleDays->setContentsMargins(grid->frameWidth() + grid->verticalHeader()->width()
                                                + grid->columnViewportPosition(colFirstDay),
                                            0, 0, 0);
}

bool TfrmDefaults::HoldsPatterns() const
{
    const QTableWidget *grid = ui->grdDefaults;
    return grid->rowCount() > 1 || (grid->rowCount() == 1 && !RowTexts(0).at(colCrop).isEmpty());
}

void TfrmDefaults::SetButtons()
{
    const bool holdsPatterns = HoldsPatterns();
    ui->btnRemove->setEnabled(holdsPatterns);
    ui->grdDefaults->setEnabled(holdsPatterns);
}

QStringList TfrmDefaults::RowTexts(int row) const
{
    QStringList texts;
    for (int column = 0; column < cDefaultsColumnCount; ++column) {
        const QTableWidgetItem *item = ui->grdDefaults->item(row, column);
        texts << (item ? item->text() : QString());
    }
    return texts;
}

void TfrmDefaults::SetRowTexts(int row, const QStringList &texts)
{
    for (int column = 0; column < cDefaultsColumnCount; ++column) {
        const QString text = texts.value(column);
        if (QTableWidgetItem *item = ui->grdDefaults->item(row, column))
            item->setText(text);
        else
            ui->grdDefaults->setItem(row, column, new QTableWidgetItem(text));
    }
}

QVector<QStringList> TfrmDefaults::GridRows() const
{
    QVector<QStringList> rows;
    for (int row = 0; row < ui->grdDefaults->rowCount(); ++row)
        rows << RowTexts(row);
    return rows;
}

bool TfrmDefaults::CheckCellEdit(int row, int column, const QString &text)
{
    QStringList texts = RowTexts(row);
    if (!CheckDefaultPatternEdit(texts, column, text))
        return false;
    // The delegate writes the edited cell itself; here go the derived ones.
    texts[column] = RowTexts(row).at(column);
    SetRowTexts(row, texts);
    FModified = true;
    return true;
}

void TfrmDefaults::CellEntered(int row, int column)
{
    if (row < 0 || column < 0)
        return;
    ui->grdDefaults->setToolTip(DefaultPatternHint(column, RowTexts(row).at(colNrOfAppls)));
}

bool TfrmDefaults::Save()
{
    try {
        const int stored = SaveDefaultPatterns(SubstanceGUID, GridRows());
        FModified = false;
        InfoMes(QStringLiteral("Saved %1 default application patterns.").arg(stored));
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
        dmPlovaADO->CloseDefaults();
    DefaultTable = nullptr;
}

void TfrmDefaults::btnAddClick()
{
    QTableWidget *grid = ui->grdDefaults;
    int row = 0;
    if (HoldsPatterns()) {
        row = grid->rowCount();
        grid->insertRow(row);
    } else {
        grid->setRowCount(1);
    }
    SetRowTexts(row, NewDefaultPatternRow());
    FitColumnWidths(*grid, cColumnWidths);
    dmPlovaADO->GetLocationsWithCrop(cNewPatternCropID, Locations);
    FDelegate->SetPickList(colScenario, Locations);
    FModified = true;
    SetButtons();
    grid->setCurrentCell(row, colCrop);
}

void TfrmDefaults::btnRemoveClick()
{
    QTableWidget *grid = ui->grdDefaults;
    if (grid->rowCount() <= 1)
        SetRowTexts(0, QStringList());
    else if (grid->currentRow() >= 0)
        grid->removeRow(grid->currentRow());
    else
        return;
    // A removal is a change the close prompt must not lose.
    FModified = true;
    SetButtons();
}
