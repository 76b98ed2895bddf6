/*
 * Builds a new project from a name, a substance and a crop and saves it with its runs.
 * TProjectWizardFields works on this form's controls and on FProject, which is filled when the
 * user clicks the create button. The dialog is accepted only after SaveProject reports success;
 * until then it stays open with the user's entries.
 */
#include "tfrmorbikwizard.h"
#include "ui_tfrmorbikwizard.h"

#include <commands/projectcommands.h>
#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tproject.h>
#include <ui/tprojectwizardfields.h>

TfrmOrbikWizard::TfrmOrbikWizard(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TfrmOrbikWizard>())
    , FProject(std::make_unique<TProject>())
{
    ui->setupUi(this);
    FFields = std::make_unique<TProjectWizardFields>(
        TProjectWizardFields::TControls{ui->edtName, ui->edtDescription, ui->edtPath, ui->btnPath,
                                        ui->cmbSubstance, ui->lblSubstanceWarning},
        *FProject);
    connect(ui->btnCreateRuns, &QPushButton::clicked, this, &TfrmOrbikWizard::btnCreateRunsClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    FFields->ShowPath();
    FFields->FillSubstanceList();
    QStringList crops;
    dmPlovaADO->GetCrops(false, crops);
    ui->cmbCrop->addItems(crops);
    ui->edtName->setFocus();
}

// FFields is declared last and so destroyed first, while the project and the controls handed to it
// still exist.
TfrmOrbikWizard::~TfrmOrbikWizard() = default;

void TfrmOrbikWizard::btnCreateRunsClick()
{
    if (ui->edtName->text().isEmpty()) {
        FFields->RefuseName(tr("Enter project name"));
        return;
    }
    if (!FFields->NameIsFree())
        return;

    FProject->SelectedSubstanceGUID = FFields->SelectedSubstanceGUID();
    // The combo box holds plain texts, so the crop is found by its text. It must be set before
    // SelectAllowedLocations, which gets nothing but the project to choose by.
    FProject->UpdateSelectedCrop(*dmPlovaADO->GetAllCrops(false), ui->cmbCrop->currentText());
    SelectAllowedLocations(*FProject);
    FFields->TransferNameAndDescription();

    if (FFields->SaveProject(ui->btnCancel))
        accept();
}
