/*
 * Offers the outputs of an export as check boxes and hands the choice back through Options, which
 * the caller reads after exec.
 */
#include "tfrmprojectfiles.h"
#include "ui_tfrmprojectfiles.h"

#include <domain/tproject.h>

TfrmProjectFiles::TfrmProjectFiles(const TProject &project, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TfrmProjectFiles>())
{
    ui->setupUi(this);
    ui->edtPath->setText(project.GetPath());
    const TExportOptions offered = TProjectExport::OfferedOptions(project);
    // An output that is not offered is both disabled and unchecked, so Options returns false for
    // it. The report and KAVREN boxes keep the state the form gives them.
    ui->chkPRZM->setEnabled(offered.PRZM);
    ui->chkPRZM->setChecked(offered.PRZM);
    ui->chkMACRO->setEnabled(offered.MACRO);
    ui->chkMACRO->setChecked(offered.MACRO);
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmProjectFiles::~TfrmProjectFiles() = default;

TExportOptions TfrmProjectFiles::Options() const
{
    TExportOptions options;
    options.Report = ui->chkReport->isChecked();
    options.PRZM = ui->chkPRZM->isChecked();
    options.MACRO = ui->chkMACRO->isChecked();
    options.KAVREN = ui->chkKAVREN->isChecked();
    return options;
}
