/*
 * Keeps a wizard's name, description, path and substance controls in step with its TProject. A
 * change of the name or description, typed or set by code, goes into the project at once through
 * textChanged; a text refused with EPlovaError is reported and the old one put back. The picked
 * substance is not written to the project here, only offered through SelectedSubstanceGUID.
 * Failures other than EPlovaError are not caught.
 */
#include "tprojectwizardfields.h"

#include <commands/projectcommands.h>
#include <domain/tproject.h>
#include <substances/substancestates.h>
#include <ui/processextendedascii.h>
#include <util/eplovaerror.h>
#include <util/messages.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace {

constexpr int cNameLength = 20;

} // namespace

TProjectWizardFields::TProjectWizardFields(const TControls &controls, TProject &project)
    : F(controls)
    , FProject(project)
{
    // The user may type at most 20 characters; a longer name that the
    // wizard proposes stays as it is and may only get shorter.
    F.Name->setMaxLength(cNameLength);
    // Connected before NameChanged, so the limit is already right when that slot runs. A proposed
    // name of 26 characters sets it to 26; shortened to 23 it drops to 23, and from 20 downwards
    // it stays at 20.
    connect(F.Name, &QLineEdit::textChanged, this,
            [this](const QString &text) { F.Name->setMaxLength(std::max<int>(cNameLength, text.size())); });
    F.Path->setReadOnly(true);
    connect(F.Name, &QLineEdit::textChanged, this, &TProjectWizardFields::NameChanged);
    connect(F.Description, &QLineEdit::textChanged, this, &TProjectWizardFields::DescriptionChanged);
    connect(F.ChoosePath, &QPushButton::clicked, this, &TProjectWizardFields::ChoosePath);
    connect(F.Substance, &QComboBox::currentIndexChanged, this, &TProjectWizardFields::ShowSubstanceWarning);
}

void TProjectWizardFields::ShowSubstanceWarning()
{
    const QString warning = F.Substance->currentData(Qt::ToolTipRole).toString();
    F.SubstanceWarning->setText(warning);
    F.SubstanceWarning->setVisible(!warning.isEmpty());
}

void TProjectWizardFields::FillSubstanceList()
{
    // Keeps clear and the automatic selection of the first added item from emitting
    // currentIndexChanged. The warning is therefore updated by hand below, and a wizard listening
    // to the box hears nothing either.
    const QSignalBlocker blocker(F.Substance);
    F.Substance->clear();
    for (const TListedSubstance &substance : ListSubstances()) {
        F.Substance->addItem(substance.Code + SubstanceStateMarker(substance.State), substance.GUID);
        F.Substance->setItemData(F.Substance->count() - 1, SubstanceStateWarning(substance.State),
                                 Qt::ToolTipRole);
    }
    if (F.Substance->count() > 0)
        F.Substance->setCurrentIndex(0);
    ShowSubstanceWarning();
}

QString TProjectWizardFields::SelectedSubstanceGUID() const
{
    return F.Substance->currentData().toString();
}

void TProjectWizardFields::ShowPath()
{
    F.Path->setText(FProject.GetPath());
}

void TProjectWizardFields::TransferNameAndDescription()
{
    // A refusal is not caught here, unlike in NameChanged, and reaches the caller.
    FProject.SetName(F.Name->text());
    FProject.SetDescription(F.Description->text());
}

void TProjectWizardFields::WriteNameAndDescription()
{
    SetNameField(FProject.GetName());
    F.Description->setText(FProject.Description);
}

bool TProjectWizardFields::NameAccepted(const std::function<void()> &check)
{
    try {
        check();
        return true;
    } catch (const EPlovaError &refused) {
        Warning(refused.Message());
        F.Name->setFocus();
        return false;
    }
}

bool TProjectWizardFields::SaveProject(QWidget *cancel)
{
    try {
        CreateProject(FProject).Show();
        return true;
    } catch (const EPlovaError &error) {
        ShowErrorBox(error.Message());
    }
    cancel->setFocus();
    return false;
}

void TProjectWizardFields::NameChanged()
{
    ProcessExtendedAscii(F.Name);
    // Fetched before SetName so that there is a name to go back to. Putting it back fires
    // textChanged again, so this slot runs a second time, nested, with the old name.
    const QString previous = FProject.GetName();
    try {
        FProject.SetName(F.Name->text());
    } catch (const EPlovaError &error) {
        ShowErrorBox(error.Message());
        SetNameField(previous);
    }
    ShowPath();
}

void TProjectWizardFields::DescriptionChanged()
{
    ProcessExtendedAscii(F.Description);
    try {
        FProject.SetDescription(F.Description->text());
    } catch (const EPlovaError &error) {
        ShowErrorBox(error.Message());
        // Relies on SetDescription leaving Description unchanged when it throws.
        F.Description->setText(FProject.Description);
    }
}

void TProjectWizardFields::SetNameField(const QString &name)
{
    // setText would cut the text to the limit.
    F.Name->setMaxLength(std::max<int>(cNameLength, name.size()));
    F.Name->setText(name);
}

void TProjectWizardFields::ChoosePath()
{
    const QString chosen = ChooseDirectory(tr("Project path"), FProject.GetPath());
    // Empty when the dialog was cancelled; the project keeps its path.
    if (chosen.isEmpty())
        return;
    try {
        SetProjectFolder(FProject, chosen);
    } catch (const EPlovaError &error) {
        Warning(error.Message());
        return;
    }
    // Reached only with a folder that the project accepted, so a refused one is not offered as
    // default.
    OfferAsDefaultProjectPath(FProject.GetPath());
    ShowPath();
}
