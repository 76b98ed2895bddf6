/*
 * A single dialog turns the chosen substance and crop into a saved project. The constructor fills
 * the pick lists; the create button then checks the name, copies the choices into FProject and
 * saves it. FFields works on that same project, so texts and selections end up in one object. A
 * refused name or a failed save leaves the dialog open for another try.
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
    dmPlovaADO->Reference().GetCrops(false, crops);
    ui->cmbCrop->addItems(crops);
    ui->edtName->setFocus();
}

TfrmOrbikWizard::~TfrmOrbikWizard() = default;

void TfrmOrbikWizard::btnCreateRunsClick()
{
    if (!FFields->NameAccepted(
            [this] { CheckNewProjectTexts(ui->edtName->text(), ui->edtDescription->text()); }))
        return;

    FProject->SelectedSubstanceGUID = FFields->SelectedSubstanceGUID();
    FProject->UpdateSelectedCrop(*dmPlovaADO->Reference().GetAllCrops(false), ui->cmbCrop->currentText());
    // The crop has to be set before this call, because the scenarios are chosen from the project
    // alone.
    SelectAllowedLocations(*FProject);
    FFields->TransferNameAndDescription();

    if (FFields->SaveProject(ui->btnCancel))
        accept();
}
