/*
 * Lets the user choose metabolite, compartment and fraction for one link of a fixed parent. The
 * constructor fills the fields, from the replaced link if there is one, and accept() builds a new
 * link from them, has the editor check it and closes only when no problem is left. The dialog
 * stores nothing itself: the caller reads Link() after acceptance. The editor is held by reference
 * and must outlive the dialog.
 */
#include "tfrmdravlinkedit.h"

#include <drav/editdialogparts.h>
#include <drav/edraverror.h>
#include <drav/tdravattributes.h>
#include <drav/tdraveditor.h>
#include <drav/tdravvalues.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TfrmDravLinkEdit::TfrmDravLinkEdit(const TDravEditor &editor, const TDravSubstance &parent,
                                   const std::vector<TDravSubstance> &candidates,
                                   const std::optional<TDravLink> &replacing, QChar decimalSeparator,
                                   QWidget *parentWidget)
    : QDialog(parentWidget)
    , FEditor(editor)
    , FParentGuid(parent.GUID)
    , FReplacing(replacing)
    , FDecimalSeparator(decimalSeparator)
{
    setWindowTitle(tr("Metabolite of %1").arg(parent.Code()));

    cmbMetabolite = new QComboBox;
    cmbMetabolite->setObjectName(QStringLiteral("cmbMetabolite"));
    // The GUID travels as item data, so accept() does not have to find the metabolite again by its
    // code.
    for (const TDravSubstance &candidate : candidates)
        cmbMetabolite->addItem(candidate.Code(), candidate.GUID);
    cmbCompartment = new QComboBox;
    cmbCompartment->setObjectName(QStringLiteral("cmbCompartment"));
    cmbCompartment->addItem(tr("Soil"), cCompartmentSoil);
    cmbCompartment->addItem(tr("Water"), cCompartmentWater);
    const TDravAttribute &fraction = TDravAttributes::Get(cAttrFraction);
    edtFraction = new QLineEdit;
    edtFraction->setObjectName(QStringLiteral("edtFraction"));
    edtFraction->setPlaceholderText(TDravAttributes::RangeText(fraction));
    FitToText(*edtFraction, TDravValues::LongestText(fraction, decimalSeparator));
    if (replacing) {
        // A metabolite that is not among the candidates gives index -1, which leaves the box
        // without a choice; accept() then reports it as not chosen.
        cmbMetabolite->setCurrentIndex(cmbMetabolite->findData(replacing->MetaboliteGUID));
        cmbCompartment->setCurrentIndex(cmbCompartment->findData(replacing->CompartmentID));
        edtFraction->setText(TDravValues::Display(fraction, replacing->Fraction, decimalSeparator));
    }

    auto *form = new QFormLayout;
    form->addRow(tr("Parent"), new QLabel(parent.Code()));
    form->addRow(tr("Metabolite"), cmbMetabolite);
    form->addRow(tr("Compartment"), cmbCompartment);
    form->addRow(tr("Formation fraction (%1)").arg(cAttrFraction), edtFraction);

    lblError = MakeProblemLabel();
    btnBox = MakeOkCancel(*this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblError);
    layout->addWidget(btnBox);
}

void TfrmDravLinkEdit::accept()
{
    TDravLink link{FParentGuid, cmbMetabolite->currentData().toString(),
                   cmbCompartment->currentData().toInt(), QString()};
    QStringList problems;
    try {
        link.Fraction = TDravValues::Normalize(TDravAttributes::Get(cAttrFraction), edtFraction->text(),
                                               FDecimalSeparator);
        // Runs only if the fraction could be normalized, as a throw skips it. The replaced link
        // goes along as a pointer, null for a new link.
        problems = FEditor.LinkProblems(link, FReplacing ? &*FReplacing : nullptr);
    } catch (const EDravError &error) {
        problems << cAttrFraction + QStringLiteral(": ") + error.Message();
    }
    // With no choice in the box currentData() is invalid and converts to an empty text. The
    // message is put first because the other problems may follow from it.
    if (link.MetaboliteGUID.isEmpty())
        problems.prepend(tr("Choose a metabolite (create it first if there is none)"));
    if (!problems.isEmpty()) {
        lblError->setText(problems.join(QLatin1Char('\n')));
        lblError->show();
        return;
    }
    // FLink changes only on success, so a refused attempt leaves no half-checked link behind.
    FLink = link;
    QDialog::accept();
}
