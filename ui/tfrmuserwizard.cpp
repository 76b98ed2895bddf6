/*
 * Leads the user through five steps that gather a project in FProject and save it at the end.
 * GoToStep is the hub: it first copies the controls into the project, then prepares the new page
 * from the project and writes the remaining controls back. Crops and scenarios share one
 * mechanism, a pair of lists between which items are moved. The scenario lists depend on the crops
 * and waterbody types chosen earlier, so they are rebuilt whenever their step is entered.
 */
#include "tfrmuserwizard.h"
#include "ui_tfrmuserwizard.h"

#include <commands/projectcommands.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tcrop.h>
#include <domain/tlocation.h>
#include <domain/tproject.h>
#include <domain/waterbodytypes.h>
#include <ui/tprojectwizardfields.h>

#include <QKeySequence>

#include <algorithm>

namespace {

constexpr int cLastStep = 5;

// A row outside the list, such as -1 for a list that has just become empty, leaves the selection
// as it is.
void SelectOne(QListWidget *list, int row)
{
    if (row >= 0 && row < list->count())
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

} // namespace

TfrmUserWizard::TfrmUserWizard(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TfrmUserWizard>())
    , FProject(std::make_unique<TProject>(QStringLiteral("new")))
    , FCrops(dmPlovaADO->Reference().GetAllCrops(false))
{
    ui->setupUi(this);
    FFields = std::make_unique<TProjectWizardFields>(
        TProjectWizardFields::TControls{ui->edtName, ui->edtDescription, ui->edtPath, ui->btnPath,
                                        ui->cmbSubstance, ui->lblSubstanceWarning},
        *FProject);
    FCropLists = {ui->lstAvailableCrops, ui->lstSelectedCrops, ui->btnAddCrop,
                  ui->btnAddAllCrops,    ui->btnRemoveCrop,    ui->btnRemoveAllCrops};
    FScenarioLists = {ui->lstAvailableScenarios, ui->lstSelectedScenarios, ui->btnAddScenario,
                      ui->btnAddAllScenarios,    ui->btnRemoveScenario,    ui->btnRemoveAllScenarios};
    ConnectListPair(FCropLists);
    ConnectListPair(FScenarioLists);
    // Connected before the list is filled, so filling it can already call SubstanceChanged, which
    // needs FFields. The explicit call further down covers the case that no signal came.
    connect(ui->cmbSubstance, &QComboBox::currentIndexChanged, this, &TfrmUserWizard::SubstanceChanged);
    connect(ui->btnNext, &QPushButton::clicked, this, [this] { GoToStep(std::min(FStep + 1, cLastStep)); });
    connect(ui->btnBack, &QPushButton::clicked, this, [this] { GoToStep(std::max(FStep - 1, 1)); });
    connect(ui->btnFinish, &QPushButton::clicked, this, &TfrmUserWizard::btnFinishClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    ui->edtName->clear();
    FFields->FillSubstanceList();
    FFields->ShowPath();
    FillCropLists();
    SetListButtons(FCropLists);
    ui->lstAvailableScenarios->clear();
    ui->lstSelectedScenarios->clear();
    SubstanceChanged();
    // GoToStep starts by reading the controls into the project. Without this call the check boxes'
    // initial state would replace the project's own waterbody types.
    WriteProjectToControls();
    GoToStep(1);
}

TfrmUserWizard::~TfrmUserWizard() = default;

void TfrmUserWizard::ConnectListPair(const TListPair &pair)
{
    // Arrow captions have no letter to serve as access key.
    const auto setKey = [](QPushButton *button, QKeyCombination key, const QString &what) {
        button->setShortcut(QKeySequence(key));
        button->setToolTip(
            QStringLiteral("%1 (%2)").arg(what, button->shortcut().toString(QKeySequence::NativeText)));
    };
    setKey(pair.Add, Qt::ALT | Qt::Key_Right, tr("Add the selected"));
    setKey(pair.AddAll, Qt::ALT | Qt::SHIFT | Qt::Key_Right, tr("Add all"));
    setKey(pair.Remove, Qt::ALT | Qt::Key_Left, tr("Remove the selected"));
    setKey(pair.RemoveAll, Qt::ALT | Qt::SHIFT | Qt::Key_Left, tr("Remove all"));
    // The handlers copy the pair, which holds only pointers to the widgets, and so do not depend
    // on the reference passed in.
    connect(pair.Add, &QPushButton::clicked, this, [this, pair] { MoveSelected(pair, pair.Available); });
    connect(pair.Available, &QListWidget::itemDoubleClicked, this,
            [this, pair] { MoveSelected(pair, pair.Available); });
    connect(pair.Remove, &QPushButton::clicked, this, [this, pair] { MoveSelected(pair, pair.Selected); });
    connect(pair.Selected, &QListWidget::itemDoubleClicked, this,
            [this, pair] { MoveSelected(pair, pair.Selected); });
    connect(pair.AddAll, &QPushButton::clicked, this, [this, pair] { MoveAll(pair, pair.Available); });
    connect(pair.RemoveAll, &QPushButton::clicked, this, [this, pair] { MoveAll(pair, pair.Selected); });
}

void TfrmUserWizard::MoveSelected(const TListPair &pair, QListWidget *from)
{
    QListWidget *to = from == pair.Available ? pair.Selected : pair.Available;
    int first = -1;
    // Runs from the bottom up, because taking an item shifts the rows below it. With rows 1 and 3
    // of five selected, 3 goes first, then 1, and `first` ends as 1, the topmost row moved. Three
    // items remain and row 1, formerly row 2, is selected next. When nothing was selected, row 0
    // is.
    for (int i = from->count() - 1; i >= 0; --i) {
        if (from->item(i)->isSelected()) {
            // takeItem hands the item over to the caller and addItem gives it to the other list; a
            // scenario's ID moves along with it.
            to->addItem(from->takeItem(i));
            first = i;
        }
    }
    from->setFocus();
    SelectOne(from, first < 0 ? 0 : std::min(first, from->count() - 1));
    SetListButtons(pair);
}

void TfrmUserWizard::MoveAll(const TListPair &pair, QListWidget *from)
{
    QListWidget *to = from == pair.Available ? pair.Selected : pair.Available;
    // Taking row 0 each time hands the items over in their present order.
    while (from->count() > 0)
        to->addItem(from->takeItem(0));
    from->setFocus();
    SelectOne(from, 0);
    SetListButtons(pair);
}

void TfrmUserWizard::SetListButtons(const TListPair &pair)
{
    const bool available = pair.Available->count() > 0;
    const bool selected = pair.Selected->count() > 0;
    pair.Add->setEnabled(available);
    pair.AddAll->setEnabled(available);
    pair.Remove->setEnabled(selected);
    pair.RemoveAll->setEnabled(selected);
    // Next follows the selected list of the pair passed in, so a step cannot be left forwards with
    // nothing chosen there. Call this only for the pair on the current page.
    ui->btnNext->setEnabled(selected);
}

void TfrmUserWizard::GoToStep(int step)
{
    // Has to come first: steps 2 and 4 clear their lists and refill them from the project, so
    // choices not yet transferred would be lost.
    TransferControlsToProject();
    FStep = step;
    ui->pgcSteps->setCurrentIndex(step - 1);
    ui->lblStep->setText(tr("Step %1 of %2").arg(step).arg(cLastStep));
    switch (step) {
    case 1:
        ui->btnNext->setEnabled(FProject->ValidSubstance());
        ui->cmbSubstance->setFocus();
        break;
    case 2:
        FillCropLists();
        SetListButtons(FCropLists);
        ui->lstAvailableCrops->setFocus();
        break;
    case 3:
        ui->btnNext->setEnabled(true);
        break;
    case 4:
        FillScenarioLists();
        SetListButtons(FScenarioLists);
        ui->lstAvailableScenarios->setFocus();
        break;
    default:
        ui->btnNext->setEnabled(false);
        ui->edtName->setFocus();
        break;
    }
    ui->btnBack->setEnabled(step > 1);
    (step < cLastStep ? ui->btnNext : ui->btnFinish)->setDefault(true);
    // Judged by the project as transferred above. Texts typed on the last page are checked by
    // btnFinishClick.
    ui->btnFinish->setEnabled(step == cLastStep && FProject->Complete());
    WriteProjectToControls();
}

void TfrmUserWizard::TransferControlsToProject()
{
    FFields->TransferNameAndDescription();
    // Crops are handed over by caption, the same text that FillCropLists gave the items; scenarios
    // go by the ID stored with each item.
    QStringList crops;
    for (int i = 0; i < ui->lstSelectedCrops->count(); ++i)
        crops << ui->lstSelectedCrops->item(i)->text();
    FProject->UpdateSelectedCrops(*FCrops, crops);
    SelectLocationsByID(*FProject, FAllowedLocations.get(), SelectedScenarioIDs());
    // Emptied first, because this runs at every change of step and would otherwise add the same
    // types again.
    FProject->SelectedWaterBodyTypes.clear();
    const QList<std::pair<QCheckBox *, QString>> types
        = {{ui->chkDitch, DITCH_STEM}, {ui->chkPond, POND_STEM}, {ui->chkStream, STREAM_STEM}};
    for (const auto &[check, code] : types) {
        if (check->isChecked())
            FProject->SelectedWaterBodyTypes << code;
    }
}

void TfrmUserWizard::WriteProjectToControls()
{
    FFields->WriteNameAndDescription();
    const QStringList &types = FProject->SelectedWaterBodyTypes;
    ui->chkDitch->setChecked(types.contains(DITCH_STEM));
    ui->chkPond->setChecked(types.contains(POND_STEM));
    ui->chkStream->setChecked(types.contains(STREAM_STEM));
}

void TfrmUserWizard::FillCropLists()
{
    ui->lstAvailableCrops->clear();
    ui->lstSelectedCrops->clear();
    // Both bounds are inclusive. Each crop goes into exactly one of the two lists, depending on
    // the project's selection.
    for (int i = FCrops->getFirstIndex(); i <= FCrops->getLastIndex(); ++i) {
        const auto &crop = *FCrops->getItemAs<TCrop>(i);
        (FProject->IsSelectedCrop(crop) ? ui->lstSelectedCrops : ui->lstAvailableCrops)
            ->addItem(crop.Caption());
    }
}

// Offers the scenarios that fit the project's present crops and waterbody types. One chosen
// earlier that no longer fits appears in neither list, and so is missing from SelectedScenarioIDs
// at the next transfer.
void TfrmUserWizard::FillScenarioLists()
{
    // The project keeps copies of its scenarios: the previous list can go.
    FAllowedLocations = dmPlovaADO->Reference().GetAllowedLocations(FProject->SelectedCrops,
                                                                    FProject->SelectedWaterBodyTypes);
    ui->lstAvailableScenarios->clear();
    ui->lstSelectedScenarios->clear();
    for (int i = FAllowedLocations->getFirstIndex(); i <= FAllowedLocations->getLastIndex(); ++i) {
        const auto &location = *FAllowedLocations->getItemAs<TLocation>(i);
        auto *item = new QListWidgetItem(location.Caption());
        item->setData(Qt::UserRole, location.LocationID());
        (FProject->IsSelectedLocation(location) ? ui->lstSelectedScenarios : ui->lstAvailableScenarios)
            ->addItem(item);
    }
}

QList<int> TfrmUserWizard::SelectedScenarioIDs() const
{
    QList<int> ids;
    for (int row = 0; row < ui->lstSelectedScenarios->count(); ++row)
        ids << ui->lstSelectedScenarios->item(row)->data(Qt::UserRole).toInt();
    return ids;
}

void TfrmUserWizard::SubstanceChanged()
{
    ui->btnNext->setEnabled(true);
    FProject->SelectedSubstanceGUID = FFields->SelectedSubstanceGUID();
    ProposeProjectName(*FProject, ui->cmbSubstance->currentText());
    // Shows the proposed name at once; otherwise the next transfer would overwrite it in the
    // project with the old text of the field.
    FFields->WriteNameAndDescription();
}

void TfrmUserWizard::btnFinishClick()
{
    // Picks up what was typed since the last step was entered, so that both the check and the save
    // see the final texts.
    TransferControlsToProject();
    if (!FFields->NameAccepted([this] { CheckNewProjectComplete(*FProject); }))
        return;
    if (FFields->SaveProject(ui->btnCancel))
        accept();
}
